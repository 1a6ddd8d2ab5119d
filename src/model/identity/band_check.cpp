#include "model/identity/band_check.h"

#include <array>

#include "model/conv/frequency_text.h"
#include "model/conv/number_text.h"
#include "platform/lang_text.h"
#include "platform/notifier.h"

namespace vesparin {
namespace {

void warnOutOfBand() { platform::notify(GetLangText(2001), platform::Buttons::Ok, platform::Icon::Warning); }

}  // namespace

bool IsFreInBand(const ModelIdentityData& id, double mhz, bool isRx) {
    const auto& low = isRx ? id.RxLow : id.TxLow;
    const auto& high = isRx ? id.RxHigh : id.TxHigh;
    for (int band = 0; band < 3; ++band)
        if (IsFreInRange(low[band], high[band], mhz)) return true;
    return false;
}

double CheckFreInBand(const ModelIdentityData& id, double mhz, double defaultMhz, bool isRx) {
    if (IsFreInBand(id, mhz, isRx)) return RoundFreTo50Hz(mhz);
    const auto& low = isRx ? id.RxLow : id.TxLow;
    const auto& high = isRx ? id.RxHigh : id.TxHigh;
    const std::array<double, 6> limits{low[0], high[0], low[1], high[1], low[2], high[2]};
    warnOutOfBand();
    return defaultMhz != 0 ? defaultMhz : GetNearestValue(limits, mhz);
}

double CheckFreInBand(double mhz, double defaultMhz, bool isRx) {
    return CheckFreInBand(ModelIdentity(), mhz, defaultMhz, isRx);
}

std::string FormatFreText(const ModelIdentityData& id, std::string_view text, double defaultMhz, bool isRx) {
    if (auto value = ParseNumber(text)) return FormatFreValue(CheckFreInBand(id, *value, defaultMhz, isRx));
    return FormatFreValue(isRx ? defaultMhz : id.TxLow[kBandUhf]);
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
