/*
 * Builds the two dependent scan-list combos and keeps a stored revert choice valid. The mode picks
 * one of four position tables, which decides both the rows copied from the full revert list and
 * whether a revert byte survives a mode change. Full-list positions are the shared key, so a
 * filtered row still carries the value to be stored.
 */
#include "app/windows/editors/scan_list_revert.h"

#include <algorithm>
#include <array>
#include <string>

#include "model/maint/render/value_text.h"

namespace vesparin::windows {
namespace {

constexpr int kTextNone = 2430;
constexpr int kTextPriority = 2403;
constexpr int kTextPlus = 2433;

std::u16string text(int id) { return LangText16(id); }
std::u16string priority(int which) { return text(kTextPriority) + (which == 1 ? u"1" : u"2"); }
std::u16string plusSelected(std::u16string entry) { return entry + u" + " + text(kTextPlus); }

// The numbers index the entries in FillFullRevertCombo: 2 and 6 name priority 1, 3 and 7 name
// priority 2, so a table holds them only if its mode has that channel. Each table starts with 0,
// the fallback position.
constexpr std::array<uint8_t, 4> kMode0{0, 1, 4, 5};
constexpr std::array<uint8_t, 6> kMode1{0, 1, 2, 4, 5, 6};
constexpr std::array<uint8_t, 6> kMode2{0, 1, 3, 4, 5, 7};
constexpr std::array<uint8_t, 8> kMode3{0, 1, 2, 3, 4, 5, 6, 7};

}  // namespace

std::span<const uint8_t> RevertPositionsOffered(int mode) {
    switch (mode) {
        case 0: return kMode0;
        case 1: return kMode1;
        case 2: return kMode2;
        case 3: return kMode3;
        default: return {};
    }
}

void FillPriorityModeCombo(ComboModel& combo) {
    combo.clear();
    combo.add(text(kTextNone), 0);
    combo.add(priority(1), 1);
    combo.add(priority(2), 2);
    combo.add(priority(1) + u" + " + priority(2), 3);
}

void FillFullRevertCombo(ComboModel& combo) {
    combo.clear();
    const std::u16string entries[] = {
        text(2432), plusSelected(text(2432)), priority(1), priority(2), text(2434), text(2435),
        plusSelected(priority(1)), plusSelected(priority(2)),
    };
    for (int32_t position = 0; position < 8; ++position) combo.add(entries[position], position);
}

// Row number and data differ once entries are left out: in mode 2 the third row carries 3, not 2.
void FillRevertCombo(ComboModel& combo, const ComboModel& fullList, int mode) {
    combo.clear();
    for (uint8_t position : RevertPositionsOffered(mode))
        if (position < fullList.count()) combo.add(fullList.entries[position].text, position);
}

// Going from mode 3 to mode 1, revert 7 is not offered and becomes 0, while 6 is kept.
uint8_t RevertAfterModeChange(int mode, uint8_t revert) {
    const auto offered = RevertPositionsOffered(mode);
    if (std::find(offered.begin(), offered.end(), revert) != offered.end()) return revert;
    return offered.empty() ? 0 : offered.front();
}

}  // namespace vesparin::windows
