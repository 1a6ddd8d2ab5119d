/*
 * Keeps one compile-time list of texts and hands it out in two lengths: whole, as the items of a
 * chooser, and without the closing "Define", as the plain tones.
 */
#include "model/maint/values/ctcss_table.h"

namespace vesparin {
namespace {

// The position is the tone index, so 13 is "100.0" and 50 is "254.1"; inserting or reordering
// entries changes what existing indexes mean.
constexpr std::array<std::u16string_view, kCtcssToneCount + 1> kItems = {
    u"62.5",  u"67.0",  u"69.3",  u"71.9",  u"74.4",  u"77.0",  u"79.7",  u"82.5",  u"85.4",
    u"88.5",  u"91.5",  u"94.8",  u"97.4",  u"100.0", u"103.5", u"107.2", u"110.9", u"114.8",
    u"118.8", u"123.0", u"127.3", u"131.8", u"136.5", u"141.3", u"146.2", u"151.4", u"156.7",
    u"159.8", u"162.2", u"165.5", u"167.9", u"171.3", u"173.8", u"177.3", u"179.9", u"183.5",
    u"186.2", u"189.9", u"192.8", u"196.6", u"199.5", u"203.5", u"206.5", u"210.7", u"218.1",
    u"225.7", u"229.1", u"233.6", u"241.8", u"250.3", u"254.1", u"Define"};

constexpr std::array<std::u16string_view, kCtcssToneCount> makeTones() {
    std::array<std::u16string_view, kCtcssToneCount> tones{};
    for (int i = 0; i < kCtcssToneCount; ++i) tones[i] = kItems[i];
    return tones;
}

// Derived from kItems by the compiler, so the two lists cannot drift apart.
constexpr auto kTones = makeTones();

}  // namespace

const std::array<std::u16string_view, kCtcssToneCount>& CTCSSToneText() { return kTones; }

const std::array<std::u16string_view, kCtcssToneCount + 1>& CtcssComboItems() { return kItems; }

std::u16string_view CtcssToneTextAt(int index) {
    if (index < 0 || index >= kCtcssToneCount) return {};
    return kTones[static_cast<size_t>(index)];
}

}  // namespace vesparin
