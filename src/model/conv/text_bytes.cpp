/*
 * Measures and shortens UTF-16 text by its size once encoded. Cutting asks the length test first,
 * so text that already fits comes back unchanged. The overloads without a code page look up the
 * system's ANSI one on each call.
 */
#include "model/conv/text_bytes.h"

#include "platform/code_page.h"
#include "platform/system_locale.h"

namespace vesparin {

bool IsTextTooLong(std::u16string_view text, std::size_t maxBytes, int codePage) {
    if (text.empty()) return false;
    return platform::EncodeText(codePage, text).bytes.size() > maxBytes;
}

bool IsTextTooLong(std::u16string_view text, std::size_t maxBytes) {
    return IsTextTooLong(text, maxBytes, platform::CurrentSystemLocale().ansiCodePage);
}

std::u16string CutTextToBytes(std::u16string_view text, std::size_t maxBytes, int codePage) {
    if (!IsTextTooLong(text, maxBytes, codePage)) return std::u16string(text);
    // Character by character: the texts of text boxes are short.
    std::size_t used = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        // A high surrogate is encoded together with the unit after it, so the cut cannot separate
        // the two.
        const bool pair = text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size();
        const std::size_t units = pair ? 2 : 1;
        const std::size_t bytes = platform::EncodeText(codePage, text.substr(i, units)).bytes.size();
        // Stops at the first character that does not fit, even if a narrower one follows, which
        // keeps the result a leading part.
        if (used + bytes > maxBytes) break;
        used += bytes;
        i += units;
    }
    return std::u16string(text.substr(0, i));
}

std::u16string CutTextToBytes(std::u16string_view text, std::size_t maxBytes) {
    return CutTextToBytes(text, maxBytes, platform::CurrentSystemLocale().ansiCodePage);
}

}  // namespace vesparin
