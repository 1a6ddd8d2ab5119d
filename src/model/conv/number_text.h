#pragma once
// Numbers as text, always with "." as the decimal separator whatever the user's locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vesparin {

// The number in text when the whole text (blanks around it allowed, an optional sign) is
// a finite decimal number; nullopt otherwise.
std::optional<double> ParseNumber(std::string_view text);
bool IsNumeric(std::string_view text);

// Fixed-point text with that many decimals and at least one integer digit ("#0.00000" is
// FormatFixed(v, 5)).
std::string FormatFixed(double value, int decimals);

// Nearest integer, a half going to the even neighbour.
double RoundHalfEven(double value);

}  // namespace vesparin
