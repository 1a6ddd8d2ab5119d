#pragma once
// The rules of the user-defined 5-tone standard dialog: sixteen tone boxes (digits 0 to F,
// in hertz with one decimal) over DefineTS of the 5-tone dialog's copy. Leaving a box keeps
// its text within 288.5 to 3106 Hz; OK stores every numeric box (tenths of a hertz, a half
// to the even neighbour); Cancel stores nothing.
#include <array>
#include <cstdint>

#include "app/windows/common/text_field_model.h"

namespace vesparin::windows {

inline constexpr double kUserToneMin = 288.5;
inline constexpr double kUserToneMax = 3106.0;

// The leave correction of one box's text.
std::u16string CorrectUserToneText(std::u16string_view text);

class UserToneStandard {
public:
    explicit UserToneStandard(std::array<int16_t, 16>& defineTS);

    std::array<TextFieldModel, 16> tones;  // Text1(0..15)

    // Stores the numeric boxes (the view has run the focused box's leave rule first).
    void ok();

private:
    std::array<int16_t, 16>& defineTS_;
};

}  // namespace vesparin::windows
