#pragma once
// Small value conversions of the editors and the codec: step values, byte pairs, DCS codes.
#include <cstdint>
#include <string>
#include <string_view>

namespace vesparin {

// Truncated toward zero to a multiple of 10: 125 -> 120, -125 -> -120, 9 -> 0.
int16_t TruncTo10(int16_t n);

// The number in text (default when not numeric), limited to -1250..1250, rounded (a half to
// even), truncated to a multiple of 10, as decimal text.
std::string FormatStep10Text(std::string_view text, double defaultValue);

// high * 256 + low, or the default when high is 0x80 or more.
int16_t GetWordFromBytes(uint8_t low, uint8_t high, int16_t defaultValue);

// Octal digits of value in exactly width digits: the rightmost width digits, or zeros in
// front ("027" for 23 in 3; "77" for 511 in 2). A negative value is taken as its 32-bit pattern.
std::string OctStr(int32_t value, int width);

}  // namespace vesparin
