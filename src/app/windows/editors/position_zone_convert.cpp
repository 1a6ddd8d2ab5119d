#include "app/windows/editors/position_zone_convert.h"

#include <cmath>

#include "model/conv/number_text.h"

namespace vesparin::windows {

std::string FormatMinutesText(double minutes) {
    std::string text = FormatFixed(minutes, 2);
    const size_t digitsStart = text.starts_with('-') ? 1 : 0;
    // One leading zero keeps minutes two digits wide ("7.50" reads "07.50").
    if (text.find('.') - digitsStart < 2) text = text.substr(0, digitsStart) + '0' + text.substr(digitsStart);
    return text;
}

std::string FormatDecimalDegreesText(double degrees) { return FormatFixed(degrees, 5); }

DegreesAndMinutes ToDegreesAndMinutes(double x) {
    if (FormatMinutesText((x - std::trunc(x)) * 60) == "60.00") x = std::trunc(x) + 1;
    const double whole = std::trunc(x);
    return {static_cast<int32_t>(whole), FormatMinutesText((x - whole) * 60)};
}

double ToDecimalDegrees(int32_t degrees, double minutes) { return minutes / 60 + degrees; }

StoredMinutes SplitMinutes(double minutes) {
    const double whole = std::trunc(minutes);
    return {static_cast<int16_t>(whole), static_cast<int16_t>(RoundHalfEven((minutes - whole) * 100))};
}

double JoinMinutes(int16_t whole, int16_t hundredths) { return hundredths * 0.01 + whole; }

}  // namespace vesparin::windows
