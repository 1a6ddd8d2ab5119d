#include "platform/text_encoder.h"

#include <cstring>

#include "platform/code_page.h"

namespace vesparin::platform {
namespace {

// Copies the ASCII characters text starts with to out, one byte each; gives how many.
std::size_t appendAsciiPrefix(std::u16string_view text, std::vector<uint8_t>& out) {
    const std::size_t at = out.size();
    out.resize(at + text.size());
    const char16_t* in = text.data();
    uint8_t* bytes = out.data() + at;
    // Eight at a time while all eight are ASCII: the compiler turns these loops into vector code.
    constexpr std::size_t kBlock = 8;
    std::size_t n = 0;
    for (; n + kBlock <= text.size(); n += kBlock) {
        char16_t block[kBlock];  // a copy of its own: the bytes written cannot overlap it
        std::memcpy(block, in + n, sizeof block);
        char16_t any = 0;
        for (const char16_t c : block) any |= c;
        if (any >= 0x80) break;
        for (std::size_t i = 0; i < kBlock; ++i) bytes[n + i] = static_cast<uint8_t>(block[i]);
    }
    for (; n < text.size() && in[n] < 0x80; ++n) bytes[n] = static_cast<uint8_t>(in[n]);
    out.resize(at + n);
    return n;
}

// Characters before the first ASCII one.
std::size_t nonAsciiPrefix(std::u16string_view text) {
    std::size_t n = 0;
    while (n < text.size() && text[n] >= 0x80) ++n;
    return n;
}

}  // namespace

TextEncoder::TextEncoder(int codePage) : codePage_(codePage), table_(EncodeTableFor(codePage)) {}

std::size_t TextEncoder::append(std::u16string_view text, std::vector<uint8_t>& out) const {
    std::size_t unmappable = 0;
    while (!text.empty()) {
        // Every code page of the program spells ASCII as ASCII bytes.
        text.remove_prefix(appendAsciiPrefix(text, out));
        if (text.empty()) break;
        // A run ends at an ASCII character, so a surrogate pair is never split.
        const std::size_t run = nonAsciiPrefix(text);
        unmappable += appendNonAscii(text.substr(0, run), out);
        text.remove_prefix(run);
    }
    return unmappable;
}

std::size_t TextEncoder::appendNonAscii(std::u16string_view run, std::vector<uint8_t>& out) const {
    if (!table_) return appendConverted(run, out);
    std::size_t unmappable = 0;
    while (!run.empty()) {
        std::size_t n = 0;
        for (; n < run.size(); ++n) {
            const uint16_t bytes = (*table_)[run[n]];
            if (bytes == 0) break;
            if (bytes > 0xFF) out.push_back(static_cast<uint8_t>(bytes >> 8));
            out.push_back(static_cast<uint8_t>(bytes));
        }
        run.remove_prefix(n);
        // What the table lacks (a character of no byte, a surrogate) the converter decides.
        n = 0;
        while (n < run.size() && (*table_)[run[n]] == 0) ++n;
        unmappable += appendConverted(run.substr(0, n), out);
        run.remove_prefix(n);
    }
    return unmappable;
}

std::size_t TextEncoder::appendConverted(std::u16string_view run, std::vector<uint8_t>& out) const {
    if (run.empty()) return 0;
    const EncodedText encoded = EncodeText(codePage_, run);
    out.insert(out.end(), encoded.bytes.begin(), encoded.bytes.end());
    return encoded.unmappable;
}

}  // namespace vesparin::platform
