/*
 * Exercises the friend list editor against a contact database whose entries carry a friend mark.
 * load() copies the marked private calls into a list, search() and add() or remove() change that
 * list, and ok() writes the marks back; until then the database is untouched. Entry numbers shown
 * to the user count from 1, while entry() and marked() use indexes from 0. A search passes over
 * entries already on the list, so its result depends on the adds and removes before it.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "app/windows/editors/friend_list.h"
#include "../../../model/maint/contact_db_entries.h"
#include "editor_fixture.h"

namespace vesparin::windows {
namespace {

class FriendListTest : public test::EditorTest {
protected:
    // FriendList() is shared by the whole program, so it is emptied before and after each test to
    // keep one test's friends out of the next.
    FriendListTest() { FriendList().clear(); }
    ~FriendListTest() override { FriendList().clear(); }

    ContactData& entry(size_t index, std::u16string_view name, int32_t code, std::u16string_view callSign = {},
                       uint8_t friendMark = 0, int16_t callType = 0) {
        return test::PutDatabaseEntry(*data, index, name, code, callSign, callType, friendMark);
    }
    std::vector<size_t> marked() const { return test::MarkedDatabaseEntries(*data); }
    static std::vector<std::u16string> numbers(const FriendListEditor& rules) {
        std::vector<std::u16string> out;
        for (const ListViewItem& item : rules.friends.items) out.emplace_back(item.column(0));
        return out;
    }
    void searchFor(FriendListEditor& rules, std::u16string_view id, std::u16string_view name,
                   std::u16string_view callSign = {}) {
        // All three criteria are set each time, so nothing from an earlier search stays in force.
        rules.idCriterion.set(id);
        rules.nameCriterion.set(name);
        rules.callSignCriterion.set(callSign);
        rules.search();
    }
};

TEST_F(FriendListTest, OpeningListsTheMarkedPrivateCallsAndCancelKeepsEveryMark) {
    entry(4, u"Ann", 100, u"AB1", 1);
    entry(9, u"Grp", 200, u"", 1, 1);  // a group call's mark is not a friend
    entry(11, u"Bob", 300, u"", 1);
    FriendListEditor rules(*data);
    rules.load();
    ASSERT_EQ(rules.friends.count(), 2);
    const ListViewItem& first = rules.friends.item(1);
    // The key is N and the entry number, here index 4 + 1. The columns are number, name, ID and
    // call sign.
    EXPECT_EQ(first.key, u"N5");
    EXPECT_EQ(first.columns, (std::vector<std::u16string>{u"5", u"Ann", u"100", u"AB1"}));
    EXPECT_EQ(rules.friends.item(2).column(0), u"12");
    EXPECT_FALSE(rules.addEnabled);
    EXPECT_TRUE(shown().empty());

    // The rules work on their list until OK.
    const auto before = std::make_unique<decltype(data->ContactDb)>(data->ContactDb);
    rules.friends.current = 1;
    rules.remove();
    // The group call exists but is not found, because the search considers private calls. That
    // single message also shows that the remove above was silent.
    searchFor(rules, u"", u"grp");
    EXPECT_EQ(shown(), std::vector<std::string>{"T99127"});
    // Comparing the bytes of the whole database catches a mark cleared too early by remove() as
    // well as a change to another field.
    EXPECT_EQ(std::memcmp(before.get(), &data->ContactDb, sizeof data->ContactDb), 0);
}

// Names match as a whole and without regard to case: bob finds BOB and passes over Bobby. ID 1234
// skips the group call in entry 1 and finds entry 4. T99126 means no usable criterion was given,
// T99127 that nothing matched.
TEST_F(FriendListTest, SearchCriteriaAndMessages) {
    entry(0, u"Grp", 1234, u"", 0, 1);
    entry(1, u"Bobby", 55);
    entry(2, u"BOB", 56, u"K1ABC");
    entry(3, u"Zed", 1234);
    struct Case {
        std::u16string id, name, callSign;
        std::vector<std::string> messages;
        std::u16string number;  // of the hit, empty without one
    };
    const Case cases[] = {
        {u"1234", u"", u"", {}, u"4"},
        {u"", u"bob", u"", {}, u"3"},
        {u"", u"", u"k1abc", {}, u"3"},
        {u"12a", u"", u"", {"T99126"}, u""},
        {u"", u"", u"", {"T99126"}, u""},
        {u"77", u"", u"", {"T99127"}, u""},
        {u"12a", u"Zed", u"", {}, u"4"},  // a non-numeric ID is passed over
    };
    for (const Case& c : cases) {
        FriendListEditor rules(*data);
        rules.load();
        searchFor(rules, c.id, c.name, c.callSign);
        const std::string what = std::string(c.id.begin(), c.id.end()) + "/" + std::string(c.name.begin(), c.name.end());
        EXPECT_EQ(shown(), c.messages) << what;
        EXPECT_EQ(rules.addEnabled, !c.number.empty()) << what;
        if (!c.number.empty()) {
            EXPECT_TRUE(rules.found.text.starts_with(u"T10500:" + c.number + u"\r\n")) << what;
        }
    }
    FriendListEditor rules(*data);
    rules.load();
    searchFor(rules, u"", u"BOB");
    EXPECT_EQ(rules.found.text, u"T10500:3\r\nT10501:56\r\nT10503:BOB\r\nT10506:K1ABC");
}

// Both entries have ID 1234. Once entry 6 is on the list the same search goes on to entry 9, and
// the third search finds nothing. Each add clears the found text and disables adding, so one
// search allows one add.
TEST_F(FriendListTest, SearchAddSearchFindsTheNextAndAFailedSearchDisablesAdd) {
    entry(5, u"A", 1234);
    entry(8, u"B", 1234);
    FriendListEditor rules(*data);
    rules.load();
    for (const std::u16string number : {u"6", u"9"}) {
        searchFor(rules, u"1234", u"");
        ASSERT_TRUE(rules.addEnabled);
        EXPECT_TRUE(rules.found.text.starts_with(u"T10500:" + number));
        EXPECT_EQ(rules.add(), FriendAdd::Added);
        EXPECT_FALSE(rules.addEnabled);
        EXPECT_EQ(rules.found.text, u"");
    }
    searchFor(rules, u"1234", u"");
    EXPECT_EQ(shown(), std::vector<std::string>{"T99127"});
    EXPECT_FALSE(rules.addEnabled);
    EXPECT_EQ(rules.add(), FriendAdd::Refused);  // nothing found: nothing to add
    EXPECT_EQ(numbers(rules), (std::vector<std::u16string>{u"6", u"9"}));

    rules.ok();
    EXPECT_EQ(marked(), (std::vector<size_t>{5, 8}));
}

TEST_F(FriendListTest, RemoveTakesTheSelectedFriendAndOkUnmarksIt) {
    for (size_t i = 0; i < 3; ++i) entry(i, u"F" + std::u16string(1, static_cast<char16_t>(u'0' + i)), 10, u"", 1);
    FriendListEditor rules(*data);
    rules.load();
    // Rows count from 1, so 0 means no row is selected and remove() answers with a message.
    rules.friends.current = 0;
    rules.remove();
    EXPECT_EQ(shown(), std::vector<std::string>{"T99026"});
    rules.friends.current = 2;
    rules.remove();
    EXPECT_EQ(numbers(rules), (std::vector<std::u16string>{u"1", u"3"}));
    // The selection stays at row 2, which now shows entry 3.
    EXPECT_EQ(rules.friends.current, 2);  // the next one
    // The removed entry can be found and added again.
    searchFor(rules, u"", u"f1");
    EXPECT_TRUE(rules.addEnabled);
    rules.ok();
    EXPECT_EQ(marked(), (std::vector<size_t>{0, 2}));
}

// More marks than the list holds: the first 1000 are listed, one message says so, and OK
// leaves the marks beyond the limit as they were.
TEST_F(FriendListTest, MarksBeyondTheLimitAreToldOnceAndKept) {
    const size_t total = kFriendLimit + 3;
    for (size_t i = 0; i < total; ++i) entry(i, u"F", static_cast<int32_t>(i + 1), u"", 1);
    entry(total, u"New", 99999);
    FriendListEditor rules(*data);
    rules.load();
    EXPECT_EQ(rules.friends.count(), static_cast<int32_t>(kFriendLimit));
    EXPECT_EQ(rules.friends.item(static_cast<int32_t>(kFriendLimit)).column(0), u"1000");
    EXPECT_EQ(shown(), std::vector<std::string>{"T99129"});
    // These are database indexes from 0: the 1000 listed friends take 0 to 999, and the three
    // beyond are remembered so that ok() can keep their marks.
    EXPECT_EQ(rules.keptBeyondLimit(), (std::vector<int32_t>{1000, 1001, 1002}));

    searchFor(rules, u"99999", u"");  // the 1001st friend does not fit
    EXPECT_EQ(rules.add(), FriendAdd::ListFull);
    EXPECT_EQ(shown(), std::vector<std::string>{"T99129"});
    EXPECT_EQ(rules.friends.count(), static_cast<int32_t>(kFriendLimit));

    rules.friends.current = 1;
    rules.remove();
    rules.ok();
    std::vector<size_t> expected;
    // Just index 0 loses its mark: 1 to 999 come from the list and 1000 to 1002 from those kept
    // beyond the limit. The new entry at index 1003 was never added.
    for (size_t i = 1; i < total; ++i) expected.push_back(i);
    EXPECT_EQ(marked(), expected);
}

}  // namespace
}  // namespace vesparin::windows
