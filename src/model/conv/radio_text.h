#pragma once
// Texts stored in the radio: bytes in the radio-text code page, ended by the first 0x00 or
// 0xFF byte or by the field width. The code page follows the system locale and the edition;
// start-up fixes it once with SetRadioTextRule.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page.h"

namespace vesparin {

struct RadioTextRule {
    int codePage = platform::kCodePageGbk;
    // German edition on a non-German system: linear image fields hold one byte a character.
    bool latin1Bytes = false;
};

// The rule for a system locale (hexadecimal locale text such as "804"), the operating
// system's major version, the system ANSI code page and the edition word:
// Chinese systems always 936; German and Russian systems their own code page; other systems
// their own code page before major version 6 and 936 from then on.
RadioTextRule RadioTextRuleFor(std::string_view systemLcidText, int osMajorVer, int systemCodePage,
                               std::string_view editionWord);

// The rule in force (936, no Latin-1 bytes until start-up sets it).
const RadioTextRule& CurrentRadioTextRule();
void SetRadioTextRule(const RadioTextRule& rule);

// Bytes of text in the radio-text code page, no terminator. Paged fields and every field
// where the edition byte rule does not apply.
std::vector<uint8_t> RadioTextEncode(std::u16string_view text);
// Text of stored bytes in the radio-text code page, up to the first 0x00 or 0xFF (trailing
// blanks kept; callers trim with RTrimNul).
std::u16string RadioTextDecode(std::span<const uint8_t> bytes);

// The same, with the unmappable characters / undecodable bytes counted.
platform::EncodedText RadioTextEncodeChecked(std::u16string_view text);
platform::DecodedText RadioTextDecodeChecked(std::span<const uint8_t> bytes);

// Fields of the linear image: as above, except that the German edition rule (latin1Bytes)
// writes each character U+0001..U+00FF as its Latin-1 byte (a character above U+00FF as '?',
// counted as unmappable) and reads a byte b as the character b.
std::vector<uint8_t> LinearRadioTextEncode(std::u16string_view text);
platform::EncodedText LinearRadioTextEncodeChecked(std::u16string_view text);
std::u16string LinearRadioTextDecode(std::span<const uint8_t> bytes);

// How many of the encoded bytes fit in a field of width bytes without cutting a character in
// two (paged fields, and linear fields under the German edition rule's one byte a character).
std::size_t RadioTextFit(std::span<const uint8_t> bytes, std::size_t width);
std::size_t LinearRadioTextFit(std::span<const uint8_t> bytes, std::size_t width);

// The stored bytes up to (not including) the first 0x00 or 0xFF.
std::span<const uint8_t> UntilRadioTextEnd(std::span<const uint8_t> bytes);

}  // namespace vesparin
