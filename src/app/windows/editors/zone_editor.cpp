#include "app/windows/editors/zone_editor.h"

#include "model/dataset.h"
#include "model/fixed_text.h"
#include "model/maint/fillers/list_fillers.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/names/default_names.h"
#include "model/maint/repair/ref_checks.h"
#include "model/maint/repair/update_refs.h"

namespace vesparin::windows {
namespace {

constexpr int32_t kTextNameUsed = 99000;

ComboSelection workChannel(const DataSet& data, int16_t channel) {
    return {GetChannelName(data, channel), channel + 1};
}

}  // namespace

void ZoneEditor::load(const DataSet& data, int32_t entryIndex) {
    entry_ = entryIndex;
    const ZoneData& zone = data.Zones.at(static_cast<size_t>(entryIndex));
    const auto inUse = [&](int32_t c) { return IsChannelInUse(data, c); };
    const auto addItem = [&](ListViewModel& view, int32_t c) { AddChannelPickerItem(data, view, c); };
    if (zone.Valid < 1) {
        name = NewZoneName(data, entryIndex);
        picker.load({}, kChannelCount, inUse, addItem);
        channelA.clear();
        channelB.clear();
        return;
    }
    name = std::u16string(zone.ZoneName.value());
    picker.load(UniqueMemberIndexes<int16_t>(zone.CHs, zone.CH_Index), kChannelCount, inUse, addItem);
    FillComboFromListView(picker.members, channelA, workChannel(data, zone.CurWorkCH), {});
    FillComboFromListView(picker.members, channelB, workChannel(data, zone.CurWorkCH_Sub), {});
}

void ZoneEditor::refillWorkChannels() {
    const ComboSelection a = GetComboSel(channelA);
    const ComboSelection b = GetComboSel(channelB);
    FillComboFromListView(picker.members, channelB, b, a);
    FillComboFromListView(picker.members, channelA, a, GetComboSel(channelB));
}

int32_t ZoneEditor::moveIn() {
    const int32_t refusal = picker.moveIn();
    if (refusal == 0) refillWorkChannels();
    return refusal;
}

int32_t ZoneEditor::moveOut() {
    const int32_t refusal = picker.moveOut();
    if (refusal == 0) refillWorkChannels();
    return refusal;
}

void ZoneEditor::nameFocused(const DataSet& data) {
    if (name.empty()) name = NewZoneName(data, entry_);
}

int32_t ZoneEditor::store(DataSet& data) {
    ZoneData& zone = data.Zones.at(static_cast<size_t>(entry_));
    const std::u16string trimmed(rtrimNul(name));
    if (trimmed.empty() || picker.members.count() == 0) {
        zone.Valid = 0;
    } else {
        if (!IsNameUnique(data, entry_, kListZones, trimmed)) return kTextNameUsed;
        const std::vector<int32_t> members = picker.memberIndexes();
        zone.ZoneName.assignWithNul(trimmed);
        zone.CHs = static_cast<int16_t>(members.size());
        for (size_t i = 0; i < zone.CH_Index.size(); ++i)
            zone.CH_Index[i] = static_cast<int16_t>(i < members.size() ? members[i] : -1);
        // The chosen member's number less one; channel index 0 when nothing is chosen.
        zone.CurWorkCH = static_cast<int16_t>(GetComboData(channelA, 1) - 1);
        zone.CurWorkCH_Sub = static_cast<int16_t>(GetComboData(channelB, 1) - 1);
        zone.Valid = 1;
    }
    Update_ZoneRefs(data);
    return 0;
}

}  // namespace vesparin::windows
