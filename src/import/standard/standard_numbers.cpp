/*
 * Formats a double or a single through one std::to_chars helper, which ignores the locale.
 */
#include "import/standard/standard_numbers.h"

#include <charconv>

namespace vesparin::import {

namespace {
template <class T>
std::string generalText(T value, int digits) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}
}  // namespace

// At 15 digits 0.1 + 0.2 gives 0.3, not 0.30000000000000004.
std::string StandardDoubleText(double value) { return generalText(value, 15); }
std::string StandardSingleText(float value) { return generalText(value, 7); }

}  // namespace vesparin::import
