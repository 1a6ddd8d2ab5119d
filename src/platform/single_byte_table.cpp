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

}  // namespace

const SingleByteTable* SingleByteTableFor(int codePage) {
    thread_local std::map<int, std::unique_ptr<SingleByteTable>> tables;  // as the converters
    auto it = tables.find(codePage);
    if (it == tables.end()) it = tables.emplace(codePage, build(codePage)).first;
    return it->second.get();
}

}  // namespace vesparin::platform
