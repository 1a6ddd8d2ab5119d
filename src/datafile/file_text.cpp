/*
 * Converts payload texts between UTF-16 and the system ANSI code page, which is asked for again at
 * each conversion. Pure ASCII skips the converter both ways. The string decoder sizes its buffer
 * by the byte count, then trims it to the unit count the span decoder returns.
 */
#include "datafile/file_text.h"

#include <algorithm>

#include "datafile/lost_texts.h"
#include "platform/code_page.h"
#include "platform/single_byte_table.h"
#include "platform/system_locale.h"

namespace vesparin::datafile {

namespace {
// Every code page in use keeps ASCII as it is, so most texts need no converter.
bool ascii(auto range) {
    return std::all_of(range.begin(), range.end(), [](auto c) { return static_cast<unsigned>(c) < 0x80; });
}
int codePage() { return platform::CurrentSystemLocale().ansiCodePage; }
}  // namespace

std::vector<uint8_t> EncodeFileText(std::u16string_view text) {
    if (ascii(text)) return std::vector<uint8_t>(text.begin(), text.end());
    platform::EncodedText encoded = platform::EncodeText(codePage(), text);
    if (!encoded.ok()) NoteLostText();
    return std::move(encoded.bytes);
}

void CutFileText(std::vector<uint8_t>& bytes, std::size_t width) {
    bytes.resize(platform::WholeCharactersWithin(codePage(), bytes, width));
}

std::size_t DecodeFileText(std::span<const uint8_t> bytes, std::span<char16_t> out) {
    // Writes no more than out holds but returns the full length: 20 bytes into a 16-unit span fill
    // 16 units and return 20, which tells the caller the text was cut.
    const auto put = [&](auto unitOf) {
        const std::size_t n = std::min(bytes.size(), out.size());
        for (std::size_t i = 0; i < n; ++i) out[i] = unitOf(bytes[i]);
        return bytes.size();
    };
    if (ascii(bytes)) return put([](uint8_t b) { return static_cast<char16_t>(b); });
    if (const platform::SingleByteTable* table = platform::SingleByteTableFor(codePage()))
        return put([table](uint8_t b) { return (*table)[b]; });
    // Without a single-byte table a character may take several bytes, so the length must come from
    // the decoded text, not from bytes.size().
    const std::u16string text = platform::DecodeText(codePage(), bytes).text;
    std::copy_n(text.begin(), std::min(text.size(), out.size()), out.begin());
    return text.size();
}

std::u16string DecodeFileText(std::span<const uint8_t> bytes) {
    std::u16string text(bytes.size(), u'\0');  // never more units than bytes
    text.resize(DecodeFileText(bytes, std::span<char16_t>(text)));
    return text;
}

}  // namespace vesparin::datafile
