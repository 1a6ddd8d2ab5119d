/*
 * Stateless conversions between numbers, byte pairs and their text, each settling out-of-range
 * input by a limit, a default or a cut.
 */
#include "model/conv/value_text.h"

#include "model/conv/number_text.h"

namespace vesparin {

int16_t TruncTo10(int16_t n) { return static_cast<int16_t>(n / 10 * 10); }

std::string FormatStep10Text(std::string_view text, double defaultValue) {
    double v = ParseNumber(text).value_or(defaultValue);
    // Limiting before the cast keeps the value within int16_t. "15.5" rounds to 16 and then
    // truncates to "10".
    if (v > 1250) v = 1250;
    else if (v < -1250) v = -1250;
    else v = RoundHalfEven(v);
    return std::to_string(TruncTo10(static_cast<int16_t>(v)));
}

int16_t GetWordFromBytes(uint8_t low, uint8_t high, int16_t defaultValue) {
    // The largest accepted pair, 0x7F and 0xFF, gives 32767, so the result always fits int16_t.
    if (high >= 0x80) return defaultValue;
    return static_cast<int16_t>(high * 256 + low);
}

std::string OctStr(int32_t value, int width) {
    // Unsigned, so the shift brings in zeros and the loop also ends for negative values.
    auto bits = static_cast<uint32_t>(value);
    std::string s;
    do {
        s.insert(s.begin(), static_cast<char>('0' + (bits & 7)));
        bits >>= 3;
    } while (bits != 0);
    if (width < 0) width = 0;
    const auto w = static_cast<std::size_t>(width);
    if (s.size() > w) return s.substr(s.size() - w);
    return std::string(w - s.size(), '0') + s;
}

}  // namespace vesparin
