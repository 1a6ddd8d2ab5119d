#include "radio/codec/settings/decode_message.h"

#include "radio/codec/hex_dump.h"

namespace vesparin::settings {

std::string DecodeFailureText(const CommImage& image, std::string_view label, std::string_view entry,
                              std::initializer_list<DumpArea> areas) {
    std::string text = std::string(label) + std::string(entry) + "---\r\n";
    bool first = true;
    for (const DumpArea& a : areas) {
        if (!first) text += "\r\n";
        first = false;
        text += codec::hexAddress(a.address) + "\r\n" + DumpCommDataHex(image, a.address, a.count);
    }
    return text;
}

}  // namespace vesparin::settings
