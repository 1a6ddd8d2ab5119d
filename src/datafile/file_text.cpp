#include "datafile/file_text.h"

#include <algorithm>

namespace vesparin::datafile {

std::u16string_view TrimmedText(std::u16string_view text) {
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == u' ') --end;
    text = text.substr(0, end);
    if (auto nul = text.find(u'\0'); nul != std::u16string_view::npos) text = text.substr(0, nul);
    return text;
}

std::vector<uint8_t> EncodeFileText(std::u16string_view text) {
    std::vector<uint8_t> out;
    out.reserve(text.size());
    for (char16_t c : text) out.push_back(c < 0x100 ? static_cast<uint8_t>(c) : uint8_t{'?'});
    return out;
}

std::u16string DecodeFileText(std::span<const uint8_t> bytes) {
    return std::u16string(bytes.begin(), bytes.end());
}

void StoreFixedText(std::span<char16_t> field, std::u16string_view text) {
    std::size_t n = std::min(field.size(), text.size());
    std::copy_n(text.begin(), n, field.begin());
    std::fill(field.begin() + static_cast<std::ptrdiff_t>(n), field.end(), u' ');
}

}  // namespace vesparin::datafile
