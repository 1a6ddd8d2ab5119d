/*
 * Shortens a receive group list to its unbroken run of members from slot 0.
 */
#include "model/maint/group_tidy.h"

#include <algorithm>

namespace vesparin {

void CheckRxGroupMember(GCallData& group) {
    // With G_Count 5 and slots 3, 7, -1, 9, 2 the count becomes 2.
    const int count = std::clamp<int>(group.G_Count, 0, kGroupMemberSlots);
    int kept = 0;
    while (kept < count && group.ContactID[static_cast<std::size_t>(kept)] >= 0) ++kept;
    group.G_Count = static_cast<int16_t>(kept);
    if (kept == 0) group.Valid = 0;
}

}  // namespace vesparin
