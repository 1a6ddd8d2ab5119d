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

ComboSelection workChannel(const DataSet& data, int16_t channel) {
    return {GetChannelName(data, channel), channel + 1};
}

}  // namespace

ZoneEditor::ZoneEditor(DataSet& data, ListState& state) : RecordEditor(data, state) {
    name.byteLimit = 16;
    name.onFocus = [this] { giveDefaultNameWhenEmpty(name, NewZoneName(this->data(), entryIndex())); };
}

void ZoneEditor::show() {
    const DataSet& d = data();
    const ZoneData& zone = d.Zones.at(static_cast<size_t>(entryIndex()));
    const auto inUse = [&](int32_t c) { return IsChannelInUse(d, c); };
    const auto addItem = [&](ListViewModel& view, int32_t c) { AddChannelPickerItem(d, view, c); };
    if (zone.Valid < 1) {
        name.set(NewZoneName(d, entryIndex()));
        picker.load({}, kChannelCount, inUse, addItem);
        channelA.clear();
        channelB.clear();
        return;
    }
    name.set(zone.ZoneName.value());
    picker.load(UniqueMemberIndexes<int16_t>(zone.CHs, zone.CH_Index), kChannelCount, inUse, addItem);
    FillComboFromListView(picker.members, channelA, workChannel(d, zone.CurWorkCH), {});
    FillComboFromListView(picker.members, channelB, workChannel(d, zone.CurWorkCH_Sub), {});
}

void ZoneEditor::refillWorkChannels() {
    const ComboSelection a = GetComboSel(channelA);
    const ComboSelection b = GetComboSel(channelB);
    // B is refilled first so that A keeps its channel; a zone that had no channel A gets
    // its first member as A and the next one as B.
    if (a.Data < 0) {
        FillComboFromListView(picker.members, channelA, a, b);
        FillComboFromListView(picker.members, channelB, b, GetComboSel(channelA));
        return;
    }
    FillComboFromListView(picker.members, channelB, b, a);
    FillComboFromListView(picker.members, channelA, a, GetComboSel(channelB));
}

int32_t ZoneEditor::moveIn() {
    const int32_t refusal = ShowPickerRefusal(picker.moveIn());
    if (refusal == 0) refillWorkChannels();
    return refusal;
}

int32_t ZoneEditor::moveOut() {
    const int32_t refusal = ShowPickerRefusal(picker.moveOut());
    if (refusal == 0) refillWorkChannels();
    return refusal;
}

StoreResult ZoneEditor::store() {
    ZoneData& zone = data().Zones.at(static_cast<size_t>(entryIndex()));
    // A name of blanks counts as no name: the zone is deleted, not stored nameless (the
    // roaming-zone editor has the same rule).
    const std::u16string trimmed(rtrimNul(name.text));
    if (trimmed.empty() || picker.members.count() == 0) {
        zone.Valid = 0;
        return StoreResult::Stored();
    }
    if (StoreResult r = refuseUnlessNameUnique(trimmed, "TextBox1_1"); !r.stored()) return r;
    zone.ZoneName.assignWithNul(trimmed);
    zone.CHs = WriteMemberSlots<int16_t>(picker.memberIndexes(), zone.CH_Index);
    // The chosen member's number less one; channel index 0 when nothing is chosen.
    zone.CurWorkCH = static_cast<int16_t>(channelA.data(1) - 1);
    zone.CurWorkCH_Sub = static_cast<int16_t>(channelB.data(1) - 1);
    zone.Valid = 1;
    return StoreResult::Stored();
}

void ZoneEditor::repair() { Update_ZoneRefs(data()); }

}  // namespace vesparin::windows
