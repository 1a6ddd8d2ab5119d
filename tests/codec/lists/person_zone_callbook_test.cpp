/*
 * Checks the encoders and decoders for radio ids, zones and the call book, mostly by comparing raw
 * image bytes and then reading them back. The three lists treat bad data differently: a radio id
 * digit above 9 or a call book row naming a missing record fails the read, while a call number
 * that cannot be packed only raises a notice during the write. Zones name their current channels
 * by position among the members, and the call book is packed to the front through two index
 * tables.
 */
#include <gtest/gtest.h>

#include "codec_fixture.h"
#include "radio/codec/lists/list_codecs.h"

namespace vesparin {
namespace {

using RadioIdCodec = test::CodecFixture;
using ZoneCodec = test::CodecFixture;
using CallBookCodec = test::CodecFixture;

TEST_F(RadioIdCodec, CodeIsPackedBcdAndReadsBack) {
    PersonData& p = data().RadioIds[2];
    p.Valid = 1, p.Code = 16776415, p.CC = 7;
    p.Name.assign(u"Base");
    ASSERT_TRUE(SetCommDataByPerson(data(), image));
    // Records are 32 bytes apart. The code takes four bytes with two decimal digits each, high
    // digits first, so 16776415 is 16 77 64 15. The name starts at byte 5 and ends with a 0.
    EXPECT_EQ(bytes(0x2580040, 10), (std::vector<uint8_t>{0x16, 0x77, 0x64, 0x15, 7, 'B', 'a', 's', 'e', 0}));
    // Entry 2 is bit 2 of the used map.
    EXPECT_EQ(image.get(0x24C1320), 0x04);
    p = PersonData{};
    ASSERT_TRUE(GetPersonFromCommData(image, data()));
    EXPECT_EQ(data().RadioIds[2].Code, 16776415);
    EXPECT_EQ(data().RadioIds[2].Name.value(), u"Base");
    EXPECT_EQ(data().RadioIds[1].Valid, 0);
}

TEST_F(RadioIdCodec, ADigitAToFFailsTheReadNamingTheEntry) {
    data().RadioIds[1].Valid = 1;
    ASSERT_TRUE(SetCommDataByPerson(data(), image));
    // Puts the digits 1 and A at the start of entry 1. The error text names the entry, the address
    // of its record and the bytes found there.
    image.set(0x2580020, 0x1A);
    EXPECT_FALSE(GetPersonFromCommData(image, data()));
    EXPECT_FALSE(CodecState().CommDecodeOk);
    EXPECT_TRUE(notes.saw("GetPersonFromCommData_Error:1---2580020\r\n1A 00"));
}

class ZoneCodecWithMembers : public ZoneCodec {
protected:
    // Members go in from slot 0 and CHs counts them. The current channels are not set here, so a
    // test that depends on them must set them on the returned reference.
    ZoneData& zone(int z, std::initializer_list<int16_t> members) {
        ZoneData& zd = data().Zones[z];
        zd.Valid = 1;
        zd.CHs = 0;
        for (int16_t m : members) zd.CH_Index[zd.CHs++] = m;
        zd.ZoneName.assign(u"Z");
        return zd;
    }
};

TEST_F(ZoneCodecWithMembers, MembersEndWithFFFFAndPositionsNameTheSideChannels) {
    ZoneData& z = zone(4, {10, 20, 30});
    z.CurWorkCH = 30, z.CurWorkCH_Sub = 99;  // B not a member: position 0
    ASSERT_TRUE(SetCommDataByZone(data(), image));
    // Zone 4 starts 4 * 512 bytes into the member area. Members are 16-bit channel indexes, low
    // byte first, and FFFF fills the rest of the 512 bytes.
    EXPECT_EQ(bytes(0x1000800, 8), (std::vector<uint8_t>{10, 0, 20, 0, 30, 0, 0xFF, 0xFF}));
    EXPECT_EQ(bytes(0x1000800 + 510, 2), (std::vector<uint8_t>{0xFF, 0xFF}));
    // Positions take two bytes per zone. Channel 30 is member 2, so 2 is stored; channel 99 is no
    // member and becomes position 0, which is why the read below gives channel 10 for it.
    EXPECT_EQ(image.getU16(0x2500100 + 8), 2);
    EXPECT_EQ(image.getU16(0x2500300 + 8), 0);
    // Unused zones after it repeat its positions.
    EXPECT_EQ(image.getU16(0x2500100 + 10), 2);
    EXPECT_EQ(image.getU16(0x2500100 + 6), 0);

    ASSERT_TRUE(GetZoneFromCommData(image, data()));
    EXPECT_EQ(data().Zones[4].CHs, 3);
    EXPECT_EQ(data().Zones[4].CurWorkCH, 30);
    EXPECT_EQ(data().Zones[4].CurWorkCH_Sub, 10);
}

TEST_F(ZoneCodecWithMembers, StoredPositionsOutsideTheMembersAreChannelIndexes) {
    zone(0, {10, 20, 30});
    ASSERT_TRUE(SetCommDataByZone(data(), image));
    image.setU16(0x2500100, 7);
    image.setU16(0x2500300, 0xFFFF);
    ASSERT_TRUE(GetZoneFromCommData(image, data()));
    // Only positions 0 to 2 exist in this zone, so 7 is taken as channel index 7 itself. FFFF is
    // no channel either and falls back to 0.
    EXPECT_EQ(data().Zones[0].CurWorkCH, 7);
    EXPECT_EQ(data().Zones[0].CurWorkCH_Sub, 0);
}

TEST_F(ZoneCodecWithMembers, AZoneWithoutMembersReadsAsUnusedAndEmptyNamesGetADefault) {
    zone(0, {});
    zone(1, {5}).ZoneName.assign(u"");
    ASSERT_TRUE(SetCommDataByZone(data(), image));
    ASSERT_TRUE(GetZoneFromCommData(image, data()));
    // Zone 0 was written as used, but having no members makes it unused on the way back. Zone 1
    // has a member, so it stays and only its name is replaced.
    EXPECT_EQ(data().Zones[0].Valid, 0);
    EXPECT_EQ(data().Zones[1].Valid, 1);
    EXPECT_FALSE(data().Zones[1].ZoneName.empty());
}

TEST_F(ZoneCodecWithMembers, MoreMembersThanSlotsFailTheEncoder) {
    // Raises the count alone. The encoder has to refuse it before trusting CHs as a loop bound
    // over the slots.
    zone(0, {1}).CHs = 251;
    EXPECT_FALSE(SetCommDataByZone(data(), image));
    EXPECT_TRUE(notes.saw("SetCommDataByZoneError"));
}

TEST_F(CallBookCodec, UsedEntriesAreWrittenToTheFrontWithTheirNumbers) {
    for (int c : {0, 5}) {
        CBData& e = data().CallBook[c];
        e.Valid = 1;
        e.Num = 6;
        e.CallID.assign(c == 0 ? u"123456" : u"654321");
        e.CBName.assign(u"Name");
    }
    ASSERT_TRUE(SetCommDataByCB(data(), image));
    // The first table gives the record number of each row, the second holds 0 for a used row and
    // FF for an unused one. Entry 5 therefore becomes row 1 and record 1.
    EXPECT_EQ(bytes(0x2900000, 4), (std::vector<uint8_t>{0x00, 0x01, 0xFF, 0xFF}));
    EXPECT_EQ(bytes(0x2900100, 4), (std::vector<uint8_t>{0x00, 0x00, 0xFF, 0xFF}));
    // A record is 24 bytes: seven bytes of packed digits, then the digit count in byte 7. The name
    // follows.
    EXPECT_EQ(bytes(0x2940000, 8), (std::vector<uint8_t>{0x12, 0x34, 0x56, 0, 0, 0, 0, 6}));
    EXPECT_EQ(bytes(0x2940018, 3), (std::vector<uint8_t>{0x65, 0x43, 0x21}));
    EXPECT_EQ(data().CallBook[5].Valid, 1);  // the data set itself is not reordered

    ASSERT_TRUE(GetCBFromCommData(image, data()));
    EXPECT_EQ(data().CallBook[1].CallID.value(), u"654321");
    EXPECT_EQ(data().CallBook[1].CBName.value(), u"Name");
}

TEST_F(CallBookCodec, DigitCountsRoundTripOddOnesLeftAligned) {
    struct Case {
        std::u16string number;
        std::vector<uint8_t> stored;
    };
    // An odd last digit goes into the high half of its byte, so 12345 is 12 34 50, the other way
    // round from the encryption keys. Fourteen digits fill all seven bytes.
    const Case cases[] = {
        {u"12345", {0x12, 0x34, 0x50}},
        {u"7", {0x70}},
        {u"12345678901234", {0x12, 0x34, 0x56, 0x78, 0x90, 0x12, 0x34}},
    };
    for (const Case& c : cases) {
        image.clear();
        CBData& e = data().CallBook[0];
        e.Valid = 1;
        e.Num = static_cast<int16_t>(c.number.size());
        e.CallID.assign(c.number);
        ASSERT_TRUE(SetCommDataByCB(data(), image));
        EXPECT_EQ(bytes(0x2940000, c.stored.size()), c.stored);
        ASSERT_TRUE(GetCBFromCommData(image, data()));
        EXPECT_EQ(data().CallBook[0].CallID.value(), c.number);
    }
}

// Every digit count with numbers of every length up to it: a shorter number gets 0s in front
// and reads back at its full count; the write goes on without a word.
TEST_F(CallBookCodec, ANumberShorterThanItsDigitCountIsPaddedInFront) {
    const std::u16string digits = u"98765432109876";
    for (int16_t count = 1; count <= 14; ++count) {
        for (size_t length = 1; length <= static_cast<size_t>(count); ++length) {
            SCOPED_TRACE(std::to_string(count) + " digits, number of " + std::to_string(length));
            image.clear();
            notes.clear();
            CodecState().CommEncodeOk = true;
            CBData& e = data().CallBook[0];
            e.Valid = 1, e.Num = count;
            e.CallID.assign(digits.substr(0, length));
            ASSERT_TRUE(SetCommDataByCB(data(), image));
            EXPECT_TRUE(notes.messages().empty());
            // With a count of 5 and the number 987 this is 00987, packed as 00 98 70. The low half
            // after an odd last digit stays 0.
            const std::u16string padded = std::u16string(static_cast<size_t>(count) - length, u'0') + digits.substr(0, length);
            std::vector<uint8_t> packed;
            for (size_t k = 0; 2 * k < padded.size(); ++k)
                packed.push_back(static_cast<uint8_t>((padded[2 * k] - u'0') << 4 |
                                                      (2 * k + 1 < padded.size() ? padded[2 * k + 1] - u'0' : 0)));
            EXPECT_EQ(bytes(0x2940000, packed.size()), packed);
            EXPECT_EQ(image.get(0x2940007), count);
            ASSERT_TRUE(GetCBFromCommData(image, data()));
            EXPECT_EQ(data().CallBook[0].CallID.value(), padded);
        }
    }
}

// A number that is not digits (or none, or a count the record cannot hold) shows the notice;
// the number bytes stay as the image held them and the write goes on.
TEST_F(CallBookCodec, ANumberThatIsNotDigitsIsANoticeAndTheWriteGoesOn) {
    // In order: a letter, no number with count 0, no number with count 6, a count above the 14
    // digits that seven bytes hold, and a blank inside the number.
    const std::pair<std::u16string, int16_t> cases[] = {{u"12A4", 4}, {u"", 0}, {u"", 6}, {u"1234", 15}, {u"12 4", 4}};
    for (const auto& [number, count] : cases) {
        SCOPED_TRACE(std::to_string(count));
        CodecState().CommEncodeOk = true;
        notes.clear();
        image.clear();
        image.fill(0x2940000, 7, 0x5A);
        CBData& e = data().CallBook[0];
        e.Valid = 1, e.Num = count;
        e.CallID.assign(number);
        // With two bad entries the notice is still expected only once for the whole write.
        data().CallBook[1] = e;
        EXPECT_TRUE(SetCommDataByCB(data(), image));
        EXPECT_TRUE(CodecState().CommEncodeOk);
        EXPECT_EQ(notes.texts(), std::vector<std::string>{"SetCommDataByCBError_CallID"});
        // The 0x5A pattern shows that a refused number leaves its bytes alone, while the index row
        // and the count byte are written regardless.
        EXPECT_EQ(bytes(0x2940000, 7), std::vector<uint8_t>(7, 0x5A));
        EXPECT_EQ(image.get(0x2900101), 0x00);  // the next entry is still written
        EXPECT_EQ(image.get(0x2940000 + 24 + 7), static_cast<uint8_t>(count));
    }
}

TEST_F(CallBookCodec, ARecordNumberBeyondTheRecordsFailsTheRead) {
    image.fill(0x2900000, 128, 0xFF);
    image.fill(0x2900100, 128, 0xFF);
    // Row 3 is marked used but names record 200. The rows before it are unused and must be
    // skipped, not end the read. The error text gives the row and the address that record would
    // have: 200 * 24 is 0x12C0, so 0x29412C0.
    image.set(0x2900100 + 3, 0x00);
    image.set(0x2900000 + 3, 200);
    EXPECT_FALSE(GetCBFromCommData(image, data()));
    EXPECT_TRUE(notes.saw("GetCBFromCommData_Error:3---" + std::string("29412C0")));
}

}  // namespace
}  // namespace vesparin
