// Prefabricated messages, FM channels, receive group lists, auto-repeater offsets, roaming
// channels and roaming zones.
#include <algorithm>

#include "listio/columns/column_set.h"
#include "listio/columns/export_values.h"
#include "model/dataset.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/render/value_text.h"

namespace vesparin::listio {
namespace {

using R = const ExportRow&;

// Picks the row's record from any of the fixed arrays. The index is not checked against N, and the
// result refers into the data set, so it must not outlive it. The hasLine tests cannot use it,
// since they get the data set and an index instead of a row.
template <class T, size_t N>
const T& at(const std::array<T, N>& list, R r) {
    return list[static_cast<size_t>(r.index)];
}

std::u16string entryNumber(R r) { return Digits(r.index + 1); }

ListColumnSet messages() {
    ListColumnSet set;
    set.hasLine = [](const DataSet& d, int32_t i) { return d.Messages[static_cast<size_t>(i)].Valid > 0; };
    set.columns = {
        {0, {11200}, ColumnGate::Always, entryNumber},
        {1, {11204}, ColumnGate::Always, [](R r) { return std::u16string(at(r.data.Messages, r).Context.value()); }},
    };
    return set;
}

// The frequency is written with exactly three decimals, so 98.5 becomes 98.500. Any Scan value but
// 0 selects text 21351.
ListColumnSet fmChannels() {
    ListColumnSet set;
    set.hasLine = [](const DataSet& d, int32_t i) { return d.FM[static_cast<size_t>(i)].Valid > 0; };
    set.columns = {
        {0, {11300}, ColumnGate::Always, entryNumber},
        {1, {11301}, ColumnGate::Always, [](R r) { return Fixed(at(r.data.FM, r).RxFre, 3); }},
        {2, {11302}, ColumnGate::Always,
         [](R r) { return r.text(at(r.data.FM, r).Scan != 0 ? 21351 : 21350); }},
    };
    return set;
}

// A count outside the slots is cut to 0..kGroupMemberSlots, so a bad count cannot drive the loop
// past the last slot.
int groupMembers(R r) { return std::clamp<int>(at(r.data.GroupLists, r).G_Count, 0, kGroupMemberSlots); }
// Despite its name, the value is what the contact lookups take to find a contact; the ID that gets
// written is the result of GetContactId.
int32_t groupMember(R r, int i) { return at(r.data.GroupLists, r).ContactID[static_cast<size_t>(i)]; }

// Names and IDs are joined over the same slots in the same order, so item i of both columns is the
// same contact. The ID list is gated by SameName.
ListColumnSet groupLists() {
    ListColumnSet set;
    set.hasLine = [](const DataSet& d, int32_t i) { return d.GroupLists[static_cast<size_t>(i)].Valid > 0; };
    set.columns = {
        {0, {11500}, ColumnGate::Always, entryNumber},
        {1, {11501}, ColumnGate::Always, [](R r) { return std::u16string(at(r.data.GroupLists, r).G_Name.value()); }},
        {2, {11503}, ColumnGate::Always,
         [](R r) {
             return JoinMembers(r, groupMembers(r), [&](int i) { return GetContactName(r.data, groupMember(r, i)); });
         }, true},
        {3, {11503, 20510}, ColumnGate::SameName,
         [](R r) {
             return JoinMembers(r, groupMembers(r), [&](int i) { return Digits(GetContactId(r.data, groupMember(r, i))); });
         }, true},
    };
    return set;
}

// These records are tested by their text and not by a Valid field: an offset whose text is empty
// has no line. The test and the column call the same function, so a written line always has an
// offset; changing one of them alone would break that.
ListColumnSet autoRepeaterOffsets() {
    ListColumnSet set;
    set.hasLine = [](const DataSet& d, int32_t i) { return !GetOffsetFreText(d.AutoRepFreqs[static_cast<size_t>(i)]).empty(); };
    set.columns = {
        {0, {11800}, ColumnGate::Always, entryNumber},
        {1, {11801}, ColumnGate::Always, [](R r) { return GetOffsetFreText(at(r.data.AutoRepFreqs, r)); }},
    };
    return set;
}

// Frequencies, color code and slot each go through their own text function, so how special values
// look is decided there and not in this table.
ListColumnSet roamChannels() {
    ListColumnSet set;
    set.hasLine = [](const DataSet& d, int32_t i) { return d.RoamChannels[static_cast<size_t>(i)].Valid > 0; };
    set.columns = {
        {0, {11900}, ColumnGate::Always, entryNumber},
        {1, {11901}, ColumnGate::Always, [](R r) { return GetFreText(at(r.data.RoamChannels, r).RX_Freq); }},
        {2, {11902}, ColumnGate::Always, [](R r) { return GetFreText(at(r.data.RoamChannels, r).TX_Freq); }},
        {3, {11903}, ColumnGate::Always, [](R r) { return GetRoamColorCodeText(at(r.data.RoamChannels, r).CC); }},
        {4, {11904}, ColumnGate::Always, [](R r) { return GetRoamSlotText(at(r.data.RoamChannels, r).Slot); }},
        {5, {11905}, ColumnGate::Always,
         [](R r) { return std::u16string(at(r.data.RoamChannels, r).WCName.value()); }},
    };
    return set;
}

// The only list here that sets headerTrailingComma; the DTMF codes set dataTrailingComma instead,
// so the two are independent.
ListColumnSet roamZones() {
    ListColumnSet set;
    set.hasLine = [](const DataSet& d, int32_t i) { return d.RoamZones[static_cast<size_t>(i)].Valid > 0; };
    set.headerTrailingComma = true;
    set.columns = {
        {0, {10600}, ColumnGate::Always, entryNumber},
        {1, {10601}, ColumnGate::Always, [](R r) { return std::u16string(at(r.data.RoamZones, r).Name.value()); }},
        {2, {10602}, ColumnGate::Always,
         [](R r) {
             const RomaZoneData& z = at(r.data.RoamZones, r);
             // Limits the stored count before it indexes RomaCH_Index: a negative count gives an
             // empty member list.
             const int count = std::clamp<int>(z.RomaCH_Count, 0, kRoamZoneMemberSlots);
             // Both z and r are captured by reference, which holds because the join is finished
             // before this function returns.
             return JoinMembers(r, count, [&](int i) {
                 return GetRoamChannelName(r.data, z.RomaCH_Index[static_cast<size_t>(i)]);
             });
         }, true},
    };
    return set;
}

}  // namespace

// An unlisted type gets a default-made set with no columns added, where the other two selectors
// fall back to a real list.
ListColumnSet SimpleListColumns(PortListType type) {
    switch (type) {
        case kPortMessages: return messages();
        case kPortFM: return fmChannels();
        case kPortGroupLists: return groupLists();
        case kPortAutoRepFreqs: return autoRepeaterOffsets();
        case kPortRoamChannels: return roamChannels();
        case kPortRoamZones: return roamZones();
        default: return {};
    }
}

}  // namespace vesparin::listio
