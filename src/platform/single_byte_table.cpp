/*
 * Decodes each of the 256 byte values alone and hands the resulting table out through CachedTable,
 * which gets build as the maker for the code page.
 */
#include "platform/single_byte_table.h"

#include <cstdint>
#include <memory>

#include "platform/code_page.h"
#include "platform/code_page_tables.h"

namespace vesparin::platform {

namespace {

std::unique_ptr<SingleByteTable> build(int codePage) {
    if (!IsSingleByteCodePage(codePage) || !IsCodePageSupported(codePage)) return nullptr;
    auto table = std::make_unique<SingleByteTable>();
    for (int b = 0; b < 256; ++b) {
        const uint8_t byte = static_cast<uint8_t>(b);
        // Exactly one UTF-16 unit is accepted, so an empty result is never indexed.
        const DecodedText one = DecodeText(codePage, std::span(&byte, 1));
        (*table)[static_cast<std::size_t>(b)] = one.text.size() == 1 ? one.text[0] : u'\uFFFD';
    }
    return table;
}

}  // namespace

const SingleByteTable* SingleByteTableFor(int codePage) { return CachedTable(codePage, &build); }

}  // namespace vesparin::platform
