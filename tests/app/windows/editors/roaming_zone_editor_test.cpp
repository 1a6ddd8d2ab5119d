/*
 * Tests the roaming zone editor, whose picker splits the roaming channels into members and
 * available ones. Loading filters the stored member list for display without touching the record;
 * ok() then writes the picker's members, in their order, back to the zone. A blank name turns the
 * same call into a delete, which also resets a channel that roams in the zone.
 */
#include "app/windows/editors/roaming_zone_editor.h"

#include <gtest/gtest.h>

#include "../common/member_list_fixture.h"

namespace vesparin::windows {
namespace {

class RoamingZoneEditorTest : public ::testing::Test, protected test::MemberEditorData {
protected:
    RoamingZoneEditorTest() {
        // 70 channels are more than the 64 a zone can hold, so the limit can be reached.
        for (int32_t k = 0; k < 70; ++k) roamChannel(k, utf8ToUtf16("Roam " + std::to_string(k)));
    }
    void roamZone(int32_t index, std::u16string_view name, const std::vector<int16_t>& members) {
        RomaZoneData& z = d.RoamZones[static_cast<size_t>(index)];
        z.ID = static_cast<int16_t>(index + 1);
        z.Valid = 1;
        z.Name.assignWithNul(name);
        // Slots past the count hold -1, and `members` must not be longer than the array.
        z.RomaCH_Index.fill(-1);
        z.RomaCH_Count = static_cast<int16_t>(members.size());
        for (size_t i = 0; i < members.size(); ++i) z.RomaCH_Index[i] = members[i];
    }
    std::vector<int16_t> stored(int32_t z) const {
        const RomaZoneData& zone = d.RoamZones[static_cast<size_t>(z)];
        return {zone.RomaCH_Index.begin(), zone.RomaCH_Index.begin() + zone.RomaCH_Count};
    }
    std::unique_ptr<RoamingZoneEditor> opened;
    RoamingZoneEditor& load(int32_t index) { return *(opened = open<RoamingZoneEditor>(kListRoamZones, index)); }
};

TEST_F(RoamingZoneEditorTest, AnUnusedZoneOpensWithTheFirstFreeDefaultNameAndStaysUnusedWithoutMembers) {
    roamZone(0, u"Roam Zone 1", {0});
    // The default name takes the first free number, here 2, and not one derived from index 5.
    RoamingZoneEditor& editor = load(5);
    EXPECT_EQ(editor.name.text, u"Roam Zone 2");
    EXPECT_EQ(editor.picker.members.count(), 0);
    EXPECT_EQ(editor.picker.available.count(), 70);
    EXPECT_EQ(editor.ok().textId, 0);
    EXPECT_EQ(d.RoamZones[5].Valid, 0);
}

TEST_F(RoamingZoneEditorTest, RepeatedAndDeletedMembersAreShownOnceOrNotAtAllAndTheDataStaysUntilStored) {
    // The second 5 is a repeat and channel 30 is put out of use below, so three of five are left;
    // the slot after them must be -1 once stored.
    roamZone(2, u"Repeats", {5, 9, 5, 12, 30});
    d.RoamChannels[30].Valid = 0;
    const auto before = test::bytesOf(d.RoamZones[2]);
    RoamingZoneEditor& editor = load(2);
    EXPECT_EQ(editor.picker.memberIndexes(), (std::vector<int32_t>{5, 9, 12}));
    EXPECT_EQ(test::bytesOf(d.RoamZones[2]), before);
    ASSERT_EQ(editor.ok().textId, 0);
    EXPECT_EQ(stored(2), (std::vector<int16_t>{5, 9, 12}));
    EXPECT_EQ(d.RoamZones[2].RomaCH_Index[3], -1);
}

TEST_F(RoamingZoneEditorTest, UpOnTheThirdMemberIsStoredInThatOrder) {
    roamZone(0, u"Order", {1, 2, 3, 4});
    RoamingZoneEditor& editor = load(0);
    // `current` counts from 1, so this is the member 3; order(2) moves it up past 2.
    editor.picker.members.current = 3;
    ASSERT_EQ(editor.order(2), 0);
    ASSERT_EQ(editor.ok().textId, 0);
    EXPECT_EQ(stored(0), (std::vector<int16_t>{1, 3, 2, 4}));
}

TEST_F(RoamingZoneEditorTest, ANameOfBlanksDeletesTheZoneLikeAnEmptyOneAndRepairsTheChannelsRoamingInIt) {
    for (std::u16string blank : {std::u16string(), std::u16string(u"    ")}) {
        // The zone is built anew for each blank, as the first pass has deleted it. CurRoamZone 4
        // below means index 3.
        roamZone(3, u"Going", {1, 2});
        d.Channels[0].Valid = 1;
        d.Channels[0].CurRoamZone = 4;
        RoamingZoneEditor& editor = load(3);
        editor.name.text = blank;
        ASSERT_EQ(editor.ok().textId, 0);
        EXPECT_EQ(d.RoamZones[3].Valid, 0);
        EXPECT_EQ(stored(3), (std::vector<int16_t>{1, 2}));  // the members stay in the record
        EXPECT_EQ(d.Channels[0].CurRoamZone, 0);
    }
}

TEST_F(RoamingZoneEditorTest, ANameAnotherRoamingZoneBearsIsRefused) {
    roamZone(0, u"Same", {1});
    roamZone(1, u"Other", {2});
    RoamingZoneEditor& editor = load(1);
    // The trailing blank does not count in the comparison, so this equals the name of zone 0.
    editor.name.text = u"Same ";
    const auto before = test::bytesOf(d.RoamZones[1]);
    EXPECT_EQ(editor.ok().textId, 99000);
    EXPECT_EQ(test::bytesOf(d.RoamZones[1]), before);
}

TEST_F(RoamingZoneEditorTest, SixtyFourMembersAtMost) {
    std::vector<int16_t> sixty;
    for (int16_t k = 0; k < 60; ++k) sixty.push_back(k);
    roamZone(0, u"Full", sixty);
    RoamingZoneEditor& editor = load(0);
    // Channels 60 to 69 are selected, but with 60 members there is room for four: 60 to 63 go in,
    // and moveIn() still returns 0.
    for (int32_t r = 1; r <= 10; ++r) editor.picker.available.item(r).selected = true;
    ASSERT_EQ(editor.moveIn(), 0);
    ASSERT_EQ(editor.ok().textId, 0);
    EXPECT_EQ(d.RoamZones[0].RomaCH_Count, 64);
    EXPECT_EQ(stored(0).back(), 63);
}

}  // namespace
}  // namespace vesparin::windows
