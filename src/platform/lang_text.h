#pragma once
// Texts of the user interface, looked up by number in the current language file
// (sections "OTHER", "OPTION", "MSG"), with "english.ini" as the fallback.
//
// The shipped language files, one rule for all of them: "english.ini", "chinese.ini"
// (simplified), "Tchinese.ini" (traditional), "German.ini", "Russian.ini" and "spanish.ini"
// in the "language" folder of the shipped files (the names, case included, of
// LanguageFileForIndex). Every file is UTF-8, whatever the edition or the system locale,
// so one reader serves all six and a text reaches the widgets without conversion (a BOM
// is allowed and skipped). Keys are decimal text numbers; a value holds at most 254 bytes
// of UTF-8, never more (the lookup cuts longer ones). Every file holds every key of
// "english.ini" in the same section; a key a translation lacks falls back to English.
// The quick-help tip files ("Help/<language file name>.HPT") are UTF-8 as well.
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

// Told of every text number asked for (GetLangText and ReadCurrentLangFile), before the
// lookup: the tests use it to check that the English file answers whatever the windows
// ask. None by default.
using LangTextObserver = void (*)(int id, std::string_view section);
void setLangTextObserver(LangTextObserver observer);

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
