#pragma once
// Settings texts that the radio keeps one byte a character in the system locale's ANSI code
// page (power-on lines, password, GPS template, APRS call signs and texts, 2-tone and 5-tone
// display texts), unlike the radio texts of the records, which follow the radio-text rule.
#include <cstdint>
#include <string>
#include <string_view>

#include "radio/codec/comm_data.h"

namespace vesparin::settings {

// Throws CodecValueError for a character whose code takes two bytes; one the code page cannot
// hold becomes '?' (counted in CodecState().UnmappableChars).
uint8_t CharToByte(char16_t c);
// Bytes that do not decode alone (lead bytes) come back as the character of the same value.
char16_t ByteToChar(uint8_t b);

// Writes width bytes: one per character of text, then pad.
void PutChars(CommImage& image, uint32_t address, std::u16string_view text, uint32_t width, uint8_t pad);
// The characters of up to width bytes, ending before the first 0x00 or 0xFF.
std::u16string GetChars(const CommImage& image, uint32_t address, uint32_t width);

}  // namespace vesparin::settings
