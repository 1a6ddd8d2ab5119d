/*
 * Builds the APRS settings dialog and ties its controls to the rules object that holds the values.
 * The constructor loads the rules from the data set first, then builds the groups from the row
 * tables; addList and addBox create each control, label it and bind it to its rule. After a user
 * action the binder calls back so that the position group can be enabled or disabled. Data flows
 * back only through ok(), which passes the data set to the rules.
 */
#include "ui/settings/aprs_dialog.h"

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/common/form_language.h"
#include "ui/common/help_tags.h"
#include "ui/common/twips.h"
#include "ui/help/help_tree.h"
#include "ui/help/dialog_help_strip.h"

namespace vesparin::ui {
namespace {

constexpr int kCaptionText = 29900;
constexpr int kAnalogGroupText = 29901;
constexpr int kDigitalGroupText = 29902;
constexpr int kColumnHeadText = 29925;  // + column: number, channel, slot
constexpr const char* kFormHelpTag = "FrmAPRS";
// Label widths: the decimal position tab, the analog group, everywhere else.
constexpr int kPositionLabelTwips = 2200;
constexpr int kAnalogLabelTwips = 2600;
constexpr int kOtherLabelTwips = 2800;

// Joins base and index with an underscore: "ComboBox1" and 7 give "ComboBox1_7".
QString Name(const char* base, int index) { return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(index); }

// One line of a group. Lists and boxes are numbered separately, so index 1 with list set and index
// 1 without it are different controls. The position of an entry in its table is its grid row.
struct Row {
    bool list;  // ComboBox1(index), else TextBox1(index)
    int index;
    const char* helpTag;
};

// The analog group, top to bottom.
constexpr Row kAnalogRows[] = {
    {true, 7, "APRSTxTone"},          {false, 0, "TransmissionFreq.[MHz]"}, {true, 1, "TransmitDelay[ms]"},
    {true, 2, "SendSubTone"},         {true, 3, "CTCSS"},                   {true, 4, "DCS"},
    {true, 15, "TransmitPower"},      {true, 16, "PrewaveTime"},            {false, 1, "DestinationCallSign"},
    {true, 13, "DestinationSSID"},    {false, 2, "YourCallSign"},           {true, 14, "YourSSID"},
    {false, 3, "APRSSignalPath"},     {false, 4, "APRSSymbolTable"},        {false, 5, "APRSMapIcon"},
    {false, 6, "EnterYourSendingText"},
};

// Directly on the dialog.
constexpr Row kTopRows[] = {
    {true, 5, "ManualTxIntervals"},
    {true, 6, "APRSAutoTxIntervals"},
    {true, 23, "SupportforRoaming"},
    {true, settings::kAprsFixedBeaconList, "FixedLocationBeacon"},
};

// The tabs of the position group: tab 0 degrees and minutes, tab 1 decimal degrees.
constexpr Row kDegreesTabRows[] = {{true, 9, ""},  {false, 7, ""}, {true, 10, ""},
                                   {true, 11, ""}, {false, 8, ""}, {true, 12, ""}};
// Boxes 9 and 10 take the numbers, and lists 17 and 18 the hemisphere next to each.
constexpr Row kDecimalTabRows[] = {
    {false, 9, "Latitude"}, {true, 17, "NorthAndSouth"}, {false, 10, "Longitude"}, {true, 18, "EastAndWest"}};

// Adds a right-aligned label in column 0 of the row. The text is set before the width is computed
// because the size hint depends on it; a translation wider than the designed width therefore
// widens the column instead of being cut.
QLabel* AddLabel(QGridLayout* grid, int row, int textId, QWidget* buddy, int widthTwips) {
    auto* label = new QLabel(grid->parentWidget());
    SetLangIds(label, textId);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The designed width, or the text's where this language needs more.
    label->setMinimumWidth(std::max(Twips(label, widthTwips), label->sizeHint().width()));
    label->setBuddy(buddy);
    grid->addWidget(label, row, 0);
    return label;
}

}  // namespace

FrmAPRS::FrmAPRS(DataSet& data, const ModelIdentityData& identity, std::span<const uint8_t> extFlags,
                 QWidget* parent)
    : EditorDialog(parent), data_(data) {
    setObjectName("Frm_APRS");
    SetDialogHelpForm(this, kFormHelpTag);
    SetLangIds(this, kCaptionText);
    // Must exist before the groups are built, since place() tags every control through it.
    help_ = new HelpOnFocus(this);
    // The opening sequence runs once, here: a message box closing over the window does not
    // read the record again.
    rules_.load(data, identity, extFlags);

    auto* top = new QWidget(this);
    auto* topGrid = new QGridLayout(top);
    topGrid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    // The rows of this table are all lists, so the list flag is not looked at here.
    for (const Row& r : kTopRows) addList(topGrid, row++, r.index, r.helpTag, kOtherLabelTwips);

    auto* left = new QVBoxLayout;
    left->addWidget(top);
    left->addWidget(buildAnalogGroup());
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(buildPositionGroup());
    right->addWidget(buildDigitalGroup());
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(addButton("CommandOK", LangText(90000), [this] { ok(); }));
    buttons->addWidget(addButton("CommandCancel", LangText(90001), [this] { reject(); }));
    layout->addLayout(buttons);

    // The callback handles later changes; the direct call after the refresh sets the position
    // group's state for the opening.
    binder().afterUserAction = [this] { showGroupState(); };
    binder().refresh();
    showGroupState();
}

// Puts a control in column 1 and its label in column 0, and registers the help tag. The control
// must already exist because the label takes it as its buddy. The label is returned so that the
// caller can bind it together with the control.
QLabel* FrmAPRS::place(QGridLayout* grid, int row, QWidget* control, const char* helpTag, int labelText,
                       const QString& labelName, int labelTwips) {
    help_->tag(control, helpTag);
    QLabel* label = AddLabel(grid, row, labelText, control, labelTwips);
    label->setObjectName(labelName);
    grid->addWidget(control, row, 1);
    return label;
}

// The number j ties everything together: the object name, the label text, the slot in lists_ and
// the rule the list is bound to. A wrong number in a row table would therefore show and edit
// another setting.
void FrmAPRS::addList(QGridLayout* grid, int row, int j, const char* helpTag, int labelTwips) {
    auto* combo = new QComboBox(grid->parentWidget());
    combo->setObjectName(Name("ComboBox1", j));
    QLabel* label = place(grid, row, combo, helpTag, settings::AprsListLabelText(j), Name("Label3", j), labelTwips);
    lists_[static_cast<size_t>(j)] = combo;
    binder().bind(combo, rules_.list(j), label);
}

// The counterpart of addList for text boxes, with i numbering the boxes, their label texts and
// their rules.
void FrmAPRS::addBox(QGridLayout* grid, int row, int i, const char* helpTag, int labelTwips) {
    auto* box = new QLineEdit(grid->parentWidget());
    box->setObjectName(Name("TextBox1", i));
    QLabel* label = place(grid, row, box, helpTag, settings::AprsBoxLabelText(i), Name("Label1", i), labelTwips);
    boxes_[static_cast<size_t>(i)] = box;
    binder().bind(box, rules_.box(i), label);
}

void FrmAPRS::addRow(QGridLayout* grid, int row, bool list, int index, const char* helpTag, int labelTwips) {
    if (list) addList(grid, row, index, helpTag, labelTwips);
    else addBox(grid, row, index, helpTag, labelTwips);
}

QGroupBox* FrmAPRS::buildAnalogGroup() {
    auto* frame = new QGroupBox(this);
    frame->setObjectName("Frame3");
    SetLangIds(frame, kAnalogGroupText);
    auto* grid = new QGridLayout(frame);
    int row = 0;
    for (const Row& r : kAnalogRows) addRow(grid, row++, r.list, r.index, r.helpTag, kAnalogLabelTwips);
    return frame;
}

// Builds both tabs from one loop, each with its own rows and label width. The rules must be loaded
// before this runs, because the tab to open and the visibility of the degrees tab come from them.
QGroupBox* FrmAPRS::buildPositionGroup() {
    positionFrame_ = new QGroupBox(this);
    positionFrame_->setObjectName("Frame1_0");
    auto* outer = new QVBoxLayout(positionFrame_);
    tabs_ = new QTabWidget(positionFrame_);
    tabs_->setObjectName("SSTab1");
    help_->tag(tabs_, "ddd.ddddd");
    struct Tab {
        const char* frame;
        const char* caption;
        std::span<const Row> rows;
        int labelTwips;
    };
    // The order of the two entries sets the tab indexes: degrees and minutes become 0 and decimal
    // degrees 1, the numbers the rules use for the tabs.
    for (const Tab& t : {Tab{"Frame1_2", "ddd.mm.mm", kDegreesTabRows, kOtherLabelTwips},
                         Tab{"Frame1_1", "ddd.ddddd", kDecimalTabRows, kPositionLabelTwips}}) {
        auto* page = new QWidget(tabs_);
        page->setObjectName(t.frame);
        auto* grid = new QGridLayout(page);
        int row = 0;
        for (const Row& r : t.rows) addRow(grid, row++, r.list, r.index, r.helpTag, t.labelTwips);
        // After the loop, row is one past the last used row, for example 4 on the decimal tab.
        // Stretching that empty row keeps the fields together at the top.
        grid->setRowStretch(row, 1);
        tabs_->addTab(page, QString::fromLatin1(t.caption));
    }
    // The user enters decimal degrees; the degrees-and-minutes tab only receives OK's conversion.
    tabs_->setCurrentIndex(rules_.position().tab);
    tabs_->setTabVisible(settings::kAprsDegreesTab, rules_.position().degreesTabVisible);
    // Connected only after the opening tab and its visibility are set, so those changes are not
    // passed on as the user's choice.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        binder().act([this, tab] { rules_.position().selectTab(tab); });
    });
    outer->addWidget(tabs_);
    return positionFrame_;
}

