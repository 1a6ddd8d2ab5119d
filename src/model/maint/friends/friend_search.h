#pragma once
// The friend list dialog's search over the contact database: by radio ID, whole name and
// call sign (names and call signs without regard to case), skipping what is already listed.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "model/maint/friends/friend_marks.h"

namespace vesparin {

// The criteria: idText (used only when numeric), name and callSign (used only when not empty).
bool IsFriendMatch(int32_t code, std::u16string_view name, std::u16string_view callSign, std::u16string_view idText,
                   std::u16string_view criterionName, std::u16string_view criterionCallSign);

// The first used private-call entry, from entry 0, that matches and is not listed.
std::optional<FriendData> FindFriendContact(const DataSet& data, std::u16string_view idText, std::u16string_view name,
                                            std::u16string_view callSign,
                                            const std::function<bool(int32_t index)>& isListed);

}  // namespace vesparin
