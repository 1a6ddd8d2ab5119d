#pragma once
// Texts of the user interface, looked up by number in the current language file
// (sections "OTHER", "OPTION", "MSG"), with "english.ini" as the fallback.
// Language files are UTF-8 INI files in the "language" folder of the shipped files.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace vesparin::platform {

// The language file in force and the fallback; both UTF-8 INI files.
void setLanguageFiles(const std::filesystem::path& current, const std::filesystem::path& fallback);

// The lookup buffer of language texts: at most 254 bytes a text.
inline constexpr std::size_t kLangTextBufferSize = 255;

// The text of key id in section of the current language file only (no fallback), read with
// a buffer of bufferSize bytes: the direct readers of "OPTION" and "MSG".
std::string ReadCurrentLangFile(int id, std::string_view section, std::size_t bufferSize = kLangTextBufferSize);

}  // namespace vesparin::platform

namespace vesparin {

// The language state of the run.
struct LangStateData {
    int16_t LanguageIndex = 1;             // 1 English, 2 simplified Chinese, 3 traditional Chinese,
                                           // 4 German, 5 Russian, 6 Spanish
    std::string LanguageFile = "english.ini";
    std::string LanguagePath = "language/english.ini";  // relative to the shipped files
    std::string EditionWord;               // first field of CountryData.ini
    bool IsChineseEdition = true;
    int16_t QuickHelpLoaded = 0;
};

LangStateData& LangState();

// "english.ini", "chinese.ini", ... for indexes 1..6; "english.ini" for any other index.
std::string LanguageFileForIndex(int index);

// Makes language index current (the language dialog): index, file by the table, path.
void SetLanguageByIndex(int index);

// Makes a language file (in the shipped "language" folder) current: sets LanguageFile and
// LanguagePath and points GetLangText at it. LanguageIndex is the caller's.
void UseLanguageFile(std::string_view languageFile);

// The text of number id in section (UTF-8): the current language file, else "english.ini",
// else empty. Surrounding blanks removed.
std::string GetLangText(int id, std::string_view section = "OTHER");

}  // namespace vesparin
