#pragma once
// Rules of the language dialog: five languages offered (text numbers), the current one
// selected, and the language index an OK gives for a list position.
#include <array>

namespace vesparin::ui {

// Positions 0..4 stand for language indexes 1..5 (English, simplified Chinese,
// traditional Chinese, German, Russian).
inline constexpr std::array<int, 5> kLanguageChoiceTexts = {1501, 1502, 1504, 1505, 1506};

// List position of a language index, -1 when it is not offered.
inline int LanguagePositionOf(int languageIndex) {
    return languageIndex >= 1 && languageIndex <= static_cast<int>(kLanguageChoiceTexts.size()) ? languageIndex - 1 : -1;
}
// Language index of a list position (-1, nothing selected, gives 0: the English file).
inline int LanguageIndexOf(int position) {
    return position + 1;
}

}  // namespace vesparin::ui
