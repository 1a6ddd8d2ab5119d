/*
 * Converts single values between the forms used in lists, stored bytes and shown texts, each
 * function working on its arguments alone. Input out of range gives a fixed substitute such as 0,
 * 255 or the caller's default, and no error is raised. The hexadecimal routines all end in
 * HexStrL, and both DTMF directions share one replacement pass.
 */
#include "model/maint/values/value_helpers.h"

#include <cmath>
#include <limits>

namespace vesparin {

// Only the upper end is limited: with count 5, 7 becomes 4, while a negative v, or any v when
// count is 0, comes back unchanged.
int16_t LimitIndex(int16_t count, int16_t v) {
    if (count <= 0 || v < count) return v;
    return static_cast<int16_t>(count - 1);
}

// max is the last 0-based index. -1 becomes 0, but lower values are not caught here; IndexToNum2
// turns every negative into 0.
int16_t IndexToNum(int32_t v, int16_t max) {
    if (v > max) return 0;
    return static_cast<int16_t>(v + 1);
}

int16_t IndexToNum2(int32_t v, int16_t max) {
    if (v < 0 || v > max) return 0;
    return static_cast<int16_t>(v + 1);
}

// max is the highest 1-based number, and must be at most 255 or the last entry would share the
// byte 255 with "none".
uint8_t NumToByte(int16_t number, int16_t max) {
    if (number <= 0 || number > max) return 255;
    return static_cast<uint8_t>(number - 1);
}

// Here max is the highest stored byte, one less than the max of NumToByte for the same list: 249
// against 250. It must stay below 255 for 255 to read as none.
int16_t ByteToNum(uint8_t byte, int16_t max) {
    if (byte > max) return 0;
    return static_cast<int16_t>(byte + 1);
}

uint8_t LowByteOf(int16_t value) { return static_cast<uint8_t>(static_cast<uint16_t>(value) & 0xFF); }

int16_t ByteToSigned(uint8_t byte) { return byte >= 128 ? static_cast<int16_t>(byte - 256) : byte; }

// Negative values show their two's complement, so -1 gives FFFFFFFF. A positive width pads with
// zeros or keeps only the last digits: 0x1234 with width 2 gives "34"; width 0 or less gives the
// digits as they are.
std::u16string HexStrL(int32_t value, int width) {
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    std::u16string hex;
    uint32_t v = static_cast<uint32_t>(value);
    do {
        hex.insert(hex.begin(), digits[v & 0xF]);
        v >>= 4;
    } while (v != 0);
    if (width <= 0) return hex;
    const auto w = static_cast<size_t>(width);
    if (hex.size() < w) return std::u16string(w - hex.size(), u'0') + hex;
    return hex.substr(hex.size() - w);
}

std::u16string HexStrD(double value, int width) {
    // Rounded like the 32-bit conversion of the stored value: ties to even, clamped.
    double r = std::nearbyint(value);
    // The negated comparison also catches NaN, which becomes the minimum before the cast.
    if (!(r >= std::numeric_limits<int32_t>::min())) r = std::numeric_limits<int32_t>::min();
    if (r > std::numeric_limits<int32_t>::max()) r = std::numeric_limits<int32_t>::max();
    return HexStrL(static_cast<int32_t>(r), width);
}

std::u16string ByteToHex2(uint8_t byte) { return HexStrL(byte, 2); }

namespace {
std::u16string replaceChars(std::u16string_view text, char16_t a, char16_t toA, char16_t b, char16_t toB) {
    std::u16string out(text);
    for (char16_t& c : out) {
        if (c == a)
            c = toA;
        else if (c == b)
            c = toB;
    }
    return out;
}
}  // namespace

std::u16string DTMFCodeToShow(std::u16string_view code) { return replaceChars(code, u'E', u'*', u'F', u'#'); }

std::u16string DTMFShowToCode(std::u16string_view shown) { return replaceChars(shown, u'*', u'E', u'#', u'F'); }

// Each digit is compared with the last one written, not the last one read, so a run alternates:
// "1112" becomes "1E12".
std::u16string Set5ToneRepeat(std::u16string_view digits) {
    if (digits.empty()) return {};
    // Codes that start with "E1" keep their digits from the ninth on as they are.
    const bool keepTail = digits.size() >= 2 && digits[0] == u'E' && digits[1] == u'1';
    std::u16string out(1, digits[0]);
    for (size_t i = 1; i < digits.size(); ++i) {
        const size_t position = i + 1;
        if (keepTail && position > 8)
            out += digits[i];
        else
            out += digits[i] == out.back() ? u'E' : digits[i];
    }
    return out;
}

std::u16string Get5ToneShowCode(std::u16string_view digits, std::u16string_view) { return Set5ToneRepeat(digits); }

int16_t BoolToCheck(int16_t value) { return value != 0 ? 1 : 0; }

// Unlike BoolToCheck, which turns -1 into 1, this takes negative values as unchecked.
bool CheckToBool(int16_t stored) { return stored > 0; }

// Only the backslash separates; a path that ends in one gives an empty name.
std::u16string GetFileName(std::u16string_view path) {
    const size_t slash = path.rfind(u'\\');
    if (slash == std::u16string_view::npos) return std::u16string(path);
    return std::u16string(path.substr(slash + 1));
}

int32_t StrToLongDef(std::u16string_view text, int32_t def) {
    size_t b = 0, e = text.size();
    while (b < e && text[b] == u' ') ++b;
    while (e > b && text[e - 1] == u' ') --e;
    text = text.substr(b, e - b);
    if (text.empty()) return def;
    size_t i = 0;
    bool negative = false;
    if (text[0] == u'+' || text[0] == u'-') {
        negative = text[0] == u'-';
        ++i;
    }
    // Summing in double lets overlong numbers grow past the range and fail the check below, where
    // an integer would overflow.
    double whole = 0;
    size_t digits = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i, ++digits) whole = whole * 10 + (text[i] - u'0');
    double fraction = 0, scale = 1;
    if (i < text.size() && text[i] == u'.') {
        for (++i; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i, ++digits) {
            scale /= 10;
            fraction += (text[i] - u'0') * scale;
        }
    }
    // Leftover characters ("12a") or no digit at all ("-", ".") give def; ".5" is accepted and
    // rounds to 0.
    if (i != text.size() || digits == 0) return def;
    double value = std::nearbyint(whole + fraction);  // ties to even, as the 32-bit conversion rounds
    if (negative) value = -value;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return def;
    return static_cast<int32_t>(value);
}

}  // namespace vesparin
