#pragma once
// Qt's own texts (the standard buttons of message boxes and dialog button boxes: Yes, No,
// Cancel ...) in the language the program shows, from the translations Qt ships.
#include <string>
#include <string_view>

namespace vesparin::ui {

// The Qt locale of a language file ("zh_CN" for "chinese.ini", "zh_TW" for "Tchinese.ini",
// "de", "ru", "es"); empty for English and any file it does not know.
std::string QtLocaleOfLanguageFile(std::string_view languageFile);

// Installs Qt's translation for the language file on the application, replacing the one
// installed before; none for English. False when Qt ships none for that language (Qt's
// English texts then show).
bool UseQtTranslations(std::string_view languageFile);

}  // namespace vesparin::ui
