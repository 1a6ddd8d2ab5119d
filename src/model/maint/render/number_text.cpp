/*
 * Turns numbers into UTF-16 decimal text. FormatFixed rounds on the decimal digits as text instead
 * of on the binary value, then puts the sign back in front.
 */
#include "model/maint/render/number_text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace vesparin {
namespace {

std::u16string widen(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// Adds one unit to the last digit of a digit string, carrying to the left.
void incrementDigits(std::string& digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] < '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

std::u16string FormatFixed(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (!std::isfinite(value)) value = 0;
    // The longest fixed form of a finite double stays under 330 characters, so the conversion fits
    // and its error code is not read.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    std::string text(buffer, result.ptr);
    const size_t point = text.find('.');
    std::string whole = point == std::string::npos ? text : text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    const auto wanted = static_cast<size_t>(decimals);
    bool roundUp = false;
    if (fraction.size() > wanted) {
        roundUp = fraction[wanted] >= '5';
        fraction.resize(wanted);
    }
    fraction.append(wanted - fraction.size(), '0');
    if (roundUp) {
        std::string digits = whole + fraction;
        incrementDigits(digits);
        // Splitting from the right keeps the fraction's length when the carry adds a digit: 9.996
        // with two decimals goes from 999 to 1000 and gives 10.00.
        whole = digits.substr(0, digits.size() - wanted);
        fraction = digits.substr(digits.size() - wanted);
    }
    // A negative value that rounds to zero loses its sign: -0.001 with two decimals gives 0.00.
    const bool zero = whole.find_first_not_of('0') == std::string::npos &&
                      fraction.find_first_not_of('0') == std::string::npos;
    std::string out = (value < 0 && !zero) ? "-" : "";
    out += whole;
    if (wanted > 0) out += "." + fraction;
    return widen(out);
}

std::u16string DecimalText(int64_t value) { return widen(std::to_string(value)); }

}  // namespace vesparin
