/*
 * Each function here is stateless: it takes the text or key it is given and returns the corrected
 * value for the caller to put back. Frequencies come back as text with five decimals, so
 * SeparateFromFirstSet can compare two corrected boxes as plain strings.
 */
#include "app/windows/settings/settings_text_rules.h"

#include <optional>

#include "app/windows/common/box_number.h"
#include "model/conv/frequency_text.h"

namespace vesparin::settings {
namespace {

constexpr double kSecondSetShiftMhz = 10.0;

std::optional<double> Number(std::u16string_view text) { return windows::BoxNumber(text); }

std::u16string MhzText(double mhz) { return windows::FormatBoxFixed(mhz, 5); }

// The band indexes RxLow and RxHigh unchecked, so callers test it for 0..2 first.
float Clamp(float v, const ModelIdentityData& id, int band) {
    const float low = static_cast<float>(id.RxLow[static_cast<size_t>(band)]);
    const float high = static_cast<float>(id.RxHigh[static_cast<size_t>(band)]);
    if (low > v) return low;
    if (high < v) return high;
    return v;
}

int32_t WholeNumber(std::u16string_view text) { return windows::BoxInt32(text).value_or(0); }

}  // namespace

std::u16string CheckUFreData2(std::u16string_view text, int band, float defaultMhz,
                              const ModelIdentityData& identity) {
    const std::optional<double> typed = Number(text);
    if (!typed || band < 0 || band > 2) return MhzText(defaultMhz);
    float v = Clamp(static_cast<float>(*typed), identity, band);
    v = static_cast<float>(RoundFreTo50Hz(v));
    return MhzText(v);
}

std::u16string SeparateFromFirstSet(std::u16string_view text, std::u16string_view firstSetText, int band,
                                    const ModelIdentityData& identity) {
    // The match is on the characters: "430" and "430.00000" count as different and nothing moves.
    if (text != firstSetText || band < 0 || band > 2) return std::u16string(text);
    const std::optional<double> v = Number(text);
    if (!v) return std::u16string(text);
    const double low = static_cast<float>(identity.RxLow[static_cast<size_t>(band)]);
    // Comparing at five decimals ignores smaller differences. With a lower limit of 400, 430.00000
    // becomes 420.00000, while 400.00000 becomes 410.00000.
    const bool atLowerLimit = MhzText(*v) == MhzText(low);
    const double shifted = atLowerLimit ? *v + kSecondSetShiftMhz : *v - kSecondSetShiftMhz;
    return MhzText(Clamp(static_cast<float>(shifted), identity, band));
}

int32_t CheckToneFrequency(std::u16string_view text) {
    const int32_t n = WholeNumber(text);
    if (n < 300) return 0;
    return n > 3000 ? 3000 : n;
}

int32_t CheckToneDuration(std::u16string_view text) {
    int32_t n = WholeNumber(text);
    if (n < 0) n = 0;
    if (n > 200) n = 200;
    // Integer division drops the last digit: 187 gives 18, then 180.
    return n / 10 * 10;
}

PowerOnKey PowerOnCharKey(char16_t key) {
    if ((key >= u'0' && key <= u'9') || (key >= u'A' && key <= u'Z')) return {true, key};
    // Small letters lie 32 above their capitals, so 97 (a) becomes 65 (A).
    if (key >= u'a' && key <= u'z') return {true, static_cast<char16_t>(key - 32)};
    if (key == u' ') return {true, 0};
    return {};
}

// Box 26 leads to 27, and 27 leads to -1.
int NextPowerOnBox(int box) { return box + 1 <= 27 ? box + 1 : -1; }

}  // namespace vesparin::settings
