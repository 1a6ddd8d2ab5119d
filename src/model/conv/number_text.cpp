/*
 * Parses and formats numbers through from_chars and to_chars, which ignore the locale.
 */
#include "model/conv/number_text.h"

#include <charconv>
#include <cmath>

namespace vesparin {

std::optional<double> ParseNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // The sign is taken off by hand because from_chars accepts no "+". A second sign, as in "+-5",
    // then fails the digit test.
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would accept "inf" and "nan"; only digits and a point start a number here.
    if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.')) return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // The whole text must be used up: "12a" stops early and "1e400" is out of range, so both give
    // nothing, while "1e3" is accepted.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

bool IsNumeric(std::string_view text) { return ParseNumber(text).has_value(); }

std::string FormatFixed(double value, int decimals) {
    // The largest double has 309 integer digits, so the buffer still has room for over 80
    // decimals; a text that does not fit comes back empty.
    char buffer[400];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return {};
    std::string text(buffer, end);
    // "-0.00000" reads as zero
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

// Relies on the default rounding mode, in which 2.5 gives 2 and 3.5 gives 4.
double RoundHalfEven(double value) { return std::nearbyint(value); }

}  // namespace vesparin
