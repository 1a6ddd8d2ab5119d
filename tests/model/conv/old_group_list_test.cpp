/*
 * Checks that an old group-list record converts to the current one with its members kept, unused
 * slots set to -1 and a damaged member count limited to the old record's slots.
 */
#include "model/conv/old_group_list.h"

#include <gtest/gtest.h>

namespace vesparin {
namespace {

OldGCallData oldRecord(int16_t count) {
    OldGCallData old;
    old.ID = 7;
    old.Valid = 1;
    old.G_Name.assignWithNul(u"Team A");
    old.G_Count = count;
    // Fills every slot whatever the count, so a conversion that copies beyond the count shows up
    // as 100 plus the slot number instead of -1.
    for (int i = 0; i < kOldGroupMemberSlots; ++i) old.ContactID[static_cast<std::size_t>(i)] = 100 + i;
    return old;
}

TEST(OldGroupList, ConvertsMembersAndFillsTheRestWithMinusOne) {
    OldGCallData old = oldRecord(3);
    old.ContactID[0] = 5;
    old.ContactID[1] = 9;
    old.ContactID[2] = 12;
    GCallData g = ConvertOldGroupList(old);
    EXPECT_EQ(g.ID, 7);
    EXPECT_EQ(g.Valid, 1);
    EXPECT_EQ(g.G_Count, 3);
    // The raw name is padded with blanks to 35 characters, with no NUL left in it.
    EXPECT_EQ(g.G_Name.raw(), std::u16string(u"Team A") + std::u16string(29, u' '));
    EXPECT_EQ(g.ContactID[0], 5);
    EXPECT_EQ(g.ContactID[1], 9);
    EXPECT_EQ(g.ContactID[2], 12);
    // Unused slots need -1 because 0 is a valid contact index.
    EXPECT_TRUE(std::all_of(g.ContactID.begin() + 3, g.ContactID.end(), [](int32_t id) { return id == -1; }));
}

TEST(OldGroupList, DamagedCountsStayInsideTheOldRecord) {
    for (int16_t count : {int16_t{-3}, int16_t{15}, int16_t{32767}}) {
        SCOPED_TRACE(count);
        GCallData g = ConvertOldGroupList(oldRecord(count));
        // A negative count means no members, and one too large means all old slots: -3 gives 0,
        // while 15 and 32767 both give kOldGroupMemberSlots.
        const int expected = count < 0 ? 0 : kOldGroupMemberSlots;
        EXPECT_EQ(g.G_Count, expected);
        for (int i = 0; i < kGroupMemberSlots; ++i)
            EXPECT_EQ(g.ContactID[static_cast<std::size_t>(i)], i < expected ? 100 + i : -1);
    }
}

}  // namespace
}  // namespace vesparin
