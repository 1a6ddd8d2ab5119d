/*
 * Checks the cleanup of member lists, the tests for empty lists and the conversion of old group
 * lists. The cleanup moves the kept members to the front, lowers the count and marks the freed
 * slots with a negative index. RemoveDuplicateMembers does this for the zones and scan lists in
 * use, and the conversion copies an old record into the current, larger form.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/dataset.h"
#include "model/member_cleanup.h"

namespace vesparin {
namespace {

TEST(RemoveDuplicateIndexes, KeepsFirstOccurrencesInOrder) {
    struct Case {
        const char* what;
        std::vector<int16_t> members;
        int16_t count;
        std::vector<int16_t> kept;
    };
    const Case cases[] = {
        {"repeats", {5, 3, 5, 8, 3}, 5, {5, 3, 8}},
        {"a member not in use", {4, -1, 6}, 3, {4, 6}},
        {"count 0 changes nothing", {7, 7}, 0, {}},
        {"one member kept", {0}, 1, {0}},
        {"one negative member", {-1}, 1, {}},
        {"slots after the count are ignored", {1, 2, 1, 1}, 2, {1, 2}},
        {"count beyond the slots", {2, 2}, 9, {2}},
    };
    for (const Case& c : cases) {
        std::vector<int16_t> members = c.members;
        int16_t count = c.count;
        // Both arguments are changed in place, so each case works on copies and keeps the
        // originals for comparison.
        RemoveDuplicateIndexes(count, members);
        // Must hold before going on, because the count is used as an iterator offset on the next
        // line.
        ASSERT_EQ(count, static_cast<int16_t>(c.kept.size())) << c.what;
        EXPECT_EQ(std::vector<int16_t>(members.begin(), members.begin() + count), c.kept) << c.what;
        // The number of slots the cleanup may touch: a count of 9 over two slots is cut to 2.
        const size_t oldCount = std::min(members.size(), static_cast<size_t>(std::max<int16_t>(c.count, 0)));
        // Slots freed by the cleanup must be negative: in the first case the count drops from 5 to
        // 3, so slots 3 and 4 are checked. Slots past the old count must keep their values.
        for (size_t i = static_cast<size_t>(count); i < oldCount; ++i) EXPECT_LT(members[i], 0) << c.what;
        for (size_t i = oldCount; i < members.size(); ++i) EXPECT_EQ(members[i], c.members[i]) << c.what;
    }
}

// A scan list's Zone_Index slot names the zone its channel was taken from: it moves with the
// channel when repeats and gaps are closed.
TEST(RemoveDuplicateMembers, ScanListZoneIndexStaysWithItsChannel) {
    struct Case {
        const char* what;
        std::vector<int16_t> channels, zones;
        std::vector<int16_t> keptChannels, keptZones;
    };
    // In the first case the second 5 goes together with its zone 51, and channel 8 moves to slot 2
    // along with zone 80. The first occurrence decides which zone is kept.
    const Case cases[] = {
        {"a repeat in the middle", {5, 3, 5, 8}, {50, 30, 51, 80}, {5, 3, 8}, {50, 30, 80}},
        {"a gap", {4, -1, 6}, {40, 0, 60}, {4, 6}, {40, 60}},
        {"repeats at the front", {2, 2, 2, 7}, {20, 21, 22, 70}, {2, 7}, {20, 70}},
        {"nothing to remove", {1, 2}, {10, 20}, {1, 2}, {10, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = makeDataSet();
        ScanData& scan = d->ScanLists[3];
        scan.Valid = 1;
        scan.CHs = static_cast<int16_t>(c.channels.size());
        std::copy(c.channels.begin(), c.channels.end(), scan.CH_Index.begin());
        std::copy(c.zones.begin(), c.zones.end(), scan.Zone_Index.begin());
        RemoveDuplicateMembers(*d);
        ASSERT_EQ(scan.CHs, static_cast<int16_t>(c.keptChannels.size()));
        EXPECT_EQ(std::vector<int16_t>(scan.CH_Index.begin(), scan.CH_Index.begin() + scan.CHs), c.keptChannels);
        EXPECT_EQ(std::vector<int16_t>(scan.Zone_Index.begin(), scan.Zone_Index.begin() + scan.CHs), c.keptZones);
    }
}

TEST(RemoveDuplicateMembers, CleansOnlyZonesAndScanListsInUse) {
    auto d = makeDataSet();
    ZoneData& used = d->Zones[0];
    used.Valid = 1;
    used.CHs = 3;
    used.CH_Index[0] = 9;
    used.CH_Index[1] = 9;
    used.CH_Index[2] = 4;
    // Valid is left unset here, so the repeated member must survive the cleanup.
    ZoneData& unused = d->Zones[1];
    unused.CHs = 2;
    unused.CH_Index[0] = 3;
    unused.CH_Index[1] = 3;
    ScanData& scan = d->ScanLists[7];
    // Any value above 0 counts as in use, not just 1.
    scan.Valid = 2;
    scan.CHs = 2;
    scan.CH_Index[0] = 1;
    scan.CH_Index[1] = 1;
    RemoveDuplicateMembers(*d);
    EXPECT_EQ(used.CHs, 2);
    EXPECT_EQ(used.CH_Index[1], 4);
    EXPECT_EQ(unused.CHs, 2);
    EXPECT_EQ(unused.CH_Index[1], 3);
    EXPECT_EQ(scan.CHs, 1);
}

TEST(EmptyListTests, CountOnlyEntriesInUse) {
    auto d = makeDataSet();
    d->RadioIds[3].Code = 100;   // data, but not in use
    // A negative Valid does not count as in use.
    d->Contacts[5].Valid = -1;
    d->ContactDb[0].Valid = 1;   // the database does not count
    EXPECT_TRUE(IsRadioIdListEmpty(*d));
    EXPECT_TRUE(IsContactListEmpty(*d));
    EXPECT_TRUE(IsZoneListEmpty(*d));
    // The only entry in use has a high index, so the test for an empty list has to look past the
    // unused ones before it.
    d->RadioIds[249].Valid = 1;
    d->Contacts[9999].Valid = 2;
    d->Zones[0].Valid = 1;
    EXPECT_FALSE(IsRadioIdListEmpty(*d));
    EXPECT_FALSE(IsContactListEmpty(*d));
    EXPECT_FALSE(IsZoneListEmpty(*d));
}

}  // namespace
}  // namespace vesparin

#include "model/conv/old_group_list.h"

namespace vesparin {
namespace {

TEST(ConvertOldGroupList, WidensNameAndMembersWithinTheOldSlots) {
    OldGCallData old{};
    old.ID = 3;
    old.Valid = 1;
    old.G_Name.assignWithNul(u"Fire");
    // Fills all 14 old slots with 5 + i, so every copied member can be told by its position.
    old.ContactID = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    struct Case {
        int16_t count;
        int16_t expectedCount;
    };
    // A count above the old slots is cut to 14, and a negative one becomes 0.
    for (const Case c : {Case{2, 2}, Case{14, 14}, Case{99, 14}, Case{-3, 0}}) {
        old.G_Count = c.count;
        const GCallData g = ConvertOldGroupList(old);
        EXPECT_EQ(g.ID, 3);
        EXPECT_EQ(g.Valid, 1);
        EXPECT_EQ(g.G_Name.value(), u"Fire");
        ASSERT_EQ(g.G_Count, c.expectedCount);
        for (int i = 0; i < kGroupMemberSlots; ++i) {
            // The new record has more slots than the old one. Those past the count must hold -1,
            // because 0 would name the first contact.
            EXPECT_EQ(g.ContactID[static_cast<size_t>(i)], i < c.expectedCount ? 5 + i : -1) << "count " << c.count;
        }
    }
}

}  // namespace
}  // namespace vesparin
