/*
 * Builds the settings window by walking the item list of each tab and placing one control, or a
 * group of them, per item, then binding the controls to the rule object rules_. The constructor
 * loads rules_, builds the tabs, connects the signals and refreshes the binder, in that order. OK
 * calls store() with the data set and identity, while Cancel closes without it. A page change or a
 * show of the window runs pageShown(), which informs the rules before the controls and frames are
 * updated. Focus and key events of the filtered editors pass through eventFilter(), which drives
 * the quick help and the power-on character boxes.
 */
#include "ui/settings/frm_opt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/windows/settings/settings_text_rules.h"
#include "platform/tone_preview.h"
#include "ui/common/form_language.h"
#include "ui/common/screen_fit.h"
#include "ui/common/twips.h"
#include "ui/help/help_tree.h"
#include "ui/settings/frm_opt_layout.h"
#include "ui/help/dialog_help_strip.h"

namespace vesparin::ui {
namespace {

constexpr int kTitleText = 30100;
constexpr int kPowerOnLabelText = 30101;
constexpr int kPasswordLabelText = 30102;
constexpr int kLimitLabelText = 30104;   // + box
constexpr int kTabText = 39400;          // + tab
constexpr int kToneFrameText = 39300;    // + tone
constexpr int kToneHeadingText = 39310;  // frequency, then duration
constexpr int kToneStepText = 39312;     // + step
constexpr int kRevealPasswordText = 302030;
constexpr int kNextCharDelayMs = 20;
// List 45 is laid out right after the power-on lines, so moveToNextCharBox() sends the focus there
// when nextCharBox_ names no character box.
constexpr int kPasswordSwitchList = 45;
// Dynamic property that carries a control's help key from SetHelpKey() to eventFilter().
constexpr const char* kHelpKeyProperty = "helpKey";

// Joins a base name and an index, so Name("TextBox4", 7) gives "TextBox4_7".
QString Name(const char* base, int index) { return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(index); }

// An empty key sets no property, and eventFilter() then shows no help for the widget. A widget
// that takes no focus is given StrongFocus, because the help is triggered by FocusIn; any other
// policy is kept.
void SetHelpKey(QWidget* w, std::string_view key) {
    if (!key.empty()) w->setProperty(kHelpKeyProperty, QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
    w->setFocusPolicy(w->focusPolicy() == Qt::NoFocus ? Qt::StrongFocus : w->focusPolicy());
}

}  // namespace

FrmOpt::FrmOpt(DataSet& data, ModelIdentityData& identity, const settings::GeneralSettingsEnvironment& env,
               QWidget* parent)
    : EditorDialog(parent), data_(data), identity_(identity) {
    setObjectName("Frm_Opt");
    SetDialogHelpForm(this, kFormHelpTag);
    SetLangIds(this, kTitleText);
    // Loaded before any control is bound, so that the first refresh below already shows the loaded
    // values.
    rules_.load(data, identity, env);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("SSTab1");
    for (int tab = 0; tab < settings::kOptionTabCount; ++tab) buildTab(tab);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(addButton("CommandOK", LangText(90000), [this] {
        // store() runs before accept(), so the data is written by the time the caller sees the
        // dialog accepted.
        rules_.store(data_, identity_);
        accept();
    }));
    buttons->addWidget(addButton("CommandCancel", LangText(90001), [this] { reject(); }));
    layout->addLayout(buttons);

    // Single shot: a start() while the timer is pending restarts the 20 ms wait, so quick keys
    // lead to one focus move after the last of them.
    nextCharTimer_.setSingleShot(true);
    nextCharTimer_.setInterval(kNextCharDelayMs);
    connect(&nextCharTimer_, &QTimer::timeout, this, &FrmOpt::moveToNextCharBox);
    // Connected only after the tabs exist. The first addTab() makes page 0 current and emits
    // currentChanged, which would otherwise run pageShown() on a half-built window. showEvent()
    // covers that first page instead.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int page) {
        binder().leaveFocusedBox();
        pageShown(page);
        QuickHelp().ShowHelpByIndex(page);
    });
    // Large enough for the largest page, so that no page scrolls where the screen has room
    // for it, but never larger than the screen: OK and Cancel stay in view.
    ResizeToShowPagesWhenShown(this, tabs_);
    binder().refresh();
    showFrames();
}

