/*
 * Builds the alarm settings dialog from tables and ties each control to a model in rules_. The
 * constructor loads the rules from the data set, creates and binds the controls group by group,
 * and refreshes them at the end. Edits go to the rules; the data set is written only when OK
 * stores them. Controls are later found again by object name, so the names given while building
 * must match those the accessors look up.
 */
#include "ui/alarm_keys/frm_alert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/dataset.h"
#include "ui/common/form_language.h"
#include "ui/common/help_tags.h"
#include "ui/help/dialog_help_strip.h"

namespace vesparin::ui {
namespace {

constexpr const char* kFormHelpTag = "FrmAlarmSetting";
constexpr int kCaptionText = 2600;

// One row of a group. The index serves twice: it forms the control's name and picks the model in
// rules_, so changing it moves both.
struct ListPlace {
    int index;
    int labelText;
    const char* helpKey;
};

// The lists of each group in the order they stand, with their labels and help keys.
constexpr ListPlace kAnalogLists[] = {
    {0, 2602, "EmergencyAlarm"}, {1, 2603, "ENITypeSelected"},  {2, 2604, "EmergencyID"},
    {3, 2605, "AlarmTimes"},     {4, 2606, "DurationOfTX"},     {5, 2607, "DurationOfRX"},
    {6, 2608, "EmergencyENI"},   {7, 2609, "EmergencyChannel"}, {8, 2610, "EmergencyCycle"},
};
// Index 2 is left out, so no such list is built and ComboBox2(2) returns null.
constexpr ListPlace kDigitalLists[] = {
    {0, 2602, "EmergencyAlarm"}, {1, 2609, "EmergencyChannel"}, {3, 20521, "CallType"},
    {4, 20522, "AlarmTime"},     {5, 20523, "DurationOfTX"},    {6, 20524, "DurationOfRX"},
    {7, 20525, "EmergencyENI"},  {8, 20526, "EmergencyCycle"},
};
constexpr ListPlace kLoneWorkerLists[] = {
    {0, 30220, "ResponseTime"},
    {1, 30221, "WarningTime"},
    {2, 30222, "Response"},
};

}  // namespace

FrmAlert::FrmAlert(DataSet& data, QWidget* parent) : EditorDialog(parent), data_(data) {
    setObjectName("FrmAlert");
    SetDialogHelpForm(this, kFormHelpTag);
    SetLangIds(this, kCaptionText);
    // Loaded before any control is bound, so the models handed to the binder already reflect the
    // data.
    rules_.load(data);

    QGroupBox* analog = addGroup("Frame1", 30200, "AnalogAlarm");
    auto* analogGrid = new QGridLayout(analog);
    for (const ListPlace& p : kAnalogLists)
        addList(analogGrid, ControlArrayName("ComboBox1", p.index), ControlArrayName("Label6", p.index),
                p.labelText, p.helpKey, rules_.analog(p.index));

    QGroupBox* digital = addGroup("Frame2", 30201, "DigitalAlarm");
    auto* digitalGrid = new QGridLayout(digital);
    for (const ListPlace& p : kDigitalLists) {
        addList(digitalGrid, ControlArrayName("ComboBox2", p.index), ControlArrayName("Label1", p.index),
                p.labelText, p.helpKey, rules_.digital(p.index));
        // Only the call type list goes past this line: the number field is created straight after
        // it and so stands in the row below, ahead of the remaining lists.
        if (p.index != special::kCallTypeList) continue;
        auto* number = new QLineEdit(digital);
        number->setObjectName("Text1_0");
        auto* label = new QLabel(digital);
        label->setObjectName("Label3_0");
        SetLangIds(label, 20510);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setBuddy(number);
        // Taken once, before anything is added, because adding the label raises rowCount and would
        // push the field one row lower.
        const int row = digitalGrid->rowCount();
        digitalGrid->addWidget(label, row, 0);
        digitalGrid->addWidget(number, row, 1);
        help().tag(number, "TG/DMRID");
        binder().bind(number, rules_.callCode(), label);
    }
    auto* receive = new QCheckBox(digital);
    receive->setObjectName("CheckBox2");
    SetLangIds(receive, 30250);
    digitalGrid->addWidget(receive, digitalGrid->rowCount(), 1);
    help().tag(receive, "ReceiveAlarm");
    binder().bind(receive, rules_.receiveAlarm());

    QGroupBox* lone = addGroup("Frame3", 30202, "WorkAlone");
    auto* loneGrid = new QGridLayout(lone);
    for (const ListPlace& p : kLoneWorkerLists)
        addList(loneGrid, ControlArrayName("ComboBox3", p.index), ControlArrayName("Label4", p.index),
                p.labelText, p.helpKey, rules_.loneWorker(p.index));

    auto* general = new QWidget(this);
    auto* generalGrid = new QGridLayout(general);
    auto* manDown = new QCheckBox(general);
    manDown->setObjectName("CheckBox1");
    SetLangIds(manDown, special::kManDownCaptionText);
    generalGrid->addWidget(manDown, 0, 1);
    help().tag(manDown, "ManDown");
    binder().bind(manDown, rules_.manDown());
    // Added after the check box, which sits in row 0, so the delay list follows directly beneath
    // it.
    addList(generalGrid, "ComboBox4", "Label5", special::kManDownDelayLabelText, "ManDownDelay", rules_.manDownDelay());
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // The rules are stored before accept closes the dialog. This is the one place where the dialog
    // writes to data_; Cancel just rejects and the edited rules are dropped with the dialog.
    buttons->addWidget(addButton("CommandOK", LangText(90000), [this] {
        rules_.store(data_);
        accept();
    }));
    buttons->addWidget(addButton("CommandCancel", LangText(90001), [this] { reject(); }));
    generalGrid->addLayout(buttons, generalGrid->rowCount(), 0, 1, 2);
    // rowCount now names the row after the buttons; giving that empty row the stretch keeps the
    // controls together at the top.
    generalGrid->setRowStretch(generalGrid->rowCount(), 1);

    auto* layout = new QGridLayout(this);
    layout->addWidget(analog, 0, 0);
    layout->addWidget(digital, 0, 1);
    layout->addWidget(lone, 1, 0);
    layout->addWidget(general, 1, 1);
    // Runs once every control is bound, so that all of them show their models' state together.
    binder().refresh();
}

QGroupBox* FrmAlert::addGroup(const char* name, int captionText, const char* helpKey) {
    auto* group = new QGroupBox(this);
    group->setObjectName(name);
    SetLangIds(group, captionText);
    // The group's key leads to the topics of the controls inside it.
    help().tag(group, helpKey);
    return group;
}

// Adds a labelled list as the next row and binds it to the model. The model is passed by reference
// and must live as long as the binding, which holds for those in rules_.
void FrmAlert::addList(QGridLayout* grid, const QString& name, const QString& labelName, int labelText,
                       const char* helpKey, windows::ChoiceModel& model) {
    // The grid must already be installed on its widget, as the callers do by passing the widget to
    // its constructor; that widget becomes the parent of label and list.
    auto* label = new QLabel(grid->parentWidget());
    label->setObjectName(labelName);
    SetLangIds(label, labelText);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* list = new QComboBox(grid->parentWidget());
    list->setObjectName(name);
    label->setBuddy(list);
    // An empty QGridLayout already counts one row, so in a new group the first list goes to row 1
    // and row 0 stays empty without taking height.
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(list, row, 1);
    grid->setColumnStretch(1, 1);
    help().tag(list, helpKey);
    binder().bind(list, model, label);
}

// Searches the children by name at each call and returns null when no list was built for i, here
// anything outside 0 to 8.
QComboBox* FrmAlert::ComboBox1(int i) const {
    return findChild<QComboBox*>(ControlArrayName("ComboBox1", i));
}
QComboBox* FrmAlert::ComboBox2(int i) const {
    return findChild<QComboBox*>(ControlArrayName("ComboBox2", i));
}
QComboBox* FrmAlert::ComboBox3(int i) const {
    return findChild<QComboBox*>(ControlArrayName("ComboBox3", i));
}
QComboBox* FrmAlert::ComboBox4() const {
    return findChild<QComboBox*>("ComboBox4");
}
// The suffix _0 is part of the name set in the constructor; there is a single field, so no index
// is taken.
QLineEdit* FrmAlert::Text1() const {
    return findChild<QLineEdit*>("Text1_0");
}
QCheckBox* FrmAlert::CheckBox1() const {
    return findChild<QCheckBox*>("CheckBox1");
}
QCheckBox* FrmAlert::CheckBox2() const {
    return findChild<QCheckBox*>("CheckBox2");
}

void OpenAlarmSettings(QWidget* parent, const QString& fontName) {
    // The dialog edits the shared working copy through a reference. It lives on the stack, and
    // exec blocks until the user closes it.
    FrmAlert dialog(workingCopy(), parent);
    // Applied after construction, when all the child controls exist, and before the dialog is
    // shown.
    ApplySoftFont(&dialog, fontName);
    dialog.exec();
}

}  // namespace vesparin::ui
