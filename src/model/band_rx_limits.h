#pragma once
// The receive limits of the current band set that the defaults are built from:
// band 0 UHF, 1 VHF, 2 the third band (MHz).
#include <array>

namespace vesparin {

inline constexpr int kBandUhf = 0;
inline constexpr int kBandVhf = 1;

struct BandRxLimits {
    std::array<double, 3> RxLow{};
    std::array<double, 3> RxHigh{};

    double mid(int band) const { return (RxLow.at(band) + RxHigh.at(band)) / 2; }
};

}  // namespace vesparin
