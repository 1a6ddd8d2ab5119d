#pragma once
// Frequencies in MHz (64-bit floats) as digit texts and display texts, and the 50 Hz grid.
#include <span>
#include <string>

namespace vesparin {

// Six digits of 10 kHz units / eight digits of 10 Hz units (nearest integer, a half to
// the even neighbour; more digits when the value needs them).
std::string FreToStr6(double mhz);
std::string FreToStr8(double mhz);

// low <= x <= high
bool IsFreInRange(double low, double high, double x);

// The element nearest to x; a tie keeps the earlier element, and when every element is
// 999 or more away the first one is returned. 0.0 for an empty list.
double GetNearestValue(std::span<const double> values, double x);

// The frequency snapped to the 50 Hz grid: f plus or minus the step to the nearest grid
// point, where a remainder of 1 or 2 (10 Hz units) goes down and 3 or 4 goes up.
double RoundFreTo50Hz(double mhz);

// "#0.00000" and "#0.00".
std::string FormatFreValue(double mhz);
std::string FormatFMValue(double mhz);

}  // namespace vesparin
