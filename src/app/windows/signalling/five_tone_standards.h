#pragma once
// The 5-tone tone standards: the fifteen fixed standards (numbers 0 to 14, the order of every
// standard list) and the user-defined one (15, its tones in FiveToneData::DefineTS), their
// default tone periods and the reference table the 5-tone dialog shows for a standard.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/windows/common/choice_model.h"

namespace vesparin::windows {

inline constexpr int kFixedToneStandardCount = 15;
inline constexpr uint8_t kUserToneStandard = 15;
inline constexpr int kToneStandardCount = 16;  // the fixed ones and the user-defined one
inline constexpr int kDefaultTonePeriod = 70;  // ms

// Name of fixed standard 0..14, empty for any other number.
std::u16string_view FixedToneStandardName(int number);
// The list entry of the user-defined standard (a language text; it names no fixed standard).
std::u16string UserToneStandardName();
// The tone period (ms) of the fixed standard with that exact name, else 70.
int DefaultTonePeriod(std::u16string_view name);

// Clears the list and adds the fifteen fixed names in number order, then the user-defined
// entry, so that a position is the standard number.
void Fill5ToneStandards(ChoiceModel& list);

// The four captions of the table (keys 60085 to 60088 of "OPTION", current file only).
struct ToneTableCaptions {
    std::u16string frequency, period, closingA, closingE;
};
ToneTableCaptions ReadToneTableCaptions();

// A user-defined tone in 0.1 Hz as "#.0": 2885 -> "288.5", 0 -> ".0".
std::u16string FormatUserTone(int16_t tenths);

// The reference table of the standard with that name (a fixed name compared exactly; any
// other name, empty included, gives the user-defined table from defineTS). Lines end CR LF.
std::u16string ToneStandardTable(std::u16string_view name, const std::array<int16_t, 16>& defineTS,
                                 const ToneTableCaptions& captions);

}  // namespace vesparin::windows
