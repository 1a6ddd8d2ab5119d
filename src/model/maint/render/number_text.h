#pragma once
// Numbers as the grids and editors show them: a pattern such as "#0.00000" means at least
// one digit before the point, exactly that many after it, no grouping, "." as the point.
#include <cstdint>
#include <string>

namespace vesparin {

// The value with exactly `decimals` digits after the point. Rounding works on the shortest
// decimal form of the value, half away from zero, so 0.125 shows 0.13 and 1.005 shows 1.01.
std::u16string FormatFixed(double value, int decimals);

std::u16string DecimalText(int64_t value);

}  // namespace vesparin
