/*
 * Finds and removes members in the fixed slot arrays of zones, scan lists, group lists and roaming
 * zones. The stored count is clamped to the array size before the shared search and shift
 * templates run, so they index only real slots. A removal shifts the later members, so a position
 * found before it may no longer name the same member afterwards.
 */
#include "model/maint/repair/member_removal.h"

#include <algorithm>

#include "model/dataset.h"

namespace vesparin {
namespace {

template <class Slots>
int32_t clampedCount(int32_t count, const Slots& slots) {
    return std::clamp<int32_t>(count, 0, static_cast<int32_t>(slots.size()));
}

// Moves the members after position up one place; the last slot keeps its value.
template <class Slots>
void closeGap(Slots& slots, int32_t count, int32_t position) {
    // With count 4 and position 1, slots 2 and 3 are copied to 1 and 2 while slot 3 stays as it
    // was, so the caller has to lower the count too.
    for (int32_t j = position; j + 1 < count; ++j) slots[static_cast<size_t>(j)] = slots[static_cast<size_t>(j + 1)];
}

template <class Slots>
int32_t findMember(const Slots& slots, int32_t count, int32_t value) {
    for (int32_t j = 0; j < count; ++j)
        if (slots[static_cast<size_t>(j)] == value) return j;
    return -1;
}

}  // namespace

int32_t ZoneMemberCount(const ZoneData& zone) { return clampedCount(zone.CHs, zone.CH_Index); }
int32_t ScanMemberCount(const ScanData& scan) { return clampedCount(scan.CHs, scan.CH_Index); }
int32_t GroupMemberCount(const GCallData& group) { return clampedCount(group.G_Count, group.ContactID); }
int32_t RoamZoneMemberCount(const RomaZoneData& zone) { return clampedCount(zone.RomaCH_Count, zone.RomaCH_Index); }

void RemoveZoneMember(ZoneData& zone, int32_t position) {
    const int32_t count = ZoneMemberCount(zone);
    if (zone.Valid <= 0 || position < 0 || position >= count) return;
    closeGap(zone.CH_Index, count, position);
    // Derived from the clamped count, so a stored count beyond the slots is corrected by the same
    // write.
    zone.CHs = static_cast<int16_t>(count - 1);
    if (zone.CHs <= 0) zone.Valid = 0;
}

void RemoveScanMember(ScanData& scan, int32_t position) {
    const int32_t count = ScanMemberCount(scan);
    if (scan.Valid <= 0 || position < 0 || position >= count) return;
    closeGap(scan.CH_Index, count, position);
    scan.CHs = static_cast<int16_t>(count - 1);
    if (scan.CHs <= 0) scan.Valid = 0;
}

void RemoveGroupListMember(int32_t contactIndex, GCallData& group) {
    if (group.Valid <= 0) return;
    int32_t count = GroupMemberCount(group);
    // The search starts over after each removal, because the shift puts another member at j.
    // Members 5, 5, 7 without 5 end as the single member 7.
    for (int32_t j = findMember(group.ContactID, count, contactIndex); j >= 0;
         j = findMember(group.ContactID, count, contactIndex)) {
        closeGap(group.ContactID, count, j);
        --count;
    }
    // Reached without a match too, so a list in use whose count was already 0 also goes out of
    // use.
    group.G_Count = static_cast<int16_t>(count);
    if (group.G_Count <= 0) group.Valid = 0;
}

void RemoveContactFromGroupLists(DataSet& data, int32_t contactIndex) {
    for (GCallData& group : data.GroupLists) RemoveGroupListMember(contactIndex, group);
}

void RemoveRoamZoneMember(int32_t position, RomaZoneData& zone) {
    const int32_t count = RoamZoneMemberCount(zone);
    // Valid is not consulted here; Update_RoamZoneRemove tests it before each call.
    if (position < 0 || position >= count) return;
    zone.RomaCH_Count = static_cast<int16_t>(count - 1);
    if (count <= 1) {
        zone.Valid = 0;
        return;
    }
    closeGap(zone.RomaCH_Index, count, position);
}

int32_t FindZoneMember(const ZoneData& zone, int32_t channel) {
    return findMember(zone.CH_Index, ZoneMemberCount(zone), channel);
}
int32_t FindScanMember(const ScanData& scan, int32_t channel) {
    return findMember(scan.CH_Index, ScanMemberCount(scan), channel);
}
int32_t FindRoamZoneMember(const RomaZoneData& zone, int32_t roamChannel) {
    return findMember(zone.RomaCH_Index, RoamZoneMemberCount(zone), roamChannel);
}

}  // namespace vesparin
