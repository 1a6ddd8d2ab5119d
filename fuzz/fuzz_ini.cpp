// Configuration and language files are user-editable: parsing, lookups and a one-line
// rewrite must survive any bytes, and the code-page decoders any byte string.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/code_page.h"
#include "platform/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto doc = vesparin::platform::IniDocument::parse(text);
    (void)doc.get("language", "comPort");
    (void)doc.get("MSG", "2002");
    doc.set("language", "CommHandle", "0");
    (void)doc.text();

    std::span<const uint8_t> bytes(data, size);
    for (int codePage : {936, 950, 1250, 1251, 1252, 28591, 65001})
        (void)vesparin::platform::DecodeText(codePage, bytes);
    (void)vesparin::platform::Utf8ToUtf16(text);
    return 0;
}
