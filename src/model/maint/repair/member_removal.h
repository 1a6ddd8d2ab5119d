#pragma once
// Removing members from the lists that hold members. The later members move up one place,
// the count drops by one and the freed slot at the end keeps its old value; a list left
// without members is taken out of use.
#include <cstdint>

namespace vesparin {

class DataSet;
struct ZoneData;
struct ScanData;
struct GCallData;
struct RomaZoneData;

// The member count as far as the slots go (a damaged count never reaches past them).
int32_t ZoneMemberCount(const ZoneData& zone);
int32_t ScanMemberCount(const ScanData& scan);
int32_t GroupMemberCount(const GCallData& group);
int32_t RoamZoneMemberCount(const RomaZoneData& zone);

// A zone or scan list not in use is left alone; a position outside the members does nothing.
void RemoveZoneMember(ZoneData& zone, int32_t position);
void RemoveScanMember(ScanData& scan, int32_t position);
// Removes the contact from a group list in use wherever it is a member; a group list left
// without members is taken out of use.
void RemoveGroupListMember(int32_t contactIndex, GCallData& group);
void RemoveContactFromGroupLists(DataSet& data, int32_t contactIndex);
void RemoveRoamZoneMember(int32_t position, RomaZoneData& zone);

// The first member position holding value, or -1.
int32_t FindZoneMember(const ZoneData& zone, int32_t channel);
int32_t FindScanMember(const ScanData& scan, int32_t channel);
int32_t FindRoamZoneMember(const RomaZoneData& zone, int32_t roamChannel);

}  // namespace vesparin
