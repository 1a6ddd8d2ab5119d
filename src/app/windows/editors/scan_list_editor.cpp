#include "app/windows/editors/scan_list_editor.h"

#include "app/windows/editors/scan_list_revert.h"
#include "model/conv/number_text.h"
#include "model/dataset.h"
#include "model/fixed_text.h"
#include "model/maint/fillers/list_fillers.h"
#include "model/maint/names/default_names.h"
#include "model/maint/render/value_text.h"
#include "model/maint/repair/ref_checks.h"
#include "model/maint/repair/update_refs.h"
#include "model/utf16.h"

namespace vesparin::windows {
namespace {

constexpr int kTextNoPriority = 2430;
constexpr int kTextSelectedChannel = 10320;
// Priority-channel selectors: 0 none, 1 the selected channel, channel index + 2.
constexpr int32_t kSelectorOfFirstChannel = 2;
constexpr int32_t kLookBackLowest = 5;
constexpr int32_t kDelayLowest = 1;
constexpr int32_t kTimeHighest = 50;

// Tenths of a second from lowest to 50, shown in seconds ("#0.0"), the value as data.
void fillTimes(ChoiceModel& combo, int32_t lowest) {
    combo.clear();
    for (int32_t v = lowest; v <= kTimeHighest; ++v) combo.add(utf8ToUtf16(FormatFixed(v * 0.1, 1)), v);
}

}  // namespace

ScanListEditor::ScanListEditor(DataSet& data, ListState& state) : RecordEditor(data, state) {
    name.byteLimit = 16;
    name.onChange = [this] { nameChanged(); };
    name.onFocus = [this] { giveDefaultNameWhenEmpty(name, NewScanListName(this->data(), entryIndex())); };
    priorityMode.onChange = [this] { priorityModeChanged(); };
    revert.onChange = [this] { settings_.Scn_RevertCh = static_cast<uint8_t>(revert.data(0)); };
}

void ScanListEditor::fillChoices() {
    FillFullRevertCombo(fullRevert_);
    FillPriorityModeCombo(priorityMode);
    fillTimes(lookBackA, kLookBackLowest);
    fillTimes(lookBackB, kLookBackLowest);
    fillTimes(dropoutDelay, kDelayLowest);
    fillTimes(dwellTime, kDelayLowest);
}

void ScanListEditor::show() {
    const DataSet& d = data();
    record_ = d.ScanLists.at(static_cast<size_t>(entryIndex()));
    settings_ = record_.ScanSet;
    const auto inUse = [&](int32_t c) { return IsChannelInUse(d, c); };
    const auto addItem = [&](ListViewModel& view, int32_t c) { AddChannelPickerItem(d, view, c); };
    if (record_.Valid < 1) {
        name.set(NewScanListName(d, entryIndex()));
        picker.load({}, kChannelCount, inUse, addItem);
    } else {
        name.set(record_.Name.value());
        picker.load(UniqueMemberIndexes<int16_t>(record_.CHs, record_.CH_Index), kChannelCount, inUse, addItem);
    }
    fillPriorityLists();
    showSettings();
    settingsEnabled = true;
}

void ScanListEditor::fillPriorityLists() {
    priority1.clear();
    priority1.add(LangText16(kTextNoPriority), 0);
    priority1.add(LangText16(kTextSelectedChannel), 1);
    for (const ListViewItem& item : picker.members.items)
        priority1.add(item.column(kMemberNameColumn), MemberIndexOfKey(item.key) + kSelectorOfFirstChannel);
    CopyComboList(priority1, priority2);
}

// The settings copy into the lists; a stored value a list does not hold shows its first entry
// and is kept until the user picks. The revert channel is the exception: the mode settles it.
void ScanListEditor::showSettings() {
    priorityMode.showStored(settings_.Scn_PriorityCh);
    priority1.showStoredData(settings_.Scn_PriorityCH1);
    priority2.showStoredData(settings_.Scn_PriorityCH2);
    priority1.enabled = priority2.enabled = false;
    initRevertList();
    revert.selectByData(settings_.Scn_RevertCh);
    lookBackA.showStoredData(settings_.Scn_LookBackTimeA);
    lookBackB.showStoredData(settings_.Scn_LookBackTimeB);
    dropoutDelay.showStoredData(settings_.Scn_DropoutDelay);
    dwellTime.showStoredData(settings_.Scn_DwellTime);
}

// The mode enables the priority lists it uses and never disables one.
void ScanListEditor::initRevertList() {
    const int32_t mode = priorityMode.position;
    if (mode == 1 || mode == 3) priority1.enabled = true;
    if (mode == 2 || mode == 3) priority2.enabled = true;
    FillRevertCombo(revert, fullRevert_, mode);
}

void ScanListEditor::priorityModeChanged() {
    initRevertList();
    revert.selectByData(RevertAfterModeChange(priorityMode.position, settings_.Scn_RevertCh));
}

void ScanListEditor::refreshPriorityLists() {
    const ComboSelection first = GetComboSel(priority1);
    const ComboSelection second = GetComboSel(priority2);
    fillPriorityLists();
    SetComboByTextData(priority1, first.Text, first.Data);
    SetComboByTextData(priority2, second.Text, second.Data);
}

int32_t ScanListEditor::moveIn() {
    const int32_t refusal = ShowPickerRefusal(picker.moveIn());
    if (refusal == 0) refreshPriorityLists();
    return refusal;
}

int32_t ScanListEditor::moveOut() {
    const int32_t refusal = ShowPickerRefusal(picker.moveOut());
    if (refusal == 0) refreshPriorityLists();
    return refusal;
}

void ScanListEditor::nameChanged() {
    const bool blank = rtrimNul(name.text).empty();
    if (!blank && !settingsEnabled) {
        settingsEnabled = true;
        showSettings();
    } else if (blank) {
        settingsEnabled = false;
    }
}

StoreResult ScanListEditor::store() {
    const std::u16string trimmed(rtrimNul(name.text));
    if (trimmed.empty() || picker.members.count() == 0) {
        record_.Valid = 0;  // members and settings stay as they were loaded
    } else {
        if (StoreResult r = refuseUnlessNameUnique(trimmed, "Text1"); !r.stored()) return r;
        record_.Name.assignWithNul(trimmed);
        settings_.Scn_PriorityCh = static_cast<uint8_t>(priorityMode.storedPosition());
        settings_.Scn_PriorityCH1 = static_cast<int16_t>(priority1.storedData(0));
        settings_.Scn_PriorityCH2 = static_cast<int16_t>(priority2.storedData(0));
        settings_.Scn_RevertCh = static_cast<uint8_t>(revert.data(0));
        settings_.Scn_LookBackTimeA = static_cast<uint8_t>(lookBackA.storedData(kLookBackLowest));
        settings_.Scn_LookBackTimeB = static_cast<uint8_t>(lookBackB.storedData(kLookBackLowest));
        settings_.Scn_DropoutDelay = static_cast<uint8_t>(dropoutDelay.storedData(kDelayLowest));
        settings_.Scn_DwellTime = static_cast<uint8_t>(dwellTime.storedData(kDelayLowest));
        record_.ScanSet = settings_;
        record_.CHs = WriteMemberSlots<int16_t>(picker.memberIndexes(), record_.CH_Index);
        record_.Valid = 1;
    }
    data().ScanLists.at(static_cast<size_t>(entryIndex())) = record_;
    return StoreResult::Stored();
}

void ScanListEditor::repair() { Update_ChannelScanRef(data()); }

}  // namespace vesparin::windows
