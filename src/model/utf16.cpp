/*
 * Both conversions forward to the platform layer, so model code need not include its header.
 */
#include "model/utf16.h"

#include "platform/code_page.h"

namespace vesparin {

std::u16string utf8ToUtf16(std::string_view utf8) { return platform::Utf8ToUtf16(utf8); }
std::string utf16ToUtf8(std::u16string_view utf16) { return platform::Utf16ToUtf8(utf16); }

}  // namespace vesparin
