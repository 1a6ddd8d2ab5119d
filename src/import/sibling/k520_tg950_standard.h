#pragma once
// The Standard tree of K520RB and TG950 configurations: the shared sibling node sequence with
// their own band table, settings section, 24 one-touch keys, channel tail, roaming zones and
// APRS fields. Both models emit the same nodes.
#include <cstdint>
#include <string_view>

#include "import/sibling/standard_converter.h"

namespace vesparin::import {

const ConvertProfile& V10xxConversion();

// The band description of a header band number 0..15; empty for any other.
std::string_view V10xxBandText(int16_t band);
// The key tags "PF1_S" .. "PD_L" of key functions 0..19; empty for any other index.
std::string_view V10xxPfKeyTag(int index);

}  // namespace vesparin::import
