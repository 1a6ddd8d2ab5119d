#pragma once
// Filling and choosing in the signalling dialogs' lists.
#include <cstdint>
#include <string_view>

#include "app/windows/common/choice_model.h"

namespace vesparin::windows {

// Adds the numbers from..to in steps as decimal texts (data = the number).
void AddNumbers(ChoiceModel& list, int from, int to, int step);
// Chooses the entry with that text (entry 0 when none has it) and runs the list's rule.
void SelectText(ChoiceModel& list, std::u16string_view text);
// Chooses like SelectText without running the rule (a list editor opened over its cell).
void PlaceText(ChoiceModel& list, std::u16string_view text);
// The chosen position, 0 when none is chosen.
int32_t PositionOrZero(const ChoiceModel& list);

}  // namespace vesparin::windows
