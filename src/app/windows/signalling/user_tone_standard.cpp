/*
 * Shows an array of tenths of a hertz in sixteen boxes, corrects each box when it is left and
 * writes the numbers back in ok(). The array is held by reference, so it must outlive this object.
 */
#include "app/windows/signalling/user_tone_standard.h"

#include <cmath>

#include "app/windows/common/box_number.h"
#include "app/windows/signalling/five_tone_standards.h"
#include "model/conv/number_text.h"

namespace vesparin::windows {

std::u16string CorrectUserToneText(std::u16string_view text) {
    const auto v = BoxNumber(text);
    if (!v || *v < kUserToneMin) return u"288.5";
    if (*v > kUserToneMax) return u"3106.0";
    // Text within the range is returned as typed: 300 stays 300 and gains no decimal.
    return std::u16string(text);
}

UserToneStandard::UserToneStandard(std::array<int16_t, 16>& defineTS) : defineTS_(defineTS) {
    for (size_t i = 0; i < tones.size(); ++i) {
        TextFieldModel& box = tones[i];
        box.filter = CharFilter::Decimal;
        box.maxChars = 6;
        box.set(FormatUserTone(defineTS_[i]));
        box.onLeave = [&box] { box.set(CorrectUserToneText(box.text)); };
    }
}

void UserToneStandard::ok() {
    for (size_t i = 0; i < tones.size(); ++i) {
        const auto v = BoxNumber(tones[i].text);
        if (!v) continue;
        // Boxes the user left hold 288.5 to 3106; an untouched one reads back what it showed.
        const double tenths = RoundHalfEven(*v * 10.0);
        // Checked before the cast, which is undefined for a double outside the type. A box reading
        // 4000 gives 40000, above 32767, so its entry keeps the old value.
        if (tenths < INT16_MIN || tenths > INT16_MAX) continue;
        defineTS_[i] = static_cast<int16_t>(tenths);
    }
}

}  // namespace vesparin::windows
