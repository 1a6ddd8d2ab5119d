/*
 * Checks how a group list is loaded, edited and stored as a set of contact indexes. load() opens
 * an editor whose picker splits the group calls into members and available ones, moveIn() moves
 * the selected ones across, and ok() writes the members back. Members are shown by index on
 * loading but are looked up again by ID on storing, so contacts that changed in between can be
 * replaced or dropped. A list that ends up with no members is stored as unused, and channels that
 * pointed at it are reset.
 */
#include "app/windows/editors/group_list_editor.h"

#include <gtest/gtest.h>

#include "../common/member_list_fixture.h"

namespace vesparin::windows {
namespace {

class GroupListEditorTest : public ::testing::Test, protected test::MemberEditorData {
protected:
    // Writes a used list directly into the data, without the editor's checks, which lets tests set
    // up repeated or outdated members. Places after the last member hold -1, and G_Count tells how
    // many count.
    void groupList(int32_t index, std::u16string_view name, const std::vector<int32_t>& members) {
        GCallData& g = d.GroupLists[static_cast<size_t>(index)];
        g.ID = static_cast<int16_t>(index + 1);
        g.Valid = 1;
        g.G_Name.assign(name);
        g.ContactID.fill(-1);
        g.G_Count = static_cast<int16_t>(members.size());
        for (size_t i = 0; i < members.size(); ++i) g.ContactID[i] = members[i];
    }
    std::vector<int32_t> stored(int32_t index) const {
        const GCallData& g = d.GroupLists[static_cast<size_t>(index)];
        return {g.ContactID.begin(), g.ContactID.begin() + g.G_Count};
    }
    std::vector<int32_t> available() const {
        std::vector<int32_t> out;
        for (const auto& item : opened->picker.available.items) out.push_back(MemberIndexOfKey(item.key));
        return out;
    }
    // Owns the editor that load() returns by reference. A second load() destroys the first editor,
    // so an earlier reference must not be used after it.
    std::unique_ptr<GroupListEditor> opened;
    GroupListEditor& load(int32_t index) { return *(opened = open<GroupListEditor>(kListGroupLists, index)); }
};

// Contact 2 is stored three times and is loaded once. Contact 3 is a private call, so it is not
// offered.
TEST_F(GroupListEditorTest, RepeatedMembersAndTwoGroupCallsWithOneIdLoadAndStoreByIndex) {
    contact(0, u"Ops", 100);
    contact(1, u"Ops copy", 100);  // the same ID: legal data, kept apart by index
    contact(2, u"Fire", 200);
    contact(3, u"Person", 300, 0);
    groupList(0, u"Mine", {2, 2, 2});
    GroupListEditor& editor = load(0);
    EXPECT_EQ(editor.picker.memberIndexes(), (std::vector<int32_t>{2}));
    EXPECT_EQ(available(), (std::vector<int32_t>{0, 1}));  // group calls only, both of ID 100
    EXPECT_EQ(editor.picker.members.item(1).column(kGroupMemberIdColumn), u"200");

    editor.picker.available.item(2).selected = true;  // the second contact with ID 100
    ASSERT_EQ(editor.moveIn(), 0);
    ASSERT_EQ(editor.ok().textId, 0);
    // Contacts 0 and 1 share ID 100, yet the chosen 1 is stored and not 0: a member that is still
    // a group call keeps its own index. New members go after the existing ones.
    EXPECT_EQ(stored(0), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(d.GroupLists[0].Valid, 1);
}

// Contact 1 stops being a group call after joining. On storing, another group call with its ID 20
// takes its place, here contact 5; in the second case contact 5 is private too, so the member is
// dropped and contact 0 remains.
TEST_F(GroupListEditorTest, MembersAreResolvedAgainByIdWhenStored) {
    struct Case {
        const char* what;
        bool otherGroupCallWithTheId;
        std::vector<int32_t> stored;
    };
    const Case cases[] = {
        {"another group call has the ID", true, {0, 5}},
        {"no group call has the ID", false, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contact(0, u"Stays", 10);
        // Call type 1 makes it a group call again, undoing the change the previous case made.
        contact(1, u"Now private", 20, 1);
        contact(5, u"Twin", 20, c.otherGroupCallWithTheId ? 1 : 0);
        groupList(3, u"Resolve", {0, 1});
        d.Contacts[1].Call_Type = 0;  // changed after it joined
        GroupListEditor& editor = load(3);
        EXPECT_EQ(editor.picker.memberIndexes(), (std::vector<int32_t>{0, 1}));  // still shown
        ASSERT_EQ(editor.ok().textId, 0);
        EXPECT_EQ(stored(3), c.stored);
    }
}

TEST_F(GroupListEditorTest, MembersThatNoLongerResolveLeaveTheListUnusedAndTheChannelsLetGo) {
    contact(4, u"Was group", 40, 0);
    groupList(1, u"Orphan", {4});
    d.Channels[0].Valid = 1;
    // A channel's GroupID counts from 1 and 0 means no list, so 2 names the list at index 1.
    d.Channels[0].GroupID = 2;
    GroupListEditor& editor = load(1);
    ASSERT_EQ(editor.picker.members.count(), 1);
    ASSERT_EQ(editor.ok().textId, 0);
    EXPECT_EQ(d.GroupLists[1].Valid, 0);
    EXPECT_EQ(d.GroupLists[1].G_Count, 0);
    EXPECT_EQ(d.GroupLists[1].G_Name.value(), u"");
    EXPECT_EQ(d.Channels[0].GroupID, 0);
}

TEST_F(GroupListEditorTest, NamesDefaultWhenEmptyAndMustBeUnique) {
    contact(0, u"A", 1);
    groupList(0, u"Taken", {0});
    groupList(2, u"Mine", {0});
    GroupListEditor& editor = load(2);
    editor.name.text = u"Taken";
    // The bytes are taken before the refused store, to show that a name already in use stops the
    // whole store. The same editor can then be corrected and stored.
    const auto before = test::bytesOf(d.GroupLists[2]);
    EXPECT_EQ(editor.ok().textId, 99000);
    EXPECT_EQ(test::bytesOf(d.GroupLists[2]), before);
    editor.name.text = u"";
    ASSERT_EQ(editor.ok().textId, 0);
    // The number in the default name does not come from the row: index 2 gets 1 here, and so does
    // index 7 in the next test.
    EXPECT_EQ(d.GroupLists[2].G_Name.value(), u"Group List 1");
    EXPECT_EQ(d.GroupLists[2].G_Name.raw().find(u'\0'), std::u16string_view::npos);  // space-padded
}

TEST_F(GroupListEditorTest, AnUnusedListOpensWithItsDefaultNameAndStaysUnusedWithoutMembers) {
    contact(0, u"A", 1);
    GroupListEditor& editor = load(7);
    EXPECT_EQ(editor.name.text, u"Group List 1");
    EXPECT_EQ(editor.picker.members.count(), 0);
    ASSERT_EQ(editor.ok().textId, 0);
    EXPECT_EQ(d.GroupLists[7].Valid, 0);
    // The default name was just a proposal in the box. Without members the stored name is 35
    // blanks.
    EXPECT_EQ(d.GroupLists[7].G_Name.raw(), std::u16string(35, u' '));
}

// A list holds at most 64 members. With 60 present, the first four of the ten selected, contacts
// 60 to 63, are taken, and moveIn() still returns 0 although six stay behind.
TEST_F(GroupListEditorTest, SixtyMembersTakeFourOfTenSelected) {
    std::vector<int32_t> sixty;
    for (int32_t k = 0; k < 70; ++k) contact(k, utf8ToUtf16('C' + std::to_string(k)), 1000 + k);
    for (int32_t k = 0; k < 60; ++k) sixty.push_back(k);
    groupList(0, u"Big", sixty);
    GroupListEditor& editor = load(0);
    for (int32_t r = 1; r <= 10; ++r) editor.picker.available.item(r).selected = true;
    ASSERT_EQ(editor.moveIn(), 0);
    ASSERT_EQ(editor.ok().textId, 0);
    EXPECT_EQ(d.GroupLists[0].G_Count, 64);
    EXPECT_EQ(stored(0).back(), 63);
}

}  // namespace
}  // namespace vesparin::windows
