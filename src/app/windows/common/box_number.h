#pragma once
// The one way dialog boxes read and write numbers. "." is the decimal point whatever the
// user's locale. A text is numeric when, blanks around it aside, it is an optional sign and
// decimal digits with at most one point and an optional exponent (ParseNumber of
// model/conv/number_text.h): no thousands separators, no "&H", no currency, no "inf".
//
// Use:
//   if (auto v = BoxNumber(box.text)) ...          // numeric or not
//   box.set(FormatBoxFixed(*v, 2));                // "#0.00"
//   auto id = BoxInt32(box.text);                  // numeric and a 32-bit integer (rounded)
//   auto code = BoxHex(u"7FFF");                    // hexadecimal digits only
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vesparin::windows {

std::optional<double> BoxNumber(std::u16string_view text);
bool IsBoxNumeric(std::u16string_view text);
// Numeric and, rounded to a whole number (a half to the even neighbour), within 32 bits.
std::optional<int32_t> BoxInt32(std::u16string_view text);
// 1 to 8 hexadecimal digits (either case), nothing else; the value read unsigned.
std::optional<uint32_t> BoxHex(std::u16string_view text);

// Fixed-point text with that many decimals and at least one integer digit ("#0.00000" is 5).
std::u16string FormatBoxFixed(double value, int decimals);
std::u16string FormatBoxInt(int64_t value);

}  // namespace vesparin::windows
