#include "app/windows/editors/roaming_zone_editor.h"

#include "model/dataset.h"
#include "model/fixed_text.h"
#include "model/maint/fillers/list_fillers.h"
#include "model/maint/names/default_names.h"
#include "model/maint/repair/update_refs.h"

namespace vesparin::windows {

RoamingZoneEditor::RoamingZoneEditor(DataSet& data, ListState& state) : RecordEditor(data, state) {
    name.byteLimit = 16;
    name.onFocus = [this] { giveDefaultNameWhenEmpty(name, NewRoamZoneName(this->data(), entryIndex())); };
}

void RoamingZoneEditor::show() {
    const DataSet& d = data();
    const RomaZoneData& zone = d.RoamZones.at(static_cast<size_t>(entryIndex()));
    const auto inUse = [&](int32_t k) { return d.RoamChannels[static_cast<size_t>(k)].Valid > 0; };
    const auto addItem = [&](ListViewModel& view, int32_t k) { AddRoamChannelPickerItem(d, view, k); };
    if (zone.Valid < 1) {
        name.set(NewRoamZoneName(d, entryIndex()));
        picker.load({}, kRoamChannelCount, inUse, addItem);
        return;
    }
    name.set(zone.Name.value());
    picker.load(UniqueMemberIndexes<int16_t>(zone.RomaCH_Count, zone.RomaCH_Index), kRoamChannelCount, inUse,
                addItem);
}

StoreResult RoamingZoneEditor::store() {
    RomaZoneData& zone = data().RoamZones.at(static_cast<size_t>(entryIndex()));
    // A name of blanks counts as no name: the zone is deleted, not stored nameless (the zone
    // editor has the same rule).
    const std::u16string trimmed(rtrimNul(name.text));
    wentOutOfUse_ = false;
    if (trimmed.empty() || picker.members.count() == 0) {
        wentOutOfUse_ = zone.Valid > 0;
        zone.Valid = 0;
        return StoreResult::Stored();
    }
    if (StoreResult r = refuseUnlessNameUnique(trimmed, "TextBox1_0"); !r.stored()) return r;
    zone.Name.assignWithNul(trimmed);
    zone.RomaCH_Count = WriteMemberSlots<int16_t>(picker.memberIndexes(), zone.RomaCH_Index);
    zone.Valid = 1;
    return StoreResult::Stored();
}

// Channels and settings that roam in a deleted zone must not keep naming it.
void RoamingZoneEditor::repair() {
    if (wentOutOfUse_) Update_RoamZoneRefs(data());
}

}  // namespace vesparin::windows
