/*
 * Converts text to and from the bytes kept in the radio, under one file-wide rule that holds a
 * code page and a one-byte-a-character switch. Each conversion reads the rule when it is called,
 * so SetRadioTextRule has to come first, and bytes written under one rule need the same rule to
 * read back. The linear variants test the switch and fall back to the plain ones when it is off.
 * Decoding stops at the end mark; encoding appends none.
 */
#include "model/conv/radio_text.h"

#include <algorithm>

namespace vesparin {
namespace {
RadioTextRule g_rule;
}

// The locale text is compared exactly, without leading zeros. "409" on major version 10 gets GBK
// and on version 5 the system code page; "407" keeps the system code page on both.
RadioTextRule RadioTextRuleFor(std::string_view systemLcidText, int osMajorVer, int systemCodePage,
                               std::string_view editionWord) {
    RadioTextRule rule;
    const bool chinese = systemLcidText == "404" || systemLcidText == "804";
    const bool germanOrRussian = systemLcidText == "407" || systemLcidText == "419";
    if (germanOrRussian || (!chinese && osMajorVer < 6))
        rule.codePage = systemCodePage;
    else
        rule.codePage = platform::kCodePageGbk;
    // Set independently of the code page: "419" with this edition word gets the system code page
    // for paged fields and single bytes for linear ones.
    rule.latin1Bytes = editionWord == "Soft_German" && systemLcidText != "407";
    return rule;
}

const RadioTextRule& CurrentRadioTextRule() { return g_rule; }
void SetRadioTextRule(const RadioTextRule& rule) { g_rule = rule; }

std::span<const uint8_t> UntilRadioTextEnd(std::span<const uint8_t> bytes) {
    // With no end mark find_if returns end(), so a completely filled field is taken whole. 41 42
    // FF 43 gives the first two bytes.
    auto end = std::find_if(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0x00 || b == 0xFF; });
    return bytes.first(static_cast<std::size_t>(end - bytes.begin()));
}

platform::EncodedText RadioTextEncodeChecked(std::u16string_view text) {
    return platform::EncodeText(g_rule.codePage, text);
}

platform::DecodedText RadioTextDecodeChecked(std::span<const uint8_t> bytes) {
    return platform::DecodeText(g_rule.codePage, UntilRadioTextEnd(bytes));
}

std::vector<uint8_t> RadioTextEncode(std::u16string_view text) { return RadioTextEncodeChecked(text).bytes; }

std::u16string RadioTextDecode(std::span<const uint8_t> bytes) { return RadioTextDecodeChecked(bytes).text; }

platform::EncodedText LinearRadioTextEncodeChecked(std::u16string_view text) {
    if (!g_rule.latin1Bytes) return RadioTextEncodeChecked(text);
    platform::EncodedText out;
    out.bytes.reserve(text.size());
    for (char16_t unit : text) {
        // A zero unit is dropped because its byte would end the text when it is read back.
        if (unit == 0) continue;
        // One byte a character: a character beyond Latin-1 has no byte and becomes '?'
        // (its two bytes would read back as two other characters).
        if (unit > 0xFF) {
            out.bytes.push_back('?');
            ++out.unmappable;
            continue;
        }
        out.bytes.push_back(static_cast<uint8_t>(unit));
    }
    return out;
}

std::vector<uint8_t> LinearRadioTextEncode(std::u16string_view text) { return LinearRadioTextEncodeChecked(text).bytes; }

std::size_t RadioTextFit(std::span<const uint8_t> bytes, std::size_t width) {
    return platform::WholeCharactersWithin(g_rule.codePage, bytes, width);
}

std::size_t LinearRadioTextFit(std::span<const uint8_t> bytes, std::size_t width) {
    // Every byte is a whole character here, so the cut may fall anywhere: 5 bytes in width 3 give
    // 3.
    if (g_rule.latin1Bytes) return std::min(bytes.size(), width);
    return RadioTextFit(bytes, width);
}

std::u16string LinearRadioTextDecode(std::span<const uint8_t> bytes) {
    if (!g_rule.latin1Bytes) return RadioTextDecode(bytes);
    auto stored = UntilRadioTextEnd(bytes);
    // Each byte widens to the code unit of the same number, so 0xE4 becomes U+00E4 without a code
    // page lookup.
    return std::u16string(stored.begin(), stored.end());
}

}  // namespace vesparin
