/*
 * Trims a group's member count to its leading non-negative contacts and clears Valid when none
 * remain.
 */
#include "datafile/used_entries.h"

#include <algorithm>

namespace vesparin::datafile {

void CheckRxGroupMember(GCallData& group) {
    if (group.G_Count < 1) {
        group.Valid = 0;
        return;
    }
    const int limit = std::min<int>(group.G_Count, kGroupMemberSlots);
    int n = 0;
    while (n < limit && group.ContactID[static_cast<std::size_t>(n)] >= 0) ++n;
    // With G_Count 4, members 5, 9, -1, 7 leave 2.
    group.G_Count = static_cast<int16_t>(n);
    if (n < 1) group.Valid = 0;
}

}  // namespace vesparin::datafile
