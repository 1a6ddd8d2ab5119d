/*
 * Pins the code page conversions to fixed bytes. One table runs text to bytes and back, and the
 * other tests cover what a round trip cannot: characters a page lacks, broken input, and cutting
 * encoded text to a byte width. Text is UTF-16 throughout, so lengths in units, characters and
 * bytes can all differ.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>

namespace vesparin::platform {
namespace {

struct RoundTripCase {
    int codePage;
    std::u16string text;
    std::vector<uint8_t> bytes;
};

class CodePageRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(CodePageRoundTrip, EncodesToKnownBytesAndBack) {
    const auto& c = GetParam();
    ASSERT_TRUE(IsCodePageSupported(c.codePage));
    EncodedText encoded = EncodeText(c.codePage, c.text);
    EXPECT_TRUE(encoded.ok());
    EXPECT_EQ(encoded.bytes, c.bytes);
    // Decodes the bytes just produced rather than the expected ones, so a wrong encoding usually
    // fails here as well.
    DecodedText decoded = DecodeText(c.codePage, encoded.bytes);
    EXPECT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    EveryCodePage, CodePageRoundTrip,
    ::testing::Values(RoundTripCase{936, u"A\u4E2D\u6587", {0x41, 0xD6, 0xD0, 0xCE, 0xC4}},
                      RoundTripCase{950, u"\u4E2D\u6587", {0xA4, 0xA4, 0xA4, 0xE5}},
                      RoundTripCase{1250, u"\u0141\u00F3d\u017A", {0xA3, 0xF3, 0x64, 0x9F}},
                      RoundTripCase{1251, u"\u041C\u0438\u0440", {0xCC, 0xE8, 0xF0}},
                      RoundTripCase{1252, u"\u00C4\u20AC", {0xC4, 0x80}},
                      RoundTripCase{28591, u"\u00E4\u00FF", {0xE4, 0xFF}},
                      RoundTripCase{65001, u"\u00E4\u4E2D\U0001F600", {0xC3, 0xA4, 0xE4, 0xB8, 0xAD, 0xF0, 0x9F, 0x98, 0x80}},
                      RoundTripCase{936, u"plain", {'p', 'l', 'a', 'i', 'n'}}));

TEST(CodePage, CharacterTheCodePageCannotHoldIsReportedNotDropped) {
    EncodedText latin1 = EncodeText(kCodePageLatin1, u"a\u4E2Db");
    EXPECT_EQ(latin1.bytes, (std::vector<uint8_t>{'a', '?', 'b'}));
    EXPECT_EQ(latin1.unmappable, 1u);

    EncodedText cyrillic = EncodeText(kCodePageCyrillic, u"\u00E4\U0001F600x");
    EXPECT_EQ(cyrillic.bytes, (std::vector<uint8_t>{'?', '?', 'x'}));  // a surrogate pair is one character
    EXPECT_EQ(cyrillic.unmappable, 2u);
}

TEST(CodePage, UndecodableBytesAreReported) {
    // A lone GBK lead byte at the end and an invalid UTF-8 sequence.
    DecodedText gbk = DecodeText(kCodePageGbk, std::vector<uint8_t>{'a', 0xD6});
    EXPECT_EQ(gbk.text, u"a\uFFFD");
    EXPECT_EQ(gbk.invalid, 1u);
    // The stray lead byte C3 must not swallow the x after it: C3 and FF each become one U+FFFD and
    // count once, giving 2.
    DecodedText utf8 = DecodeText(kCodePageUtf8, std::vector<uint8_t>{0xC3, 'x', 0xFF});
    EXPECT_EQ(utf8.text, u"\uFFFDx\uFFFD");
    EXPECT_EQ(utf8.invalid, 2u);
}

TEST(CodePage, WholeCharactersWithinAWidthNeverEndInsideACharacter) {
    struct Case {
        int codePage;
        std::u16string_view text;
        std::size_t width;
        std::size_t fit;
    };
    // Widths count bytes, not characters. The GBK text of the first row takes 1+2+2 bytes: at
    // width 4 the second two-byte character would end at 5, so 3 fit. A first character wider than
    // the width gives 0, and a width beyond the end gives the whole length.
    const Case cases[] = {
        {kCodePageGbk, u"A中中", 4, 3},     {kCodePageGbk, u"A中中", 5, 5},  {kCodePageGbk, u"中A", 2, 2},
        {kCodePageGbk, u"中A", 1, 0},       {kCodePageBig5, u"A中中", 4, 3}, {kCodePageGbk, u"ABCDE", 3, 3},
        {kCodePageUtf8, u"A中", 3, 1},      {kCodePageUtf8, u"A中", 4, 4},   {kCodePageUtf8, u"\U0001F600", 3, 0},
        {kCodePageWestern, u"Aéé", 2, 2},   {kCodePageGbk, u"A", 8, 1},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> bytes = EncodeText(c.codePage, c.text).bytes;
        EXPECT_EQ(WholeCharactersWithin(c.codePage, bytes, c.width), c.fit) << c.codePage << " width " << c.width;
    }
}

TEST(CodePage, Utf8HelpersRoundTrip) {
    // A \x escape runs on as long as hex digits follow; the l after \xA4 ends it, but a letter
    // from a to f would be absorbed.
    const std::string utf8 = "Kan\xC3\xA4l \xE4\xB8\xAD";
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(utf8)), utf8);
    EXPECT_EQ(Utf8ToUtf16(utf8), u"Kan\u00E4l \u4E2D");
}

}  // namespace
}  // namespace vesparin::platform
