#include <gtest/gtest.h>

#include <memory>
#include <unordered_set>

#include "contact_db_entries.h"
#include "model/dataset.h"
#include "model/maint/friends/friend_marks.h"
#include "model/maint/friends/friend_search.h"

namespace vesparin {
namespace {

class FriendMarks : public ::testing::Test {
protected:
    FriendMarks() : data(makeDataSet()) { FriendList().clear(); }
    ~FriendMarks() override { FriendList().clear(); }

    ContactData& entry(size_t index, std::u16string_view name, int32_t code, std::u16string_view callSign = {},
                       int16_t callType = 0, uint8_t friendMark = 0) {
        return test::PutDatabaseEntry(*data, index, name, code, callSign, callType, friendMark);
    }
    std::vector<size_t> marked() const { return test::MarkedDatabaseEntries(*data); }

    std::unique_ptr<DataSet> data;
};

TEST_F(FriendMarks, CountAndSnapshotTakeOnlyMarkedUsedPrivateCalls) {
    entry(3, u"Ann", 100, u"AB1", 0, 1);
    entry(7, u"Grp", 200, u"", 1, 1);      // group call: a mark there does not count
    entry(9, u"Old", 300, u"", 0, 1).Valid = 0;
    entry(12, u"Bob", 400, u"CD2", 0, 1);
    entry(15, u"Carl", 500, u"", 0, 0);
    EXPECT_EQ(GetFriendCount(*data), 2);

    SaveFriendList(*data);
    ASSERT_EQ(FriendList().size(), 2u);
    EXPECT_EQ(FriendList()[0].Index, 3);
    EXPECT_EQ(FriendList()[0].Name, u"Ann");
    EXPECT_EQ(FriendList()[0].CallSign, u"AB1");
    EXPECT_EQ(FriendList()[1].Index, 12);
    EXPECT_EQ(FriendList()[1].Code, 400);
    EXPECT_EQ(FriendList()[1].Valid, 1);

    // A second snapshot replaces the first, also with no marks at all.
    for (ContactData& c : data->ContactDb) c.MyFriend = 0;
    SaveFriendList(*data);
    EXPECT_TRUE(FriendList().empty());
}

TEST_F(FriendMarks, TheCountReadsTheDataItIsGivenOnly) {
    auto image = makeDataSet();
    entry(1, u"Ann", 100, u"", 0, 1);
    EXPECT_EQ(GetFriendCount(*image), 0);
    *image = *data;
    EXPECT_EQ(GetFriendCount(*image), 1);
}

// The import replaces the database: marks follow name, radio ID and call sign, wherever the
// entry now lies; any difference in one of the three (case included) drops the mark.
TEST_F(FriendMarks, RestoreAfterAReplacedDatabaseMatchesNameIdAndCallSign) {
    entry(0, u"Ann", 100, u"AB1", 0, 1);
    entry(1, u"Bob", 200, u"CD2", 0, 1);
    entry(2, u"Carl", 300, u"EF3", 0, 1);
    entry(3, u"Dora", 400, u"", 0, 1);
    entry(4, u"Eve", 500, u"GH4", 0, 1);
    entry(5, u"Finn", 600, u"", 0, 0);
    SaveFriendList(*data);

    auto imported = makeDataSet();
    *data = *imported;
    entry(40, u"Ann", 100, u"AB1");        // moved: keeps its mark
    entry(41, u"Bob", 200, u"CD9");        // call sign changed
    entry(42, u"Carl", 301, u"EF3");       // radio ID changed
    entry(43, u"dora", 400, u"");          // name differs in case
    entry(44, u"Eve", 500, u"GH4", 1);     // now a group call
    entry(45, u"Eve", 500, u"GH4").Valid = 0;  // unused
    entry(46, u"Dora", 400, u"");          // same as a friend: marked too
    entry(47, u"Finn", 600, u"", 0, 1);    // was not a friend: the stale mark goes
    data->ContactDb[499999].MyFriend = 1;  // an unused entry's leftover mark is cleared too
    RestoreFriendList(*data);
    EXPECT_EQ(marked(), (std::vector<size_t>{40, 46}));
}

TEST_F(FriendMarks, SetFriendMarksRewritesEveryMarkAndPassesOverBadIndexes) {
    entry(0, u"Ann", 100, u"", 0, 1);
    entry(1, u"Bob", 200);
    SetFriendMarks(*data, {1, 499999, -1, 500000});
    EXPECT_EQ(marked(), (std::vector<size_t>{1, 499999}));
}

TEST(FriendMatch, Criteria) {
    struct Case {
        std::u16string_view id, name, callSign;
        bool match;
    };
    // The entry: radio ID 1234, name "BOB", call sign "Ab1c".
    const Case cases[] = {
        {u"1234", u"", u"", true},        {u"1235", u"", u"", false},
        {u"12a", u"", u"", true},         // not numeric: ignored
        {u"", u"bob", u"", true},         {u"", u"Bobby", u"", false},  // whole names only
        {u"", u"BO", u"", false},         {u"", u"", u"AB1C", true},
        {u"", u"", u"AB1", false},        {u"1234", u"bob", u"ab1c", true},
        {u"1234", u"bob", u"x", false},   {u"99", u"bob", u"ab1c", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsFriendMatch(1234, u"BOB", u"Ab1c", c.id, c.name, c.callSign), c.match)
            << utf16ToUtf8(c.id) << "/" << utf16ToUtf8(c.name) << "/" << utf16ToUtf8(c.callSign);
    EXPECT_TRUE(IsFriendMatch(1, u"ÄRGER Юра", u"", u"", u"ärger юра", u""));
}

TEST_F(FriendMarks, SearchSkipsGroupCallsUnusedAndListedEntries) {
    entry(2, u"Grp", 1234, u"", 1);
    entry(3, u"Old", 1234).Valid = 0;
    entry(5, u"BOB", 1234, u"X1");
    entry(8, u"Bob", 1234, u"X2");
    std::unordered_set<int32_t> listed;
    const auto isListed = [&](int32_t i) { return listed.count(i) > 0; };

    auto hit = FindFriendContact(*data, u"1234", u"", u"", isListed);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Index, 5);
    EXPECT_EQ(hit->Name, u"BOB");
    EXPECT_EQ(hit->CallSign, u"X1");
    listed.insert(hit->Index);

    hit = FindFriendContact(*data, u"", u"bob", u"", isListed);  // the next one once 5 is listed
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Index, 8);
    listed.insert(hit->Index);
    EXPECT_FALSE(FindFriendContact(*data, u"1234", u"", u"", isListed));
}

}  // namespace
}  // namespace vesparin
