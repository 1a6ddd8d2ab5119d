#pragma once
// Names of the 5-tone standards as the 5-tone code list file writes them.
#include <cstdint>
#include <string>
#include <string_view>

namespace vesparin::listio {

inline constexpr int kUserToneStandard = 15;  // the user-defined standard, language text 3102

// The name of standard 0..15; empty for any other index.
std::u16string GetFiveToneStdName(int16_t index);
// The standard whose name equals the text (trailing blanks removed, cut at a NUL); 0 when none.
int16_t GetFiveToneStdIndex(std::u16string_view text);

}  // namespace vesparin::listio
