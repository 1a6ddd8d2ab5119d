/*
 * Converts MHz values to digit and display texts and snaps them to a grid. Scaled values are
 * clamped before they become integers.
 */
#include "model/conv/frequency_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "model/conv/number_text.h"

namespace vesparin {
namespace {

// The width is a minimum, filled with zeros: 145.5 MHz gives "014550" from FreToStr6 and
// "14550000" from FreToStr8.
std::string digits(double value, int width) {
    const auto n = static_cast<long long>(RoundHalfEven(value));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*lld", width, n);
    return buffer;
}

// Out-of-range inputs (a garbage value from a file) must not overflow the integer.
double clampForDigits(double v) {
    // Below 2^53, so whole numbers up to the limit are exact in a double and fit the integer.
    constexpr double limit = 9.0e15;
    if (!std::isfinite(v)) return 0.0;
    return v > limit ? limit : (v < -limit ? -limit : v);
}

}  // namespace

std::string FreToStr6(double mhz) { return digits(clampForDigits(mhz * 100.0), 6); }
std::string FreToStr8(double mhz) { return digits(clampForDigits(mhz * 100000.0), 8); }

bool IsFreInRange(double low, double high, double x) { return low <= x && x <= high; }

double GetNearestValue(std::span<const double> values, double x) {
    if (values.empty()) return 0.0;
    double best = 999.0;
    std::size_t index = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double distance = std::fabs(values[i] - x);
        // The strict comparison keeps the earlier element on a tie.
        if (distance < best) {
            best = distance;
            index = i;
        }
    }
    return values[index];
}

double RoundFreTo50Hz(double mhz) {
    const auto units = static_cast<long long>(RoundHalfEven(clampForDigits(mhz * 100000.0)));
    // For 145.50003 the units are 14550003 and r is 3, so two units are added, giving 145.50005. A
    // negative frequency has a remainder of zero or below and comes back unchanged.
    const long long r = units % 100000 % 5;
    if (r == 1 || r == 2) return mhz - static_cast<double>(r) * 0.00001;
    if (r == 3 || r == 4) return mhz + static_cast<double>(5 - r) * 0.00001;
    return mhz;
}

std::string FormatFreValue(double mhz) { return FormatFixed(mhz, 5); }
std::string FormatFMValue(double mhz) { return FormatFixed(mhz, 2); }

}  // namespace vesparin
