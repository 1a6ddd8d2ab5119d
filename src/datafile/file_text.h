#pragma once
// Texts of data-file payloads: one byte a character in the system ANSI code page.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vesparin::datafile {

// The text up to (not including) its first 0 character, trailing blanks removed.
std::u16string_view TrimmedText(std::u16string_view text);

std::vector<uint8_t> EncodeFileText(std::u16string_view text);
std::u16string DecodeFileText(std::span<const uint8_t> bytes);

// Stores text into a fixed-width field: the text, cut to the width, then blanks.
void StoreFixedText(std::span<char16_t> field, std::u16string_view text);

}  // namespace vesparin::datafile
