/*
 * Tests lists for entries in use and compacts member arrays in place. Duplicate removal takes two
 * passes: repeats are first overwritten with -1, then the survivors move forward over the
 * negatives. The data-set form runs it on records whose Valid is above 0, and the forms without a
 * data set delegate to workingCopy().
 */
#include "model/member_cleanup.h"

#include <algorithm>
#include <unordered_set>

#include "model/dataset.h"

namespace vesparin {

namespace {

template <class List>
bool noneInUse(const List& list) {
    return std::none_of(list.begin(), list.end(), [](const auto& e) { return e.Valid > 0; });
}

}  // namespace

bool IsRadioIdListEmpty(const DataSet& data) { return noneInUse(data.RadioIds); }
bool IsContactListEmpty(const DataSet& data) { return noneInUse(data.Contacts); }
bool IsZoneListEmpty(const DataSet& data) { return noneInUse(data.Zones); }

void RemoveDuplicateIndexes(int16_t& count, std::span<int16_t> members, std::span<int16_t> paired) {
    // A negative count gives n = 0 and one above the slots is cut to their number, so neither loop
    // leaves the array.
    const size_t n = std::min(static_cast<size_t>(std::max<int16_t>(count, 0)), members.size());
    // Mark repeats: the first occurrence of each value stays.
    std::unordered_set<int16_t> seen;
    for (size_t p = 0; p < n; ++p) {
        if (members[p] >= 0 && !seen.insert(members[p]).second) members[p] = -1;
    }
    // Close the gaps, keeping the order of what remains.
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        if (members[i] < 0) continue;
        // Must come before the members swap, which advances kept.
        if (i < paired.size() && kept < paired.size()) std::swap(paired[kept], paired[i]);
        // Swapping instead of copying sends the negative back: 5, 7, 5, 9 is marked 5, 7, -1, 9
        // and ends as 5, 7, 9, -1 with count 3.
        std::swap(members[kept++], members[i]);
    }
    const bool anyNegative = kept < n;
    if (anyNegative || static_cast<size_t>(std::max<int16_t>(count, 0)) > members.size()) {
        count = static_cast<int16_t>(kept);
    }
}

void RemoveDuplicateMembers(DataSet& data) {
    for (ZoneData& zone : data.Zones) {
        if (zone.Valid > 0) RemoveDuplicateIndexes(zone.CHs, zone.CH_Index);
    }
    for (ScanData& scan : data.ScanLists) {
        if (scan.Valid > 0) RemoveDuplicateIndexes(scan.CHs, scan.CH_Index, scan.Zone_Index);
    }
}

bool IsRadioIdListEmpty() { return IsRadioIdListEmpty(workingCopy()); }
bool IsContactListEmpty() { return IsContactListEmpty(workingCopy()); }
bool IsZoneListEmpty() { return IsZoneListEmpty(workingCopy()); }
void RemoveDuplicateMembers() { RemoveDuplicateMembers(workingCopy()); }

}  // namespace vesparin
