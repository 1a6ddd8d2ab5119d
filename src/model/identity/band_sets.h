#pragma once
// The 17 band sets the radio is sold with: the band string (stored and shown as is, parsed
// into band limits) and the display lines of each.
#include <string>

namespace vesparin {

inline constexpr int kBandSetCount = 17;

// The band string of a band-set code 0..16; empty for any other code.
std::string GetBandText(int code);
// The display lines of a band-set code, joined by CR LF; empty for any other code.
std::string GetBandLines(int code);

}  // namespace vesparin
