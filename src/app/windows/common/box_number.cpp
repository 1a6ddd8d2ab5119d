/*
 * Converts between the UTF-16 text of dialog boxes and numbers, going through the UTF-8 number
 * routines of the model. A reader answers text it cannot take with an empty optional, so a typed 0
 * stays distinct from a failure. The integer reader builds on the decimal one, while hexadecimal
 * text is read on its own.
 */
#include "app/windows/common/box_number.h"

#include <climits>

#include "model/conv/number_text.h"
#include "model/utf16.h"

namespace vesparin::windows {

std::optional<double> BoxNumber(std::u16string_view text) {
    // Only ASCII can be numeric; a wider character would otherwise turn into UTF-8 bytes.
    for (char16_t c : text)
        if (c > 127) return std::nullopt;
    return ParseNumber(utf16ToUtf8(text));
}

bool IsBoxNumeric(std::u16string_view text) { return BoxNumber(text).has_value(); }

std::optional<int32_t> BoxInt32(std::u16string_view text) {
    const auto v = BoxNumber(text);
    if (!v) return std::nullopt;
    const double r = RoundHalfEven(*v);
    // Tested after rounding and before the cast, which is undefined out of range: 2147483647.4
    // passes, 2147483647.6 does not.
    if (r < INT32_MIN || r > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(r);
}

std::optional<uint32_t> BoxHex(std::u16string_view text) {
    // Eight digits fill 32 bits exactly, so the loop cannot overflow.
    if (text.empty() || text.size() > 8) return std::nullopt;
    uint32_t v = 0;
    for (char16_t c : text) {
        uint32_t d;
        if (c >= u'0' && c <= u'9') d = c - u'0';
        else if (c >= u'A' && c <= u'F') d = c - u'A' + 10;
        else if (c >= u'a' && c <= u'f') d = c - u'a' + 10;
        else return std::nullopt;
        v = v * 16 + d;
    }
    return v;
}

std::u16string FormatBoxFixed(double value, int decimals) { return utf8ToUtf16(FormatFixed(value, decimals)); }

std::u16string FormatBoxInt(int64_t value) { return utf8ToUtf16(std::to_string(value)); }

}  // namespace vesparin::windows
