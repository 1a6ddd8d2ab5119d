#pragma once
// The tidy rule receive group lists are stored and sent by.
#include "model/list_records.h"

namespace vesparin {

// G_Count cut before the first negative member (at most the 64 slots looked at); a list left
// with no member is no longer in use. Members after the cut stay in their slots.
void CheckRxGroupMember(GCallData& group);

}  // namespace vesparin
