/*
 * Converts between model values and the bytes of the radio image: references, packed BCD,
 * frequencies, bitmaps and hex texts. Frequencies are scaled to whole units, rounded, and then
 * stored through the BCD functions, which hold the range and digit checks. The hex functions come
 * in two layouts, one digit per byte with a filler that marks the end, and two digits per byte
 * where the caller has to supply the digit count when reading.
 */
#include "radio/codec/encodings.h"

#include <cmath>
#include <string>

#include "model/fixed_text.h"

namespace vesparin::codec {

uint8_t checkedByte(int64_t value) {
    if (value < 0 || value > 255) throw CodecValueError("value " + std::to_string(value) + " does not fit a byte");
    return static_cast<uint8_t>(value);
}

// Number 1 is stored as 0. Anything from 0 down or above max becomes 0xFF instead of an error.
uint8_t numToByte(int64_t number, int64_t max) {
    return (number <= 0 || number > max) ? 0xFF : checkedByte(number - 1);
}

// Here max bounds the stored byte, not the resulting number: with max 249, byte 249 gives 250 and
// 0xFF gives 0.
int byteToNum(uint8_t value, int max) { return value > max ? 0 : value + 1; }

int byteToSigned(uint8_t value) { return value >= 0x80 ? int(value) - 256 : int(value); }

uint8_t lowByteOf(int64_t value) { return static_cast<uint8_t>(static_cast<uint64_t>(value) & 0xFF); }

int64_t roundHalfEven(double value) {
    // Must come before the cast, since converting NaN or a double beyond the integer's range is
    // undefined behaviour.
    if (!std::isfinite(value) || std::fabs(value) > 9.0e15) throw CodecValueError("number out of range");
    // The default floating-point rounding mode rounds halves to even.
    return static_cast<int64_t>(std::nearbyint(value));
}

// The range check precedes the first write, so a rejected number leaves the image unchanged.
// digits must be even, because digits / 2 bytes are written. The loop fills from the last byte
// back: 1234 over 4 digits stores 0x34, then 0x12 before it.
void putBcd(CommImage& image, uint32_t address, int64_t number, int digits) {
    int64_t limit = 1;
    for (int i = 0; i < digits; ++i) limit *= 10;
    if (number < 0 || number >= limit)
        throw CodecValueError("number " + std::to_string(number) + " needs more than " + std::to_string(digits) + " digits");
    const int bytes = digits / 2;
    for (int k = bytes - 1; k >= 0; --k) {
        const int pair = static_cast<int>(number % 100);
        number /= 100;
        image.set(address + k, static_cast<uint8_t>((pair / 10) << 4 | (pair % 10)));
    }
}

std::optional<int64_t> getBcd(const CommImage& image, uint32_t address, int digits) {
    int64_t number = 0;
    for (int k = 0; k < digits / 2; ++k) {
        const uint8_t b = image.get(address + k);
        // Fields filled with 0xFF end here, so they read as no number.
        if ((b >> 4) > 9 || (b & 0xF) > 9) return std::nullopt;
        number = number * 100 + (b >> 4) * 10 + (b & 0xF);
    }
    return number;
}

int64_t getBcdOrThrow(const CommImage& image, uint32_t address, int digits) {
    const auto number = getBcd(image, address, digits);
    if (!number) throw CodecValueError("packed BCD number holds a digit A..F");
    return *number;
}

// 145.5 MHz becomes 14550000, stored as 14 55 00 00. Rounding matters because the product can land
// just below the whole number, and a plain cast would then lose one unit.
void putFreq8(CommImage& image, uint32_t address, double mhz) { putBcd(image, address, roundHalfEven(mhz * 100000.0), 8); }

std::optional<double> getFreq8(const CommImage& image, uint32_t address) {
    const auto units = getBcd(image, address, 8);
    if (!units) return std::nullopt;
    return static_cast<double>(*units) / 100000.0;
}

// 98.5 MHz becomes 9850, stored as 00 98 50.
void putFreq6(CommImage& image, uint32_t address, double mhz) { putBcd(image, address, roundHalfEven(mhz * 100.0), 6); }

std::optional<double> getFreq6(const CommImage& image, uint32_t address) {
    const auto units = getBcd(image, address, 6);
    if (!units) return std::nullopt;
    return static_cast<double>(*units) / 100.0;
}

bool bitmapTest(const CommImage& image, uint32_t base, uint32_t index) {
    return (image.get(base + index / 8) >> (index % 8)) & 1;
}

// A bit already set stays set even when set is false, so clearing an entry takes a write of the
// byte beforehand. Index 10 is bit 2 of byte base + 1.
void bitmapOr(CommImage& image, uint32_t base, uint32_t index, bool set) {
    const uint32_t a = base + index / 8;
    image.set(a, static_cast<uint8_t>(image.get(a) | (set ? 1u << (index % 8) : 0u)));
}

int hexDigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return -1;
}

}  // namespace vesparin::codec

namespace vesparin {

namespace {

constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";

int requiredHexDigit(std::u16string_view text, size_t i) {
    const int v = i < text.size() ? codec::hexDigitValue(text[i]) : -1;
    if (v < 0) throw CodecValueError("hex digit string holds a character that is not a hex digit");
    return v;
}

}  // namespace

void SetHexStrToCommData16(CommImage& image, uint32_t address, std::u16string_view code, int length) {
    const std::u16string_view digits = rtrimNul(code);
    uint8_t bytes[16];
    // Digits are collected locally first, so a bad one throws before the image is touched.
    for (int i = 0; i < 16; ++i)
        bytes[i] = i < length ? static_cast<uint8_t>(requiredHexDigit(digits, static_cast<size_t>(i))) : 0xFF;
    image.write(address, bytes);
}

std::u16string GetHexStrFromCommData16(const CommImage& image, uint32_t address) {
    std::u16string digits;
    for (uint32_t i = 0; i < 16; ++i) {
        const uint8_t b = image.get(address + i);
        if (b > 15) break;
        digits += kHexDigits[b];
    }
    return digits;
}

// "ABC" is stored as AB 0C. No end mark is written and later bytes keep their content, so the
// reader needs the digit count.
void SetHexStrToCommData(CommImage& image, uint32_t address, std::u16string_view text) {
    if (text.size() > 64) throw CodecValueError("key text longer than 64 digits");
    const size_t pairs = text.size() / 2;
    for (size_t k = 0; k < pairs; ++k)
        image.set(address + k, static_cast<uint8_t>(requiredHexDigit(text, 2 * k) << 4 | requiredHexDigit(text, 2 * k + 1)));
    if (text.size() % 2) image.set(address + pairs, static_cast<uint8_t>(requiredHexDigit(text, text.size() - 1)));
}

std::u16string GetHexStrFromCommData(const CommImage& image, uint32_t address, int digitCount) {
    if (digitCount < 0 || digitCount > 64) throw CodecValueError("key length outside 0..64");
    std::u16string text;
    const int pairs = digitCount / 2;
    for (int k = 0; k < pairs; ++k) {
        const uint8_t b = image.get(address + k);
        text += kHexDigits[b >> 4];
        text += kHexDigits[b & 0xF];
    }
    if (digitCount % 2) {
        // Written as one digit; a damaged byte shows as its full hex value, as the radio holds it.
        const uint8_t b = image.get(address + pairs);
        // A last byte of 0x3C adds "3C", making the text one character longer than digitCount.
        if (b > 15) text += kHexDigits[b >> 4];
        text += kHexDigits[b & 0xF];
    }
    return text;
}

}  // namespace vesparin
