/*
 * Checks the small encoders and decoders for packed digits, frequencies, byte references, bitmaps
 * and hex texts. Most tests write into an empty image, compare the raw bytes and then read the
 * value back, because a round trip alone would miss the same mistake made in both directions.
 * Values that cannot be stored must throw CodecValueError, while getBcd reports unreadable digits
 * with an empty result.
 */
#include "radio/codec/encodings.h"

#include <gtest/gtest.h>

#include <vector>

namespace vesparin {
namespace {

std::vector<uint8_t> bytesAt(const CommImage& img, uint32_t address, size_t n) {
    std::vector<uint8_t> out(n);
    img.read(address, out);
    return out;
}

TEST(PackedBcd, WritesMostSignificantPairFirstAndReadsBack) {
    struct Case {
        int64_t number;
        int digits;
        std::vector<uint8_t> bytes;
    };
    // Two digits share a byte, and a short number is filled with zeros in front: 8850 in six
    // digits is 00 88 50.
    const Case cases[] = {
        {14500000, 8, {0x14, 0x50, 0x00, 0x00}},
        {16776415, 8, {0x16, 0x77, 0x64, 0x15}},
        {8850, 6, {0x00, 0x88, 0x50}},
        {0, 8, {0x00, 0x00, 0x00, 0x00}},
        {99999999, 8, {0x99, 0x99, 0x99, 0x99}},
    };
    for (const auto& c : cases) {
        // A new image for each case keeps bytes of the previous one from passing the comparison.
        CommImage img;
        codec::putBcd(img, 0x100, c.number, c.digits);
        EXPECT_EQ(bytesAt(img, 0x100, c.bytes.size()), c.bytes) << c.number;
        EXPECT_EQ(codec::getBcd(img, 0x100, c.digits), c.number);
    }
}

TEST(PackedBcd, NibblesAToFDoNotDecodeAndOversizedNumbersAreRefused) {
    CommImage img;
    img.fill(0, 4, 0xFF);
    EXPECT_EQ(codec::getBcd(img, 0, 8), std::nullopt);
    EXPECT_THROW(codec::getBcdOrThrow(img, 0, 8), CodecValueError);
    // After the fill below, the bytes are 00 00 00 0A, so the very last nibble alone must stop the
    // decoding.
    img.set(3, 0x0A);  // only a low nibble bad
    img.fill(0, 3, 0);
    EXPECT_EQ(codec::getBcd(img, 0, 8), std::nullopt);
    // 100000000 has nine digits and does not fit the eight asked for.
    EXPECT_THROW(codec::putBcd(img, 0, 100000000, 8), CodecValueError);
    EXPECT_THROW(codec::putBcd(img, 0, -1, 8), CodecValueError);
}

TEST(Frequencies, TenHertzUnitsRoundHalvesToEven) {
    CommImage img;
    codec::putFreq8(img, 0, 145.0);
    EXPECT_EQ(bytesAt(img, 0, 4), (std::vector<uint8_t>{0x14, 0x50, 0x00, 0x00}));
    codec::putFreq8(img, 0, 438.12345);
    EXPECT_DOUBLE_EQ(*codec::getFreq8(img, 0), 438.12345);
    // 0.000005 MHz is exactly half a unit: ties go to the even neighbour.
    EXPECT_EQ(codec::roundHalfEven(2.5), 2);
    // Together with 2.5 giving 2, this tells the rule apart from rounding halves up, which would
    // also give 4 here.
    EXPECT_EQ(codec::roundHalfEven(3.5), 4);
    // The six-digit form counts hundredths of a MHz, so 88.5 becomes 8850.
    codec::putFreq6(img, 0x10, 88.5);
    EXPECT_EQ(bytesAt(img, 0x10, 3), (std::vector<uint8_t>{0x00, 0x88, 0x50}));
    EXPECT_DOUBLE_EQ(*codec::getFreq6(img, 0x10), 88.5);
    EXPECT_THROW(codec::putFreq8(img, 0, 1000.0), CodecValueError);  // nine digits
    EXPECT_THROW(codec::putFreq8(img, 0, -1.0), CodecValueError);
}

TEST(ByteValues, RangeAndReferenceRules) {
    EXPECT_EQ(codec::checkedByte(255), 255);
    EXPECT_THROW(codec::checkedByte(256), CodecValueError);
    EXPECT_THROW(codec::checkedByte(-1), CodecValueError);
    // References are stored as number minus one, with 0 meaning none: 1 gives 0, while 0 gives
    // 0xFF. 256 also ends up as 0xFF. In the other direction, a byte above the given limit reads
    // as 0.
    EXPECT_EQ(codec::numToByte(0, 255), 0xFF);
    EXPECT_EQ(codec::numToByte(1, 255), 0);
    EXPECT_EQ(codec::numToByte(256, 255), 0xFF);
    EXPECT_EQ(codec::byteToNum(249, 249), 250);
    EXPECT_EQ(codec::byteToNum(250, 249), 0);
    // 0x83 is 131, and 131 - 256 is -125.
    EXPECT_EQ(codec::byteToSigned(0x83), -125);
    EXPECT_EQ(codec::lowByteOf(-125), 0x83);
}

TEST(Bitmaps, OrSetsBitsAndNeverClears) {
    CommImage img;
    codec::bitmapOr(img, 0x24C1500, 9, true);
    codec::bitmapOr(img, 0x24C1500, 9, false);
    // Bit 9 is bit 1 of the second byte, hence 0x02, and the later call with false has left it
    // set.
    EXPECT_EQ(img.get(0x24C1501), 0x02);
    EXPECT_TRUE(codec::bitmapTest(img, 0x24C1500, 9));
    EXPECT_FALSE(codec::bitmapTest(img, 0x24C1500, 8));
}

TEST(HexDigitStrings, OneDigitPerByteThenFF) {
    CommImage img;
    SetHexStrToCommData16(img, 0x2500500, u"12A", 3);
    std::vector<uint8_t> want(16, 0xFF);
    want[0] = 0x01, want[1] = 0x02, want[2] = 0x0A;
    EXPECT_EQ(bytesAt(img, 0x2500500, 16), want);
    EXPECT_EQ(GetHexStrFromCommData16(img, 0x2500500), u"12A");
    // The length rules, not the text: digits beyond it are not stored.
    SetHexStrToCommData16(img, 0x2500510, u"1234", 2);
    EXPECT_EQ(GetHexStrFromCommData16(img, 0x2500510), u"12");
    // A character that is not a hex digit and a text shorter than the length are both refused.
    EXPECT_THROW(SetHexStrToCommData16(img, 0x2500520, u"1G", 2), CodecValueError);
    EXPECT_THROW(SetHexStrToCommData16(img, 0x2500520, u"1", 2), CodecValueError);
}

TEST(HexKeyTexts, PairsThenAnOddLastDigit) {
    struct Case {
        std::u16string text;
        std::vector<uint8_t> bytes;
    };
    // An odd last digit goes into the low nibble, so the 5 of 12345 is stored as 0x05 and not
    // 0x50.
    const Case cases[] = {
        {u"12345", {0x12, 0x34, 0x05}},
        {u"0A", {0x0A}},
        {u"abCD", {0xAB, 0xCD}},
    };
    for (const auto& c : cases) {
        CommImage img;
        SetHexStrToCommData(img, 0x24C4001, c.text);
        EXPECT_EQ(bytesAt(img, 0x24C4001, c.bytes.size()), c.bytes);
        std::u16string upper = c.text;
        // Digits and capitals lie below 'a' and stay as they are. Reading back gives capitals, so
        // abCD is expected as ABCD.
        for (auto& ch : upper) ch = ch >= u'a' ? ch - 32 : ch;
        EXPECT_EQ(GetHexStrFromCommData(img, 0x24C4001, static_cast<int>(c.text.size())), upper);
    }
    CommImage img;
    // 63 digits make 31 full pairs in bytes 0 to 30, and the last digit stands alone in byte 31.
    const std::u16string digits63(63, u'7');
    SetHexStrToCommData(img, 0x24C4001, digits63);
    EXPECT_EQ(img.get(0x24C4001 + 30), 0x77);
    EXPECT_EQ(img.get(0x24C4001 + 31), 0x07);
    EXPECT_EQ(img.get(0x24C4001 + 32), 0x00);  // nothing beyond the 32 key bytes
    EXPECT_EQ(GetHexStrFromCommData(img, 0x24C4001, 63), digits63);
    // 65 digits would need more than the 32 key bytes.
    EXPECT_THROW(SetHexStrToCommData(img, 0, std::u16string(65, u'1')), CodecValueError);
    EXPECT_THROW(GetHexStrFromCommData(img, 0, 255), CodecValueError);
}

}  // namespace
}  // namespace vesparin
