/*
 * Moves texts between model strings and the radio image, either as fixed-width fields at
 * consecutive addresses or as variable-length texts spread over banks. Both readers collect raw
 * bytes up to 0x00, 0xFF or the width limit, decode them together and add a NUL through withNul.
 * Both writers encode first, add characters that cannot be held to a shared counter, and cut the
 * bytes to fit. Paged access goes byte by byte through NextContactDataAddr, because neighbouring
 * text bytes may lie in different banks.
 */
#include "radio/codec/image_text.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/conv/radio_text.h"
#include "radio/codec/codec_state.h"

namespace vesparin {

namespace {

constexpr uint32_t kBankSize = 0x40000;
constexpr uint32_t kBankUsed = 100000;

bool endsText(uint8_t b) { return b == 0x00 || b == 0xFF; }

// What the stored-text reader returns: a text read up to its end byte keeps its blanks (the
// end reads as a NUL before them); a field read to its full width loses its trailing blanks.
std::u16string withNul(std::u16string text, bool fullWidth) {
    if (fullWidth)
        while (!text.empty() && text.back() == u' ') text.pop_back();
    text += u'\0';
    return text;
}

// The bytes of a text; characters the code page cannot hold became '?' and are counted.
std::vector<uint8_t> countedBytes(platform::EncodedText encoded) {
    CodecState().UnmappableChars += encoded.unmappable;
    return std::move(encoded.bytes);
}

}  // namespace

// Steps over one bank end at most, so address must lie in the used part of its bank and n must not
// exceed 100000. From 0x40000 + 99999, n = 1 gives offset 100000 and so 0x80000.
uint32_t NextContactDataAddr(uint32_t address, uint32_t n) {
    const uint32_t r = address + n;
    const uint32_t offset = r % kBankSize;
    return offset >= kBankUsed ? r - offset + kBankSize + (offset - kBankUsed) : r;
}

std::u16string GetStrFromBuf(const CommImage& image, uint32_t address, uint32_t max) {
    std::vector<uint8_t> bytes;
    for (uint32_t i = 0; i < max; ++i) {
        const uint8_t b = image.get(address + i);
        if (endsText(b)) break;
        bytes.push_back(b);
    }
    return withNul(LinearRadioTextDecode(bytes), bytes.size() == max);
}

void SetStrToBuf(CommImage& image, uint32_t address, std::u16string_view text, uint32_t length) {
    std::vector<uint8_t> bytes = text.empty() ? std::vector<uint8_t>{} : countedBytes(LinearRadioTextEncodeChecked(text));
    // The first resize cuts the text; the second pads with 0x00, which overwrites the rest of an
    // older, longer text. A text that fills the field has no end byte.
    bytes.resize(LinearRadioTextFit(bytes, length));
    bytes.resize(length, 0x00);
    image.write(address, bytes);
}

uint32_t GetStrFromPagedBuf(const CommImage& image, std::u16string& text, uint32_t address, uint32_t max) {
    std::vector<uint8_t> bytes;
    for (uint32_t i = 0; i < max; ++i) {
        const uint8_t b = image.get(NextContactDataAddr(address, i));
        if (endsText(b)) {
            text = withNul(RadioTextDecode(bytes), false);
            // The end byte counts as consumed: five text bytes and a 0x00 return 6.
            return i + 1;
        }
        bytes.push_back(b);
    }
    text = withNul(RadioTextDecode(bytes), true);
    return max;
}

uint32_t SetStrToPagedBuf(CommImage& image, uint32_t address, std::u16string_view text, uint32_t max) {
    const std::vector<uint8_t> bytes = countedBytes(RadioTextEncodeChecked(text));
    const auto n = static_cast<uint32_t>(RadioTextFit(bytes, max));
    for (uint32_t i = 0; i < n; ++i) image.set(NextContactDataAddr(address, i), bytes[i]);
    return n;
}

std::u16string GetStrFromBuf(uint32_t address, uint32_t max) { return GetStrFromBuf(CommData(), address, max); }
void SetStrToBuf(uint32_t address, std::u16string_view text, uint32_t length) { SetStrToBuf(CommData(), address, text, length); }
uint32_t GetStrFromPagedBuf(std::u16string& text, uint32_t address, uint32_t max) {
    return GetStrFromPagedBuf(CommData(), text, address, max);
}
uint32_t SetStrToPagedBuf(uint32_t address, std::u16string_view text, uint32_t max) {
    return SetStrToPagedBuf(CommData(), address, text, max);
}

}  // namespace vesparin
