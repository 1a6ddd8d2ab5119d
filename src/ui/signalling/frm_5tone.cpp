/*
 * Builds the 5-tone dialog: own ID and settings, a code table with overlay editors, a read-only
 * tone table, information codes and the two PTT-ID codes. User actions go to the rules object, and
 * showRest() then copies back what the binder does not handle: the table cells, the tone table's
 * text and the information caption. When the window is shown, arrange() picks a wide or a narrow
 * layout by moving the tone table between two rows. The user standard opens as a second dialog on
 * top of this one.
 */
#include "ui/signalling/frm_5tone.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextDocument>

#include "model/dataset.h"
#include "ui/common/form_language.h"
#include "ui/common/screen_fit.h"
#include "ui/help/help_tree.h"
#include "ui/signalling/cell_grid_view.h"
#include "ui/signalling/frm_5tone_def_ts.h"
#include "ui/signalling/signalling_widgets.h"
#include "ui/help/dialog_help_strip.h"

namespace vesparin::ui {
namespace {

constexpr const char* kHelpTopic = "Frm5ToneSetting";

// Joins base and index, so ("ComboBox1", 3) gives "ComboBox1_3". Callers pass
// toLatin1().constData() of the result, a pointer that lives only to the end of that call; the row
// helpers copy the name into a QString before they return.
QString name(const char* base, int index) { return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(index); }

}  // namespace

Frm5Tone::Frm5Tone(windows::FiveToneDialog& rules, QWidget* parent) : EditorDialog(parent), rules_(rules) {
    setObjectName(QStringLiteral("Frm5Tone"));
    SetDialogHelpForm(this, kHelpTopic);
    setWindowTitle(OptionLangText(60052));
    ModelBinder& b = binder();
    auto* body = new QWidget;  // scrolls on a screen too small for it

    // Own ID and its settings.
    auto* ownFrame = new QGroupBox(this);
    auto* own = new QFormLayout(ownFrame);
    AddTextRow(own, b, OptionLangText(60072), "Text2", rules_.ownId);
    const QString settingLabels[] = {LangText(3004),       OptionLangText(60070), OptionLangText(60071),
                                     OptionLangText(60081), OptionLangText(60307), OptionLangText(60308),
                                     OptionLangText(60309), OptionLangText(60310), OptionLangText(60311),
                                     OptionLangText(60314), OptionLangText(60315), OptionLangText(60316)};
    // Settings count from 1 and labels from 0: j = 1 pairs settingLabels[0] with ComboBox1_1 and
    // settings[1]. settings[0] gets no row here.
    for (int j = 1; j <= 12; ++j)
        AddChoiceRow(own, b, settingLabels[j - 1], name("ComboBox1", j).toLatin1().constData(),
                     rules_.settings[static_cast<size_t>(j)]);
    own->addRow(AddCheck(ownFrame, b, OptionLangText(60312), "Check1", rules_.sideTone));
    auto* defineButton = addButton("Command4", LangText(3104), [this] { openUserStandard(); });
    own->addRow(defineButton);

    // PTT-ID begin and end codes.
    pttCodes_ = new QHBoxLayout;
    // The loop index picks the caption, the control suffix and the model together: i = 0 gives
    // caption 60302, Text4_0 and pttCode[0].
    for (int i = 0; i < 2; ++i) {
        auto* frame = new QGroupBox(OptionLangText(i == 0 ? 60302 : 60303), this);
        frame->setObjectName(name("Frame1", i));
        auto* form = new QFormLayout(frame);
        const auto index = static_cast<size_t>(i);
        AddTextRow(form, b, OptionLangText(60079), name("Text4", i).toLatin1().constData(), rules_.pttCode[index]);
        AddChoiceRow(form, b, OptionLangText(60061), name("ComboBox4", i).toLatin1().constData(),
                     rules_.pttStandard[index]);
        AddChoiceRow(form, b, OptionLangText(60080), name("ComboBox5", i).toLatin1().constData(),
                     rules_.pttPeriod[index]);
        pttCodes_->addWidget(frame, 0, Qt::AlignTop);
    }

    // Information codes.
    infoFrame_ = new QGroupBox(this);
    infoFrame_->setObjectName(QStringLiteral("Frame3"));
    auto* info = new QFormLayout(infoFrame_);
    AddChoiceRow(info, b, OptionLangText(60095), "ComboBox6", rules_.infoEntry);
    AddChoiceRow(info, b, OptionLangText(60096), "ComboBox7_0", rules_.infoFunction);
    AddChoiceRow(info, b, OptionLangText(60070), "ComboBox7_1", rules_.infoResponse);
    AddTextRow(info, b, OptionLangText(60097), "Text5", rules_.infoCode);
    AddTextRow(info, b, OptionLangText(60306), "Text7", rules_.infoName);

    // The code table with its overlay editors.
    grid_ = new CellGridView(rules_.grid, this);
    grid_->setObjectName(QStringLiteral("MSHFlexGrid1"));
    // Widths go by column position, so the 0 hides column 1. The hidden column still counts, and
    // later columns keep their numbers.
    grid_->setColumnTwips({400, 0, 2600, 1600, 1800, 1050});
    auto* codeBox = new QLineEdit;
    codeBox->setObjectName(QStringLiteral("Text3"));
    auto* standardList = new QComboBox;
    standardList->setObjectName(QStringLiteral("ComboBox2"));
    auto* periodList = new QComboBox;
    periodList->setObjectName(QStringLiteral("ComboBox3"));
    auto* textBox = new QLineEdit;
    textBox->setObjectName(QStringLiteral("Text6"));
    b.bind(codeBox, rules_.codeEditor);
    b.bind(standardList, rules_.standardEditor);
    b.bind(periodList, rules_.periodEditor);
    b.bind(textBox, rules_.textEditor);
    // The frames are children of body and not of the dialog, so they move with the table when the
    // body scrolls.
    grid_->setEditorFrame(windows::kColCode, MakeEditorFrame(body, "Frame_Text3", codeBox), codeBox);
    grid_->setEditorFrame(windows::kColStandard, MakeEditorFrame(body, "Frame_Combo2", standardList), standardList);
    grid_->setEditorFrame(windows::kColPeriod, MakeEditorFrame(body, "Frame_Combo3", periodList), periodList);
    grid_->setEditorFrame(windows::kColText, MakeEditorFrame(body, "Frame_Text6", textBox), textBox);
    grid_->onDoubleClick = [this](int row, int col) { run([&] { rules_.doubleClick(row, col); }); };
    grid_->onScroll = [this] { run([&] { rules_.scrolled(); }); };
    grid_->onEditorEnter = [this] { run([&] { rules_.editorEnter(); }); };
    grid_->onListEditorLeft = [this] { run([&] { rules_.editorLeft(); }); };
    // This handler changes the rules directly instead of through run(), so it has to call
    // showRest() itself for the table and its editor frames to follow.
    auto* closeCode = addButton("Command1", OptionLangText(60062), [this] {
        rules_.closeCodeEditor();
        showRest();
    });

    table_ = new QPlainTextEdit(body);
    table_->setObjectName(QStringLiteral("Text1"));
    table_->setReadOnly(true);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Keeps each line whole; showRest() sets the width from the longest line and relies on this.
    table_->setLineWrapMode(QPlainTextEdit::NoWrap);

    // The settings beside the code table; below them the information code. Where the screen
    // is wide enough the tone table stands beside the code table and the two PTT-ID codes side
    // by side, so the window is no taller than the larger screen; on a small one the tone
    // table moves beside the PTT-ID codes, one over the other, and the window scrolls down.
    auto* codes = new QVBoxLayout;
    codes->addWidget(grid_, 1);
    codes->addWidget(closeCode, 0, Qt::AlignLeft);
    // The tone table starts in the top row, which is the wide arrangement. arrange() expects to
    // find it in one of these two rows.
    top_ = new QHBoxLayout;
    top_->addWidget(ownFrame);
    top_->addLayout(codes, 1);
    top_->addWidget(table_);
    bottom_ = new QHBoxLayout;
    bottom_->addWidget(infoFrame_, 0, Qt::AlignTop);
    bottom_->addLayout(pttCodes_);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addLayout(top_, 1);
    bodyLayout->addLayout(bottom_);
    QScrollArea* scroll = MakeScrollingBody(body, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addLayout(OkCancelRow(this, [this] { return rules_.ok(); }));

    b.afterUserAction = [this] { showRest(); };
    b.refresh();
    showRest();
    // Tries the wide arrangement first and measures the body again, so that the minimum width
    // belongs to that arrangement. With 1200 available, a body needing 1300 falls back to the
    // narrow one, while one needing exactly 1200 stays wide.
    ResizeToShowBodyWhenShown(this, scroll, [this, body](int width) {
        arrange(true);
        RemeasureContent(body);
        if (body->minimumSizeHint().width() > width) arrange(false);
    });
}

// Can be called again with the same value: the direction is simply set again and the table stays
// where it is. The table is a member of one row at a time.
void Frm5Tone::arrange(bool wide) {
    pttCodes_->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    QBoxLayout* row = wide ? top_ : bottom_;
    // indexOf() gives -1 when the table is not in the row. Without this return a repeated call
    // would add the table to the row again.
    if (row->indexOf(table_) >= 0) return;
    (wide ? bottom_ : top_)->removeWidget(table_);
    // In the top row the table has no alignment and fills the row's height; in the bottom row it
    // keeps to the top beside the codes.
    row->addWidget(table_, 0, wide ? Qt::Alignment() : Qt::AlignTop);
}

// Actions that come from the grid pass through here, so the binder handles them first and the
// parts it does not bind are refreshed after.
void Frm5Tone::run(const std::function<void()>& action) {
    binder().act(action);
    showRest();
}

void Frm5Tone::showRest() {
    grid_->refresh();
    // The text is set before measuring, because the loop below reads the lines back from the
    // widget.
    table_->setPlainText(QString::fromStdU16String(rules_.referenceTable));
    // As wide as its longest line, so no line wraps or hides.
    int widest = 0;
    for (const QString& line : table_->toPlainText().split('\n'))
        widest = std::max(widest, table_->fontMetrics().horizontalAdvance(line));
    // Frame and document margin count once for each side, plus 12 spare pixels. With a frame of 1
    // and a margin of 4 this is 2 * 5 + 12 = 22, so a longest line of 300 gives a width of 322.
    // Empty text leaves just the margins.
    const int margins = 2 * (table_->frameWidth() + static_cast<int>(table_->document()->documentMargin())) + 12;
    table_->setFixedWidth(widest + margins);
    infoFrame_->setTitle(QString::fromStdU16String(rules_.infoCaption));
}

// The second dialog edits the DefineTS of this dialog's own record. userStandardClosed() runs
// after OK and Cancel alike, and showRest() follows it so that the tone table shows what the rules
// then hold.
void Frm5Tone::openUserStandard() {
    windows::UserToneStandard standard(rules_.record().DefineTS);
    Frm5ToneDefTS dialog(standard, this);
    dialog.exec();
    rules_.userStandardClosed();
    showRest();
}

// load() must run before the dialog is built, since the constructor fills the controls and the
// tone table from the rules. The rules outlive the dialog, which refers to them.
void OpenFiveToneDialog(QWidget* parent) {
    windows::FiveToneDialog rules(workingCopy());
    rules.load();
    Frm5Tone dialog(rules, parent);
    dialog.exec();
}

}  // namespace vesparin::ui
