#include "radio/codec/image_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/conv/radio_text.h"

namespace vesparin {
namespace {

std::vector<uint8_t> bytesAt(const CommImage& img, uint32_t address, size_t n) {
    std::vector<uint8_t> out(n);
    img.read(address, out);
    return out;
}

TEST(ImageText, FixedFieldsArePaddedCutAndEndAtZeroOrFF) {
    CommImage img;
    SetStrToBuf(img, 0x100, u"Alpha", 8);
    EXPECT_EQ(bytesAt(img, 0x100, 8), (std::vector<uint8_t>{'A', 'l', 'p', 'h', 'a', 0, 0, 0}));
    EXPECT_EQ(GetStrFromBuf(img, 0x100, 8), std::u16string(u"Alpha\0", 6));

    SetStrToBuf(img, 0x200, u"ABCDEFGHIJ", 4);  // cut at the field width
    EXPECT_EQ(bytesAt(img, 0x200, 5), (std::vector<uint8_t>{'A', 'B', 'C', 'D', 0}));

    img.fill(0x300, 16, 0xFF);  // an erased field reads as the empty text
    EXPECT_EQ(GetStrFromBuf(img, 0x300, 16), std::u16string(1, u'\0'));
    SetStrToBuf(img, 0x300, u"", 16);
    EXPECT_EQ(bytesAt(img, 0x300, 16), std::vector<uint8_t>(16, 0));

    // A full field loses its trailing blanks; one ended early keeps them.
    SetStrToBuf(img, 0x400, u"AB  ", 4);
    EXPECT_EQ(GetStrFromBuf(img, 0x400, 4), std::u16string(u"AB\0", 3));
    EXPECT_EQ(GetStrFromBuf(img, 0x400, 6), std::u16string(u"AB  \0", 5));
}

TEST(ImageText, GermanEditionRuleStoresOneByteACharacterInLinearFieldsOnly) {
    const RadioTextRule saved = CurrentRadioTextRule();
    RadioTextRule rule = saved;
    rule.latin1Bytes = true;
    SetRadioTextRule(rule);
    CommImage img;
    img.set(0x10, 0xE4);
    EXPECT_EQ(GetStrFromBuf(img, 0x10, 4), std::u16string(u"\u00E4\0", 2));
    SetRadioTextRule(saved);
}

TEST(ImageText, PagedTextsContinueInTheNextBank) {
    EXPECT_EQ(NextContactDataAddr(0x5500000, 99999), 0x5500000u + 99999);
    EXPECT_EQ(NextContactDataAddr(0x5500000, 100000), 0x5540000u);
    EXPECT_EQ(NextContactDataAddr(0x5500000 + 99998, 3), 0x5540001u);

    CommImage img;
    const uint32_t start = 0x5500000 + 99998;
    EXPECT_EQ(SetStrToPagedBuf(img, start, u"Hello", 16), 5u);
    EXPECT_EQ(img.get(0x5500000 + 99999), 'e');
    EXPECT_EQ(img.get(0x5540000), 'l');
    EXPECT_EQ(img.get(0x5500000 + 100000), 0);  // the gap is never written
    std::u16string text;
    EXPECT_EQ(GetStrFromPagedBuf(img, text, start, 16), 6u);  // the ending 0x00 counts
    EXPECT_EQ(text, std::u16string(u"Hello\0", 6));
    EXPECT_EQ(GetStrFromPagedBuf(img, text, start, 3), 3u);  // no ending byte within max
    EXPECT_EQ(SetStrToPagedBuf(img, 0x5600000, u"Hello", 2), 2u);
}

// A double-byte character that would cross the field's width is left out whole; a lone lead
// byte would show on the radio as another character.
TEST(ImageText, RadioTextsAreCutBeforeTheCharacterThatCrossesTheWidth) {
    const RadioTextRule saved = CurrentRadioTextRule();
    RadioTextRule rule = saved;
    rule.codePage = platform::kCodePageGbk;
    SetRadioTextRule(rule);
    const std::vector<uint8_t> zhong = platform::EncodeText(platform::kCodePageGbk, u"中").bytes;
    ASSERT_EQ(zhong.size(), 2u);
    CommImage img;

    SetStrToBuf(img, 0x100, u"A中中", 4);
    EXPECT_EQ(bytesAt(img, 0x100, 4), (std::vector<uint8_t>{'A', zhong[0], zhong[1], 0}));
    EXPECT_EQ(GetStrFromBuf(img, 0x100, 4), std::u16string(u"A中\0", 3));
    SetStrToBuf(img, 0x200, u"中中", 4);  // exactly as wide as the field
    EXPECT_EQ(bytesAt(img, 0x200, 4), (std::vector<uint8_t>{zhong[0], zhong[1], zhong[0], zhong[1]}));

    EXPECT_EQ(SetStrToPagedBuf(img, 0x5600000, u"A中中", 4), 3u);
    EXPECT_EQ(SetStrToPagedBuf(img, 0x5600000, u"中中", 4), 4u);
    EXPECT_EQ(SetStrToPagedBuf(img, 0x5600000, u"ABCDE", 4), 4u);

    rule.latin1Bytes = true;  // the German edition rule: one byte a character, cut at the width
    SetRadioTextRule(rule);
    SetStrToBuf(img, 0x300, u"Aää", 2);
    EXPECT_EQ(bytesAt(img, 0x300, 3), (std::vector<uint8_t>{'A', 0xE4, 0}));
    SetRadioTextRule(saved);
}

}  // namespace
}  // namespace vesparin
