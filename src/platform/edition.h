#pragma once
// The edition of the program (the first field of "CountryData.ini") and the interface
// language chosen from the system locale and the edition.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace vesparin::platform {

struct Edition {
    std::string EditionWord;       // empty when the file is missing or unreadable
    bool IsChineseEdition = true;  // missing file, unreadable file or "Soft_China"
};

// The first field of the file: the first line up to a comma or the line end, leading blanks
// skipped, enclosing double quotes removed, cut at a NUL, trailing blanks removed.
Edition ReadEditionFile(const std::filesystem::path& countryDataFile);

struct LanguageChoice {
    int16_t LanguageIndex = 1;
    std::string LanguageFile = "english.ini";
};

// "804", "404", "407", "419" and "C0A" choose their language, every other locale English;
// outside the Chinese edition the known edition words override (compared exactly).
LanguageChoice ChooseLanguage(std::string_view systemLcidText, const Edition& edition);

}  // namespace vesparin::platform
