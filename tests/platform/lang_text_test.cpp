/*
 * Checks that a text is looked up by number and section in the chosen language file, then in
 * english.ini, and is empty if neither has it. The fixture writes two small language files into a
 * temporary folder and points VESPARIN_HOME there. The language state and file paths outlive a
 * test, so they are put back after each one.
 */
#include "platform/lang_text.h"

#include <gtest/gtest.h>

#include <fstream>

#include "env_scope.h"
#include "temp_dir.h"

namespace vesparin {
namespace {

class LangTextFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir / "language");
        std::ofstream(dir / "language" / "english.ini") << "[OTHER]\n1=One\n2=Two\n3=  Three  \n[MSG]\n9001=Save?\n";
        std::ofstream(dir / "language" / "German.ini") << "[other]\n1=Eins\n2=\n[OPTION]\n60069=Aus\n";
        saved = LangState();
    }
    void TearDown() override {
        LangState() = saved;
        // The temporary folder is about to go, so later tests must not be left with paths into it.
        platform::setLanguageFiles(std::filesystem::path(VESPARIN_RESOURCE_DIR) / "language" / "english.ini",
                                   std::filesystem::path(VESPARIN_RESOURCE_DIR) / "language" / "english.ini");
    }
    // Must stay ahead of env, whose initializer uses its path; in reverse order, the variable is
    // restored before the folder object is destroyed.
    test::TempDir dir;
    test::EnvScope env{"VESPARIN_HOME", dir.path().c_str()};
    LangStateData saved;
};

TEST_F(LangTextFixture, CurrentFileThenEnglishThenEmpty) {
    UseLanguageFile("German.ini");
    EXPECT_EQ(LangState().LanguagePath, "language/German.ini");
    EXPECT_EQ(GetLangText(1, "OTHER"), "Eins");
    EXPECT_EQ(GetLangText(2, "OTHER"), "Two");     // empty in German: English
    EXPECT_EQ(GetLangText(3, "OTHER"), "Three");   // missing in German, trimmed
    EXPECT_EQ(GetLangText(4, "OTHER"), "");        // in neither
    EXPECT_EQ(platform::ReadCurrentLangFile(60069, "OPTION"), "Aus");
    EXPECT_EQ(platform::ReadCurrentLangFile(9001, "MSG", 512), "");  // no fallback for direct readers
}

TEST_F(LangTextFixture, MissingLanguageFileFallsBackToEnglish) {
    UseLanguageFile("Russian.ini");
    // Without a section the number is looked up in OTHER.
    EXPECT_EQ(GetLangText(1), "One");
    EXPECT_EQ(GetLangText(9001, "MSG"), "Save?");
}

TEST_F(LangTextFixture, TextsAreCutAt254Bytes) {
    std::ofstream(dir / "language" / "english.ini") << "[OTHER]\n5=" << std::string(300, 'x') << "\n";
    UseLanguageFile("english.ini");
    EXPECT_EQ(GetLangText(5).size(), 254u);
}

TEST(LangTextShipped, EnglishFileHoldsTheCommonButtons) {
    // No fixture here, so the test sets the paths itself and does not depend on which tests ran
    // before.
    platform::setLanguageFiles(std::filesystem::path(VESPARIN_RESOURCE_DIR) / "language" / "english.ini",
                               std::filesystem::path(VESPARIN_RESOURCE_DIR) / "language" / "english.ini");
    EXPECT_EQ(GetLangText(90000), "OK");
    EXPECT_FALSE(GetLangText(2001).empty());
}

}  // namespace
}  // namespace vesparin
