#pragma once
// The two forms a position-based zone's latitude and longitude are shown in: degrees, minutes
// ("#00.00") and hemisphere, as the record stores them, or decimal degrees ("#0.00000").
#include <cstdint>
#include <string>

namespace vesparin::windows {

std::string FormatMinutesText(double minutes);         // "#00.00": 5.5 -> "05.50"
std::string FormatDecimalDegreesText(double degrees);  // "#0.00000"

struct DegreesAndMinutes {
    int32_t degrees = 0;
    std::string minutesText;  // "#00.00"
};
// Whole degrees and the minutes of the rest; minutes that would show as "60.00" carry into
// the next degree (30.99999 -> 31 and "00.00"). Negative values take their magnitude's form
// negated; the editor refuses them before they get here.
DegreesAndMinutes ToDegreesAndMinutes(double decimalDegrees);
double ToDecimalDegrees(int32_t degrees, double minutes);

// Minutes as the record holds them: whole minutes and hundredths, rounded (12.34 -> 12, 34).
struct StoredMinutes {
    int16_t whole = 0;
    int16_t hundredths = 0;
};
StoredMinutes SplitMinutes(double minutes);
double JoinMinutes(int16_t whole, int16_t hundredths);

}  // namespace vesparin::windows
