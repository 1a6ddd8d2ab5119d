/*
 * Checks the two steps that settle the program's language: an edition word is read from a small
 * file, then combined with the system's locale id to give a language number and a language file.
 * The steps are tested apart, so the second table builds its editions by hand and needs no file on
 * disk.
 */
#include "platform/edition.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "temp_dir.h"

namespace vesparin::platform {
namespace {

struct EditionFileCase {
    // Becomes the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::optional<std::string> content;  // nullopt: no file
    const char* word;
    bool chinese;
};

class EditionFile : public ::testing::TestWithParam<EditionFileCase> {};

TEST_P(EditionFile, FirstFieldIsTheEditionWord) {
    const auto& c = GetParam();
    test::TempDir dir;
    // Without content no file is created; an empty string still creates one. The two differ in
    // outcome: a missing file counts as the Chinese edition, an empty one does not.
    if (c.content) std::ofstream(dir / "CountryData.ini", std::ios::binary) << *c.content;
    Edition e = ReadEditionFile(dir / "CountryData.ini");
    EXPECT_EQ(e.EditionWord, c.word);
    EXPECT_EQ(e.IsChineseEdition, c.chinese);
}

// The word ends at a comma, line end or NUL, and loses its quotes and outer blanks. The nul_inside
// row passes the length 16 (11 letters, 2 spaces, the NUL, 2 letters) because a plain literal
// would stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditionFile,
    ::testing::Values(EditionFileCase{"missing", std::nullopt, "", true},
                      EditionFileCase{"quoted", "\"Soft_English\"\r\n", "Soft_English", false},
                      EditionFileCase{"comma", "  Soft_German  ,1,2\n", "Soft_German", false},
                      EditionFileCase{"china", "Soft_China", "Soft_China", true},
                      EditionFileCase{"other_case", "soft_china\n", "soft_china", false},
                      EditionFileCase{"empty", "", "", false},
                      EditionFileCase{"nul_inside", std::string("Soft_TChina  \0xx", 16), "Soft_TChina", false},
                      EditionFileCase{"garbage", "\xFF\xFE\x01\n", "\xFF\xFE\x01", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditionFile, ShippedFileIsTheEnglishEdition) {
    Edition e = ReadEditionFile(std::filesystem::path(VESPARIN_RESOURCE_DIR) / "CountryData.ini");
    EXPECT_EQ(e.EditionWord, "Soft_English");
    EXPECT_FALSE(e.IsChineseEdition);
}

struct ChoiceCase {
    const char* lcid;
    const char* word;
    bool chinese;
    int index;
    const char* file;
};

class LanguageChoiceTable : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoiceTable, LocaleThenEditionOverride) {
    const auto& c = GetParam();
    LanguageChoice choice = ChooseLanguage(c.lcid, Edition{c.word, c.chinese});
    // Number and file are checked separately because an override may change the number alone, as
    // in the Soft_Russian row.
    EXPECT_EQ(choice.LanguageIndex, c.index);
    EXPECT_EQ(choice.LanguageFile, c.file);
}

// Locale ids are hexadecimal text matched whole, not by their language part: C0A gives Spanish,
// while 80A falls back to English. A known edition word then outranks the locale, so 804 with
// Soft_German gives 4; an empty or unknown word leaves the locale's choice.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoiceTable,
    ::testing::Values(ChoiceCase{"407", "", true, 4, "German.ini"},               // German system, no file
                      ChoiceCase{"804", "Soft_China", true, 2, "chinese.ini"},
                      ChoiceCase{"404", "", true, 3, "Tchinese.ini"},
                      ChoiceCase{"419", "", true, 5, "Russian.ini"},
                      ChoiceCase{"C0A", "", true, 6, "spanish.ini"},
                      ChoiceCase{"C07", "", true, 1, "english.ini"},               // Austrian German: English
                      ChoiceCase{"80A", "", true, 1, "english.ini"},
                      ChoiceCase{"409", "Soft_Russian", false, 5, "english.ini"},  // keeps the locale's file
                      ChoiceCase{"804", "Soft_German", false, 4, "German.ini"},
                      ChoiceCase{"804", "Soft_English", false, 1, "english.ini"},
                      ChoiceCase{"409", "Soft_spanish", false, 6, "spanish.ini"},
                      ChoiceCase{"409", "Soft_TChina", false, 3, "Tchinese.ini"},
                      ChoiceCase{"407", "soft_english", false, 4, "German.ini"},   // other letter case: no override
                      ChoiceCase{"407", "Soft_Unknown", false, 4, "German.ini"}));

}  // namespace
}  // namespace vesparin::platform
