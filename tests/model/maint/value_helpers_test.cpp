/*
 * Checks the small conversions between stored and shown values: references and their numbers,
 * bytes, hex texts, signalling digits and numbers typed as text. The cases sit mostly at the edges
 * of each range, where a value turns into "none", gets cut or falls back to a default.
 */
#include "model/maint/values/value_helpers.h"

#include <gtest/gtest.h>

namespace vesparin {
namespace {

TEST(ReferenceForms, ByteAndNumberConversions) {
    // Numbers 1 to 250 are stored as bytes 0 to 249, and a number outside that range becomes 255,
    // "none". ByteToNum reverses this, but its limit is the highest index, 249.
    EXPECT_EQ(NumToByte(0, 250), 255);
    EXPECT_EQ(NumToByte(251, 250), 255);
    EXPECT_EQ(NumToByte(-3, 250), 255);
    EXPECT_EQ(NumToByte(1, 250), 0);
    EXPECT_EQ(NumToByte(250, 250), 249);
    EXPECT_EQ(ByteToNum(255, 249), 0);
    EXPECT_EQ(ByteToNum(0, 249), 1);
    EXPECT_EQ(ByteToNum(249, 249), 250);
    EXPECT_EQ(IndexToNum(5, 4), 0);
    EXPECT_EQ(IndexToNum(-1, 4), 0);  // -1 + 1: the "none" index maps to none
    EXPECT_EQ(IndexToNum2(-1, 4), 0);
    EXPECT_EQ(IndexToNum2(4, 4), 5);
    // The first argument is a list size: index 4002 is moved back to the last entry, 4001. A size
    // of 0 leaves the index alone.
    EXPECT_EQ(LimitIndex(4002, 4002), 4001);
    EXPECT_EQ(LimitIndex(4002, 7), 7);
    EXPECT_EQ(LimitIndex(0, 99), 99);
}

TEST(ByteForms, SignedAndLowByte) {
    EXPECT_EQ(ByteToSigned(255), -1);
    EXPECT_EQ(ByteToSigned(128), -128);
    EXPECT_EQ(ByteToSigned(127), 127);
    EXPECT_EQ(LowByteOf(-2), 254);
    EXPECT_EQ(LowByteOf(0x1234), 0x34);
}

TEST(HexTexts, PaddedOrCutToWidth) {
    EXPECT_EQ(HexStrL(255, 4), u"00FF");
    EXPECT_EQ(HexStrL(0x12345, 4), u"2345");
    EXPECT_EQ(HexStrL(65535, 4), u"FFFF");
    EXPECT_EQ(HexStrL(-1, 8), u"FFFFFFFF");
    // The value is rounded before conversion: 254.6 becomes 255.
    EXPECT_EQ(HexStrD(254.6, 2), u"FF");
    EXPECT_EQ(ByteToHex2(10), u"0A");
}

TEST(SignallingDigits, ShownAndStoredForms) {
    EXPECT_EQ(DTMFShowToCode(u"*12#"), u"E12F");
    EXPECT_EQ(DTMFCodeToShow(u"E12F"), u"*12#");
    EXPECT_EQ(Set5ToneRepeat(u"1123"), u"1E23");
    // A digit is compared with the one sent before it. The second 1 becomes E, so the third
    // follows an E and stays 1.
    EXPECT_EQ(Set5ToneRepeat(u"111"), u"1E1");
    EXPECT_EQ(Set5ToneRepeat(u""), u"");
    // After "E1" the digits from the ninth on are sent as they are.
    EXPECT_EQ(Set5ToneRepeat(u"E1234567899"), u"E123456789" u"9");
    EXPECT_EQ(Get5ToneShowCode(u"55", u"ignored"), u"5E");
}

TEST(Texts, FileNameAndTolerantNumber) {
    EXPECT_EQ(GetFileName(u"C:\\data\\file.rdt"), u"file.rdt");
    EXPECT_EQ(GetFileName(u"file.rdt"), u"file.rdt");
    EXPECT_EQ(StrToLongDef(u"12a", 7), 7);
    EXPECT_EQ(StrToLongDef(u"", 7), 7);
    EXPECT_EQ(StrToLongDef(u"42", 7), 42);
    EXPECT_EQ(StrToLongDef(u" -42 ", 7), -42);
    // Too large for the result type, so the default is returned.
    EXPECT_EQ(StrToLongDef(u"99999999999", 7), 7);
    EXPECT_EQ(BoolToCheck(-1), 1);
    EXPECT_FALSE(CheckToBool(-1));
    EXPECT_TRUE(CheckToBool(2));
}

}  // namespace
}  // namespace vesparin
