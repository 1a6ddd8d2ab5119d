#pragma once
// The receive limits of the current band set that the defaults are built from:
// band 0 UHF, 1 VHF, 2 the third band (MHz).
#include <array>

#include "model/identity/model_identity.h"

namespace vesparin {

struct BandRxLimits {
    std::array<double, 3> RxLow{kNoBandLimit, kNoBandLimit, kNoBandLimit};
    std::array<double, 3> RxHigh{kNoBandLimit, kNoBandLimit, kNoBandLimit};

    double mid(int band) const { return (RxLow.at(band) + RxHigh.at(band)) / 2; }
};

inline BandRxLimits bandRxLimitsOf(const ModelIdentityData& identity) { return {identity.RxLow, identity.RxHigh}; }

}  // namespace vesparin
