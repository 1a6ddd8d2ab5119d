#include "radio/codec/settings/char_bytes.h"

#include "platform/code_page.h"
#include "platform/system_locale.h"
#include "radio/codec/codec_guard.h"

namespace vesparin::settings {

namespace {

int ansiCodePage() { return platform::CurrentSystemLocale().ansiCodePage; }

}  // namespace

uint8_t CharToByte(char16_t c) {
    if (c < 0x80) return static_cast<uint8_t>(c);
    const platform::EncodedText bytes = platform::EncodeText(ansiCodePage(), std::u16string_view(&c, 1));
    if (bytes.bytes.size() != 1) throw CodecValueError("character wider than one byte");
    // A character the code page cannot hold is written as '?', and the user is told.
    CodecState().UnmappableChars += bytes.unmappable;
    return bytes.bytes[0];
}

char16_t ByteToChar(uint8_t b) {
    if (b < 0x80) return b;
    const platform::DecodedText text = platform::DecodeText(ansiCodePage(), std::span<const uint8_t>(&b, 1));
    if (!text.ok() || text.text.size() != 1) return b;
    return text.text[0];
}

void PutChars(CommImage& image, uint32_t address, std::u16string_view text, uint32_t width, uint8_t pad) {
    for (uint32_t i = 0; i < width; ++i) image.set(address + i, i < text.size() ? CharToByte(text[i]) : pad);
}

std::u16string GetChars(const CommImage& image, uint32_t address, uint32_t width) {
    std::u16string text;
    for (uint32_t i = 0; i < width; ++i) {
        const uint8_t b = image.get(address + i);
        if (b == 0x00 || b == 0xFF) break;
        text.push_back(ByteToChar(b));
    }
    return text;
}

}  // namespace vesparin::settings
