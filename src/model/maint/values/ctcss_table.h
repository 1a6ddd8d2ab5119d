#pragma once
// CTCSS tone texts. A channel's tone index 0..50 names one of these texts; index 51 (one
// past the table) is the user-defined tone held in tenths of a hertz.
#include <array>
#include <cstdint>
#include <string_view>

namespace vesparin {

inline constexpr int kCtcssToneCount = 51;
// The tone index that stands for the user-defined tone.
inline constexpr int kCustomCtcssIndex = kCtcssToneCount;

// The 51 tone texts: 62.5 Hz, then the standard tone set in ascending order.
const std::array<std::u16string_view, kCtcssToneCount>& CTCSSToneText();

// The items of the hidden tone list: the 51 tone texts, then "Define" (the custom tone).
const std::array<std::u16string_view, kCtcssToneCount + 1>& CtcssComboItems();

// The tone text of an index, empty outside 0..50.
std::u16string_view CtcssToneTextAt(int index);

}  // namespace vesparin
