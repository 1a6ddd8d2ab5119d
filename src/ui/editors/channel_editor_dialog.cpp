/*
 * Builds the channel editor from two tables of control places and binds the widgets to the models
 * in ChannelEditor, which holds the values and rules. The binder links widgets and models, while
 * showExtras copies over captions, the contact button's state and whether the settings are
 * enabled. build has to run before anything that shows values, since it creates the widgets they
 * go into. The open functions at the end run the same dialog for the channel list and for the
 * default channel.
 */
#include "ui/editors/channel_editor_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/dataset.h"
#include "model/maint/lists/list_state.h"
#include "ui/common/form_language.h"
#include "ui/editors/contact_picker_dialog.h"
#include "ui/editors/editor_registration.h"
#include "ui/common/help_tags.h"
#include "ui/help/help_tree.h"

namespace vesparin::ui {
namespace {

using namespace windows;

QString qt(const std::u16string& s) { return QString::fromStdU16String(s); }
QString indexed(const char* base, int k) { return QString::fromLatin1(base) + QLatin1Char('_') + QString::number(k); }

// Where each control sits: the common settings, the analog group or the digital group.
enum Group { kCommon, kAnalog, kDigital };

// A control by its element index, its group and its quick-help key.
struct ControlPlace {
    // Serves as the index into the choice or check models and as the number at the end of the
    // object name, so it ties a widget to its model.
    int k;
    Group group;
    const char* helpKey;
};

// The order here is the order of rows within a group, while the binding goes by k, so moving an
// entry changes the layout only. An index may stand here once, because choiceLabels_ keeps one
// label for it.
const ControlPlace kChoicePlaces[] = {
    {kChoiceType, kCommon, "ChannelType"},          {kChoicePower, kCommon, "TransmitPower"},
    {kChoiceBandwidth, kCommon, "WideNarrow"},      {kChoiceBusyLock, kCommon, "TXPermit"},
    {kChoiceScanList, kCommon, "ScanList"},         {kChoiceRoamRestriction, kCommon, "AUTOROAMINGEX"},
    {kChoiceSimplexTdma, kCommon, "AUTOROAMINGEX"}, {kChoiceAprsReportType, kCommon, "APRSReportType"},
    {kChoiceAnalogAprsPtt, kCommon, "AnalogAPRSPTTMode"}, {kChoiceDigitalAprsPtt, kCommon, "DigitalAPRSPTTMode"},
    {kChoiceAprsChannel, kCommon, "ReportChannel"}, {kChoiceRoamZone, kCommon, ""},
    {kChoiceRxToneType, kAnalog, "CTCSS/DCSDecode"}, {kChoiceTxToneType, kAnalog, "CTCSS/DCSEncode"},
    {kChoiceSquelch, kAnalog, "SquelchMode"},       {kChoiceSignalling, kAnalog, "OptionalSignal"},
    {kChoiceDtmfCode, kAnalog, "DTFMID"},           {kChoice2ToneCode, kAnalog, "2ToneID"},
    {kChoice5ToneCode, kAnalog, "5Tone ID"},        {kChoicePttId, kAnalog, "PTTID"},
    {kChoice2ToneDecode, kAnalog, "2ToneDecode"},   {kChoiceUnused, kDigital, ""},
    {kChoiceRadioId, kDigital, "DMR/RadioID"},      {kChoiceColourCode, kDigital, "ColorCode"},
    {kChoiceSlot, kDigital, "Slot"},                {kChoiceGroupList, kDigital, "ReceiveGroupList"},
    {kChoiceEncryptionCode, kDigital, "DigitalEncryption"}, {kChoiceEncryptionType, kDigital, "EncryptionType"},
    {kChoiceEncryptionKey, kDigital, "EncryptionType"},
};

// build goes through this table after the choices, so the check boxes stand below the lists of
// their group.
const ControlPlace kSwitchPlaces[] = {
    {kSwitchTxProhibit, kCommon, "TXProhibit"},     {kSwitchDigitalAprsRx, kCommon, "DigAPRSRx"},
    {kSwitchTalkaround, kCommon, "TalkAround"},     {kSwitchLoneWorker, kCommon, "Alone"},
    {kSwitchSimplex, kCommon, "ThroughMode"},       {kSwitchReverse, kAnalog, "Reverse"},
    {kSwitchTdma, kDigital, "SimplexTDMA"},         {kSwitchTdmaAdaptive, kDigital, "TDMAAdaptive"},
    {kSwitchUnused, kDigital, ""},                  {kSwitchCallConfirm, kDigital, "CallConfirmation"},
    {kSwitchRanging, kDigital, "Ranging"},          {kSwitchMessageConfirm, kDigital, "SimplexTDMA"},
    {kSwitchRecordOnly, kDigital, "Alone"},
};

}  // namespace

// Both the base class and rules_ refer to the caller's ChannelEditor, which must therefore outlive
// the dialog.
FrmXCH::FrmXCH(ChannelEditor& rules, QWidget* parent) : RecordEditorDialog(rules, parent), rules_(rules) {
    setObjectName("Frm_X_CH");
    setHelpForm(kChannelHelpTopic);
    build();
    // A user action can change captions or enabled states elsewhere in the form, so they are shown
    // again after it.
    binder().afterUserAction = [this] { showExtras(); };
    // Comes last, when the widgets are bound and the callback is in place.
    start();
}

// The quiet condition is handed over as a function, not as a value, because helpSuppressed can
// change after the control was tagged.
void FrmXCH::tag(QWidget* control, const char* helpKey, bool quiet) {
    // The lists of a digital channel stay quiet once the contact picker was opened.
    help().tag(control, helpKey, quiet ? std::function<bool()>([this] { return rules_.helpSuppressed(); }) : nullptr);
}

// Creates and binds the widgets group by group. Rows appear in the order they are added, except
// for the contact button, which is inserted at the top of its group.
void FrmXCH::build() {
    ChannelControls& c = rules_.controls;
    auto* name = new QLineEdit(this);
    name->setObjectName("Text3");
    binder().bind(name, c.name, addField(20001, name));
    tag(name, "ChannelName");

    frame_ = new QWidget(this);
    frame_->setObjectName("Frame1");
    auto* columns = new QHBoxLayout(frame_);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* common = new QFormLayout;
    auto* analogBox = new QGroupBox(LangText(20005), frame_);
    analogBox->setObjectName("Frame2_1");
    auto* analog = new QFormLayout(analogBox);
    auto* digitalBox = new QGroupBox(LangText(20004), frame_);
    digitalBox->setObjectName("Frame2_0");
    auto* digital = new QFormLayout(digitalBox);
    columns->addLayout(common);
    columns->addWidget(analogBox);
    columns->addWidget(digitalBox);
    // Indexed by Group, so the order must follow the enum: forms[kDigital] is element 2, the
    // digital form.
    QFormLayout* forms[] = {common, analog, digital};
    // Long names in a used radio's lists make the three columns wider than a small screen:
    // there a row whose label and value do not fit side by side puts its value below the label.
    for (QFormLayout* form : forms) form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    // The frame takes a whole row below the name. Disabling it disables the settings inside, while
    // the name box lies outside and is not affected.
    fields()->addRow(frame_);

    // Position k gives the model, the help key, the box name and the label text together: the
    // correction at position 2 is Text1_2 with text 20012.
    const std::pair<TextFieldModel*, const char*> frequencyBoxes[] = {
        {&c.rxFrequency, "ReceiveFrequency"}, {&c.txFrequency, "TransmitFrequency"},
        {&c.correction, "CorrectFrequency(Hz)"}};
    for (int k = 0; k < 3; ++k) {
        auto* box = new QLineEdit(frame_);
        box->setObjectName(indexed("Text1", k));
        auto* label = new QLabel(LangText(20010 + k), frame_);
        common->addRow(label, box);
        binder().bind(box, *frequencyBoxes[k].first, label);
        tag(box, frequencyBoxes[k].second, true);
    }

    auto addChoice = [&](const ControlPlace& p) {
        auto* list = new QComboBox(frame_);
        list->setObjectName(indexed("ComboBox1", p.k));
        list->setMaxVisibleItems(20);
        auto* label = new QLabel(frame_);
        label->setObjectName(indexed("Label5", p.k));
        // The label is still empty here; it is kept by element index so that showExtras can fill
        // it from the rules.
        choiceLabels_.insert(p.k, label);
        forms[p.group]->addRow(label, list);
        binder().bind(list, c.choice[static_cast<size_t>(p.k)], label);
        tag(list, p.helpKey, true);
        return list;
    };
    for (const ControlPlace& p : kChoicePlaces) {
        addChoice(p);
        // Other entries are finished at this point; the two tone types go on to add the row with
        // their tone lists.
        if (p.k != kChoiceRxToneType && p.k != kChoiceTxToneType) continue;
        // The CTCSS and the DCS list of a direction share one place; the tone type shows one.
        auto* tones = new QWidget(frame_);
        auto* row = new QHBoxLayout(tones);
        row->setContentsMargins(0, 0, 0, 0);
        const bool rx = p.k == kChoiceRxToneType;
        // For the receive direction t is kToneRxCtcss and then kToneRxDcs, for transmit the two Tx
        // values. It selects the tone model and also numbers the object name.
        for (int t : {rx ? kToneRxCtcss : kToneTxCtcss, rx ? kToneRxDcs : kToneTxDcs}) {
            auto* list = new QComboBox(tones);
            list->setObjectName(indexed("ComboBox3", t));
            list->setMaxVisibleItems(20);
            row->addWidget(list);
            binder().bind(list, c.tone[static_cast<size_t>(t)]);
            tag(list, rx ? "CTCSS/DCSDecode" : "CTCSS/DCSEncode");
        }
        analog->addRow(QString(), tones);
        // There is one custom tone box, placed below the transmit lists, so the receive pass ends
        // here.
        if (rx) continue;
        auto* custom = new QLineEdit(frame_);
        custom->setObjectName("Text2");
        auto* label = new QLabel(LangText(20002), frame_);
        label->setObjectName("Label3");
        analog->addRow(label, custom);
        binder().bind(custom, c.customTone, label);
        tag(custom, "CustomCTCSS");
    }

    contact_ = new QPushButton(frame_);
    contact_->setObjectName("Command_Contact");
    // Push buttons in a QDialog are auto-default, so Enter in a field could otherwise press this
    // one and open the picker.
    contact_->setAutoDefault(false);
    binder().bindButton(contact_, [this] { pickContact(); });
    // The lists are already in the digital form; row 0 puts the button above them.
    digital->insertRow(0, QString(), contact_);

    for (const ControlPlace& p : kSwitchPlaces) {
        auto* box = new QCheckBox(qt(c.checkCaption[static_cast<size_t>(p.k)]), frame_);
        box->setObjectName(indexed("CheckBox1", p.k));
        // Added without a label, so the box spans both columns and carries its own caption.
        forms[p.group]->addRow(box);
        binder().bind(box, c.check[static_cast<size_t>(p.k)]);
        tag(box, p.helpKey);
    }
}

// Copies from the rules to the widgets and never back, so it can be repeated at will. Captions are
// set again each time because the rules may word them differently after a change.
void FrmXCH::showExtras() {
    const ChannelControls& c = rules_.controls;
    for (auto it = choiceLabels_.begin(); it != choiceLabels_.end(); ++it)
        it.value()->setText(qt(c.label[static_cast<size_t>(it.key())]));
    // The boxes are not kept as members; they are found by the object name build gave them, so
    // both places must form the name alike.
    for (const ControlPlace& p : kSwitchPlaces)
        if (auto* box = findChild<QCheckBox*>(indexed("CheckBox1", p.k)))
            box->setText(qt(c.checkCaption[static_cast<size_t>(p.k)]));
    contact_->setText(qt(rules_.contactCaption()));
    contact_->setToolTip(qt(rules_.contactTip()));
    contact_->setEnabled(c.contactEnabled);
    // The contact button lies in this frame, so it can be pressed only when contactEnabled and
    // settingsEnabled are both true.
    frame_->setEnabled(c.settingsEnabled);
}

// Extends the base class's display with the labels, the title and the stepping buttons, which are
// hidden in template mode.
void FrmXCH::showFromRules() {
    showExtras();
    RecordEditorDialog::showFromRules();
    setWindowTitle(qt(rules_.windowCaption()));
    previousButton()->setVisible(!rules_.templateMode());
    nextButton()->setVisible(!rules_.templateMode());
}

void FrmXCH::pickContact() {
    // Reported before the picker opens and whether or not a contact is picked; from then on the
    // rules can keep the quick help of the quiet controls silent.
    rules_.contactPickerOpened();
    // A picker closed without a choice gives an empty result, and the contact stays as it was.
    if (auto picked = PickContact(this, rules_.data(), false, rules_.contact())) rules_.chooseContact(picked->contact);
    // Set after the picker has closed, on both outcomes, so that quick help refers to the channel
    // form again.
    QuickHelp().SetHelpForm(kChannelHelpTopic);
    showExtras();
}

// Both commands hold a reference to window, which must exist as long as they can be called. The
// row redraw is made anew at each opening.
void RegisterChannelEditors(GridCommands& grids, frmMain& window) {
    grids.setEditor(kListChannels, [&window] { OpenChannelEditor(&window, GridRowRedraw(window)); });
    window.setCommand("MnuToolDefaultCH", [&window] { OpenDefaultChannelEditor(&window); });
}

void OpenChannelEditor(QWidget* parent, const std::function<void(ListType, int32_t)>& redrawRow) {
    ChannelEditor rules(workingCopy(), listState(), ChannelEditorSettingsOfRun(false));
    // Set before the dialog is created, so that the grid's redraw function is in place from the
    // first record stored.
    rules.rowStored = redrawRow;
    // Declared after rules, so the dialog is destroyed first and never refers to a ChannelEditor
    // that is gone.
    FrmXCH dialog(rules, parent);
    dialog.exec();
}

// Differs from OpenChannelEditor in the setting passed and in leaving rowStored unset, so no grid
// row is redrawn from here.
void OpenDefaultChannelEditor(QWidget* parent) {
    ChannelEditor rules(workingCopy(), listState(), ChannelEditorSettingsOfRun(true));
    FrmXCH dialog(rules, parent);
    dialog.exec();
}

}  // namespace vesparin::ui
