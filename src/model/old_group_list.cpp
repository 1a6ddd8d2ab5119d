/*
 * Widens an old group record into the current layout, limiting its member count.
 */
#include "model/old_group_list.h"

#include <algorithm>

namespace vesparin {

void ConvertOldGroupList(GCallData& destination, const OldGCallData& old) {
    destination.ID = old.ID;
    destination.Valid = old.Valid;
    destination.G_Name.assign(old.G_Name.value());
    // A count of 20 becomes 14 and -3 becomes 0, bounding the copy below.
    const int count = std::clamp<int>(old.G_Count, 0, kOldGroupMemberSlots);
    destination.G_Count = static_cast<int16_t>(count);
    destination.ContactID.fill(-1);
    std::copy_n(old.ContactID.begin(), count, destination.ContactID.begin());
}

}  // namespace vesparin
