#pragma once
// Texts in the radio memory image: fixed fields of the linear image and the variable-length
// texts of the contact-database banks, in the radio-text code page.
#include <cstdint>
#include <string>
#include <string_view>

#include "radio/codec/comm_data.h"

namespace vesparin {

// The address of byte n of a paged text that starts at address: bytes from offset 100000 of a
// 0x40000-byte bank on continue at the start of the next bank.
uint32_t NextContactDataAddr(uint32_t address, uint32_t n);

// Reads at most max bytes from address, stopping before the first 0x00 or 0xFF, decodes them
// and returns the text (trailing blanks trimmed when the field was full) followed by one NUL.
std::u16string GetStrFromBuf(const CommImage& image, uint32_t address, uint32_t max);
// Writes exactly length bytes: the encoded text cut at length, then 0x00.
void SetStrToBuf(CommImage& image, uint32_t address, std::u16string_view text, uint32_t length);

// As GetStrFromBuf over paged addresses; returns the bytes consumed, the ending byte included
// (max when no ending byte was met).
uint32_t GetStrFromPagedBuf(const CommImage& image, std::u16string& text, uint32_t address, uint32_t max);
// Writes min(max, encoded length) bytes over paged addresses, no terminator; returns their number.
uint32_t SetStrToPagedBuf(CommImage& image, uint32_t address, std::u16string_view text, uint32_t max);

// The same on the program's image.
std::u16string GetStrFromBuf(uint32_t address, uint32_t max);
void SetStrToBuf(uint32_t address, std::u16string_view text, uint32_t length);
uint32_t GetStrFromPagedBuf(std::u16string& text, uint32_t address, uint32_t max);
uint32_t SetStrToPagedBuf(uint32_t address, std::u16string_view text, uint32_t max);

}  // namespace vesparin
