#include "datafile/file_text.h"

#include <algorithm>

namespace vesparin::datafile {

std::vector<uint8_t> EncodeFileText(std::u16string_view text) {
    std::vector<uint8_t> out;
    out.reserve(text.size());
    for (char16_t c : text) out.push_back(c < 0x100 ? static_cast<uint8_t>(c) : uint8_t{'?'});
    return out;
}

std::u16string DecodeFileText(std::span<const uint8_t> bytes) {
    return std::u16string(bytes.begin(), bytes.end());
}

}  // namespace vesparin::datafile
