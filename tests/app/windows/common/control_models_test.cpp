/*
 * Checks the models behind list and text boxes, and the conversions between box text and numbers,
 * without opening a window. The tests install their own callbacks to count or record when a rule
 * runs. In a text box the path matters: edit() filters, limits and reports, while set() reports
 * nothing. In a list, select() reports even when called from code.
 */
#include <gtest/gtest.h>

#include "app/windows/common/box_number.h"
#include "app/windows/common/choice_model.h"
#include "app/windows/common/text_field_model.h"
#include "platform/code_page.h"

namespace vesparin::windows {
namespace {

TEST(ChoiceModelTest, SelectingFromCodeRunsTheSameRuleAsAPick) {
    ChoiceModel list;
    list.setItems({u"off", u"1", u"2"});
    int runs = 0;
    list.onChange = [&] { ++runs; };
    list.select(2);
    EXPECT_EQ(list.position, 2);
    list.select(2);  // the same entry again still runs the rule, as the list's Click does
    EXPECT_EQ(runs, 2);
    // A position past the end leaves nothing chosen, unlike selectItem() and selectByData(), which
    // fall back to entry 0.
    list.select(7);
    EXPECT_EQ(list.position, -1);
    list.selectItem(9);  // GetComboItem: out of range is entry 0
    EXPECT_EQ(list.position, 0);
    list.selectByData(42);  // SetComboByData: no match is entry 0
    EXPECT_EQ(list.position, 0);
    // Two picks of entry 2 and the three calls that missed: a miss runs the rule too.
    EXPECT_EQ(runs, 5);
    list.clear();
    // An empty list has no entry 0 to fall back to, so nothing is chosen and data() returns its
    // argument.
    list.selectItem(0);
    EXPECT_EQ(list.position, -1);
    EXPECT_EQ(list.data(-7), -7);
}

// A limit of 0 means no limit, for characters and bytes alike.
struct EditCase {
    const char* what;
    CharFilter filter;
    int maxChars;
    int byteLimit;
    std::u16string proposed;
    std::u16string expected;
};

TEST(TextFieldModelTest, AnEditPassesFilterAndLimitsWhetherTypedOrPasted) {
    // Trimming happens only over the byte limit: the 11 characters around Radio 1 keep their
    // blanks under 26, while the 9 around abcdefg lose theirs before the cut to 5. Cutting first
    // would leave a blank and abcd.
    const EditCase cases[] = {
        {"digits keep digits", CharFilter::Digits, 8, 0, u"12a 3-4", u"1234"},
        {"digits drop wide characters", CharFilter::Digits, 0, 0, u"1\u4e2d2", u"12"},
        {"decimal keeps the point", CharFilter::Decimal, 0, 0, u"-98.5,0", u"98.50"},
        {"hex makes capitals", CharFilter::Hex, 0, 0, u"0a1bg f", u"0A1BF"},
        {"upper ASCII", CharFilter::UpperAscii, 0, 0, u"ab\tc\u00e9", u"ABC"},
        {"the box's character limit", CharFilter::Digits, 4, 0, u"123456", u"1234"},
        {"a text within the byte limit stays as typed", CharFilter::Any, 0, 26, u"  Radio 1  ", u"  Radio 1  "},
        {"over the limit: trimmed, then cut", CharFilter::Any, 0, 5, u" abcdefg ", u"abcde"},
        {"any keeps line breaks", CharFilter::Any, 0, 0, u"a\r\nb", u"a\r\nb"},
    };
    for (const auto& c : cases) {
        TextFieldModel box;
        box.filter = c.filter;
        box.maxChars = c.maxChars;
        box.byteLimit = c.byteLimit;
        box.codePage = platform::kCodePageGbk;
        box.edit(c.proposed);
        EXPECT_EQ(box.text, c.expected) << c.what;
    }
}

TEST(TextFieldModelTest, TheByteLimitCountsDoubleByteCharactersTwice) {
    TextFieldModel name;
    name.byteLimit = 26;
    name.codePage = platform::kCodePageGbk;
    // 14 characters take 28 bytes, two too many, so one goes and 13 fill the 26 exactly.
    name.edit(std::u16string(14, u'\u4e2d'));
    EXPECT_EQ(name.text, std::u16string(13, u'\u4e2d'));
    name.edit(std::u16string(30, u'x'));  // a 30-character paste keeps its first 26
    EXPECT_EQ(name.text, std::u16string(26, u'x'));
}

TEST(TextFieldModelTest, ALockedBoxIgnoresEditsAndRulesRunOnEditFocusAndLeave) {
    TextFieldModel box;
    std::string seen;
    box.onChange = [&] { seen += 'c'; };
    box.onFocus = [&] { seen += 'f'; };
    box.onLeave = [&] { seen += 'l'; };
    box.focus();
    box.edit(u"x");
    box.leave();
    box.set(u"from code");  // no rule
    EXPECT_EQ(seen, "fcl");
    box.locked = true;
    box.edit(u"typed");
    EXPECT_EQ(box.text, u"from code");
}

TEST(BoxNumberTest, NumericIsStrict) {
    const std::pair<std::u16string, bool> cases[] = {
        {u"12", true},     {u" 12 ", true}, {u"-5", true},   {u"0.5", true},   {u".5", true},
        {u"1e3", true},    {u"", false},    {u"1,5", false}, {u"1.2.3", false}, {u"&H10", false},
        {u"$5", false},    {u"inf", false}, {u"nan", false}, {u"1 2", false},  {u"\uff11", false},
    };
    for (const auto& [text, numeric] : cases) EXPECT_EQ(IsBoxNumeric(text), numeric) << std::string(text.begin(), text.end());
    EXPECT_EQ(BoxInt32(u"2.5"), 2);  // a half to the even neighbour
    EXPECT_EQ(BoxInt32(u"3.5"), 4);
    // Above the 32-bit limit of 2147483647 the result is empty rather than wrapped.
    EXPECT_FALSE(BoxInt32(u"3000000000"));
    EXPECT_EQ(BoxHex(u"ffff"), 65535u);
    EXPECT_EQ(BoxHex(u"8000"), 32768u);
    EXPECT_FALSE(BoxHex(u""));
    EXPECT_FALSE(BoxHex(u"12G"));
    EXPECT_EQ(FormatBoxFixed(87.5, 2), u"87.50");
    // The value rounds to zero at five places, and that zero must not keep the minus sign.
    EXPECT_EQ(FormatBoxFixed(-0.000001, 5), u"0.00000");
    EXPECT_EQ(FormatBoxInt(-16776415), u"-16776415");
}

}  // namespace
}  // namespace vesparin::windows
