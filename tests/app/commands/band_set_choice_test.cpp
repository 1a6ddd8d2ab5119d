/*
 * Tests which band sets a choice lists and how list indexes map to band set codes, with one set
 * hidden until an access code is entered. The unlocked flag lives outside the choice object, so
 * the fixture resets it around each test and points the settings at a temporary home folder.
 */
#include "app/commands/band_set_choice.h"

#include <gtest/gtest.h>

#include "platform/config_files.h"
#include "temp_dir.h"
#include "../../platform/env_scope.h"

namespace vesparin::commands {
namespace {

class BandSetChoiceTest : public ::testing::Test {
protected:
    // home is declared before env, so it is built when env takes its path; swapping the two
    // members would break this.
    BandSetChoiceTest() : env("VESPARIN_HOME", home.path().c_str()) { BandSetUnlocked() = false; }
    ~BandSetChoiceTest() override { BandSetUnlocked() = false; }
    test::TempDir home;
    test::EnvScope env;
};

TEST_F(BandSetChoiceTest, WithoutTheCodeSixteenSetsAreListedAndIndexSkipsTheHiddenOne) {
    BandSetChoice choice(0);
    const auto names = choice.entries();
    ASSERT_EQ(names.size(), 16u);
    EXPECT_EQ(names[12], "Band 13");
    EXPECT_EQ(names[13], "Band 15");
    // Code 13 has no index: at 12 both numbers still agree, then index 13 means code 14.
    const std::pair<int, int> indexToCode[] = {{0, 0}, {12, 12}, {13, 14}, {14, 15}, {15, 16}};
    for (auto [index, code] : indexToCode) {
        EXPECT_EQ(choice.codeOfIndex(index), code) << index;
        EXPECT_EQ(choice.indexOfCode(code), index) << code;
    }
    EXPECT_EQ(choice.indexOfCode(kHiddenBandSet), -1);
    EXPECT_FALSE(choice.codeOfIndex(16));
    EXPECT_FALSE(choice.codeOfIndex(-1));
}

TEST_F(BandSetChoiceTest, TheAccessCodeListsTheHiddenSetForTheRestOfTheRun) {
    BandSetChoice choice(0);
    EXPECT_FALSE(choice.tryAccessCode("246"));
    EXPECT_FALSE(choice.tryAccessCode("246#"));
    EXPECT_FALSE(choice.hiddenListed());
    EXPECT_TRUE(choice.tryAccessCode("246*"));
    ASSERT_EQ(choice.entries().size(), 17u);
    for (int code = 0; code < 17; ++code) EXPECT_EQ(choice.codeOfIndex(code), code);
    EXPECT_TRUE(BandSetChoice(0).hiddenListed());  // a later opening
}

TEST_F(BandSetChoiceTest, TheAccessCodeIsASetting) {
    // A stored code replaces the built-in one, which is then refused.
    ASSERT_TRUE(platform::WriteMySetupString(kBandSetCodeKey, "9x9x"));
    BandSetChoice choice(0);
    EXPECT_FALSE(choice.tryAccessCode("246*"));
    EXPECT_TRUE(choice.tryAccessCode("9x9x"));
}

TEST_F(BandSetChoiceTest, TheHiddenSetWhenCurrentIsListedAndSelected) {
    // No code was entered here; being the current set is enough to list it.
    BandSetChoice choice(kHiddenBandSet);
    EXPECT_TRUE(choice.hiddenListed());
    EXPECT_EQ(choice.codeOfIndex(choice.indexOfCode(kHiddenBandSet)), kHiddenBandSet);
}

}  // namespace
}  // namespace vesparin::commands
