#include "app/windows/editors/scan_list_editor.h"

#include "app/windows/editors/scan_list_revert.h"
#include "model/conv/number_text.h"
#include "model/dataset.h"
#include "model/fixed_text.h"
#include "model/maint/fillers/list_fillers.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/names/default_names.h"
#include "model/maint/render/value_text.h"
#include "model/maint/repair/ref_checks.h"
#include "model/maint/repair/update_refs.h"
#include "model/utf16.h"

namespace vesparin::windows {
namespace {

constexpr int32_t kTextNameUsed = 99000;
constexpr int kTextNoPriority = 2430;
constexpr int kTextSelectedChannel = 10320;
// Priority-channel selectors: 0 none, 1 the selected channel, channel index + 2.
constexpr int32_t kSelectorOfFirstChannel = 2;
constexpr int32_t kLookBackLowest = 5;
constexpr int32_t kDelayLowest = 1;
constexpr int32_t kTimeHighest = 50;

// Tenths of a second from lowest to 50, shown in seconds ("#0.0"), the value as data.
void fillTimes(ComboModel& combo, int32_t lowest) {
    combo.clear();
    for (int32_t v = lowest; v <= kTimeHighest; ++v) combo.add(utf8ToUtf16(FormatFixed(v * 0.1, 1)), v);
}

// A stored time outside the list shows the list's first entry.
void selectTime(ComboModel& combo, uint8_t value, int32_t lowest) {
    const int32_t position = value - lowest;
    combo.position = position >= 0 && position < combo.count() ? position : 0;
}

}  // namespace

void ScanListEditor::load(const DataSet& data, int32_t entryIndex) {
    entry_ = entryIndex;
    record_ = data.ScanLists.at(static_cast<size_t>(entryIndex));
    settings_ = record_.ScanSet;
    FillFullRevertCombo(fullRevert_);
    FillPriorityModeCombo(priorityMode);
    fillTimes(lookBackA, kLookBackLowest);
    fillTimes(lookBackB, kLookBackLowest);
    fillTimes(dropoutDelay, kDelayLowest);
    fillTimes(dwellTime, kDelayLowest);

    const auto inUse = [&](int32_t c) { return IsChannelInUse(data, c); };
    const auto addItem = [&](ListViewModel& view, int32_t c) { AddChannelPickerItem(data, view, c); };
    if (record_.Valid < 1) {
        name = NewScanListName(data, entryIndex);
        picker.load({}, kChannelCount, inUse, addItem);
    } else {
        name = std::u16string(record_.Name.value());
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

void ScanListEditor::showSettings() {
    const int32_t mode = settings_.Scn_PriorityCh < kPriorityModeCount ? settings_.Scn_PriorityCh : 0;
    priorityModeChosen(mode);
    SetComboByData(priority1, settings_.Scn_PriorityCH1);
    SetComboByData(priority2, settings_.Scn_PriorityCH2);
    priority1Enabled = priority2Enabled = false;
    initRevertList();
    SetComboByData(revert, settings_.Scn_RevertCh);
    selectTime(lookBackA, settings_.Scn_LookBackTimeA, kLookBackLowest);
    selectTime(lookBackB, settings_.Scn_LookBackTimeB, kLookBackLowest);
    selectTime(dropoutDelay, settings_.Scn_DropoutDelay, kDelayLowest);
    selectTime(dwellTime, settings_.Scn_DwellTime, kDelayLowest);
}

void ScanListEditor::initRevertList() {
    const int32_t mode = priorityMode.position;
    if (mode == 1 || mode == 3) priority1Enabled = true;
    if (mode == 2 || mode == 3) priority2Enabled = true;
    FillRevertCombo(revert, fullRevert_, mode);
}

void ScanListEditor::priorityModeChosen(int32_t position) {
    priorityMode.position = position;
    initRevertList();
    SetComboByData(revert, RevertAfterModeChange(position, settings_.Scn_RevertCh));
    settings_.Scn_RevertCh = static_cast<uint8_t>(GetComboData(revert, 0));
}

void ScanListEditor::revertChosen(int32_t position) {
    revert.position = position;
    settings_.Scn_RevertCh = static_cast<uint8_t>(GetComboData(revert, 0));
}

void ScanListEditor::refreshPriorityLists() {
    const ComboSelection first = GetComboSel(priority1);
    const ComboSelection second = GetComboSel(priority2);
    fillPriorityLists();
    SetComboByTextData(priority1, first.Text, first.Data);
    SetComboByTextData(priority2, second.Text, second.Data);
}

int32_t ScanListEditor::moveIn() {
    const int32_t refusal = picker.moveIn();
    if (refusal == 0) refreshPriorityLists();
    return refusal;
}

int32_t ScanListEditor::moveOut() {
    const int32_t refusal = picker.moveOut();
    if (refusal == 0) refreshPriorityLists();
    return refusal;
}

void ScanListEditor::nameChanged() {
    const bool blank = rtrimNul(name).empty();
    if (!blank && !settingsEnabled) {
        settingsEnabled = true;
        showSettings();
    } else if (blank) {
        settingsEnabled = false;
    }
}

void ScanListEditor::nameFocused(const DataSet& data) {
    if (rtrimNul(name).empty()) name = NewScanListName(data, entry_);
}

int32_t ScanListEditor::store(DataSet& data) {
    const std::u16string trimmed(rtrimNul(name));
    if (trimmed.empty() || picker.members.count() == 0) {
        record_.Valid = 0;  // members and settings stay as they were loaded
    } else {
        if (!IsNameUnique(data, entry_, kListScanLists, trimmed)) return kTextNameUsed;
        record_.Name.assignWithNul(trimmed);
        settings_.Scn_PriorityCh = static_cast<uint8_t>(priorityMode.position < 0 ? 0 : priorityMode.position);
        settings_.Scn_PriorityCH1 = static_cast<int16_t>(GetComboData(priority1, 0));
        settings_.Scn_PriorityCH2 = static_cast<int16_t>(GetComboData(priority2, 0));
        settings_.Scn_RevertCh = static_cast<uint8_t>(GetComboData(revert, 0));
        settings_.Scn_LookBackTimeA = static_cast<uint8_t>(GetComboData(lookBackA, kLookBackLowest));
        settings_.Scn_LookBackTimeB = static_cast<uint8_t>(GetComboData(lookBackB, kLookBackLowest));
        settings_.Scn_DropoutDelay = static_cast<uint8_t>(GetComboData(dropoutDelay, kDelayLowest));
        settings_.Scn_DwellTime = static_cast<uint8_t>(GetComboData(dwellTime, kDelayLowest));
        record_.ScanSet = settings_;
        const std::vector<int32_t> members = picker.memberIndexes();
        record_.CHs = static_cast<int16_t>(members.size());
        for (size_t i = 0; i < record_.CH_Index.size(); ++i)
            record_.CH_Index[i] = static_cast<int16_t>(i < members.size() ? members[i] : -1);
        record_.Valid = 1;
    }
    data.ScanLists.at(static_cast<size_t>(entry_)) = record_;
    Update_ChannelScanRef(data);
    return 0;
}

}  // namespace vesparin::windows
