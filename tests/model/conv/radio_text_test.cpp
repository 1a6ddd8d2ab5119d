/*
 * Checks how text turns into radio bytes and back under a rule that pairs a code page with a
 * Latin-1 flag. The table test asks for rules directly and changes nothing shared. The others
 * install a rule for their own duration, because the encode and decode calls take no rule argument
 * and follow the current one. Within one rule the linear calls obey the Latin-1 flag, while the
 * plain calls keep to the code page.
 */
#include "model/conv/radio_text.h"

#include <gtest/gtest.h>

namespace vesparin {
namespace {

class RadioTextRuleScope {
public:
    // The old rule is read in the initialiser list, before the body replaces it, so the destructor
    // puts back what was there even when a test ends early.
    explicit RadioTextRuleScope(const RadioTextRule& rule) : saved_(CurrentRadioTextRule()) { SetRadioTextRule(rule); }
    ~RadioTextRuleScope() { SetRadioTextRule(saved_); }

private:
    RadioTextRule saved_;
};

struct RuleCase {
    const char* lcid;
    int osMajor;
    int systemCodePage;
    const char* edition;
    int expectedCodePage;
    bool expectedLatin1;
};

class RadioTextRuleTable : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RadioTextRuleTable, ChoosesCodePageFromLocaleVersionAndEdition) {
    const auto& c = GetParam();
    RadioTextRule rule = RadioTextRuleFor(c.lcid, c.osMajor, c.systemCodePage, c.edition);
    EXPECT_EQ(rule.codePage, c.expectedCodePage);
    EXPECT_EQ(rule.latin1Bytes, c.expectedLatin1);
}

// Some rows differ in one input: "409" gives 936 on version 10 but 1252 on version 5, and "40C"
// turns Latin-1 on where "407", with the same version, code page and edition, does not. "404"
// gives 936 although the system code page is 950.
INSTANTIATE_TEST_SUITE_P(
    Locales, RadioTextRuleTable,
    ::testing::Values(RuleCase{"804", 10, 936, "Soft_English", 936, false},
                      RuleCase{"404", 5, 950, "Soft_English", 936, false},
                      RuleCase{"407", 10, 1252, "Soft_German", 1252, false},
                      RuleCase{"419", 10, 1251, "Soft_Russian", 1251, false},
                      RuleCase{"419", 5, 1251, "", 1251, false},
                      RuleCase{"409", 10, 1252, "Soft_English", 936, false},
                      RuleCase{"409", 5, 1252, "Soft_English", 1252, false},
                      RuleCase{"40C", 10, 1252, "Soft_German", 936, true},
                      RuleCase{"C07", 6, 1252, "Soft_German", 936, true},
                      RuleCase{"804", 10, 936, "soft_german", 936, false}));

TEST(RadioText, StopsAtFirstTerminatorAndKeepsTrailingBlanks) {
    RadioTextRuleScope scope({936, false});
    EXPECT_EQ(RadioTextDecode(std::vector<uint8_t>{'A', 'B', ' ', 0x00, 'C'}), u"AB ");
    EXPECT_EQ(RadioTextDecode(std::vector<uint8_t>{'A', 0xFF, 'C'}), u"A");
    // The first 0xFF already ends the text, so a field filled with it reads as empty.
    EXPECT_EQ(RadioTextDecode(std::vector<uint8_t>(16, 0xFF)), u"");
    // No terminator here: the end of the vector ends the text.
    EXPECT_EQ(RadioTextDecode(std::vector<uint8_t>{0xD6, 0xD0}), u"\u4E2D");
    EXPECT_TRUE(RadioTextEncode(u"").empty());
}

TEST(RadioText, EnglishSystemOnCurrentVersionUsesGbk) {
    RadioTextRuleScope scope(RadioTextRuleFor("409", 10, 1252, "Soft_English"));
    EXPECT_EQ(RadioTextEncode(u"\u4E2D"), (std::vector<uint8_t>{0xD6, 0xD0}));
    auto pinyin = RadioTextEncodeChecked(u"\u00FC");  // in GBK as a double-byte character
    EXPECT_TRUE(pinyin.ok());
    EXPECT_EQ(RadioTextDecode(pinyin.bytes), u"\u00FC");
    auto umlaut = RadioTextEncodeChecked(u"x\u00E4");  // not in GBK: reported, written as '?'
    EXPECT_EQ(umlaut.unmappable, 1u);
    EXPECT_EQ(umlaut.bytes, (std::vector<uint8_t>{'x', '?'}));
}

TEST(RadioText, GermanEditionRuleAppliesToLinearFieldsOnly) {
    RadioTextRuleScope scope(RadioTextRuleFor("40C", 10, 1252, "Soft_German"));
    // In GBK 0xE4 is a lead byte that needs a second one, so getting U+00E4 shows that the code
    // page was not used.
    EXPECT_EQ(LinearRadioTextDecode(std::vector<uint8_t>{0xE4, 0x00}), u"\u00E4");
    EXPECT_EQ(LinearRadioTextEncode(u"A\u00E4"), (std::vector<uint8_t>{0x41, 0xE4}));
    // A character above U+00FF has no byte: it is written as '?' and counted, never as the
    // two bytes of its code unit.
    const platform::EncodedText beyond = LinearRadioTextEncodeChecked(u"a\u4E2D\u0100b");
    EXPECT_EQ(beyond.bytes, (std::vector<uint8_t>{'a', '?', '?', 'b'}));
    EXPECT_EQ(beyond.unmappable, 2u);
    // Paged fields keep the code page.
    EXPECT_EQ(RadioTextDecode(std::vector<uint8_t>{0xD6, 0xD0}), u"\u4E2D");
}

}  // namespace
}  // namespace vesparin
