#pragma once
// Stored values as the grids, editors and list files show them. Frequencies are MHz.
// Every formatter accepts any stored value: one outside its range shows as empty.
#include <cstdint>
#include <string>
#include <string_view>

namespace vesparin {

class DataSet;
struct CHData;

std::u16string GetFreText(double mhz);    // "#0.00000"
std::u16string GetFmFreText(double mhz);  // "#0.00"
// Transmit frequency: RX + offset for direction 1, RX - offset for 2, else RX.
std::u16string GetTxFreText(double rx, int16_t direction, double offset);
std::u16string GetTxFreTextVar(const CHData& channel);
int16_t GetValueDiv10(std::u16string_view text);
std::u16string GetValueX10Text(int16_t value);
std::u16string GetCTCSSDCSText(int16_t toneType, int16_t ctcssIndex, int16_t dcsCode, int16_t customCtcss);
std::u16string GetOptSignalText(int16_t signalType, int16_t dtmfIndex, int16_t twoToneNumber, int16_t fiveToneNumber);
std::u16string GetDateTimeText(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute, int16_t second);
std::u16string GetDurationText(int32_t seconds);
// The trimmed text with every CR LF pair shown as "|".
std::u16string GetOneLineText(std::u16string_view fixedText);
std::u16string GetRoamColorCodeText(uint8_t colorCode);
std::u16string GetRoamSlotText(uint8_t slot);
// 0: the "none" text; 1..250: the offset of that auto-repeater entry; else empty.
std::u16string GetAutoRepFreTextByIndex(const DataSet& data, uint8_t number);
// Empty below 0.001; "#0.00000 MHz" from 1; else kilohertz "#0.00 KHz".
std::u16string GetOffsetFreText(double offset);

// Language text base + value (section "OTHER") when value lies in 0..count-1, else empty.
std::u16string LangTextOf(int base, int32_t value, int32_t count);
std::u16string LangText16(int id);  // GetLangText as UTF-16

}  // namespace vesparin
