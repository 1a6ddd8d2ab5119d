/*
 * Drives the zone editor through its models and handlers, without a window, and checks what
 * reaches the records in d. A test seeds channels and zones with the fixture's helpers, opens a
 * zone by its zero-based index with load(), changes the picker or the name, and then usually calls
 * ok(), whose textId is 0 when it accepts. Records and memberIndexes() hold zero-based channel
 * indexes, the combo data values are one higher, and the picker's rows count from 1. Edits stay in
 * the editor until ok(), which is why several tests compare the stored bytes before and after.
 */
#include "app/windows/editors/zone_editor.h"

#include <gtest/gtest.h>

#include "../common/member_list_fixture.h"

namespace vesparin::windows {
namespace {

class ZoneEditorTest : public ::testing::Test, protected test::MemberEditorData {
protected:
    // The tests rely on exactly twelve usable channels, indexes 0 to 11: an unused zone must offer
    // 12, and channel 11 appears as a member.
    ZoneEditorTest() { channels(12); }
    // Owns the editor behind the reference that load() returns. Another load() destroys the
    // earlier editor, so a reference kept from before it must not be used again.
    std::unique_ptr<ZoneEditor> opened;
    ZoneEditor& load(int32_t index) { return *(opened = open<ZoneEditor>(kListZones, index)); }

