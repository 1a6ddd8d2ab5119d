#pragma once
// Single-byte code pages as 256-entry tables, built once from the converter, so that a
// reader of big files decodes a byte with one look-up, straight into its record.
#include <array>

namespace vesparin::platform {

// What DecodeText gives for each byte alone (U+FFFD where the code page has no character).
using SingleByteTable = std::array<char16_t, 256>;

// The table of a single-byte code page (1250, 1251, 1252, ISO-8859-x); nullptr for the
// multi-byte ones (936, 950, UTF-8) and for one the system cannot convert.
const SingleByteTable* SingleByteTableFor(int codePage);

}  // namespace vesparin::platform
