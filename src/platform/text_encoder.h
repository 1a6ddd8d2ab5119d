#pragma once
// Texts appended to one big buffer in a code page, for writers of big files: ASCII is
// copied as it stands, other characters go through the code page's table where it has one,
// and only what no table holds goes through the converter, a run at a time. The bytes are
// the ones EncodeText gives.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/encode_table.h"

namespace vesparin::platform {

class TextEncoder {
public:
    explicit TextEncoder(int codePage);

    // Appends the bytes of text to out; gives the number of characters written as '?'.
    std::size_t append(std::u16string_view text, std::vector<uint8_t>& out) const;

private:
    std::size_t appendNonAscii(std::u16string_view run, std::vector<uint8_t>& out) const;
    std::size_t appendConverted(std::u16string_view run, std::vector<uint8_t>& out) const;

    int codePage_;
    const EncodeTable* table_;  // nullptr: every non-ASCII run is converted
};

}  // namespace vesparin::platform
