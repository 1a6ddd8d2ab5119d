#pragma once
// Texts of data-file payloads: one byte a character in the system ANSI code page.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/fixed_text.h"

namespace vesparin::datafile {

// A character the code page cannot hold is written as "?" and the text noted as changed
// (lost_texts.h).
std::vector<uint8_t> EncodeFileText(std::u16string_view text);
// The encoded text cut to at most width bytes, before the character that would cross it.
void CutFileText(std::vector<uint8_t>& bytes, std::size_t width);
std::u16string DecodeFileText(std::span<const uint8_t> bytes);

// The decoded text's first code units into out; how many units the whole text has. ASCII
// and single-byte code pages go a byte a unit (through the code page's table), with no
// string in between.
std::size_t DecodeFileText(std::span<const uint8_t> bytes, std::span<char16_t> out);

// The decoded text straight into its field, stored as assignWithNul stores it.
template <std::size_t N> void DecodeFileText(std::span<const uint8_t> bytes, FixedText<N>& field) {
    const std::size_t units = DecodeFileText(bytes, std::span<char16_t>(field.chars));
    if (units >= N) return;
    field.chars[units] = u'\0';
    std::fill(field.chars.begin() + static_cast<std::ptrdiff_t>(units) + 1, field.chars.end(), u' ');
}

}  // namespace vesparin::datafile
