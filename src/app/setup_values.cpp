/*
 * Lowers only ASCII letters, so the locale plays no part, and tries the two words before the
 * number.
 */
#include "app/setup_values.h"

namespace vesparin {

std::optional<bool> SetupBoolean(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (text == "true") return true;
    if (text == "false") return false;
    if (auto number = ParseNumber(text)) return *number != 0;
    return std::nullopt;
}

}  // namespace vesparin