// Grid row 0 holds the column heads, so report r sits in grid row r + 1 and shows the number r +
// 1. The fields below the table follow in row kAprsReportRows + 1 across all three columns.
QGroupBox* FrmAPRS::buildDigitalGroup() {
    auto* frame = new QGroupBox(this);
    frame->setObjectName("Frame4");
    SetLangIds(frame, kDigitalGroupText);
    auto* grid = new QGridLayout(frame);
    for (int column = 0; column < 3; ++column) {
        auto* head = new QLabel(frame);
        head->setObjectName(Name("Label2", column));
        // The three heads use the consecutive texts 29925, 29926 and 29927.
        SetLangIds(head, kColumnHeadText + column);
        grid->addWidget(head, 0, column);
    }
    for (int r = 0; r < settings::kAprsReportRows; ++r) {
        auto* number = new QLabel(QString::number(r + 1), frame);
        number->setObjectName(Name("Label4", r));
        auto* channel = new QComboBox(frame);
        channel->setObjectName(Name("ComboBox2", r));
        help_->tag(channel, "ReportChannels1-8");
        auto* slot = new QComboBox(frame);
        slot->setObjectName(Name("ComboBox3", r));
        help_->tag(slot, "ChannelSlot");
        grid->addWidget(number, r + 1, 0);
        grid->addWidget(channel, r + 1, 1);
        grid->addWidget(slot, r + 1, 2);
        channels_[static_cast<size_t>(r)] = channel;
        slots_[static_cast<size_t>(r)] = slot;
        // Bound without a label, as the column heads and the row number serve for the whole table.
        binder().bind(channel, rules_.reportChannel(r));
        binder().bind(slot, rules_.reportSlot(r));
    }
    // A grid of its own keeps the wide labels of these fields from widening the narrow number
    // column above.
    auto* below = new QGridLayout;
    addBox(below, 0, settings::kAprsTargetIdBox, "APRSTalkGroup", kOtherLabelTwips);
    addList(below, 1, settings::kAprsCallTypeList, "CallType", kOtherLabelTwips);
    addList(below, 2, 24, "repeateractivation", kOtherLabelTwips);
    // The inner grid has no parent widget while it is being filled, so its labels and controls
    // become children of the frame only with this call.
    grid->addLayout(below, settings::kAprsReportRows + 1, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    return frame;
}

// Closes the dialog as accepted only when the rules report the record as stored; after a refusal
// the dialog stays open.
void FrmAPRS::ok() {
    const windows::StoreResult result = rules_.ok(data_);
    if (result.stored()) {
        accept();
        return;
    }
    // The rules have told the user; the box to correct gets the focus.
    focusControl(result.focus);
}

// Disabling the group box also disables its tabs and every field on them. It needs positionFrame_,
// so it may run only after buildPositionGroup.
void FrmAPRS::showGroupState() { positionFrame_->setEnabled(rules_.positionGroupEnabled()); }

}  // namespace vesparin::ui
