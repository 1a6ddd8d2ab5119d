/*
 * Turns a language index into its shipped file, for test names and for the language state the
 * whole process shares.
 */
#include "shipped_language.h"

#include <filesystem>

#include "platform/lang_text.h"

namespace vesparin::test {

std::string ShippedLanguageName(int index) {
    const std::string file = LanguageFileForIndex(index);
    return file.substr(0, file.find('.'));
}

void UseShippedLanguage(int index) {
    const auto folder = std::filesystem::path(VESPARIN_RESOURCE_DIR) / "language";
    LangState().LanguageIndex = static_cast<int16_t>(index);
    LangState().LanguageFile = LanguageFileForIndex(index);
    // LanguageFile must be set by now, as the path is built from it.
    platform::setLanguageFiles(folder / LangState().LanguageFile, folder / "english.ini");
}

}  // namespace vesparin::test
