#pragma once
// The scan settings' choice lists whose entries depend on each other: the priority-channel
// mode and the revert channel, whose entries are the positions of a full list of eight that
// the mode allows. The stored revert byte is a position in the full list.
#include <cstdint>
#include <span>

#include "model/maint/widgets/combo_model.h"

namespace vesparin::windows {

inline constexpr int kPriorityModeCount = 4;  // none, 1, 2, both

// The full-list positions the mode offers, in order; none for a mode outside 0..3.
std::span<const uint8_t> RevertPositionsOffered(int mode);

// The priority-mode list (position = mode) and the full revert list (data = position).
void FillPriorityModeCombo(ComboModel& combo);
void FillFullRevertCombo(ComboModel& combo);
// The revert entries the mode offers, each with its full-list position as data.
void FillRevertCombo(ComboModel& combo, const ComboModel& fullList, int mode);

// The revert position after the mode changed: kept when the mode offers it, else the first
// entry offered (position 0 in every mode).
uint8_t RevertAfterModeChange(int mode, uint8_t revert);

}  // namespace vesparin::windows
