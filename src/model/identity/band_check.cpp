#include "model/identity/band_check.h"

#include <vector>

#include "model/conv/frequency_text.h"
#include "model/conv/number_text.h"
#include "platform/lang_text.h"
#include "platform/notifier.h"

namespace vesparin {
namespace {

void warnOutOfBand() { platform::notify(GetLangText(2001), platform::Buttons::Ok, platform::Icon::Warning); }

bool hasLimits(double low) { return low != kNoBandLimit; }

}  // namespace

bool IsFreInBand(const ModelIdentityData& id, double mhz, bool isRx) {
    const auto& low = isRx ? id.RxLow : id.TxLow;
    const auto& high = isRx ? id.RxHigh : id.TxHigh;
    for (int band = 0; band < 3; ++band)
        if (hasLimits(low[band]) && IsFreInRange(low[band], high[band], mhz)) return true;
    return false;
}

double CheckFreInBand(const ModelIdentityData& id, double mhz, double defaultMhz, bool isRx) {
    if (IsFreInBand(id, mhz, isRx)) return RoundFreTo50Hz(mhz);
    const auto& low = isRx ? id.RxLow : id.TxLow;
    const auto& high = isRx ? id.RxHigh : id.TxHigh;
    // The limits of the bands that have them, in band order: a band the set lacks (or one
    // that does not transmit) offers no replacement, which would be a negative frequency.
    std::vector<double> limits;
    for (int band = 0; band < 3; ++band) {
        if (!hasLimits(low[band])) continue;
        limits.push_back(low[band]);
        limits.push_back(high[band]);
    }
    warnOutOfBand();
    if (defaultMhz != 0 || limits.empty()) return defaultMhz;
    return GetNearestValue(limits, mhz);
}

double CheckFreInBand(double mhz, double defaultMhz, bool isRx) {
    return CheckFreInBand(ModelIdentity(), mhz, defaultMhz, isRx);
}

std::string FormatFreText(const ModelIdentityData& id, std::string_view text, double defaultMhz, bool isRx) {
    if (auto value = ParseNumber(text)) return FormatFreValue(CheckFreInBand(id, *value, defaultMhz, isRx));
    if (isRx) return FormatFreValue(defaultMhz);
    // The lower transmit limit of the first band that transmits (band 0 but in set 16).
    for (double low : id.TxLow)
        if (hasLimits(low)) return FormatFreValue(low);
    return FormatFreValue(defaultMhz);
}

std::string FormatFreText(std::string_view text, double defaultMhz, bool isRx) {
    return FormatFreText(ModelIdentity(), text, defaultMhz, isRx);
}

double CheckFMFre(const ModelIdentityData& id, double mhz) {
    if (mhz < id.FmLow) {
        warnOutOfBand();
        return id.FmLow;
    }
    if (mhz > id.FmHigh) {
        warnOutOfBand();
        return id.FmHigh;
    }
    return mhz;
}

double CheckFMFre(double mhz) { return CheckFMFre(ModelIdentity(), mhz); }

std::string FormatFMFreText(const ModelIdentityData& id, std::string_view text) {
    auto value = ParseNumber(text);
    return value ? FormatFMValue(CheckFMFre(id, *value)) : std::string();
}

std::string FormatFMFreText(std::string_view text) { return FormatFMFreText(ModelIdentity(), text); }

}  // namespace vesparin
