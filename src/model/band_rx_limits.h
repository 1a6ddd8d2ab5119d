#pragma once
// The receive limits of the current band set that the defaults are built from:
// band 0 UHF, 1 VHF, 2 the third band (MHz).
#include <array>

#include "model/identity/model_identity.h"

namespace vesparin {

struct BandRxLimits {
    std::array<double, 3> RxLow{kNoBandLimit, kNoBandLimit, kNoBandLimit};
    std::array<double, 3> RxHigh{kNoBandLimit, kNoBandLimit, kNoBandLimit};

    // A band the set lacks (or limits not known yet) has no limits: what is built from it
    // gets 0 MHz, never a negative frequency.
    bool known(int band) const { return RxLow.at(band) >= 0 && RxHigh.at(band) >= 0; }
    double low(int band) const { return known(band) ? RxLow.at(band) : 0.0; }
    double high(int band) const { return known(band) ? RxHigh.at(band) : 0.0; }
    double mid(int band) const { return (low(band) + high(band)) / 2; }
};

inline BandRxLimits bandRxLimitsOf(const ModelIdentityData& identity) { return {identity.RxLow, identity.RxHigh}; }

}  // namespace vesparin
