#include "app/windows/editors/roaming_zone_editor.h"

#include "model/dataset.h"
#include "model/fixed_text.h"
#include "model/maint/fillers/list_fillers.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/names/default_names.h"
#include "model/maint/repair/update_refs.h"

namespace vesparin::windows {
namespace {
constexpr int32_t kTextNameUsed = 99000;
}

void RoamingZoneEditor::load(const DataSet& data, int32_t entryIndex) {
    entry_ = entryIndex;
    const RomaZoneData& zone = data.RoamZones.at(static_cast<size_t>(entryIndex));
    const auto inUse = [&](int32_t k) { return data.RoamChannels[static_cast<size_t>(k)].Valid > 0; };
    const auto addItem = [&](ListViewModel& view, int32_t k) { AddRoamChannelPickerItem(data, view, k); };
    if (zone.Valid < 1) {
        name = NewRoamZoneName(data, entryIndex);
        picker.load({}, kRoamChannelCount, inUse, addItem);
        return;
    }
    name = std::u16string(zone.Name.value());
    picker.load(UniqueMemberIndexes<int16_t>(zone.RomaCH_Count, zone.RomaCH_Index), kRoamChannelCount, inUse,
                addItem);
}

void RoamingZoneEditor::nameFocused(const DataSet& data) {
    if (rtrimNul(name).empty()) name = NewRoamZoneName(data, entry_);
}

int32_t RoamingZoneEditor::store(DataSet& data) {
    RomaZoneData& zone = data.RoamZones.at(static_cast<size_t>(entry_));
    // A name of blanks counts as no name: the zone is deleted, not stored nameless.
    const std::u16string trimmed(rtrimNul(name));
    if (trimmed.empty() || picker.members.count() == 0) {
        const bool wasUsed = zone.Valid > 0;
        zone.Valid = 0;
        // Channels and settings that roam in this zone must not keep naming it.
        if (wasUsed) Update_RoamZoneRefs(data);
        return 0;
    }
    if (!IsNameUnique(data, entry_, kListRoamZones, trimmed)) return kTextNameUsed;
    const std::vector<int32_t> members = picker.memberIndexes();
    zone.Name.assignWithNul(trimmed);
    zone.RomaCH_Count = static_cast<int16_t>(members.size());
    for (size_t i = 0; i < zone.RomaCH_Index.size(); ++i)
        zone.RomaCH_Index[i] = static_cast<int16_t>(i < members.size() ? members[i] : -1);
    zone.Valid = 1;
    return 0;
}

}  // namespace vesparin::windows
