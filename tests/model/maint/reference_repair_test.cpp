/*
 * Checks that references between lists stay valid after an entry is removed, retyped or swapped.
 * Each test builds a few entries that point at one another, changes an entry itself, and then
 * calls the matching update function, which walks the lists and settings that refer to it. The
 * update functions receive the old state as arguments and read the new one from the data, so the
 * change must be made first. Entry numbers passed to the channel, contact and radio ID updates
 * count from 1, while the swap, replace and roam updates take plain indexes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "maint_fixture.h"
#include "model/maint/repair/grid_redraw.h"
#include "model/maint/repair/ref_checks.h"
#include "model/maint/repair/update_refs.h"

namespace vesparin {
namespace {

// Only the counted slots are members; what lies behind the count is not compared.
std::vector<int16_t> members(const ZoneData& z) { return {z.CH_Index.begin(), z.CH_Index.begin() + z.CHs}; }
std::vector<int16_t> members(const ScanData& s) { return {s.CH_Index.begin(), s.CH_Index.begin() + s.CHs}; }

// The old flag is kept and the entry cleared before the repair, which detects the change by
// comparing the two and must not choose the removed channel as a replacement.
void takeOut(DataSet& d, int channel) {
    const int16_t old = d.Channels[static_cast<size_t>(channel)].Valid;
    d.Channels[static_cast<size_t>(channel)].Valid = 0;
    Update_ChannelRefs(d, channel + 1, old);
}

// Twelve channels of alternating kind give every removal a neighbour of the same kind and one of
// the other, so a replacement of the wrong kind shows up.
class ChannelRemoval : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 12; ++i) t.channel(i, u"ch", i % 2);  // even analog, odd digital
    }
    test::MaintData t;
};

TEST_F(ChannelRemoval, ZoneMembersAndBothZoneChannelsMoveOn) {
    ZoneData& z = t.zone(0, u"Z", {7, 3, 9});
    takeOut(t.d(), 7);
    EXPECT_EQ(members(z), (std::vector<int16_t>{3, 9}));
    // Both zone channels started on 7, the first member. The main one moves to 3, the first member
    // left, and the sub one to 9.
    EXPECT_EQ(z.CurWorkCH, 3);
    EXPECT_EQ(z.CurWorkCH_Sub, 9);
}

TEST_F(ChannelRemoval, LastMemberTakesZoneOutOfUseAndRepairsItsReferences) {
    t.zone(0, u"A", {4});
    t.zone(1, u"B", {5});
    DataSet& d = t.d();
    d.Header.Option.Work_Zone1 = 0;
    d.Header.Option.PriZoneA = 1;
    d.Option2.StartZone1 = 0;
    d.Option2.StartCurChan1 = 1;
    d.ZoneBars[3].ZB_Zone = 0;
    takeOut(d, 4);
    EXPECT_EQ(d.Zones[0].Valid, 0);
    // Zone 0 is gone, so settings that need a zone move to zone 1, the only one left. PriZoneA
    // counts from 1 and drops to 0, the power-on channel returns to the VFO, and the zone bar
    // becomes 255, its value for no zone.
    EXPECT_EQ(d.Header.Option.Work_Zone1, 1);
    EXPECT_EQ(d.Header.Option.PriZoneA, 0);
    EXPECT_EQ(d.Option2.StartZone1, 1);
    EXPECT_EQ(d.Option2.StartCurChan1, 0);
    EXPECT_EQ(d.ZoneBars[3].ZB_Zone, 255);
}

TEST_F(ChannelRemoval, PowerOnMemberPositionFollowsItsChannel) {
    t.zone(2, u"Z", {1, 3, 5});
    DataSet& d = t.d();
    d.Option2.StartZone1 = 2, d.Option2.StartCurChan1 = 3;  // channel 5
    d.Option2.StartZone2 = 2, d.Option2.StartCurChan2 = 1;  // channel 1
    takeOut(d, 1);
    // The setting is a position counted from 1, not a channel. Once channel 1 goes, channel 5
    // slides from position 3 to 2, so the position must drop too or it would point past the
    // members.
    EXPECT_EQ(d.Option2.StartCurChan1, 2);
    EXPECT_EQ(d.Option2.StartCurChan2, 0);  // its channel went: the VFO
}

TEST_F(ChannelRemoval, ScanMembersPriorityAndRevert) {
    ScanData& s = t.scan(0, u"S", {0, 6, 6});
    // Priority values are the channel index + 2, so 2 means channel 0 and 8 means channel 6.
    s.ScanSet.Scn_PriorityCH1 = 2;  // channel 0
    s.ScanSet.Scn_PriorityCH2 = 8;  // channel 6
    s.ScanSet.Scn_RevertCh = 6;     // priority channel 1 with talk-back
    takeOut(t.d(), 0);
    EXPECT_EQ(members(s), (std::vector<int16_t>{6, 6}));
    EXPECT_EQ(s.ScanSet.Scn_PriorityCH1, 0);
    EXPECT_EQ(s.ScanSet.Scn_PriorityCH2, 8);
    // The revert choice relied on priority channel 1, so it is reset together with it.
    EXPECT_EQ(s.ScanSet.Scn_RevertCh, 0);
    takeOut(t.d(), 6);  // every copy of the member goes, and with it the scan list
    EXPECT_EQ(s.Valid, 0);
}

TEST_F(ChannelRemoval, ScanListEmptiedReleasesChannelsScanReference) {
    t.scan(4, u"S", {2});
    t.d().Channels[3].ScanList = 4;
    takeOut(t.d(), 2);
    // Channel 3 is not a member, but it used the scan list that just went out of use.
    EXPECT_EQ(t.d().Channels[3].ScanList, 255);
}

TEST_F(ChannelRemoval, AlarmChannelsFollowKindAndReportChannelsClear) {
    DataSet& d = t.d();
    d.Header.Alert.AnaChan = 1;   // digital: moves to the first analog channel
    d.Header.Alert.DigiChan = 3;
    d.APRS.DigiUpChan = {4, 2, 0, 4002, 9999, 0, 0, 0};
    takeOut(d, 3);
    // Alarm channels hold plain indexes and report channels hold numbers counted from 1, so the
    // removed channel is 3 in one and 4 in the other. Each alarm channel falls to the first
    // channel of its own kind: 0 is analog, 1 is digital.
    EXPECT_EQ(d.Header.Alert.AnaChan, 0);
    EXPECT_EQ(d.Header.Alert.DigiChan, 1);
    EXPECT_EQ(d.APRS.DigiUpChan[0], 0);  // channel number 4 was index 3
    EXPECT_EQ(d.APRS.DigiUpChan[1], 2);
    EXPECT_EQ(d.APRS.DigiUpChan[3], 0);  // VFO B not in use
    EXPECT_EQ(d.APRS.DigiUpChan[4], 0);  // no such channel
}

TEST_F(ChannelRemoval, UnchangedFlagStopsAfterTheAlarmStepAndAsksNoRedraw) {
    std::vector<ListType> redrawn;
    setGridRedrawHandler([&](ListType t) { redrawn.push_back(t); });
    ZoneData& z = t.zone(0, u"Z", {7});
    // Channel 7 is still in use and the old flag is 1 as well, so nothing has changed and the zone
    // keeps its member.
    Update_ChannelRefs(t.d(), 8, 1);
    EXPECT_EQ(members(z).size(), 1u);
    EXPECT_TRUE(redrawn.empty());
    takeOut(t.d(), 7);
    EXPECT_EQ(redrawn, std::vector<ListType>{kListZones});
    // The handler holds a reference to the local vector, so it must be cleared before the test
    // returns.
    setGridRedrawHandler({});
}

TEST(ContactRepair, GroupCallToPrivateLeavesGroupListsAndRetypesKeys) {
    test::MaintData t;
    t.contact(0, u"G", 1);
    t.contact(1, u"H", 1);
    t.group(0, u"L", {1, 0, 1});
    t.group(1, u"M", {1});
    DataSet& d = t.d();
    t.channel(0, u"c").GroupID = 2;
    OneKeyEntry& key = d.Header.OneKey.OneKeys[0];
    key.CallAttr = 2, key.CallList = 2, key.CallKind = 1;
    d.Contacts[1].Call_Type = 0;
    // The last two arguments are the old flag and the old call type. Contact 1 stays in use but
    // has turned from group to private, so it may no longer be a group list member.
    Update_ContactRefs(d, 2, 1, 1);
    // Both copies of contact 1 leave the first list. The second list loses its only member and
    // goes out of use, which in turn clears the channel's GroupID 2, the number of list index 1.
    EXPECT_EQ(d.GroupLists[0].G_Count, 1);
    EXPECT_EQ(d.GroupLists[0].ContactID[0], 0);
    EXPECT_EQ(d.GroupLists[1].Valid, 0);
    EXPECT_EQ(d.Channels[0].GroupID, 0);
    EXPECT_EQ(key.CallKind, 2);
}

TEST(ContactRepair, FirstContactInUseTakesEveryChannelSecondChangesNothing) {
    test::MaintData t;
    t.channel(0, u"a").Call_ID = 77;
    t.channel(1, u"b").Call_ID = 78;
    DataSet& d = t.d();
    t.contact(5, u"x");
    // The old flag 0 says that the entry was just added. As the only contact in use it replaces 77
    // and 78, which named no contact in use.
    Update_ContactRefs(d, 6, 0, 0);
    EXPECT_EQ(d.Channels[0].Call_ID, 5);
    EXPECT_EQ(d.Channels[1].Call_ID, 5);
    t.contact(9, u"y");
    Update_ContactRefs(d, 10, 0, 0);
    EXPECT_EQ(d.Channels[0].Call_ID, 5);
    d.Contacts[5].Valid = 0;
    Update_ContactRefs(d, 6, 1, 0);
    EXPECT_EQ(d.Channels[1].Call_ID, 9);
}

TEST(RadioIdRepair, LastRadioIdDeletedKeepsChannelReferences) {
    test::MaintData t;
    t.radioId(3, u"r");
    t.channel(0, u"a").Own_ID = 3;
    t.d().RadioIds[3].Valid = 0;
    // With no radio ID left there is nothing to point at, so the channel keeps 3. In the second
    // round entry 6 remains and takes over.
    Update_RadioIDRefs(t.d(), 4, 1);
    EXPECT_EQ(t.d().Channels[0].Own_ID, 3);
    t.radioId(6, u"s");
    t.radioId(3, u"r");
    t.d().RadioIds[3].Valid = 0;
    Update_RadioIDRefs(t.d(), 4, 1);
    EXPECT_EQ(t.d().Channels[0].Own_ID, 6);
}

TEST(SettingsRepair, FmOffsetsSignalsAndRoamZones) {
    test::MaintData t;
    DataSet& d = t.d();
    d.FM[4].Valid = 1;
    d.Header.Option.Work_FMCH = 2;
    Update_FMRef(d);
    EXPECT_EQ(d.Header.Option.Work_FMCH, 4);

    // The settings count from 1. Setting 1 reads 0.0005, which is too small to count as an offset,
    // and is cleared; setting 2 reads 0.6 and stays. 251 lies past the list and is cleared too.
    d.AutoRepFreqs[0] = 0.0005;
    d.AutoRepFreqs[1] = 0.6;
    d.Header.Option.UhfAutoRep = 1, d.Header.Option.VhfAutoRep = 2;
    Update_AutoRepOffsetRef(d);
    EXPECT_EQ(d.Header.Option.UhfAutoRep, 0);
    EXPECT_EQ(d.Header.Option.VhfAutoRep, 2);
    d.Header.Option.VhfAutoRep = 251;  // damaged
    Update_AutoRepOffsetRef(d);
    EXPECT_EQ(d.Header.Option.VhfAutoRep, 0);

    d.Header.DTMF.EncInfo[3].Length = 2;
    d.Header.TwoTone.Inf[5].Valid = 1;
    d.TwoToneDecodes[2].Valid = 1;
    CHData& ch = t.channel(0, u"c");
    ch.DTMFCode = 9, ch.RPGRCODE_2T = 0, ch.RPGRCODE_5T = 400, ch.R2ToneDecGroup = 40;
    d.Header.OneKey.Q_Call[0] = {1, 4};
    d.Header.OneKey.Q_Call[1] = {2, 1};
    Update_SignalRefs(d);
    // A reference to a code out of use moves to the first code in use of its list, 0 when none is.
    EXPECT_EQ(ch.DTMFCode, 3);
    // The lists are numbered differently: two-tone entry 5 is referred to as 4, two-tone decode
    // entry 2 as 3, and DTMF entry 3 as 3.
    EXPECT_EQ(ch.RPGRCODE_2T, 4);
    EXPECT_EQ(ch.RPGRCODE_5T, 0);
    EXPECT_EQ(ch.R2ToneDecGroup, 3);
    EXPECT_EQ(d.Header.OneKey.Q_Call[0].Call_ID, 4);
    EXPECT_EQ(d.Header.OneKey.Q_Call[1].Call_ID, 0);  // no fallback for quick calls

    t.roamChannel(0, u"r0");
    t.roamZone(0, u"RZ", {0});
    t.roamZone(1, u"RY", {1, 0});
    ch.CurRoamZone = 1;
    d.Option2.CurRoamZone = 0;
    // The argument is the index of a roam channel. The first zone loses its only member and goes
    // out of use, the second keeps channel 1. The channel's zone setting counts from 1 and becomes
    // 0, while the general one is a plain index and moves to 1.
    Update_RoamZoneRemove(d, 0);
    EXPECT_EQ(d.RoamZones[0].Valid, 0);
    EXPECT_EQ(d.RoamZones[1].RomaCH_Count, 1);
    EXPECT_EQ(ch.CurRoamZone, 0);
    EXPECT_EQ(d.Option2.CurRoamZone, 1);
}

TEST(SwapRepair, ChannelsZonesAndRoamChannels) {
    test::MaintData t;
    for (int i = 0; i < 6; ++i) t.channel(i, u"c");
    DataSet& d = t.d();
    ZoneData& z = t.zone(0, u"Z", {0, 5, 2});
    z.CurWorkCH = 5;
    ScanData& s = t.scan(0, u"S", {5});
    s.ScanSet.Scn_PriorityCH1 = 2;
    d.Header.Alert.AnaChan = 0;
    d.APRS.DigiUpChan[0] = 6;
    // Only references are exchanged; the entries themselves are not moved by this call. Values
    // keep their own offsets: priority 2 is channel 0 and becomes 5 + 2 = 7, and report channel 6
    // is index 5 and becomes 1.
    Update_SwapRefs(d, 0, 5, kListChannels);
    EXPECT_EQ(members(z), (std::vector<int16_t>{5, 0, 2}));
    EXPECT_EQ(z.CurWorkCH, 0);
    EXPECT_EQ(s.ScanSet.Scn_PriorityCH1, 7);
    EXPECT_EQ(members(s), std::vector<int16_t>{0});
    EXPECT_EQ(d.Header.Alert.AnaChan, 5);
    EXPECT_EQ(d.APRS.DigiUpChan[0], 1);

    d.Header.Option.Work_Zone1 = 3;
    d.Header.Option.PriZoneA = 4;  // zone index 3
    d.Option2.StartZone2 = 7;
    d.ZoneBars[0].ZB_Zone = 7;
    Update_SwapRefs(d, 3, 7, kListZones);
    EXPECT_EQ(d.Header.Option.Work_Zone1, 7);
    EXPECT_EQ(d.Header.Option.PriZoneA, 8);
    EXPECT_EQ(d.Option2.StartZone2, 3);
    EXPECT_EQ(d.ZoneBars[0].ZB_Zone, 3);
    // A bar without a zone matches neither index and keeps 255.
    EXPECT_EQ(d.ZoneBars[1].ZB_Zone, 255);

    RomaZoneData& rz = t.roamZone(0, u"R", {1, 2});
    Update_SwapRefs(d, 1, 2, kListRoamChannels);
    EXPECT_EQ(rz.RomaCH_Index[0], 2);
    EXPECT_EQ(rz.RomaCH_Index[1], 1);
}

TEST(ContactReplace, DecoderPositionsBecomeIndexes) {
    test::MaintData t;
    DataSet& d = t.d();
    CHData& ch = t.channel(0, u"c");
    ch.Call_ID_Raw = 40;
    d.Header.OneKey.OneKeys[1].CallAttr = 2;
    d.Header.OneKey.OneKeys[1].CallList = 41;
    t.group(0, u"G", {40, 3});
    // Every reference to 40 becomes 7 in its own numbering, so the key's 41, counted from 1, turns
    // into 8. The raw field falls to -1 once its contact is resolved.
    Update_ContactReplace(d, 40, 7);
    EXPECT_EQ(ch.Call_ID, 7);
    EXPECT_EQ(ch.Call_ID_Raw, -1);
    EXPECT_EQ(d.Header.OneKey.OneKeys[1].CallList, 8);
    EXPECT_EQ(d.GroupLists[0].ContactID[0], 7);
}

TEST(ReferenceChecks, FallbacksForEveryKind) {
    test::MaintData t;
    DataSet& d = t.d();
    // The result 0 is also a real channel index, so a caller cannot tell from it whether a channel
    // was found.
    EXPECT_EQ(CheckChannelRef(d, 5, -1), 0);  // nothing in use
    t.channel(3, u"a", 0);
    t.channel(4001, u"vfo", 0);
    // Row 4001 is in use and of the right kind, yet the first ordinary channel is chosen.
    EXPECT_EQ(CheckChannelRef(d, 4001, 0), 3);  // never a VFO row
    EXPECT_EQ(CheckChannelRef(d, -7, 1), 0);
    EXPECT_EQ(CheckScanListRef(d, 300), 255);
    EXPECT_EQ(CheckGroupListRef(d, 251), 0);
    EXPECT_EQ(SwapRef(4, 4, 9), 9);
    EXPECT_EQ(GetOneKeyCallType(1), 0);
    EXPECT_EQ(GetOneKeyCallType(2), 2);
    EXPECT_EQ(GetOneKeyCallType(7), 1);
}

}  // namespace
}  // namespace vesparin
