/*
 * Converts group lists of the older record and recognises the newer file header by its text.
 */
#include "model/conv/old_group_list.h"

#include <algorithm>

#include "platform/lang_text.h"

namespace vesparin {

GCallData ConvertOldGroupList(const OldGCallData& old) {
    GCallData result{};
    result.ID = old.ID;
    result.Valid = old.Valid;
    result.G_Name.assign(old.G_Name.value());
    // A count of 20 becomes 14 and a negative one 0, which keeps the copy below inside the old
    // array.
    const int count = std::clamp<int>(old.G_Count, 0, kOldGroupMemberSlots);
    result.G_Count = static_cast<int16_t>(count);
    result.ContactID.fill(-1);
    std::copy_n(old.ContactID.begin(), count, result.ContactID.begin());
    return result;
}

bool IsNewGroupListHeader(std::string_view headerLine) {
    return headerLine.find(GetLangText(11515)) != std::string_view::npos;
}

}  // namespace vesparin
