#pragma once
// Encodings shared by the record codecs: checked byte values, packed BCD numbers and
// frequencies, valid bitmaps, one-digit-per-byte hex strings and packed hex key texts.
// Writers throw CodecValueError for a value that cannot be stored; readers report a value
// that does not decode as std::nullopt (or throw where the caller treats it as a failure).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "radio/codec/codec_guard.h"
#include "radio/codec/comm_data.h"

namespace vesparin::codec {

// A value stored alone in one byte must lie in 0..255.
uint8_t checkedByte(int64_t value);
// The stored byte of a 1-based reference (0xFF = none): NumToByte of the record rules.
uint8_t numToByte(int64_t number, int64_t max);
// A stored byte back to a 1-based reference (0 = none): ByteToNum of the record rules.
int byteToNum(uint8_t value, int max);
// The byte read as signed, and a signed value's low byte (two's complement).
int byteToSigned(uint8_t value);
uint8_t lowByteOf(int64_t value);
// Round to the nearest whole number, halves to even (the rounding of stored frequencies).
int64_t roundHalfEven(double value);

// Packed BCD, most significant digit pair first, over digits / 2 bytes. A number that is
// negative or needs more digits cannot be stored.
void putBcd(CommImage& image, uint32_t address, int64_t number, int digits);
// nullopt when a nibble is A..F.
std::optional<int64_t> getBcd(const CommImage& image, uint32_t address, int digits);
// As getBcd, but a nibble A..F is a CodecValueError.
int64_t getBcdOrThrow(const CommImage& image, uint32_t address, int digits);

// Frequencies in MHz: 8 digits of 10 Hz units (4 bytes) or, for FM broadcast, 6 digits of
// 10 kHz units (3 bytes).
void putFreq8(CommImage& image, uint32_t address, double mhz);
std::optional<double> getFreq8(const CommImage& image, uint32_t address);
void putFreq6(CommImage& image, uint32_t address, double mhz);
std::optional<double> getFreq6(const CommImage& image, uint32_t address);

// Valid bitmaps: entry i is bit (i mod 8) of byte base + i / 8. Encoders OR the bit of each
// entry into the image (the byte is written even when the entry adds nothing).
bool bitmapTest(const CommImage& image, uint32_t base, uint32_t index);
void bitmapOr(CommImage& image, uint32_t base, uint32_t index, bool set);

// A hex digit's value, or -1 for any other character.
int hexDigitValue(char16_t c);

}  // namespace vesparin::codec

namespace vesparin {

// One hex digit per byte over a 16-byte field: digit i of code (i < length) as 0..15, the rest
// 0xFF. code is right-trimmed and cut at its first NUL first; a missing or non-hex digit within
// length cannot be stored.
void SetHexStrToCommData16(CommImage& image, uint32_t address, std::u16string_view code, int length);
// The digits up to the first byte above 15 (at most 16), upper case.
std::u16string GetHexStrFromCommData16(const CommImage& image, uint32_t address);

// A hex key text packed two digits a byte from address; an odd last digit takes a byte of its
// own (12345 -> 12 34 05). At most 64 digits; a non-hex digit cannot be stored.
void SetHexStrToCommData(CommImage& image, uint32_t address, std::u16string_view text);
// digitCount digits read back from address (0..64); an odd last digit is the low nibble of
// the next byte.
std::u16string GetHexStrFromCommData(const CommImage& image, uint32_t address, int digitCount);

}  // namespace vesparin
