#pragma once
// The receive group list record of older data files and its widening into GCallData.
#include <array>
#include <cstdint>

#include "model/fixed_text.h"
#include "model/list_records.h"

namespace vesparin {

inline constexpr int kOldGroupMemberSlots = 14;

struct OldGCallData {
    int16_t ID;
    int16_t Valid;
    FixedText<20> G_Name;
    int16_t G_Count;
    std::array<int32_t, kOldGroupMemberSlots> ContactID;
};

// ID, used flag, the trimmed name and the first G_Count members (at most the 14 slots the old
// record has; a larger or negative count in a damaged file keeps what fits); every other
// member slot -1.
void ConvertOldGroupList(GCallData& destination, const OldGCallData& old);

}  // namespace vesparin
