// Friend marks survive a replacement of the contact database by name, radio ID and call sign.
#include <gtest/gtest.h>

#include "model/dataset.h"
#include "model/maint/friends/friend_marks.h"

namespace vesparin {
namespace {

ContactData& entry(DataSet& d, int i, std::u16string_view name, int32_t code, std::u16string_view callSign,
                   int16_t callType = 0) {
    ContactData& c = d.ContactDb[static_cast<size_t>(i)];
    c = {};
    c.Valid = 1, c.Code = code, c.Call_Type = callType;
    c.Name.assignWithNul(name);
    c.CallSign.assignWithNul(callSign);
    return c;
}

TEST(FriendSnapshot, MoveWithTheirEntryThroughAReplacement) {
    auto d = makeDataSet();
    entry(*d, 0, u"Ann", 1, u"A1").MyFriend = 1;
    entry(*d, 1, u"Ben", 2, u"B2").MyFriend = 1;
    entry(*d, 2, u"Cat", 3, u"C3");
    entry(*d, 3, u"Grp", 4, u"", 1).MyFriend = 1;  // a group entry is never a friend
    EXPECT_EQ(GetFriendCount(*d), 2);
    SaveFriendList(*d);
    ASSERT_EQ(FriendList().size(), 2u);
    EXPECT_EQ(FriendList()[1].Index, 1);
    EXPECT_EQ(FriendList()[1].Name, u"Ben");

    // The replacement: Ann moved, Ben's call sign changed, Cat is new, a stray mark stays behind.
    entry(*d, 0, u"Cat", 3, u"C3");
    entry(*d, 1, u"Ben", 2, u"B9");
    entry(*d, 2, u"Ann", 1, u"A1");
    d->ContactDb[400000].MyFriend = 1;  // unused entry
    RestoreFriendList(*d);
    EXPECT_EQ(d->ContactDb[2].MyFriend, 1);
    EXPECT_EQ(d->ContactDb[0].MyFriend, 0);
    EXPECT_EQ(d->ContactDb[1].MyFriend, 0);
    EXPECT_EQ(d->ContactDb[3].MyFriend, 0);
    EXPECT_EQ(d->ContactDb[400000].MyFriend, 0);
    EXPECT_EQ(GetFriendCount(*d), 1);
}

TEST(FriendSnapshot, AnEmptySnapshotClearsEveryMark) {
    auto d = makeDataSet();
    entry(*d, 5, u"Dan", 5, u"D5");
    SaveFriendList(*d);
    EXPECT_TRUE(FriendList().empty());
    d->ContactDb[5].MyFriend = 1;
    RestoreFriendList(*d);
    EXPECT_EQ(d->ContactDb[5].MyFriend, 0);
}

}  // namespace
}  // namespace vesparin
