#pragma once
// UTF-8 <-> UTF-16 for record texts at the edges that speak UTF-8 (tests, the user interface,
// language texts). Malformed input never throws: bad sequences become U+FFFD.
#include <string>
#include <string_view>

namespace vesparin {

std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

}  // namespace vesparin
