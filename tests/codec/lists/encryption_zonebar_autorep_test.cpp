/*
 * Checks the stored layout of keys, 16-bit codes, zone bars and AutoRepFreqs offsets. Tests fill
 * entries in the fixture's data set, encode them into the image, compare raw bytes, then decode
 * into the same data set and compare the fields. Some patch the image between the two calls to
 * reach stored values that the encoder was not given. Several end with a value that does not fit
 * its field, which must make the encoder return false and leave a notice.
 */
#include <gtest/gtest.h>

#include "codec_fixture.h"
#include "radio/codec/lists/list_codecs.h"

namespace vesparin {
namespace {

using EncryptionCodec = test::CodecFixture;
using ZoneBarCodec = test::CodecFixture;
using AutoRepFreqCodec = test::CodecFixture;

TEST_F(EncryptionCodec, KeysArePackedHexAndAllAreSent) {
    EMGCodeData& k = data().EncryptKeys[1];
    k.Key_ID = 2;
    k.Key_Text.assign(u" 12345 ");
    k.Key_Len = 5;
    EMGCodeData& full = data().EncryptKeys[2];
    full.Key_ID = 3;
    full.Key_Text.assign(std::u16string(63, u'A'));
    full.Key_Len = 63;
    ASSERT_TRUE(SetCommDataByEMG_Code(data(), image));
    // Records are 64 bytes apart: id in byte 0, digits from byte 1, digit count in byte 34. An odd
    // last digit sits alone in the low half of its byte, so 12345 becomes 12 34 05, and the count
    // is needed to read that 0 as padding. The blanks around the text are not stored.
    EXPECT_EQ(bytes(0x24C4040, 4), (std::vector<uint8_t>{2, 0x12, 0x34, 0x05}));
    EXPECT_EQ(image.get(0x24C4040 + 34), 5);
    EXPECT_EQ(image.get(0x24C4080 + 31), 0xAA);  // 31 pairs in bytes 1..31
    EXPECT_EQ(image.get(0x24C4080 + 32), 0x0A);  // then the last digit alone
    EXPECT_EQ(image.get(0x24C4080 + 33), 0x00);
    // These 1024 units are the whole 16 KB block, so empty entries are sent along with the two
    // filled ones.
    for (uint32_t u = 0x24C4000 / 16; u < 0x24C8000 / 16; ++u) ASSERT_EQ(image.mark(u), 1);

    image.set(0x24C4000 + 1, 0x0A);  // entry 0: length 0 reads as no text whatever the bytes
    ASSERT_TRUE(GetEMG_CodeFromCommData(image, data()));
    EXPECT_EQ(data().EncryptKeys[0].Key_Text.value(), u"");
    EXPECT_EQ(data().EncryptKeys[1].Key_Text.value(), u"12345");
    EXPECT_EQ(data().EncryptKeys[2].Key_Text.value(), std::u16string(63, u'A'));
}

TEST_F(EncryptionCodec, AStoredKeyLengthAboveTheRecordIsCutTo64Digits) {
    struct Case {
        uint8_t storedLength;
        uint8_t keyByte;
        uint8_t wantLength;
    };
    // The key bytes hold at most 64 digits. Counts of 65 and 255 are cut to 64 without failing the
    // read, while 64 is taken as it is. With 0x12 in each byte the text is "12" 32 times over.
    for (Case c : {Case{65, 0x12, 64}, Case{0xFF, 0xFF, 64}, Case{64, 0x3C, 64}}) {
        SCOPED_TRACE(int(c.storedLength));
        CodecState().CommDecodeOk = true;
        // One byte more than 64 digits need is filled, so reading too far would show up as extra
        // digits.
        image.fill(0x24C4000 + 64 * 3 + 1, 33, c.keyByte);
        image.set(0x24C4000 + 64 * 3 + 34, c.storedLength);
        ASSERT_TRUE(GetEMG_CodeFromCommData(image, data()));
        EXPECT_EQ(data().EncryptKeys[3].Key_Len, c.wantLength);
        std::u16string pair;
        for (int shift : {4, 0}) pair += u"0123456789ABCDEF"[(c.keyByte >> shift) & 0xF];
        std::u16string want;
        for (int k = 0; k < 32; ++k) want += pair;
        EXPECT_EQ(data().EncryptKeys[3].Key_Text.value(), want);
        EXPECT_TRUE(notes.messages().empty());
    }
}

TEST_F(EncryptionCodec, CodesAreHighByteFirst) {
    InitEMGCode1Data(data());
    data().EncryptCodes[1] = EMGCode1Data{0x1234, 0x0BCD};
    ASSERT_TRUE(SetCommDataByEMG_Code1(data(), image));
    // Entry 0 still holds 0xFFFF from the reset. Code_N entries follow each other two bytes apart,
    // while Code_E lives in a separate table.
    EXPECT_EQ(bytes(0x24C1700, 4), (std::vector<uint8_t>{0xFF, 0xFF, 0x12, 0x34}));
    EXPECT_EQ(bytes(0x24C1800 + 40 + 16, 2), (std::vector<uint8_t>{0x0B, 0xCD}));
    data().EncryptCodes[1] = EMGCode1Data{};
    ASSERT_TRUE(GetEMG_Code1FromCommData(image, data()));
    EXPECT_EQ(data().EncryptCodes[1].Code_N, 0x1234);
    EXPECT_EQ(data().EncryptCodes[1].Code_E, 0x0BCD);
    EXPECT_EQ(data().EncryptCodes[0].Code_N, 0xFFFF);

    // 0x10000 is one more than 16 bits can hold.
    data().EncryptCodes[2].Code_N = 0x10000;
    EXPECT_FALSE(SetCommDataByEMG_Code1(data(), image));
    EXPECT_TRUE(notes.saw("SetCommDataByEMG_CodeError"));
}

TEST_F(ZoneBarCodec, EntriesWriteOneByteFieldsAndA32BitNumber) {
    ZoneBarsData& z = data().ZoneBars[1];
    z = ZoneBarsData{1, 4, 31, 12, 50, 1, 121, 30, 5, 0, 100000};
    ASSERT_TRUE(SetCommDataByZONE_BARS(data(), image));
    // Ten one-byte fields come first, then two zero bytes, then the number with its low byte
    // first: 100000 is 0x000186A0, stored as A0 86 01 00.
    EXPECT_EQ(bytes(0x2504020, 16), (std::vector<uint8_t>{1, 4, 31, 12, 50, 1, 121, 30, 5, 0, 0, 0, 0xA0, 0x86, 0x01, 0x00}));
    EXPECT_EQ(image.mark(0x2504000 / 16 + 31), 1);
    z = ZoneBarsData{};
    ASSERT_TRUE(GetZONE_BARSFromCommData(image, data()));
    EXPECT_EQ(data().ZoneBars[1].ZB_Number, 100000);
    EXPECT_EQ(data().ZoneBars[1].ZB_LongtiDegree, 121);

    // Each degree has a single byte, so 256 is the first value that fails.
    data().ZoneBars[3].ZB_LatiDegree = 256;
    EXPECT_FALSE(SetCommDataByZONE_BARS(data(), image));
    EXPECT_TRUE(notes.saw("SetCommDataByEMG_CodeError"));
}

TEST_F(AutoRepFreqCodec, OffsetsInTenHertzUnitsWithTheTopBitIgnored) {
    data().AutoRepFreqs[0] = 5.0;
    data().AutoRepFreqs[1] = 0.6;
    ASSERT_TRUE(SetCommDataByAutoRepFreqs(data(), image));
    // 5 MHz is 500000 units of 10 Hz, or 0x0007A120, stored low byte first.
    EXPECT_EQ(bytes(0x24C2000, 4), (std::vector<uint8_t>{0x20, 0xA1, 0x07, 0x00}));
    image.setU32(0x24C2008, 0x8007A120);  // top bit set: still 5 MHz
    image.setU32(0x24C200C, 26000001);    // above 260 MHz
    ASSERT_TRUE(GetAutoRepFreqsFromCommData(image, data()));
    EXPECT_DOUBLE_EQ(data().AutoRepFreqs[0], 5.0);
    EXPECT_DOUBLE_EQ(data().AutoRepFreqs[1], 0.6);
    EXPECT_DOUBLE_EQ(data().AutoRepFreqs[2], 5.0);
    EXPECT_DOUBLE_EQ(data().AutoRepFreqs[3], 0.0);

    data().AutoRepFreqs[4] = -1.0;
    EXPECT_FALSE(SetCommDataByAutoRepFreqs(data(), image));
    EXPECT_TRUE(notes.saw("SetCommDataByAutoRepFreqsError"));
}

}  // namespace
}  // namespace vesparin
