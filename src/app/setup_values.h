#pragma once
// The values of mysetup.ini's keys as start-up converts them: the file is the user's to edit,
// so a value that does not convert gives nothing and start-up takes the key's default.
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "model/conv/number_text.h"

namespace vesparin {

// A whole number in range of Int (the text rounded halves to even); nothing otherwise.
template <typename Int>
std::optional<Int> SetupInteger(const std::string& text) {
    auto value = ParseNumber(text);
    if (!value) return std::nullopt;
    const double rounded = RoundHalfEven(*value);
    if (!(rounded >= std::numeric_limits<Int>::min() && rounded <= std::numeric_limits<Int>::max())) return std::nullopt;
    return static_cast<Int>(rounded);
}

// "True" / "False" in any letter case, or a number (not 0 = true); nothing otherwise.
std::optional<bool> SetupBoolean(std::string text);

}  // namespace vesparin
