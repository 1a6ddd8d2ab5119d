#pragma once
// Byte-length limits of text boxes, counted in the system ANSI code page.
#include <cstddef>
#include <string>
#include <string_view>

namespace vesparin {

// True when the text takes more than maxBytes bytes in the code page (false for empty text).
bool IsTextTooLong(std::u16string_view text, std::size_t maxBytes, int codePage);
bool IsTextTooLong(std::u16string_view text, std::size_t maxBytes);  // system code page

// The longest leading part of text that fits in maxBytes bytes. A double-byte character
// that would straddle the limit is left out whole rather than cut in half.
std::u16string CutTextToBytes(std::u16string_view text, std::size_t maxBytes, int codePage);
std::u16string CutTextToBytes(std::u16string_view text, std::size_t maxBytes);  // system code page

}  // namespace vesparin
