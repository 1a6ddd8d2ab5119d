#pragma once
// Small stateless conversions shared by the editors and converters: 1-based references and
// their stored forms, hexadecimal texts, DTMF and 5-tone digit forms, check-box values,
// file names and a tolerant text-to-number conversion.
#include <cstdint>
#include <string>
#include <string_view>

namespace vesparin {

// References and stored forms.
int16_t LimitIndex(int16_t count, int16_t v);
int16_t IndexToNum(int32_t v, int16_t max);
int16_t IndexToNum2(int32_t v, int16_t max);
// A 1-based reference as a stored byte, 255 = none.
uint8_t NumToByte(int16_t number, int16_t max);
// A stored byte as a 1-based reference, 0 = none.
int16_t ByteToNum(uint8_t byte, int16_t max);

// Bytes and hexadecimal texts.
uint8_t LowByteOf(int16_t value);
int16_t ByteToSigned(uint8_t byte);
std::u16string HexStrL(int32_t value, int width);
std::u16string HexStrD(double value, int width);
std::u16string ByteToHex2(uint8_t byte);

// Signalling digit forms: stored E/F are shown as * and #.
std::u16string DTMFCodeToShow(std::u16string_view code);
std::u16string DTMFShowToCode(std::u16string_view shown);
// A digit that repeats the tone just sent becomes the repeat tone "E".
std::u16string Set5ToneRepeat(std::u16string_view digits);
std::u16string Get5ToneShowCode(std::u16string_view digits, std::u16string_view ownId);

// Check boxes.
int16_t BoolToCheck(int16_t value);
bool CheckToBool(int16_t stored);

// Texts.
std::u16string GetFileName(std::u16string_view path);
int32_t StrToLongDef(std::u16string_view text, int32_t def);

}  // namespace vesparin
