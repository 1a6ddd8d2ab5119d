/*
 * Takes the edition word from the edition file's text, then picks a language index and file from
 * the locale first and the edition second. Both results start from their structs' defaults, so an
 * unreadable file or an unlisted locale needs no value set here.
 */
#include "platform/edition.h"

#include <array>

#include "platform/file_read.h"
#include "platform/lang_text.h"

namespace vesparin::platform {
namespace {

struct LocaleLanguage {
    std::string_view lcidText;
    int16_t index;
};
constexpr std::array kLocaleLanguages{LocaleLanguage{"804", 2}, LocaleLanguage{"404", 3}, LocaleLanguage{"407", 4},
                                      LocaleLanguage{"419", 5}, LocaleLanguage{"C0A", 6}};

struct EditionOverride {
    std::string_view word;
    int16_t index;
    bool keepsLanguageFile;  // the Russian edition keeps the file the locale chose
};
constexpr std::array kEditionOverrides{
    EditionOverride{"Soft_English", 1, false}, EditionOverride{"Soft_German", 4, false},
    EditionOverride{"Soft_Russian", 5, true},  EditionOverride{"Soft_spanish", 6, false},
    EditionOverride{"Soft_TChina", 3, false}};

std::string firstField(std::string_view text) {
    // A byte order mark left in place would become part of the word and defeat the exact
    // comparisons below.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    std::string_view field;
    if (!line.empty() && line.front() == '"') {
        // A quoted field runs to the closing quote; commas inside it belong to it.
        line.remove_prefix(1);
        // Without a closing quote, find gives npos and the field runs to the line end.
        field = line.substr(0, line.find('"'));
    } else {
        field = line.substr(0, line.find(','));
    }
    field = field.substr(0, field.find('\0'));
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.remove_suffix(1);
    return std::string(field);
}

}  // namespace

Edition ReadEditionFile(const std::filesystem::path& countryDataFile) {
    Edition edition;
    auto bytes = ReadWholeFile(countryDataFile);
    if (!bytes) return edition;
    edition.EditionWord = firstField(*bytes);
    // An empty first field gives false here, while an unreadable file has already returned with
    // the default true.
    edition.IsChineseEdition = edition.EditionWord == "Soft_China";
    return edition;
}

LanguageChoice ChooseLanguage(std::string_view systemLcidText, const Edition& edition) {
    LanguageChoice choice;
    for (const auto& entry : kLocaleLanguages)
        if (entry.lcidText == systemLcidText) choice.LanguageIndex = entry.index;
    choice.LanguageFile = LanguageFileForIndex(choice.LanguageIndex);
    if (edition.IsChineseEdition) return choice;
    for (const auto& entry : kEditionOverrides) {
        if (entry.word != edition.EditionWord) continue;
        choice.LanguageIndex = entry.index;
        // Index and file can differ: locale "407" with "Soft_Russian" gives index 5 but keeps the
        // file for index 4.
        if (!entry.keepsLanguageFile) choice.LanguageFile = LanguageFileForIndex(entry.index);
    }
    return choice;
}

}  // namespace vesparin::platform
