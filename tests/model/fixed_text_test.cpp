/*
 * Pins down the fixed-width UTF-16 field: how stored units read back as a value, what the assign
 * calls write, and how UTF-8 goes in and out. The layout tests add the conditions the data set
 * relies on, namely records that copy as plain memory, no copying of the whole set, a size limit
 * and a zeroed start.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "model/dataset.h"
#include "model/fixed_text.h"

namespace vesparin {
namespace {

TEST(FixedText, EveryStoredFormReadsAsItsValue) {
    struct Case {
        const char* name;
        std::u16string stored;  // exactly 8 units
        std::u16string_view expected;
    };
    // A 0 ends the value and blanks before it count, so "AB \0" keeps its blank; without a 0 the
    // trailing blanks go. The explicit length 8 is needed where a 0 is embedded, as the literal
    // alone would end there.
    const Case cases[] = {
        {"blank padded", u"AB      ", u"AB"},
        {"value, 0, blanks", std::u16string(u"AB\0     ", 8), u"AB"},
        {"single 0 then blanks", std::u16string(u"\0       ", 8), u""},
        {"blanks only", u"        ", u""},
        {"full width", u"ABCDEFGH", u"ABCDEFGH"},
        {"blanks before the 0 stay", std::u16string(u"AB \0    ", 8), u"AB "},
        {"text after the 0 is cut", std::u16string(u"AB\0XY   ", 8), u"AB"},
        {"zero-initialised", std::u16string(8, u'\0'), u""},
    };
    for (const Case& c : cases) {
        FixedText<8> t;
        // Writes the raw units past the assign calls, so that nothing normalises them; a longer
        // stored string would run past the field.
        std::copy(c.stored.begin(), c.stored.end(), t.chars.begin());
        EXPECT_EQ(t.value(), c.expected) << c.name;
    }
}

TEST(FixedText, AssignFormsAndWidthLimits) {
    FixedText<4> t;
    t.assignWithNul(u"AB");
    EXPECT_EQ(t.raw(), std::u16string_view(u"AB\0 ", 4));
    t.assignWithNul(u"ABCD");  // a value as long as the field has no 0
    EXPECT_EQ(t.raw(), u"ABCD");
    t.assign(u"ABCDEFG");      // cut to the width
    EXPECT_EQ(t.raw(), u"ABCD");
    t.setNulEmpty();
    EXPECT_EQ(t.raw(), std::u16string_view(u"\0   ", 4));
    // Empty although three blanks follow the 0.
    EXPECT_TRUE(t.empty());
}

TEST(FixedText, Utf8RoundTripKeepsNonAsciiText) {
    FixedText<16> t;
    t.assignUtf8WithNul("Grüße 北京 🙂");
    EXPECT_EQ(t.utf8(), "Grüße 北京 🙂");
    // Neither byte can occur in UTF-8, so each becomes its own U+FFFD, three bytes long.
    EXPECT_EQ(utf16ToUtf8(utf8ToUtf16("\xff\xfe")), "\xEF\xBF\xBD\xEF\xBF\xBD");  // bad bytes replaced
}

TEST(DataSetLayout, RecordsCopyAsPlainValuesAndTheWholeSetFitsTheBudget) {
    static_assert(std::is_trivially_copyable_v<CHData>);
    static_assert(std::is_trivially_copyable_v<ContactData>);
    static_assert(std::is_trivially_copyable_v<SettingsHeader>);
    static_assert(!std::is_copy_constructible_v<DataSet>, "no DataSet copies on the stack");
    EXPECT_LT(sizeof(DataSet), 150u * 1024 * 1024);
}

TEST(DataSetLayout, ANewSetStartsZeroed) {
    const auto fresh = makeDataSet();
    // Looks far into the array, so zeroing that stopped early would show.
    EXPECT_EQ(fresh->ContactDb[499999].ID, 0);
    EXPECT_TRUE(fresh->Channels[0].Name.empty());
}

}  // namespace
}  // namespace vesparin
