/*
 * Edits one channel, or the template for new channels, on the working copy work_. show() copies
 * the record into work_ and fills the controls from it; the handlers set in bindHandlers() then
 * write the user's changes into work_ and adjust the controls that depend on them. store() adds
 * the name and the contact, which are held apart until then, and copies work_ back as a whole.
 * repair() works from the validity that store() noted before changing the row. The quick-help
 * flags are shared by all editors of the run.
 */
#include "app/windows/editors/channel_editor.h"

#include <algorithm>

#include "app/windows/editors/channel_enables.h"
#include "app/windows/editors/channel_lists.h"
#include "app/windows/editors/channel_text_entry.h"
#include "app/commands/settings_writes.h"
#include "model/app_options.h"
#include "model/conv/text_trim.h"
#include "model/dataset.h"
#include "model/grid_labels.h"
#include "model/identity/model_identity.h"
#include "model/maint/defaults/default_channel.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/names/default_names.h"
#include "model/maint/render/value_text.h"
#include "model/maint/repair/update_refs.h"
#include "model/maint/values/value_helpers.h"
#include "model/program_records.h"
#include "model/utf16.h"
#include "platform/lang_text.h"
#include "platform/system_locale.h"

namespace vesparin::windows {
namespace {

constexpr int kTextOff = 20050;
constexpr size_t kExtFlagChannelAprs = 8;
constexpr int kNameBytes = 16;

// Kept for the run, across rows and openings: once the contact picker has been opened, the
// lists of a digital channel show no quick help.
struct ChannelHelpState {
    bool contactPicked = false;
    bool helpSuppressed = false;
};

// One object for all editors, made at the first call; its flags start false and outlive the editor
// that set them.
ChannelHelpState& helpState() {
    static ChannelHelpState state;
    return state;
}

// Both casts cut the value without a range check: 40000 becomes -25536 as int16_t, and 300 becomes
// 44 as uint8_t. Callers have to pass values that fit the field.
int16_t toInt16(int32_t v) { return static_cast<int16_t>(v); }
uint8_t toByte(int32_t v) { return static_cast<uint8_t>(v); }

// A code list item is the 1-based code number; the field keeps number - 1 (0 for none).
int16_t codeIndexOf(const ChoiceModel& list) {
    // Item "5" is kept as 4, and showChoices() adds 1 to find "5" again. The test n > 0 keeps the
    // result from going below 0.
    const int32_t n = StrToLongDef(list.text(), 0);
    return toInt16(n > 0 ? n - 1 : 0);
}

// Corrects only what is shown: a stored condition outside 0 to kSquelchConditionCount - 1 appears
// as 0, while work_.SQLCON is not touched here.
int32_t shownSquelchCondition(const CHData& ch) {
    return ch.SQLCON >= 0 && ch.SQLCON < kSquelchConditionCount ? ch.SQLCON : 0;
}

// The editor edits the channel list whatever list was shown last; a row outside the list
// (no grid row taken yet) opens the first channel rather than reading past the list.
ListState& listRows(ListState& state) {
    // This writes to the caller's state, so the list type, and a corrected row, stay in force
    // there after the editor is gone.
    state.CurListType = kListChannels;
    int32_t& row = state.CurRow[kListChannels];
    if (row < 1 || row > kChannelEntries) row = 1;
    return state;
}

ListState& templateRows() {
    // The template is no row of any list: the editor never reads the main window's rows.
    static ListState rows;
    // Set again at each call because the object is static. It cannot be a local one: the caller
    // gets a reference, which would dangle once this function returned.
    rows.CurListType = kListChannels;
    rows.CurRow[kListChannels] = 0;
    return rows;
}

}  // namespace

// Gathers what the editor needs from the run's options and shared records. The template and the
// identity are passed as pointers, so storing the template changes the very object
// DefaultChannel() returns. The option values are copied, so an editor already open does not see a
// later change to them.
ChannelEditorSettings ChannelEditorSettingsOfRun(bool templateMode) {
    ChannelEditorSettings s;
    s.templateMode = templateMode;
    s.channelTemplate = &DefaultChannel();
    s.saveTemplate = [](const CHData& t) { commands::StoreDefaultChannel(t); };
    s.identity = &ModelIdentity();
    s.sameName = AppOptions().SameName;
    s.channelAprs = AppOptions().ExtFlags[kExtFlagChannelAprs] != 0;
    s.chineseEdition = LangState().IsChineseEdition;
    return s;
}

// The base class is built before settings_, so the mode has to be read from the parameter here;
// templateMode() would look at a member that does not exist yet. The move into settings_ comes
// after that read.
ChannelEditor::ChannelEditor(DataSet& data, ListState& state, ChannelEditorSettings settings)
    : RecordEditor(data, settings.templateMode ? templateRows() : listRows(state)), settings_(std::move(settings)) {
    bindHandlers();
}

// Every handler captures this, so the handlers are valid only while the editor stays at the same
// address. The loops capture k by value, which gives each element its own index after the loop has
// ended.
void ChannelEditor::bindHandlers() {
    ChannelControls& c = controls;
    for (int k = 0; k < kChannelChoiceCount; ++k) c.choice[static_cast<size_t>(k)].onChange = [this, k] { choiceChanged(k); };
    for (int k = 0; k < kChannelToneListCount; ++k) c.tone[static_cast<size_t>(k)].onChange = [this, k] { toneChanged(k); };
    for (int k = 0; k < kChannelSwitchCount; ++k) c.check[static_cast<size_t>(k)].onChange = [this, k] { switchChanged(k); };

    c.rxFrequency.filter = c.txFrequency.filter = c.customTone.filter = CharFilter::Decimal;
    c.rxFrequency.maxChars = c.txFrequency.maxChars = 9;
    c.correction.customFilter = CorrectionChar;
    c.correction.maxChars = c.customTone.maxChars = 5;
    // One handler serves all three boxes because CheckChannelFre() takes their texts together:
    // leaving any of them checks the whole set.
    for (TextFieldModel* box : {&c.rxFrequency, &c.txFrequency, &c.correction})
        box->onLeave = [this] { frequencyLeft(); };
    c.customTone.onLeave = [this] { customToneLeft(); };
    c.name.customFilter = ChannelNameChar;
    // The same 16 limits characters and bytes. Sixteen characters of two bytes each pass the first
    // limit, and the byte limit then cuts them to eight.
    c.name.maxChars = kNameBytes;
    c.name.byteLimit = kNameBytes;
    // A page other than 0 takes the place of the radio-text page in accepted(), so the bytes of a
    // name are counted in the system's ANSI code page.
    c.name.codePage = platform::CurrentSystemLocale().ansiCodePage;
    c.name.onChange = [this] { nameChanged(); };
    c.name.onFocus = [this] { nameFocused(); };
}

std::u16string ChannelEditor::windowCaption() const {
    if (!templateMode()) return caption();
    std::u16string text = LangText16(kTextTemplateCaption);
    // In Windows menu and label texts "&" marks the shortcut letter; a title would show it as a
    // plain character.
    std::erase(text, u'&');
    return text;
}

std::u16string ChannelEditor::contactCaption() const { return GetContactName(data(), contact_); }

std::u16string ChannelEditor::contactTip() const {
    return LongToText(GetContactId(data(), contact_)) + u" " + GetContactCallTypeText(data(), contact_);
}

// The index is taken unchecked and waits in contact_. It reaches work_.Call_ID only in store(),
// through storedContact(), which replaces a contact that is out of range or not in use.
void ChannelEditor::chooseContact(int32_t contactIndex) { contact_ = contactIndex; }

// contactPicked is never cleared again during the run. If the channel has another type now, help
// stays on until the user changes the type to 1, when choiceChanged() looks at this flag.
void ChannelEditor::contactPickerOpened() {
    helpState().contactPicked = true;
    if (work_.Type == 1) helpState().helpSuppressed = true;
}

bool ChannelEditor::helpSuppressed() const { return helpState().helpSuppressed; }

void ChannelEditor::fillChoices() { FillChannelLists(data(), controls); }

// The template has no entry in the channel list, so NewChannelName() gets -1 in place of an index.
int32_t ChannelEditor::nameIndex() const { return templateMode() ? -1 : entryIndex(); }

void ChannelEditor::show() {
    ChannelControls& c = controls;
    // Rows above kChannelCount, up to kChannelEntries, are the VFO rows. Their name box is
    // disabled, and a missing name is taken from the row's label.
    const bool vfoRow = !templateMode() && row() > kChannelCount;
    if (templateMode()) {
        // The template is shown as it is, even when it is marked unused.
        work_ = *settings_.channelTemplate;
    } else {
        work_ = data().Channels[static_cast<size_t>(entryIndex())];
        // The defaults go into work_ alone. The entry itself stays unused until store() sets
        // Valid, so looking at an empty row creates no channel.
        if (work_.Valid <= 0) GetDefaultChannelRecord(data(), *settings_.channelTemplate, work_, row());
    }

    std::u16string name(work_.Name.value());
    if (vfoRow && name.empty()) name = utf8ToUtf16(GetRowLabel(kListChannels, row(), 0));
    // The last resort for a channel row, after the stored name and the VFO label. A template
    // without a name keeps the box empty, and nameChanged() then disables its settings.
    if (!templateMode() && name.empty()) name = NewChannelName(data(), entryIndex());
    c.name.set(name);
    c.name.enabled = !vfoRow;
    // set() does not run onChange, so the enabled state of the settings has to be brought up to
    // date by hand.
    nameChanged();

    const ChannelFrequencyTexts f = ChannelFrequencyTextsOf(work_);
    c.rxFrequency.set(f.rx);
    c.txFrequency.set(f.tx);
    c.correction.set(f.correction);

    showChoices();
    ApplyLoadVisibility(c, settings_.channelAprs, settings_.chineseEdition, data().Option2.ExtraSet14);
}

void ChannelEditor::showChoices() {
    ChannelControls& c = controls;
    auto& choice = c.choice;
    const int16_t encryptType = data().Option2.ExtraSet14;

    // The type is applied before the other fields because later steps read the state of the
    // controls, such as the enabled flag of the signalling list.
    choice[kChoiceType].showStored(work_.Type);
    SetChannelCtrlByType(c, toInt16(choice[kChoiceType].position), encryptType);

    choice[kChoiceBusyLock].showStored(work_.RepLock);
    choice[kChoicePower].showStored(work_.Power);
    choice[kChoiceBandwidth].showStored(work_.WN);
    choice[kChoiceRxToneType].showStored(work_.Dec_Type);
    // A tone no entry stands for becomes the first one (the tone lists store what they show).
    c.tone[kToneRxCtcss].selectItem(work_.Dec_CTCSS);
    c.tone[kToneRxDcs].selectItem(work_.Dec_DCS);
    choice[kChoiceTxToneType].showStored(work_.Enc_Type);
    c.tone[kToneTxCtcss].selectItem(work_.Enc_CTCSS);
    c.tone[kToneTxDcs].selectItem(work_.Enc_DCS);
    ShowToneCombos(c, choice[kChoiceRxToneType].position, choice[kChoiceTxToneType].position);

    contact_ = work_.Call_ID;
    // Lists of names are matched by text, and choiceChanged() finds the index again from the name.
    // A name that is not listed shows the first item, but the number in work_ survives because
    // choiceChanged() returns while loading.
    SelectChoiceText(choice[kChoiceRadioId], GetRadioIdName(data(), work_.Own_ID));
    choice[kChoiceSignalling].showStored(work_.RPGA);
    SelectChoiceText(choice[kChoiceDtmfCode], LongToText(work_.DTMFCode + 1));
    SelectChoiceText(choice[kChoice2ToneCode], LongToText(work_.RPGRCODE_2T + 1));
    SelectChoiceText(choice[kChoice5ToneCode], LongToText(work_.RPGRCODE_5T + 1));
    if (choice[kChoiceSignalling].enabled) SetOptSignalCtrl(c, choice[kChoiceSignalling].position);

    choice[kChoicePttId].showStored(work_.Ptt_ID);
    choice[kChoiceColourCode].showStored(work_.CC);
    choice[kChoiceSlot].showStored(work_.Slot);
    SelectChoiceText(choice[kChoiceScanList], GetScanListName(data(), work_.ScanList));
    SelectChoiceText(choice[kChoiceGroupList], GetRxGroupListName(data(), work_.GroupID));
    choice[kChoiceEncryptionCode].showStored(work_.NormalEmgCode);

    // The key list holds entry numbers; a key that is not listed is kept until the user picks one.
    choice[kChoiceEncryptionKey].showStoredData(work_.EMG_Key);

    choice[kChoiceAnalogAprsPtt].showStored(work_.AprsUpDate);
    choice[kChoiceDigitalAprsPtt].showStored(work_.DigiAprsUpDate);
    choice[kChoiceAprsReportType].showStored(work_.AprsUpKind);
    choice[kChoiceAprsChannel].showStored(work_.DigiAprsUpNum);
    SelectChoiceText(choice[kChoiceRoamZone], GetRoamZoneNameText(data(), work_.CurRoamZone, LangText16(kTextOff)));
    choice[kChoiceRoamRestriction].showStored(work_.roam_forbid);
    SetAprsCtrl(c, choice[kChoiceAprsReportType].position);

    SelectChoiceText(choice[kChoice2ToneDecode], LongToText(work_.R2ToneDecGroup));
    c.customTone.set(DefinedCtcssText(work_.Define_CTCSS));

    // The order follows ChannelSwitch from 0 to 4, so k selects the field and its switch alike. A
    // change to the order of those indexes has to be made here too; the switches after them are
    // set by name.
    const int16_t CHData::* switchFields[] = {&CHData::OVIE, &CHData::Invert, &CHData::TDMA, &CHData::TRUNK,
                                              &CHData::BS_Mode};
    for (int k = 0; k <= kSwitchDigitalAprsRx; ++k) c.check[static_cast<size_t>(k)].set(work_.*switchFields[k] > 0);
    c.check[kSwitchCallConfirm].set(work_.OacsuSet > 0);
    c.check[kSwitchTalkaround].set(work_.TalkAround > 0);
    c.check[kSwitchLoneWorker].set(work_.Alone > 0);
    c.check[kSwitchRanging].set(work_.link_measure > 0);
    c.check[kSwitchSimplex].set(work_.simplex > 0);
    c.check[kSwitchMessageConfirm].set(work_.Response > 0);
    c.check[kSwitchRecordOnly].set(work_.rec_only > 0);

    int32_t simplexTdma = -1;  // a pair no position stands for is kept and shows its setting's number
    // simplex 1 with TDMA 0 is position 0, 0 with 0 is position 1, and 1 with 1 is position 2.
    // simplex 0 with TDMA 1 matches none of them and stays at -1.
    if (work_.simplex == 1 && work_.TDMA == 0) simplexTdma = 0;
    if (work_.simplex == 0 && work_.TDMA == 0) simplexTdma = 1;
    if (work_.simplex == 1 && work_.TDMA == 1) simplexTdma = 2;
    choice[kChoiceSimplexTdma].showStored(simplexTdma, [this](int32_t) { return LongToText(work_.set_tdma_item_en); });
    choice[kChoiceEncryptionType].showStored(work_.EMG_Kind);
    // Comes last because the squelch list is built from the reverse switch, both tone types and
    // the signalling, which must all show this record first.
    rebuildSquelch();
}

// Has to be called after a change to any of the inputs read here, or the list goes on offering the
// conditions of the former combination. The handlers for the tone types, the signalling and the
// reverse switch do so.
void ChannelEditor::rebuildSquelch() {
    const auto& choice = controls.choice;
    InitSQLCONList(controls.choice[kChoiceSquelch], shownSquelchCondition(work_),
                   controls.check[kSwitchReverse].checked(), choice[kChoiceRxToneType].position,
                   choice[kChoiceTxToneType].position, choice[kChoiceSignalling].position);
}

void ChannelEditor::choiceChanged(int k) {
    // Filling and showing the lists writes nothing: a stored value that no item stands for
    // stays as it is until the user picks.
    if (loading()) return;
    ChannelControls& c = controls;
    const ChoiceModel& list = c.choice[static_cast<size_t>(k)];
    const int32_t p = list.position;
    // A negative position means that no item is chosen, so there is nothing to write and the field
    // keeps its value.
    if (p < 0) return;
    const std::u16string text(list.text());
    switch (k) {
        case kChoiceType:
            work_.Type = toInt16(p);
            // Worked out anew at each change of type: type 1 suppresses help only if the picker
            // has been opened in this run, and any other type brings help back.
            helpState().helpSuppressed = p == 1 && helpState().contactPicked;
            SetChannelCtrlByType(c, work_.Type, data().Option2.ExtraSet14);
            break;
        case kChoicePower: work_.Power = toInt16(p); break;
        case kChoiceBandwidth: work_.WN = toInt16(p); break;
        case kChoiceRxToneType:
        case kChoiceTxToneType:
            (k == kChoiceRxToneType ? work_.Dec_Type : work_.Enc_Type) = toInt16(p);
            // Needs both positions, whichever of the two lists has changed.
            ShowToneCombos(c, c.choice[kChoiceRxToneType].position, c.choice[kChoiceTxToneType].position);
            rebuildSquelch();
            break;
        case kChoiceRadioId: work_.Own_ID = toInt16(FindRadioIdByName(data(), text, 0)); break;
        case kChoiceBusyLock: work_.RepLock = toInt16(p); break;
        // The items on offer vary with the tone and signalling settings, so a position alone does
        // not tell the condition; the number is taken from the item's data.
        case kChoiceSquelch: work_.SQLCON = toInt16(list.data(0)); break;
        case kChoiceSignalling:
            work_.RPGA = toInt16(p);
            if (list.enabled) SetOptSignalCtrl(c, p);
            rebuildSquelch();
            break;
        case kChoiceDtmfCode: work_.DTMFCode = codeIndexOf(list); break;
        case kChoice2ToneCode: work_.RPGRCODE_2T = codeIndexOf(list); break;
        case kChoice5ToneCode: work_.RPGRCODE_5T = codeIndexOf(list); break;
        case kChoicePttId: work_.Ptt_ID = toInt16(p); break;
        case kChoiceColourCode: work_.CC = toInt16(p); break;
        case kChoiceSlot: work_.Slot = toInt16(p); break;
        case kChoiceScanList: work_.ScanList = toInt16(FindScanListByName(data(), text, 255)); break;
        case kChoiceGroupList: work_.GroupID = toInt16(FindRxGroupListByName(data(), text, 0)); break;
        case kChoiceEncryptionCode: work_.NormalEmgCode = toByte(p); break;
        case kChoiceEncryptionKey: work_.EMG_Key = toInt16(list.data(0)); break;
        case kChoice2ToneDecode: work_.R2ToneDecGroup = toInt16(StrToLongDef(text, 0)); break;
        case kChoiceAnalogAprsPtt: work_.AprsUpDate = toByte(p); break;
        case kChoiceDigitalAprsPtt: work_.DigiAprsUpDate = toByte(p); break;
        case kChoiceAprsReportType:
            work_.AprsUpKind = toByte(p);
            SetAprsCtrl(c, p);
            break;
        case kChoiceAprsChannel: work_.DigiAprsUpNum = toByte(p); break;
        case kChoiceRoamZone: work_.CurRoamZone = toByte(FindRoamZoneByName(data(), text, 1)); break;
        case kChoiceRoamRestriction: work_.roam_forbid = toByte(p); break;
        case kChoiceSimplexTdma:
            // One pick sets three fields: position 2 gives set_tdma_item_en 2, simplex 1 and TDMA
            // 1. These are the same pairs showChoices() turns into positions, so both places must
            // change together.
            work_.set_tdma_item_en = toByte(p);
            work_.simplex = p == 1 ? 0 : 1;
            work_.TDMA = p == 2 ? 1 : 0;
            break;
        case kChoiceEncryptionType: work_.EMG_Kind = toInt16(p); break;
        default: break;
    }
}

void ChannelEditor::toneChanged(int k) {
    // The order follows ChannelToneList. There is no loading() test as in choiceChanged(), so a
    // tone that showChoices() replaces with the first entry is replaced in work_ as well.
    int16_t CHData::* const fields[] = {&CHData::Dec_CTCSS, &CHData::Enc_CTCSS, &CHData::Dec_DCS, &CHData::Enc_DCS};
    const int32_t p = controls.tone[static_cast<size_t>(k)].position;
    if (p >= 0) work_.*fields[k] = toInt16(p);
}

void ChannelEditor::switchChanged(int k) {
    ChannelControls& c = controls;
    const int16_t v = c.check[static_cast<size_t>(k)].value > 0 ? 1 : 0;
    switch (k) {
        case kSwitchTxProhibit: work_.OVIE = v; break;
        case kSwitchReverse:
            work_.Invert = v;
            // Reverse and talkaround exclude each other. Turning one on clears the other in work_
            // and in its switch; turning one off leaves the other as it is.
            if (v) {
                work_.TalkAround = 0;
                c.check[kSwitchTalkaround].value = 0;
            }
            rebuildSquelch();
            break;
        case kSwitchTdmaAdaptive: work_.TRUNK = v; break;
        case kSwitchDigitalAprsRx: work_.BS_Mode = v; break;
        case kSwitchCallConfirm: work_.OacsuSet = v; break;
        case kSwitchTalkaround:
            work_.TalkAround = v;
            if (v) {
                work_.Invert = 0;
                c.check[kSwitchReverse].set(false);
            }
            break;
        case kSwitchLoneWorker: work_.Alone = v; break;
        case kSwitchRanging: work_.link_measure = toByte(v); break;
        case kSwitchMessageConfirm: work_.Response = toByte(v); break;
        case kSwitchRecordOnly: work_.rec_only = toByte(v); break;
        default: break;  // TDMA and simplex are shown only
    }
}

void ChannelEditor::frequencyLeft() {
    ChannelControls& c = controls;
    // The check works on a copy of the three texts, which is then put back into the boxes. set()
    // runs no filter and no handler, so writing back does not start another check.
    ChannelFrequencyTexts texts{c.rxFrequency.text, c.txFrequency.text, c.correction.text};
    const ModelIdentityData& identity = settings_.identity ? *settings_.identity : ModelIdentity();
    if (CheckChannelFre(identity, texts, work_)) c.check[kSwitchTalkaround].set(false);
    c.rxFrequency.set(texts.rx);
    c.txFrequency.set(texts.tx);
    c.correction.set(texts.correction);
}

void ChannelEditor::customToneLeft() {
    // The text is normalised first and the number read from the result, so the box and the record
    // agree. The field counts tenths of a hertz: "88.5" is kept as 885.
    controls.customTone.set(CheckDefinedCtcss(controls.customTone.text));
    work_.Define_CTCSS = DefinedCtcssTenths(controls.customTone.text);
}

// A channel without a name would be deleted by store(), so its settings are enabled only while the
// name is not empty after trimming.
void ChannelEditor::nameChanged() { controls.settingsEnabled = !RTrimNul(controls.name.text).empty(); }

// Proposes a name when the user enters an empty box; a name already there is left alone. As set()
// skips onChange, nameChanged() is called to enable the settings.
void ChannelEditor::nameFocused() {
    if (!RTrimNul(controls.name.text).empty()) return;
    controls.name.set(NewChannelName(data(), nameIndex()));
    nameChanged();
}

// The bounds are tested before contact_ is used as an index. With entries 0 and 1 unused and 2 in
// use, a lost contact becomes 2. The store is never refused because of a contact.
int32_t ChannelEditor::storedContact() const {
    if (contact_ >= 0 && contact_ < kContactCount && data().Contacts[static_cast<size_t>(contact_)].Valid > 0)
        return contact_;
    // A contact that is gone becomes the first contact in use, or 0 without one.
    const auto& contacts = data().Contacts;
    const auto used = std::find_if(contacts.begin(), contacts.end(), [](const ContactData& c) { return c.Valid > 0; });
    return used == contacts.end() ? 0 : static_cast<int32_t>(used - contacts.begin());
}

StoreResult ChannelEditor::store() {
    const std::u16string name = RTrimNul(controls.name.text);
    if (templateMode()) {
        // The template is stored without a check for an empty or repeated name, and its Valid
        // stays as loaded. channelTemplate must point to a record, while saveTemplate may be
        // unset.
        work_.Name.assignWithNul(name);
        work_.Call_ID = storedContact();
        *settings_.channelTemplate = work_;
        if (settings_.saveTemplate) settings_.saveTemplate(*settings_.channelTemplate);
        return StoreResult::Stored();
    }
    CHData& stored = data().Channels[static_cast<size_t>(entryIndex())];
    // Noted before anything below changes the record, since by the time repair() runs the row
    // already holds its new state.
    oldValid_ = stored.Valid;
    if (name.empty()) {
        // An empty name deletes a memory channel and drops this visit's edits; the VFO rows
        // are never deleted.
        if (row() <= kChannelCount) stored.Valid = 0;
        return StoreResult::Stored();
    }
    // Below 1, the name alone must be unique. Otherwise names may repeat, and IsChannelUnique()
    // judges the name together with the rest of the record.
    if (settings_.sameName < 1) {
        StoreResult unique = refuseUnlessNameUnique(name, "Text3");
        if (!unique.stored()) return unique;
    } else if (!IsChannelUnique(data(), entryIndex(), name, work_)) {
        return StoreResult::Refused(kTextChannelNotUnique, "Text3");
    }
    // Both checks lie behind this point. A refusal returns with the stored record unchanged and
    // the edits still in work_, so the user can correct the name and store again.
    work_.Call_ID = storedContact();
    work_.Name.assignWithNul(name);
    work_.Valid = 1;
    // Copies the whole record, so fields that no control shows are carried over from what show()
    // loaded.
    stored = work_;
    return StoreResult::Stored();
}

// A template store changes no channel row, so there are no references to bring up to date.
void ChannelEditor::repair() {
    if (!templateMode()) Update_ChannelRefs(data(), row(), oldValid_);
}

}  // namespace vesparin::windows
