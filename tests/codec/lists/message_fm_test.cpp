/*
 * Checks how messages and FM channels are stored and which damage their decoders tolerate.
 * Messages are linked by index: a first-index byte names a header, and each header names the next
 * one and its own text slot, so the decoder follows the chain and packs what it finds to the
 * front. FM entries keep their places, with bit maps beside the frequencies. Broken chains and
 * unreadable frequencies only shorten the result, but a bad text slot fails the whole read.
 */
#include <gtest/gtest.h>

#include "codec_fixture.h"
#include "radio/codec/lists/list_codecs.h"

namespace vesparin {
namespace {

class MessageCodec : public test::CodecFixture {
protected:
    // SMS_Choice2 takes the slot number, so after a read it shows which header an entry came from
    // even though the entry has moved.
    void use(int n, std::u16string_view text) {
        PreSMSData& m = data().Messages[n];
        m.Valid = 1;
        m.Context.assign(text);
        m.SMS_Choice2 = static_cast<int16_t>(n);
        m.SMS_Number = 12345678;
    }
};
using FmCodec = test::CodecFixture;

TEST_F(MessageCodec, HeadersChainTheUsedMessagesAndReadBackInChainOrder) {
    use(2, u"two");
    use(5, u"five");
    ASSERT_TRUE(SetCommDataByPreSMS(data(), image));
    EXPECT_EQ(image.get(0x1640880), 0x02);
    // Byte 2 is the next message (5), byte 3 the text slot (2), byte 7 SMS_Choice2, and the last
    // four bytes hold 12345678 as packed decimal digits. In the header of message 5 the next index
    // is FF, which ends the chain.
    EXPECT_EQ(bytes(0x1640020, 16), (std::vector<uint8_t>{0, 0, 5, 2, 0, 0, 0, 2, 0, 0, 0, 0, 0x12, 0x34, 0x56, 0x78}));
    EXPECT_EQ(bytes(0x1640052, 2), (std::vector<uint8_t>{0xFF, 5}));
    // One byte per slot: 0 for the used slots 2 and 5, FF for the others.
    EXPECT_EQ(bytes(0x1640800, 6), (std::vector<uint8_t>{0xFF, 0xFF, 0, 0xFF, 0xFF, 0}));
    EXPECT_EQ(bytes(0x2140000 + 5 * 256, 5), (std::vector<uint8_t>{'f', 'i', 'v', 'e', 0}));

    ASSERT_TRUE(GetPreSMSFromCommData(image, data()));
    // Slots 2 and 5 come back as 0 and 1. The old slot 5 must be cleared, or "five" would appear
    // twice.
    EXPECT_EQ(data().Messages[0].Context.value(), u"two");
    EXPECT_EQ(data().Messages[1].Context.value(), u"five");
    EXPECT_EQ(data().Messages[1].SMS_Choice2, 5);
    EXPECT_EQ(data().Messages[1].SMS_Number, 12345678);
    EXPECT_EQ(data().Messages[2].Valid, 0);
    EXPECT_EQ(data().Messages[5].Valid, 0);
}

TEST_F(MessageCodec, ChainsThatEndEarlyOrLoopGiveOnlyWhatTheyReach) {
    use(0, u"a");
    use(1, u"b");
    ASSERT_TRUE(SetCommDataByPreSMS(data(), image));
    image.set(0x1640000 + 16 + 2, 0);  // message 1 points back at 0
    ASSERT_TRUE(GetPreSMSFromCommData(image, data()));
    EXPECT_EQ(data().Messages[1].Valid, 1);
    EXPECT_EQ(data().Messages[2].Valid, 0);  // no second copy of message 0

    image.set(0x1640880, 7);  // names an unused slot
    // The read still succeeds here, with an empty list as its result.
    ASSERT_TRUE(GetPreSMSFromCommData(image, data()));
    EXPECT_EQ(data().Messages[0].Valid, 0);
}

TEST_F(MessageCodec, NoUsedMessageGivesFirstIndexFF) {
    ASSERT_TRUE(SetCommDataByPreSMS(data(), image));
    EXPECT_EQ(image.get(0x1640880), 0xFF);
    ASSERT_TRUE(GetPreSMSFromCommData(image, data()));
    for (const PreSMSData& m : data().Messages) EXPECT_EQ(m.Valid, 0);
}

TEST_F(MessageCodec, AHeaderNamingATextSlotBeyondTheListFailsTheRead) {
    use(0, u"a");
    ASSERT_TRUE(SetCommDataByPreSMS(data(), image));
    // Byte 3 of header 0 is its text slot. The error text gives the entry, the header address and
    // the header's first bytes, where the last FF is the patched one.
    image.set(0x1640003, 0xFF);
    EXPECT_FALSE(GetPreSMSFromCommData(image, data()));
    EXPECT_TRUE(notes.saw("GetPreSMSFromCommData_Error:0---\r\n1640000\r\n00 00 FF FF"));
}

TEST_F(MessageCodec, AHeadByteAbove255FailsTheWrite) {
    use(0, u"a");
    // SMS_Choice2 is stored in one byte, so 255 is the largest value that can be written.
    data().Messages[0].SMS_Choice2 = 256;
    EXPECT_FALSE(SetCommDataByPreSMS(data(), image));
    EXPECT_TRUE(notes.saw("SetCommDataByPreSMSError"));
}

TEST_F(FmCodec, FrequenciesInTenKilohertzAndTheVfoHasNoBits) {
    data().FM[3] = FMData{4, 1, 1, 88.5};
    data().FM[100] = FMData{101, 1, 1, 107.9};
    ASSERT_TRUE(SetCommDataByFM(data(), image));
    // Six packed decimal digits in 10 kHz steps: 88.5 MHz is 008850, giving 00 88 50, and 107.9
    // MHz is 010790. Rows are four bytes apart, but entry 100 has its own row at 0x2480200.
    EXPECT_EQ(bytes(0x248000C, 4), (std::vector<uint8_t>{0x00, 0x88, 0x50, 0x00}));
    EXPECT_EQ(bytes(0x2480200, 3), (std::vector<uint8_t>{0x01, 0x07, 0x90}));
    // Entry 3 is bit 3 of the first byte in both maps, hence 0x08.
    EXPECT_EQ(image.get(0x2480210), 0x08);
    EXPECT_EQ(image.get(0x2480220), 0x08);
    EXPECT_EQ(image.get(0x248021C), 0x00);  // bit 100 would live here

    data().FM[100].Scan = 1;
    ASSERT_TRUE(GetFMFromCommData(image, data()));
    EXPECT_DOUBLE_EQ(data().FM[3].RxFre, 88.5);
    EXPECT_EQ(data().FM[3].Scan, 1);
    EXPECT_EQ(data().FM[100].Valid, 1);
    // Scan was 1 before the read, so the 0 must come from the decoder.
    EXPECT_EQ(data().FM[100].Scan, 0);
    EXPECT_DOUBLE_EQ(data().FM[100].RxFre, 107.9);
}

TEST_F(FmCodec, AFrequencyThatDoesNotReadLeavesTheEntryUnusedAndReadingGoesOn) {
    data().FM[4] = FMData{5, 1, 1, 100.0};
    data().FM[7] = FMData{8, 1, 0, 101.5};
    data().FM[100] = FMData{101, 1, 0, 88.0};
    ASSERT_TRUE(SetCommDataByFM(data(), image));
    image.fill(0x2480200, 3, 0xFF);                                       // the VFO row erased
    image.write(0x2480000 + 4 * 4, std::vector<uint8_t>{0x01, 0x0A, 0x00});  // a digit A
    ASSERT_TRUE(GetFMFromCommData(image, data()));
    // Entry 100 has no used bit, so its frequency alone decides whether it is valid. Entry 4 loses
    // Valid and Scan although both its bits are set in the image.
    EXPECT_EQ(data().FM[100].Valid, 0);
    EXPECT_EQ(data().FM[4].Valid, 0);
    EXPECT_EQ(data().FM[4].Scan, 0);
    EXPECT_EQ(data().FM[7].Valid, 1);
    EXPECT_DOUBLE_EQ(data().FM[7].RxFre, 101.5);
    EXPECT_TRUE(notes.messages().empty());
}

}  // namespace
}  // namespace vesparin
