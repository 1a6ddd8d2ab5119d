#pragma once
// Texts of data-file payloads: one byte a character in the system ANSI code page.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vesparin::datafile {

std::vector<uint8_t> EncodeFileText(std::u16string_view text);
std::u16string DecodeFileText(std::span<const uint8_t> bytes);

}  // namespace vesparin::datafile
