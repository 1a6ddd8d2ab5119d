#pragma once
// The group-list tidy rule the payload stores group lists by.
#include "model/list_records.h"

namespace vesparin::datafile {

// G_Count cut before the first negative member (at most 64 looked at); a list left with no
// member is not in use. Members after the cut stay in their slots.
void CheckRxGroupMember(GCallData& group);

}  // namespace vesparin::datafile
