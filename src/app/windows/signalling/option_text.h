#pragma once
// The signalling dialogs read many texts of section "OPTION" straight from the current
// language file: a key missing there gives an empty text (no English fallback).
#include <string>

namespace vesparin::windows {

// The text of key id in "OPTION" of the current language file, cut at a NUL and trimmed.
std::u16string OptionText(int id);

}  // namespace vesparin::windows
