#pragma once
// The code pages that write every character alone in one or two bytes, as a table per
// UTF-16 code unit built once from the converter, so that a writer of big files encodes a
// character with one look-up.
#include <array>
#include <cstdint>

namespace vesparin::platform {

// For each code unit from 0x80 up, what EncodeText writes for it alone: 0 where the code page
// has no character for it (and for the surrogates), a value below 0x100 for one byte, from
// 0x100 up for two bytes, the first in the high half.
using EncodeTable = std::array<uint16_t, 0x10000>;

// The table of 1250, 1251, 1252, ISO-8859-x, 936 and 950; nullptr for UTF-8 and for a code
// page the system cannot convert.
const EncodeTable* EncodeTableFor(int codePage);

}  // namespace vesparin::platform