    // Reads only the first CHs entries, because the slots behind the count are filler and not
    // members.
    std::vector<int16_t> storedMembers(int32_t z) const {
        const ZoneData& zone = d.Zones[static_cast<size_t>(z)];
        return {zone.CH_Index.begin(), zone.CH_Index.begin() + zone.CHs};
    }
};

TEST_F(ZoneEditorTest, AnUnusedZoneOpensWithTheDefaultNameAndEveryChannelAvailable) {
    // Zone 0 takes the name "Zone 1", so the unused zone at index 3 is offered "Zone 2". The
    // default does not follow the index, which would give "Zone 4".
    zone(0, u"Zone 1", {0});
    ZoneEditor& editor = load(3);
    EXPECT_EQ(editor.name.text, u"Zone 2");
    EXPECT_EQ(editor.picker.members.count(), 0);
    EXPECT_EQ(editor.picker.available.count(), 12);
    EXPECT_EQ(editor.channelA.count(), 0);
    EXPECT_EQ(editor.ok().textId, 0);
    EXPECT_EQ(d.Zones[3].Valid, 0);
}

TEST_F(ZoneEditorTest, OpeningLeavesTheDataAloneAndTheStoreWritesEachMemberOnceWithoutUnusedChannels) {
    // Channels 4 and 2 stand here twice and channel 9 is made unused below, so the six entries
    // shrink to 4, 2, 11, in the order of their first appearance.
    zone(1, u"Mixed", {4, 2, 4, 9, 2, 11});
    d.Channels[9].Valid = 0;
    const auto before = test::bytesOf(d.Zones[1]);
    ZoneEditor& editor = load(1);
    EXPECT_EQ(test::bytesOf(d.Zones[1]), before);  // nothing written at load: Cancel keeps it all
    EXPECT_EQ(editor.picker.memberIndexes(), (std::vector<int32_t>{4, 2, 11}));

    ASSERT_EQ(editor.ok().textId, 0);
    EXPECT_EQ(storedMembers(1), (std::vector<int16_t>{4, 2, 11}));
    // Slot 3 held channel 9 before the store. The freed slots must be overwritten with -1 so that
    // no old member remains behind the new count of 3.
    EXPECT_EQ(d.Zones[1].CH_Index[3], -1);
    EXPECT_EQ(d.Zones[1].CH_Index[249], -1);
}

TEST_F(ZoneEditorTest, WorkChannelsFollowTheMembersAndStayApart) {
    zone(0, u"Work", {1, 3, 5});
    // The work channels are stored as channel indexes, not as positions in the zone: index 3 shows
    // as combo data 4. Index 7 is no member, so B falls back to channel 1, data 2.
    d.Zones[0].CurWorkCH = 3;
    d.Zones[0].CurWorkCH_Sub = 7;  // not a member: the first member
    ZoneEditor& editor = load(0);
    EXPECT_EQ(GetComboData(editor.channelA, 0), 4);
    EXPECT_EQ(GetComboData(editor.channelB, 0), 2);

    // Row 2 of the members 1, 3, 5 is channel 3, the one that A holds. A cannot fall back to
    // channel 1 because B has it, so it takes channel 5, data 6.
    editor.picker.members.current = 2;  // channel A leaves the zone
    ASSERT_EQ(editor.moveOut(), 0);
    EXPECT_EQ(GetComboData(editor.channelB, 0), 2);
    EXPECT_EQ(GetComboData(editor.channelA, 0), 6);  // the first member other than B

    editor.picker.members.current = 1;
    editor.moveOut();  // one member left: both choose it
    EXPECT_EQ(GetComboData(editor.channelA, 0), 6);
    EXPECT_EQ(GetComboData(editor.channelB, 0), 6);

    editor.picker.available.item(1).selected = true;  // channel 1 (index 0) comes in
    ASSERT_EQ(editor.moveIn(), 0);
    // With two members again the shared choice must be split: A keeps channel 5 and B takes the
    // newcomer, as the stored 5 and 0 below show.
    EXPECT_NE(GetComboData(editor.channelA, 0), GetComboData(editor.channelB, 0));
    ASSERT_EQ(editor.ok().textId, 0);
    EXPECT_EQ(d.Zones[0].CurWorkCH, 5);
    EXPECT_EQ(d.Zones[0].CurWorkCH_Sub, 0);
}

TEST_F(ZoneEditorTest, ChannelsMovedIntoAnEmptyZoneMakeTheFirstMemberA) {
    ZoneEditor& editor = load(2);
    editor.picker.available.item(1).selected = true;  // channels 1 and 2 come in together
    editor.picker.available.item(2).selected = true;
    ASSERT_EQ(editor.moveIn(), 0);
    ASSERT_EQ(editor.picker.memberIndexes(), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(GetComboData(editor.channelA, 0), 1);
    EXPECT_EQ(GetComboData(editor.channelB, 0), 2);

    editor.picker.available.item(1).selected = true;  // a later move keeps A and B
    ASSERT_EQ(editor.moveIn(), 0);
    EXPECT_EQ(GetComboData(editor.channelA, 0), 1);
    EXPECT_EQ(GetComboData(editor.channelB, 0), 2);
}

TEST_F(ZoneEditorTest, SortedMembersAreStoredInTheShownOrder) {
    // The names sort as Alpha, Mike, Zulu, which is channels 1, 2, 0. That differs from the index
    // order, so an ignored sort would be noticed.
    channel(0, u"Zulu");
    channel(1, u"Alpha");
    channel(2, u"Mike");
    zone(0, u"Sorted", {0, 1, 2});
    ZoneEditor& editor = load(0);
    editor.order(1);
    ASSERT_EQ(editor.ok().textId, 0);
    EXPECT_EQ(storedMembers(0), (std::vector<int16_t>{1, 2, 0}));
}

TEST_F(ZoneEditorTest, ANameAnotherZoneBearsIsRefusedAndNothingIsStored) {
    zone(0, u"Taken", {0});
    zone(1, u"Mine", {1, 2});
    ZoneEditor& editor = load(1);
    editor.name.text = u"Taken";
    editor.picker.members.current = 1;
    editor.moveOut();
    // Taken after the member was moved out, so the comparison covers ok() alone: a refusal must
    // hold back the member change as well as the name.
    const auto before = test::bytesOf(d.Zones[1]);
    EXPECT_EQ(editor.ok().textId, 99000);
    EXPECT_EQ(test::bytesOf(d.Zones[1]), before);
}

TEST_F(ZoneEditorTest, ABlankNameOrNoMembersDeletesTheZoneAndRepairsTheWorkZones) {
    struct Case {
        const char* what;
        std::u16string name;
        bool emptyMembers;
    };
    const Case cases[] = {{"empty name", u"", false}, {"blank name", u"   ", false}, {"no members", u"Keep", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Seeded again on every pass, because the pass before deleted zone 4 and reset the
        // options. Zone 0 stays valid, so index 0 is a usable work zone to fall back to.
        zone(0, u"First", {0});
        zone(4, u"Doomed", {1, 2});
        d.Header.Option.Work_Zone1 = 4;
        d.Header.Option.PriZoneA = 5;
        ZoneEditor& editor = load(4);
        editor.name.text = c.name;
        // Skipped for the two name cases. Otherwise row 1 is moved out until the count reaches 0.
        while (c.emptyMembers && editor.picker.members.count() > 0) {
            editor.picker.members.current = 1;
            editor.moveOut();
        }
        ASSERT_EQ(editor.ok().textId, 0);
        EXPECT_EQ(d.Zones[4].Valid, 0);
        EXPECT_EQ(d.Zones[4].ZoneName.value(), u"Doomed");  // the fields stay
        EXPECT_EQ(d.Header.Option.Work_Zone1, 0);
        EXPECT_EQ(d.Header.Option.PriZoneA, 0);
    }
}

}  // namespace
}  // namespace vesparin::windows
