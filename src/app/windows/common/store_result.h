#pragma once
// What a window's store answers: stored, or refused with the language text to show (section
// "OTHER") and the object name of the control the user should correct.
//
// Use:
//   if (!IsNameUnique(...)) return StoreResult::Refused(99000, "Text1_1");
//   return StoreResult::Stored();
#include <string>

namespace vesparin::windows {

struct StoreResult {
    int textId = 0;     // 0 = stored
    std::string focus;  // empty: leave the focus where it is

    bool stored() const { return textId == 0; }
    static StoreResult Stored() { return {}; }
    static StoreResult Refused(int textId, std::string focus = {}) { return {textId, std::move(focus)}; }
};

}  // namespace vesparin::windows
