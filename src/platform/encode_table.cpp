#include "platform/encode_table.h"

#include <memory>
#include <string_view>

#include "platform/code_page.h"
#include "platform/code_page_tables.h"

namespace vesparin::platform {
namespace {

bool hasTable(int codePage) {
    return codePage == kCodePageGbk || codePage == kCodePageBig5 || IsSingleByteCodePage(codePage);
}

// Every code unit through the converter on its own, so that the table gives exactly its bytes.
std::unique_ptr<EncodeTable> build(int codePage) {
    if (!hasTable(codePage) || !IsCodePageSupported(codePage)) return nullptr;
    auto table = std::make_unique<EncodeTable>();
    for (std::size_t unit = 0x80; unit < table->size(); ++unit) {
        if (unit >= 0xD800 && unit <= 0xDFFF) continue;  // half a character
        const char16_t c = static_cast<char16_t>(unit);
        const EncodedText one = EncodeText(codePage, std::u16string_view(&c, 1));
        if (!one.ok()) continue;
        if (one.bytes.size() == 1 && one.bytes[0] != 0) (*table)[unit] = one.bytes[0];
        if (one.bytes.size() == 2 && one.bytes[0] != 0) (*table)[unit] = static_cast<uint16_t>(one.bytes[0] << 8 | one.bytes[1]);
    }
    return table;
}

}  // namespace

const EncodeTable* EncodeTableFor(int codePage) { return CachedTable(codePage, &build); }

}  // namespace vesparin::platform
