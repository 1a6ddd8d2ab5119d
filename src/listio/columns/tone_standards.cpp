/*
 * Turns a 5-tone standard's number into its name and back, the way back by comparing with each
 * name the first function returns.
 */
#include "listio/columns/tone_standards.h"

#include <array>

#include "model/fixed_text.h"
#include "model/maint/render/value_text.h"

namespace vesparin::listio {
namespace {

constexpr int kTextUserStandard = 3102;

// The position is the standard's number, so the order must stay: 6 is CCIR1.
constexpr std::array<std::u16string_view, kUserToneStandard> kNames = {
    u"ZVEI1", u"ZVEI2", u"ZVEI3", u"PZVEI", u"DZVEI", u"PDZVEI", u"CCIR1", u"CCIR2",
    u"PCCIR", u"EEA",   u"EURO SIGNAL", u"NATEL", u"MODAT", u"CCITT", u"EIA"};

}  // namespace

std::u16string GetFiveToneStdName(int16_t index) {
    if (index >= 0 && index < kUserToneStandard) return std::u16string(kNames[static_cast<size_t>(index)]);
    if (index == kUserToneStandard) return LangText16(kTextUserStandard);
    return {};
}

int16_t GetFiveToneStdIndex(std::u16string_view text) {
    const std::u16string_view name = rtrimNul(text);
    for (int16_t i = 0; i <= kUserToneStandard; ++i)
        if (name == GetFiveToneStdName(i)) return i;
    // The same result as for ZVEI1, so callers cannot tell the two apart.
    return 0;
}

}  // namespace vesparin::listio
