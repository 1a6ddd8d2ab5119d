/*
 * Tests frequencies against the limits in a model identity and replaces those outside, warning the
 * user on the way. The text functions parse first and pass only numeric input to the checks, which
 * decide the value, show the message and then return. Both the message and the search for a
 * replacement take their limits from the same band list, so the user is told the limits that were
 * applied. Overloads without an identity use the current ModelIdentity().
 */
#include "model/identity/band_check.h"

#include <string>
#include <utility>
#include <vector>

#include "model/conv/frequency_text.h"
#include "model/conv/number_text.h"
#include "platform/lang_text.h"
#include "platform/notifier.h"

namespace vesparin {
namespace {

constexpr std::string_view kRangeDash = "\xE2\x80\x93";  // an en dash in UTF-8

// The low limit alone marks a band as missing; its high limit is then not looked at.
bool hasLimits(double low) { return low != kNoBandLimit; }

// A language text with its "%1" and "%2" replaced by the two values.
std::string FillIn(std::string text, std::string_view first, std::string_view second) {
    const std::pair<std::string_view, std::string_view> marks[] = {{"%1", first}, {"%2", second}};
    // Fills the first occurrence of each mark; a text without the mark stays as it is.
    for (const auto& [mark, value] : marks)
        if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    return text;
}

std::string RangeText(const std::string& low, const std::string& high) { return low + std::string(kRangeDash) + high; }

// The receive or transmit limits of the bands the set has, in band order: a band the set lacks
// (or one that does not transmit) has none.
std::vector<std::pair<double, double>> bandRanges(const ModelIdentityData& id, bool isRx) {
    const auto& low = isRx ? id.RxLow : id.TxLow;
    const auto& high = isRx ? id.RxHigh : id.TxHigh;
    std::vector<std::pair<double, double>> ranges;
    // Missing bands are skipped, so the result holds from none to three pairs and an index in it
    // is not a band number.
    for (int band = 0; band < 3; ++band)
        if (hasLimits(low[band])) ranges.emplace_back(low[band], high[band]);
    return ranges;
}

void warnOutOfBand(std::string_view limits, std::string_view used) {
    platform::notify(OutOfBandMessage(limits, used), platform::Buttons::Ok, platform::Icon::Warning);
}

}  // namespace

std::string BandLimitsText(const ModelIdentityData& id, bool isRx) {
    std::string text;
    for (const auto& [low, high] : bandRanges(id, isRx)) {
        if (!text.empty()) text += ", ";
        text += RangeText(FormatFreValue(low), FormatFreValue(high));
    }
    return text;
}

std::string OutOfBandMessage(std::string_view limits, std::string_view used) {
    // An empty used value selects the text for a box that keeps its entry.
    return FillIn(GetLangText(used.empty() ? kTextOutOfBandKept : kTextOutOfBandReplaced), limits, used);
}

bool IsFreInBand(const ModelIdentityData& id, double mhz, bool isRx) {
    const auto& low = isRx ? id.RxLow : id.TxLow;
    const auto& high = isRx ? id.RxHigh : id.TxHigh;
    // The presence test comes first so that the no-limit marker is never taken for a real lower
    // bound.
    for (int band = 0; band < 3; ++band)
        if (hasLimits(low[band]) && IsFreInRange(low[band], high[band], mhz)) return true;
    return false;
}

double CheckFreInBand(const ModelIdentityData& id, double mhz, double defaultMhz, bool isRx) {
    // Only an accepted frequency is snapped to the 50 Hz step; a replacement is returned as it
    // stands.
    if (IsFreInBand(id, mhz, isRx)) return RoundFreTo50Hz(mhz);
    // Only the bands the set has offer a replacement: any other would be a negative frequency.
    std::vector<double> limits;
    for (const auto& [low, high] : bandRanges(id, isRx)) {
        limits.push_back(low);
        limits.push_back(high);
    }
    // A non-zero default wins without being checked against the bands. With default 0 and limits
    // 400, 480, 136 and 174, an input of 200 becomes 174. If there are no limits at all, the
    // default is returned even when it is 0, so the nearest-value search never gets an empty list.
    const double used = defaultMhz != 0 || limits.empty() ? defaultMhz : GetNearestValue(limits, mhz);
    warnOutOfBand(BandLimitsText(id, isRx), FormatFreValue(used));
    return used;
}

double CheckFreInBand(double mhz, double defaultMhz, bool isRx) {
    return CheckFreInBand(ModelIdentity(), mhz, defaultMhz, isRx);
}

std::string FormatFreText(const ModelIdentityData& id, std::string_view text, double defaultMhz, bool isRx) {
    // Only numeric text can raise the warning; the fallbacks below return without a message.
    if (auto value = ParseNumber(text)) return FormatFreValue(CheckFreInBand(id, *value, defaultMhz, isRx));
    if (isRx) return FormatFreValue(defaultMhz);
    // The lower transmit limit of the first band that transmits (band 0 but in set 16).
    for (double low : id.TxLow)
        if (hasLimits(low)) return FormatFreValue(low);
    // Reached only when no band transmits.
    return FormatFreValue(defaultMhz);
}

std::string FormatFreText(std::string_view text, double defaultMhz, bool isRx) {
    return FormatFreText(ModelIdentity(), text, defaultMhz, isRx);
}

double CheckFMFre(const ModelIdentityData& id, double mhz) {
    // Both limits count as inside. With limits 88 and 108, an input of 110 warns and returns 108,
    // while 108 itself passes without a message.
    if (!(mhz < id.FmLow) && !(mhz > id.FmHigh)) return mhz;
    const double used = mhz < id.FmLow ? id.FmLow : id.FmHigh;
    warnOutOfBand(RangeText(FormatFMValue(id.FmLow), FormatFMValue(id.FmHigh)), FormatFMValue(used));
    return used;
}

double CheckFMFre(double mhz) { return CheckFMFre(ModelIdentity(), mhz); }

std::string FormatFMFreText(const ModelIdentityData& id, std::string_view text) {
    auto value = ParseNumber(text);
    // Text that is not a number gives an empty string without a warning, so callers can tell it
    // from a corrected frequency.
    return value ? FormatFMValue(CheckFMFre(id, *value)) : std::string();
}

std::string FormatFMFreText(std::string_view text) { return FormatFMFreText(ModelIdentity(), text); }

}  // namespace vesparin