// done() stops the tones too, but a dialog can be destroyed without passing through it.
FrmOpt::~FrmOpt() { platform::StopBeepList(); }

// Places the tab's items through a current grid and a pointer to the row counter in use: row for
// the left column, rightRow for the right one, frameRow inside the Bluetooth frame. The add
// functions take the counter by reference and advance it, so a marker item only has to swap the
// pointer to redirect what follows.
void FrmOpt::buildTab(int tab) {
    auto* scroll = new QScrollArea(tabs_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* frame = new QGroupBox(scroll);
    frame->setObjectName(Name("Frame3", tab));
    SetLangIds(frame, kTabText + tab);
    auto* grid = new QGridLayout(frame);
    int row = 0, rightRow = 0, frameRow = 0, column = 0, firstListRow = -1;
    QGridLayout* target = grid;
    int* targetRow = &row;
    for (const OptLayoutItem& item : OptTabLayout(tab)) {
        switch (item.place) {
            case OptPlace::List:
                if (firstListRow < 0) firstListRow = row;
                // The inner grid of the frame has columns of its own, so lists in it start at
                // column 0 whatever the outer column is.
                addList(target, *targetRow, target == grid ? column : 0, item.list);
                break;
            case OptPlace::RightColumn:
                // The right column starts beside the first list of the left one.
                column = 2;
                // On tab 9 the tone frames take row 0 and list 38 row 1, so list 95 in the right
                // column starts at row 1, below the frames that span the full width. Without an
                // earlier list it starts at row 0.
                rightRow = std::max(firstListRow, 0);
                targetRow = &rightRow;
                break;
            case OptPlace::BluetoothFrame: {
                bluetooth_ = new QGroupBox(frame);
                bluetooth_->setObjectName("FraBT");
                auto* inner = new QGridLayout(bluetooth_);
                // The frame uses up one row of the outer grid however many lists it holds. On tab
                // 1 three lists fill rows 0 to 2 and the frame sits in row 3.
                grid->addWidget(bluetooth_, row++, 0, 1, 4);
                target = inner;
                targetRow = &frameRow;
                break;
            }
            case OptPlace::FrameEnd:
                target = grid;
                targetRow = &row;
                break;
            case OptPlace::PowerOnLines: addPowerOnLines(grid, row); break;
            case OptPlace::Password: addPassword(grid, row); break;
            case OptPlace::ToneFrames: addToneFrames(grid, row); break;
            case OptPlace::GpsText:
                gpsText_ = new QLineEdit(frame);
                gpsText_->setObjectName("TextBox7");
                addBox(grid, row, 0, gpsText_, 0, rules_.gpsText(), kGpsTextHelpKey);
                break;
            // The limits follow the column they are listed in, so a long page stays short.
            case OptPlace::ScanLimits: addLimitBoxes(grid, *targetRow, column, 0, 3); break;
            // On tab 13 four lists fill rows 0 to 3 of the right column, so these eight boxes
            // continue there in rows 4 to 11.
            case OptPlace::RepeaterLimits: addLimitBoxes(grid, *targetRow, column, 4, 11); break;
        }
    }
    // The first row below the longer column takes the spare height, which keeps the controls
    // packed at the top. Columns 1 and 3 hold the editors and share the spare width.
    grid->setRowStretch(std::max(row, rightRow), 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    scroll->setWidget(frame);
    tabs_->addTab(scroll, LangText(kTabText + tab));
}

// Adds option list k as a label and combo box in two neighbouring columns and moves row on. The
// list number k, not the position on the page, is the index into combos_ and the rules, so lists
// can be moved between tabs without touching either.
void FrmOpt::addList(QGridLayout* grid, int& row, int column, int k) {
    auto* label = new QLabel(grid->parentWidget());
    label->setObjectName(Name("Label8", k));
    SetLangIds(label, settings::OptionLabelTextId(k));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* combo = new QComboBox(grid->parentWidget());
    combo->setObjectName(Name("ComboBox1", k));
    if (const settings::CatalogueRow* r = settings::CatalogueRowOf(k)) SetHelpKey(combo, r->helpKey);
    combo->installEventFilter(this);
    label->setBuddy(combo);
    grid->addWidget(label, row, column);
    grid->addWidget(combo, row, column + 1);
    ++row;
    combos_[static_cast<size_t>(k)] = combo;
    binder().bind(combo, rules_.list(k), label);
}

// Adds one labelled text box and moves row on. A labelTextId of 0 means no label: the label column
// stays empty and the box spans three columns instead of one, as for the GPS text. The caller
// creates the box, sets its object name and keeps the pointer.
void FrmOpt::addBox(QGridLayout* grid, int& row, int column, QLineEdit* box, int labelTextId,
                    windows::TextFieldModel& model, std::string_view helpKey) {
    QLabel* label = nullptr;
    if (labelTextId) {
        label = new QLabel(grid->parentWidget());
        SetLangIds(label, labelTextId);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setBuddy(box);
        grid->addWidget(label, row, column);
    }
    SetHelpKey(box, helpKey);
    box->installEventFilter(this);
    grid->addWidget(box, row, column + 1, 1, labelTextId ? 1 : 3);
    ++row;
    binder().bind(box, model, label);
}

void FrmOpt::addPowerOnLines(QGridLayout* grid, int& row) {
    auto* label = new QLabel(grid->parentWidget());
    label->setObjectName("Label2");
    SetLangIds(label, kPowerOnLabelText);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* lines = new QGridLayout;
    for (int i = 0; i < settings::kPowerOnBoxCount; ++i) {
        auto* box = new QLineEdit(grid->parentWidget());
        box->setObjectName(Name("TextBox1", i));
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 2 + 12);
        box->setAlignment(Qt::AlignCenter);
        SetHelpKey(box, kPowerOnHelpKey);
        box->installEventFilter(this);
        lines->addWidget(box, i / settings::kPowerOnLineLength, i % settings::kPowerOnLineLength);
        powerOn_[static_cast<size_t>(i)] = box;
        binder().bind(box, rules_.powerOnBox(i));
    }
    // Set after the loop, since the first box does not exist before it.
    label->setBuddy(powerOn_[0]);
    grid->addWidget(label, row, 0);
    grid->addLayout(lines, row, 1, 1, 3, Qt::AlignLeft);
    ++row;
}

void FrmOpt::addPassword(QGridLayout* grid, int& row) {
    password_ = new QLineEdit(grid->parentWidget());
    password_->setObjectName("TextBox2");
    showPassword_ = new QCheckBox(grid->parentWidget());
    showPassword_->setObjectName("CheckShowPassword");
    SetLangIds(showPassword_, kRevealPasswordText);
    connect(showPassword_, &QCheckBox::toggled, this, [this](bool reveal) {
        // The switch changes only the mask flag of the text model; the refresh then brings the box
        // in line with it.
        rules_.password().masked = !reveal;
        binder().refresh();
    });
    // addBox() advances row, so the row is saved first to put the reveal switch beside the
    // password box. Column 2 is free there because a labelled box spans one column.
    const int at = row;
    addBox(grid, row, 0, password_, kPasswordLabelText, rules_.password(), kPasswordHelpKey);
    grid->addWidget(showPassword_, at, 2);
}

void FrmOpt::addToneFrames(QGridLayout* grid, int& row) {
    auto* frames = new QHBoxLayout;
    for (int t = 0; t < settings::kToneCount; ++t) {
        auto* frame = new QGroupBox(grid->parentWidget());
        frame->setObjectName(Name("Frame1", t));
        SetLangIds(frame, kToneFrameText + t);
        auto* g = new QGridLayout(frame);
        auto* hz = new QLabel(frame);
        SetLangIds(hz, kToneHeadingText);
        auto* ms = new QLabel(frame);
        SetLangIds(ms, kToneHeadingText + 1);
        g->addWidget(hz, 0, 1);
        g->addWidget(ms, 0, 2);
        for (int s = 0; s < settings::kToneSteps; ++s) {
            // Numbers the boxes through all tones: with five steps to a tone, step 3 of tone 2 is
            // box 13. Frequency and duration boxes share this index.
            const int i = settings::kToneSteps * t + s;
            auto* step = new QLabel(frame);
            SetLangIds(step, kToneStepText + s);
            auto* f = new QLineEdit(frame);
            f->setObjectName(Name("TextBox5", i));
            SetHelpKey(f, ToneStepHelpKey(s));
            f->installEventFilter(this);
            auto* d = new QLineEdit(frame);
            d->setObjectName(Name("TextBox6", i));
            // Grid row 0 holds the two headings, so step s goes to row s + 1 and the Play button
            // below the last step.
            g->addWidget(step, s + 1, 0);
            g->addWidget(f, s + 1, 1);
            g->addWidget(d, s + 1, 2);
            binder().bind(f, rules_.toneFrequencyBox(i), step);
            binder().bind(d, rules_.toneDurationBox(i));
        }
        // t is captured by value, because the loop variable is gone when the button is clicked.
        QPushButton* play = addButton(Name("Command_Play", t).toLatin1().constData(), QStringLiteral("Play"),
                                      [this, t] { rules_.previewTone(t); });
        g->addWidget(play, settings::kToneSteps + 1, 0, 1, 3);
        frames->addWidget(frame);
        toneFrames_[static_cast<size_t>(t)] = frame;
    }
    grid->addLayout(frames, row++, 0, 1, 4);
}

// Adds the boxes first to last, both included. One number selects the slot, label, rule model and
// help key: box 4 takes label text 30108.
void FrmOpt::addLimitBoxes(QGridLayout* grid, int& row, int column, int first, int last) {
    for (int i = first; i <= last; ++i) {
        auto* box = new QLineEdit(grid->parentWidget());
        box->setObjectName(Name("TextBox4", i));
        limits_[static_cast<size_t>(i)] = box;
        addBox(grid, row, column, box, kLimitLabelText + i, rules_.limitBox(i), LimitBoxHelpKey(i));
    }
}

// currentChanged does not fire for the page that is already current when the window appears, so
// its page rule is run here.
void FrmOpt::showEvent(QShowEvent* event) {
    EditorDialog::showEvent(event);
    pageShown(tabs_->currentIndex());  // Form_Activate
}

// accept() and reject() both end here. The timer is stopped so that a pending focus move cannot
// reach a dialog that has been closed.
void FrmOpt::done(int result) {
    platform::StopBeepList();
    nextCharTimer_.stop();
    EditorDialog::done(result);
}

// showPage() comes first, because the refresh and showFrames() after it read the state of the
// rules.
void FrmOpt::pageShown(int page) {
    rules_.showPage(page);
    binder().refresh();
    showFrames();
}

// Disabling a tone frame also disables the boxes and the Play button inside it. The null checks
// allow for frames that no tab layout has created.
void FrmOpt::showFrames() {
    if (bluetooth_) {
        bluetooth_->setVisible(rules_.bluetoothFrameVisible());
        bluetooth_->setTitle(rules_.bluetoothFrameVisible() ? QStringLiteral("BT") : QString());
    }
    for (QGroupBox* frame : toneFrames_)
        if (frame) frame->setEnabled(rules_.toneFramesEnabled());
}

void FrmOpt::moveToNextCharBox() {
    // Tab as the focus reason makes a line edit select its content, as if the user had tabbed into
    // it.
    if (nextCharBox_ >= 0 && nextCharBox_ < settings::kPowerOnBoxCount)
        powerOn_[static_cast<size_t>(nextCharBox_)]->setFocus(Qt::TabFocusReason);
    else if (QComboBox* next = combos_[kPasswordSwitchList])
        next->setFocus(Qt::TabFocusReason);
}

bool FrmOpt::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && event->type() == QEvent::FocusIn) {
        const QString key = widget->property(kHelpKeyProperty).toString();
        if (!key.isEmpty()) QuickHelp().ShowHelpByControl({key.toStdString()});
    }
    if (widget && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Finds the power-on box that got the key. Keys that yield no single character, such as
        // the arrows, match none and go on to the base class.
        for (int i = 0; i < settings::kPowerOnBoxCount; ++i) {
            if (widget != powerOn_[static_cast<size_t>(i)] || text.size() != 1) continue;
            const char16_t c = text.at(0).unicode();
            if (c < 32 || c > 126) return false;  // backspace and the other control keys edit as usual
            // The focus moves on only after an accepted character. A refused one is still consumed
            // below, so the line edit never inserts it by itself.
            if (rules_.typePowerOnKey(i, c)) {
                nextCharBox_ = settings::NextPowerOnBox(i);
                nextCharTimer_.start();
            }
            binder().refresh();
            // The key ends here, since the rule has already handled it and the line edit would
            // otherwise insert the character a second time.
            return true;
        }
    }
    return EditorDialog::eventFilter(watched, event);
}

}  // namespace vesparin::ui
