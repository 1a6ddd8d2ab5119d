#pragma once
// Receive group lists of the older record version (older data files and list files).
#include <array>
#include <cstdint>
#include <string_view>

#include "model/fixed_text.h"
#include "model/list_records.h"

namespace vesparin {

inline constexpr int kOldGroupMemberSlots = 14;

struct OldGCallData {
    int16_t ID = 0;
    int16_t Valid = 0;
    FixedText<20> G_Name;
    int16_t G_Count = 0;
    std::array<int32_t, kOldGroupMemberSlots> ContactID{};
};

// The current record: ID and used flag copied, the name trimmed and padded to 35, the
// members copied and every further slot -1. A count outside 0..14 (a damaged record) is
// limited to that range, so no member is read from beyond the old record.
GCallData ConvertOldGroupList(const OldGCallData& old);

// True when the header line of a group list file contains language text 11515 (the mark
// of the current column layout); an empty language text counts as contained.
bool IsNewGroupListHeader(std::string_view headerLine);

}  // namespace vesparin
