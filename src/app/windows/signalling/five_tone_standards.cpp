/*
 * Holds the fixed tone standards and turns them into list entries, default periods and the text of
 * the reference table. The standard's name is the key for both periods and tones: a name found in
 * the table uses its fixed values, and any other name counts as user-defined, with the default
 * period and the caller's tones. The order of the table matters as well, because the lists number
 * their entries by it and the 5-tone dialog stores list positions in its records.
 */
#include "app/windows/signalling/five_tone_standards.h"

#include <cstdlib>

#include "app/windows/signalling/option_text.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/render/value_text.h"

namespace vesparin::windows {
namespace {

// Frequencies are kept as text, so "825/885" and "652.0" reach the reference table exactly as
// written. A new row in the middle would shift the numbers of the standards after it, and stored
// records would then point to other standards.
struct FixedStandard {
    std::u16string_view name;
    int period;
    // Digit "0" .. "F"; empty: the line carries no frequency.
    std::array<std::u16string_view, 16> tones;
};

// clang-format off
constexpr std::array<FixedStandard, kFixedToneStandardCount> kStandards = {{
    {u"ZVEI1", 70, {u"2400", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000", u"2200", u"2800", u"810", u"970", u"885", u"2600", u"680"}},
    {u"ZVEI2", 70, {u"2400", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000", u"2200", u"885", u"810", u"740", u"680", u"970", u"2600"}},
    {u"ZVEI3", 70, {u"2200", u"970", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000", u"885", u"", u"", u"", u"2400", u""}},
    {u"PZVEI", 70, {u"2400", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000", u"2200", u"970", u"810", u"2800", u"885", u"2600", u"680"}},
    {u"DZVEI", 70, {u"2200", u"970", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000", u"825/885", u"740", u"2600", u"885", u"2400", u"680"}},
    {u"PDZVEI", 70, {u"2200", u"970", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000", u"825", u"886", u"2600", u"856", u"2400", u""}},
    {u"CCIR1", 100, {u"1981", u"1124", u"1197", u"1275", u"1358", u"1446", u"1540", u"1640", u"1747", u"1860", u"2400", u"930", u"2247", u"991", u"2110", u"1055"}},
    {u"CCIR2", 70, {u"1981", u"1124", u"1197", u"1275", u"1358", u"1446", u"1540", u"1640", u"1747", u"1860", u"2400", u"930", u"2247", u"991", u"2110", u"1055"}},
    {u"PCCIR", 100, {u"1981", u"1124", u"1197", u"1275", u"1358", u"1446", u"1540", u"1640", u"1747", u"1860", u"1050", u"930", u"2400", u"991", u"2110", u""}},
    {u"EEA", 40, {u"1981", u"1124", u"1197", u"1275", u"1358", u"1446", u"1540", u"1640", u"1747", u"1860", u"1055", u"930", u"2400", u"991", u"2110", u"2247"}},
    {u"EURO SIGNAL", 100, {u"979.8", u"903.1", u"832.5", u"767.4", u"707.4", u"652.0", u"601.0", u"554.0", u"510.7", u"470.8", u"", u"", u"", u"", u"1062.9", u""}},
    {u"NATEL", 70, {u"1633", u"631", u"697", u"770", u"852", u"941", u"1040", u"1209", u"1336", u"1477", u"1995", u"571", u"2205", u"2437", u"1805", u"2694"}},
    {u"MODAT", 40, {u"637.5", u"787.5", u"937.5", u"1087.5", u"1237.5", u"1387.5", u"1537.5", u"1687.5", u"1837.5", u"1987.5", u"", u"", u"", u"", u"487.5", u""}},
    {u"CCITT", 70, {u"400.0", u"697.0", u"770.0", u"852.0", u"941.0", u"1209.0", u"1335.0", u"1477.0", u"1663.0", u"1800.0", u"1900.0", u"2000.0", u"2100.0", u"2200.0", u"2300.0", u"0.0"}},
    {u"EIA", 33, {u"600.0", u"741.0", u"882.0", u"1023.0", u"1164.0", u"1305.0", u"1446.0", u"1587.0", u"1728.0", u"1869.0", u"2151.0", u"2433.0", u"2010.0", u"2292.0", u"459.0", u"1091.0"}},
}};
// clang-format on

// The caption of the user-defined standard's dialog names its list entry too.
constexpr int kUserStandardText = 3103;

// The comparison is exact, including upper and lower case: "zvei1" is not found and gives null,
// which the callers take as user-defined.
const FixedStandard* findStandard(std::u16string_view name) {
    for (const FixedStandard& s : kStandards)
        if (s.name == name) return &s;
    return nullptr;
}

constexpr std::u16string_view kCrLf = u"\r\n";

char16_t hexDigit(int d) { return static_cast<char16_t>(d < 10 ? u'0' + d : u'A' + d - 10); }

}  // namespace

std::u16string_view FixedToneStandardName(int number) {
    if (number < 0 || number >= kFixedToneStandardCount) return {};
    return kStandards[static_cast<size_t>(number)].name;
}

std::u16string UserToneStandardName() { return LangText16(kUserStandardText); }

// EIA gives 33 and CCIR1 gives 100; the user-defined standard and unknown names give the default.
int DefaultTonePeriod(std::u16string_view name) {
    const FixedStandard* s = findStandard(name);
    return s ? s->period : kDefaultTonePeriod;
}

void Fill5ToneStandards(ChoiceModel& list) {
    list.clear();
    // The count before the entry is added equals the position it gets, so item number and position
    // agree: ZVEI1 is 0, ZVEI2 is 1. The user-defined standard follows the fixed ones.
    for (const FixedStandard& s : kStandards) list.add(s.name, list.count());
    list.add(UserToneStandardName(), kUserToneStandard);
}

ToneTableCaptions ReadToneTableCaptions() {
    return {OptionText(60085), OptionText(60086), OptionText(60087), OptionText(60088)};
}

std::u16string FormatUserTone(int16_t tenths) {
    // Widened to int first, so even -32768 has an absolute value that fits.
    const int v = tenths;
    const int whole = std::abs(v) / 10;
    // The sign is written separately because a whole part of 0 is left out: 8250 gives "825.0", 5
    // gives ".5", -5 gives "-.5" and 0 gives ".0".
    std::u16string text = v < 0 ? u"-" : u"";
    if (whole > 0) text += LongToText(whole);
    text += u'.';
    text += static_cast<char16_t>(u'0' + std::abs(v) % 10);
    return text;
}

// Each digit has its own line, such as "1 1060" for ZVEI1. A digit without a frequency, like B in
// ZVEI3, keeps its line with nothing after the blank, so the table has sixteen tone lines for
// every standard.
std::u16string ToneStandardTable(std::u16string_view name, const std::array<int16_t, 16>& defineTS,
                                 const ToneTableCaptions& captions) {
    std::u16string t(name);
    t += kCrLf;
    t += captions.frequency + u"(Hz)";
    t += kCrLf;
    const FixedStandard* fixed = findStandard(name);
    for (int d = 0; d < 16; ++d) {
        t += hexDigit(d);
        t += u' ';
        if (fixed) t += fixed->tones[static_cast<size_t>(d)];
        else t += FormatUserTone(defineTS[static_cast<size_t>(d)]);
        t += kCrLf;
    }
    t += captions.period + u"(ms) " + LongToText(fixed ? fixed->period : kDefaultTonePeriod);
    t += kCrLf;
    t += captions.closingA + u" A";
    t += kCrLf;
    t += captions.closingE + u" E";
    t += kCrLf;
    return t;
}

}  // namespace vesparin::windows
