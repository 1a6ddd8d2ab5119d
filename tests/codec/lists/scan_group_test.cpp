/*
 * Checks how scan lists and group lists store their members and what becomes of empty lists or
 * members out of range. Both use 512-byte slots and end the members with a value of all ones, 16
 * bits wide for channels and 32 bits for contacts. An empty scan list is written but reads back as
 * unused, while an empty group list is already dropped by the encoder. The encoders work from the
 * data set without changing it.
 */
#include <gtest/gtest.h>

#include "codec_fixture.h"
#include "radio/codec/lists/list_codecs.h"

namespace vesparin {
namespace {

using ScanCodec = test::CodecFixture;
using GroupListCodec = test::CodecFixture;

TEST_F(ScanCodec, PriorityChannelsStoreOneLessAndNoneAsFFFF) {
    struct Case {
        int16_t model;
        uint16_t stored;
        int16_t back;
    };
    // Model value n is stored as index n - 1, so 0 wraps to FFFF and means none. 4001 is written
    // as 4000 without complaint, but that lies past the last channel index, 3999, and reads back
    // as none.
    const Case cases[] = {{1, 0x0000, 1}, {0, 0xFFFF, 0}, {4000, 3999, 4000}, {4001, 4000, 0}};
    for (const Case& c : cases) {
        ScanData& s = data().ScanLists[17];
        s.Valid = 1, s.CHs = 1, s.CH_Index[0] = 3;
        s.Name.assign(u"Scan");
        s.ScanSet.Scn_PriorityCH1 = c.model;
        ASSERT_TRUE(SetCommDataByScan(data(), image));
        // Sixteen lists share a 0x40000 block, so list 17 is the second slot of the second block.
        const uint32_t slot = 0x1080000 + 0x40000 + 512;
        EXPECT_EQ(image.getU16(slot + 2), c.stored) << c.model;
        ASSERT_TRUE(GetScanFromCommData(image, data()));
        EXPECT_EQ(data().ScanLists[17].ScanSet.Scn_PriorityCH1, c.back) << c.model;
    }
}

TEST_F(ScanCodec, SlotLayoutAndMembers) {
    ScanData& s = data().ScanLists[0];
    s.Valid = 1, s.CHs = 2, s.CH_Index[0] = 7, s.CH_Index[1] = 3999;
    s.Name.assign(u"ABCDEFGHIJKLMNOP");  // 16 characters read back whole
    s.ScanSet.Scn_Mode = 2, s.ScanSet.Scn_LookBackTimeA = 20, s.ScanSet.Scn_RevertCh = 3;
    ASSERT_TRUE(SetCommDataByScan(data(), image));
    // Mode is byte 0, the two priority channels are bytes 2 to 5, and LookBackTimeA is byte 6.
    // Neither priority channel is set, hence the four FF.
    EXPECT_EQ(bytes(0x1080000, 8), (std::vector<uint8_t>{2, 0, 0xFF, 0xFF, 0xFF, 0xFF, 20, 0}));
    EXPECT_EQ(image.get(0x108000E), 3);
    // The name takes bytes 15 to 30, so 16 characters just fit in front of this closing 0.
    EXPECT_EQ(image.get(0x108001F), 0);
    // Members start at byte 32, low byte first: 3999 is 0x0F9F, stored as 9F 0F.
    EXPECT_EQ(bytes(0x1080020, 6), (std::vector<uint8_t>{7, 0, 0x9F, 0x0F, 0xFF, 0xFF}));
    EXPECT_EQ(image.mark(0x1080080 / 16), 1);  // bytes up to 131
    EXPECT_EQ(image.mark(0x1080090 / 16), 0);

    s = ScanData{};
    ASSERT_TRUE(GetScanFromCommData(image, data()));
    EXPECT_EQ(data().ScanLists[0].Name.value(), u"ABCDEFGHIJKLMNOP");
    EXPECT_EQ(data().ScanLists[0].CHs, 2);
    EXPECT_EQ(data().ScanLists[0].CH_Index[1], 3999);
}

TEST_F(ScanCodec, AUsedListWithoutMembersReadsAsUnused) {
    data().ScanLists[1].Valid = 1;
    ASSERT_TRUE(SetCommDataByScan(data(), image));
    EXPECT_EQ(bytes(0x1080200 + 32, 4), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
    ASSERT_TRUE(GetScanFromCommData(image, data()));
    EXPECT_EQ(data().ScanLists[1].Valid, 0);
}

TEST_F(GroupListCodec, MembersAreTidiedBeforeTheyAreWritten) {
    GCallData& g = data().GroupLists[1];
    g.Valid = 1, g.G_Count = 4;
    // The -1 ends the list, so 5 and 7 are kept and contact 9 behind it is lost.
    g.ContactID[0] = 5, g.ContactID[1] = 7, g.ContactID[2] = -1, g.ContactID[3] = 9;
    g.G_Name.assign(u"A name of thirty-five characters..");
    data().GroupLists[2].Valid = 1;  // no members: becomes unused
    data().GroupLists[2].G_Count = 0;
    ASSERT_TRUE(SetCommDataByGCall(data(), image));
    EXPECT_EQ(g.G_Count, 4);  // the data set is left as it was
    EXPECT_EQ(data().GroupLists[2].Valid, 1);
    const uint32_t slot = 0x2980200;
    EXPECT_EQ(bytes(slot, 12), (std::vector<uint8_t>{5, 0, 0, 0, 7, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    // The name follows 256 bytes of members and is cut to 16 characters plus a closing 0.
    EXPECT_EQ(bytes(slot + 256, 17), (std::vector<uint8_t>{'A', ' ', 'n', 'a', 'm', 'e', ' ', 'o', 'f', ' ', 't', 'h', 'i',
                                                           'r', 't', 'y', 0}));
    // Only bit 1 is set. List 2 has lost its used bit, and its slot is not written at all.
    EXPECT_EQ(image.get(0x25C0B10), 0x02);
    EXPECT_FALSE(image.unitWritten(0x2980400 / 16));

    ASSERT_TRUE(GetGCallFromCommData(image, data()));
    // g refers to the entry in the data set, so it now shows the decoded list and no longer the
    // four members set above.
    EXPECT_EQ(g.G_Count, 2);
    EXPECT_EQ(g.ContactID[1], 7);
    EXPECT_EQ(g.G_Name.value(), u"A name of thirty");
}

TEST_F(GroupListCodec, ReadingStopsAtPositionsBeyondTheContactList) {
    // The second member decides the count: 10000 is one past the last contact and ends the list,
    // 9999 is still valid. The top bit is not masked off as it is for AutoRepFreqs, so 0x80000001
    // is out of range too.
    const std::pair<uint32_t, int> cases[] = {{10000, 1}, {0x80000001u, 1}, {9999, 2}};
    for (auto [second, count] : cases) {
        image.clear();
        image.set(0x25C0B10, 0x01);
        image.setU32(0x2980000, 3);
        image.setU32(0x2980004, second);
        image.setU32(0x2980008, 0xFFFFFFFF);
        ASSERT_TRUE(GetGCallFromCommData(image, data()));
        EXPECT_EQ(data().GroupLists[0].G_Count, count) << second;
    }
    image.clear();
    image.set(0x25C0B10, 0x01);
    // All ones from the first member on gives an empty list. The used bit alone keeps it valid,
    // unlike a scan list without members.
    image.fill(0x2980000, 256, 0xFF);
    ASSERT_TRUE(GetGCallFromCommData(image, data()));
    EXPECT_EQ(data().GroupLists[0].Valid, 1);  // used, no members
    EXPECT_EQ(data().GroupLists[0].G_Count, 0);
}

}  // namespace
}  // namespace vesparin
