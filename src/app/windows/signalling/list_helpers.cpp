/*
 * Fills numeric lists and moves their choice by text, either through selectItem, which runs the
 * list's rule, or by writing position directly.
 */
#include "app/windows/signalling/list_helpers.h"

#include <algorithm>

#include "model/maint/lookups/list_lookups.h"

namespace vesparin::windows {

void AddNumbers(ChoiceModel& list, int from, int to, int step) {
    for (int v = from; v <= to; v += step) list.add(LongToText(v), v);
}

void SelectText(ChoiceModel& list, std::u16string_view text) { list.selectItem(FindComboIndex(list, text, 0)); }

void PlaceText(ChoiceModel& list, std::u16string_view text) {
    // An empty list gets -1, because the fallback entry 0 does not exist there.
    list.position = list.count() == 0 ? -1 : FindComboIndex(list, text, 0);
}

int32_t PositionOrZero(const ChoiceModel& list) { return std::max<int32_t>(list.position, 0); }

}  // namespace vesparin::windows
