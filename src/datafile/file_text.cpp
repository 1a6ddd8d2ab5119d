#include "datafile/file_text.h"

#include <algorithm>

#include "platform/code_page.h"
#include "platform/system_locale.h"

namespace vesparin::datafile {

namespace {
// Every code page in use keeps ASCII as it is, so most texts need no converter.
bool ascii(auto range) {
    return std::all_of(range.begin(), range.end(), [](auto c) { return static_cast<unsigned>(c) < 0x80; });
}
int codePage() { return platform::CurrentSystemLocale().ansiCodePage; }
}  // namespace

std::vector<uint8_t> EncodeFileText(std::u16string_view text) {
    if (ascii(text)) return std::vector<uint8_t>(text.begin(), text.end());
    return platform::EncodeText(codePage(), text).bytes;
}

std::u16string DecodeFileText(std::span<const uint8_t> bytes) {
    if (ascii(bytes)) return std::u16string(bytes.begin(), bytes.end());
    return platform::DecodeText(codePage(), bytes).text;
}

}  // namespace vesparin::datafile
