#pragma once
// One plain wheel notch on a grid moves its current row by one (the grid still scrolls as
// usual); a held key or button, or a finer wheel step, moves nothing.
namespace vesparin::ui {

inline constexpr int kWheelNotch = 120;

// +1 one row down, -1 one row up, 0 none.
inline int WheelRowStep(int deltaY, bool modifiersOrButtonsHeld) {
    if (modifiersOrButtonsHeld) return 0;
    if (deltaY == -kWheelNotch) return 1;
    if (deltaY == kWheelNotch) return -1;
    return 0;
}

}  // namespace vesparin::ui
