/*
 * Pins down the small conversions between stored values and text: frequencies, numbers, stepped
 * and octal values, trimming, and text limits counted in bytes. The tests share no state and can
 * run in any order. Most cases sit on an edge, such as a tie, a carry, a sign or a cut character,
 * where a rewritten helper would first differ.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/conv/frequency_text.h"
#include "model/conv/number_text.h"
#include "model/conv/text_bytes.h"
#include "model/conv/text_trim.h"
#include "model/conv/value_text.h"

namespace vesparin {
namespace {

TEST(Frequency, RoundTo50HzGrid) {
    const std::pair<double, const char*> cases[] = {
        {145.12501, "145.12500"}, {145.12502, "145.12500"}, {145.12503, "145.12505"},
        {145.12504, "145.12505"}, {145.12505, "145.12505"}, {145.125, "145.12500"},
        {438.99999, "439.00000"}, {136.0, "136.00000"},
    };
    for (auto [f, expected] : cases) {
        SCOPED_TRACE(f);
        EXPECT_EQ(FormatFreValue(RoundFreTo50Hz(f)), expected);
    }
    EXPECT_EQ(RoundFreTo50Hz(145.125), 145.125);  // on the grid: unchanged
}

// The 8-digit text is the frequency times 100000, the 6-digit text times 100, both padded with
// zeros on the left.
TEST(Frequency, DigitTexts) {
    EXPECT_EQ(FreToStr8(145.125), "14512500");
    EXPECT_EQ(FreToStr8(45.0), "04500000");
    EXPECT_EQ(FreToStr6(438.5), "043850");
    EXPECT_EQ(FreToStr6(0.125), "000012");  // 12.5 -> 12, a half to even
    EXPECT_EQ(FreToStr6(0.135), "000014");  // 13.5 -> 14 (0.135 * 100 is 13.5 in binary too)
    // The width is a minimum only: the scaled value is capped at 9e15, which gives 16 digits.
    EXPECT_EQ(FreToStr8(1e300), "9000000000000000");  // garbage does not overflow
}

TEST(Frequency, NearestValue) {
    const std::vector<double> limits{400, 480, 136, 174, -299, -299};
    EXPECT_EQ(GetNearestValue(limits, 300), 400);
    // 155 is 19 away from both 136 and 174.
    EXPECT_EQ(GetNearestValue(limits, 155), 136);  // a tie keeps the earlier
    EXPECT_EQ(GetNearestValue(limits, 5000), 400);
    EXPECT_EQ(GetNearestValue({}, 5), 0.0);
}

TEST(Numbers, ParseAlwaysUsesPoint) {
    EXPECT_EQ(ParseNumber(" 136.5 "), 136.5);
    EXPECT_EQ(ParseNumber("-37"), -37);
    EXPECT_EQ(ParseNumber("+1e2"), 100);
    // The whole text must be a finite number; a valid start such as in "12x" is not enough.
    for (const char* bad : {"", " ", "136,5", "abc", "1.2.3", "inf", "nan", "-", "12x"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseNumber(bad).has_value());
    }
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(FormatFixed(-0.000001, 5), "0.00000");
}

TEST(Values, StepsWordsAndOctal) {
    EXPECT_EQ(TruncTo10(125), 120);
    // Truncation goes towards zero, not down, so -125 does not become -130.
    EXPECT_EQ(TruncTo10(-125), -120);
    EXPECT_EQ(TruncTo10(9), 0);
    EXPECT_EQ(FormatStep10Text("12.5", 0), "10");
    EXPECT_EQ(FormatStep10Text("1255", 0), "1250");
    EXPECT_EQ(FormatStep10Text("-37", 0), "-30");
    // Text that is no number uses the second argument, which is cut to a step of ten as well: 55
    // gives 50.
    EXPECT_EQ(FormatStep10Text("x", 55), "50");
    EXPECT_EQ(GetWordFromBytes(0x34, 0x12, 7), 4660);
    // The low byte comes first, so this is 0x8034, or 32820. That exceeds a signed 16-bit value,
    // and the fallback 7 is returned.
    EXPECT_EQ(GetWordFromBytes(0x34, 0x80, 7), 7);
    EXPECT_EQ(OctStr(23, 3), "027");
    // 511 is 777 in octal; with too few places the lowest digits are kept.
    EXPECT_EQ(OctStr(511, 2), "77");
    EXPECT_EQ(OctStr(0, 3), "000");
    EXPECT_EQ(OctStr(0755, 3), "755");
}

TEST(Trim, BlanksFirstThenNul) {
    // The lengths are passed because the literals hold a NUL. Trailing blanks go first, then the
    // text is cut at the NUL, so the blanks before it survive.
    const std::u16string withNul(u"AB  \0  ", 7);
    EXPECT_EQ(RTrimNul(withNul), u"AB  ");
    EXPECT_EQ(TrimNul(std::u16string(u"  AB \0x", 7)), u"AB ");  // the cut comes after the trim
    EXPECT_EQ(TrimNul(u"  AB  "), u"AB");
    EXPECT_EQ(RTrimNul(u"  AB  "), u"  AB");
    EXPECT_EQ(RTrimNul(std::string("x\0", 2)), "x");
    EXPECT_EQ(RTrimNul(u""), u"");
}

TEST(TextBytes, LimitsCountBytesOfTheCodePage) {
    EXPECT_FALSE(IsTextTooLong(std::u16string(16, u'a'), 16, 1252));
    EXPECT_TRUE(IsTextTooLong(std::u16string(17, u'a'), 16, 1252));
    EXPECT_FALSE(IsTextTooLong(u"", 0, 1252));
    EXPECT_TRUE(IsTextTooLong(u"\u4E2D\u4E2D", 3, 936));
    EXPECT_EQ(CutTextToBytes(u"abcdef", 4, 1252), u"abcd");
    // The characters take 1, 2 and 2 bytes; the third would end at byte 5, so only 3 of the 4
    // bytes are used.
    EXPECT_EQ(CutTextToBytes(u"a\u4E2D\u6587", 4, 936), u"a\u4E2D");  // no half character
    EXPECT_EQ(CutTextToBytes(u"ab", 4, 936), u"ab");
}

}  // namespace
}  // namespace vesparin
