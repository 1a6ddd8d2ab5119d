#include "platform/single_byte_table.h"

#include <cstdint>
#include <map>
#include <memory>

#include "platform/code_page.h"

namespace vesparin::platform {

namespace {

bool isSingleByte(int codePage) {
    return codePage == kCodePageCentralEurope || codePage == kCodePageCyrillic || codePage == kCodePageWestern ||
           (codePage >= kCodePageLatin1 && codePage <= kCodePageLatin1 + 8);
}

std::unique_ptr<SingleByteTable> build(int codePage) {
    if (!isSingleByte(codePage) || !IsCodePageSupported(codePage)) return nullptr;
    auto table = std::make_unique<SingleByteTable>();
    for (int b = 0; b < 256; ++b) {
        const uint8_t byte = static_cast<uint8_t>(b);
        const DecodedText one = DecodeText(codePage, std::span(&byte, 1));
        (*table)[static_cast<std::size_t>(b)] = one.text.size() == 1 ? one.text[0] : u'\uFFFD';
    }
    return table;
}

// Only the bytes whose character the converter writes back as that very byte: the table then
// gives exactly what the converter would.
std::unique_ptr<SingleByteEncodeTable> buildEncode(int codePage) {
    const SingleByteTable* decode = SingleByteTableFor(codePage);
    if (!decode) return nullptr;
    auto table = std::make_unique<SingleByteEncodeTable>();
    for (int b = 0x80; b < 256; ++b) {
        const char16_t c = (*decode)[static_cast<std::size_t>(b)];
        if (c < 0x80 || c == u'\uFFFD') continue;
        const EncodedText one = EncodeText(codePage, std::u16string_view(&c, 1));
        if (one.ok() && one.bytes.size() == 1 && one.bytes[0] == b) (*table)[c] = static_cast<uint8_t>(b);
    }
    return table;
}

}  // namespace

const SingleByteTable* SingleByteTableFor(int codePage) {
    thread_local std::map<int, std::unique_ptr<SingleByteTable>> tables;  // as the converters
    auto it = tables.find(codePage);
    if (it == tables.end()) it = tables.emplace(codePage, build(codePage)).first;
    return it->second.get();
}

const SingleByteEncodeTable* SingleByteEncodeTableFor(int codePage) {
    thread_local std::map<int, std::unique_ptr<SingleByteEncodeTable>> tables;
    auto it = tables.find(codePage);
    if (it == tables.end()) it = tables.emplace(codePage, buildEncode(codePage)).first;
    return it->second.get();
}

}  // namespace vesparin::platform
