/*
 * Exercises the contact editor on its two lists, the radio's contact list and the paged contact
 * database. A test plants entries in the data, opens an editor on a row, changes its fields as a
 * user would, and then stores with ok or next. It checks the editor's fields, the messages shown
 * and the stored entry. Picking a call type can rewrite the ID and the alert, and leaving the ID
 * box can change the call type, so the order of the edits matters. Most rules are tried on one
 * list and then contrasted with the other.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <tuple>
#include <vector>

#include "app/windows/editors/contact_editor.h"
#include "editor_fixture.h"
#include "model/app_options.h"

namespace vesparin::windows {
namespace {

// Gives the tests known program options, duplicate names refused and the feature bytes on, plus
// helpers that plant entries and open the editor.
class ContactEditorTest : public test::EditorTest {
protected:
    // The copy is taken in the initialiser list, before the body changes anything, so it holds the
    // options as they were.
    ContactEditorTest() : saved(AppOptions()) {
        AppOptions().SameName = 0;
        AppOptions().ExtFlags.fill(1);
    }
    // AppOptions() hands out shared state that outlives the fixture; without this, the changed
    // options would leak into later tests of the same process.
    ~ContactEditorTest() override { AppOptions() = saved; }

    // index counts from 0 and the entry's ID from 1, so index 3 is row 4 with ID 4. The reference
    // returned is to the entry in the list itself, which lets a test set further fields in the
    // same statement.
    ContactData& contact(std::span<ContactData> list, size_t index, std::u16string_view name, int16_t callType,
                         int32_t code) {
        ContactData& c = list[index];
        c.ID = static_cast<int32_t>(index + 1);
        c.Valid = 1;
        c.Call_Type = callType;
        c.Code = code;
        c.Name.assignWithNul(name);
        return c;
    }
    ContactData& listed(size_t index, std::u16string_view name, int16_t callType, int32_t code) {
        return contact(data->Contacts, index, name, callType, code);
    }
    ContactData& inDatabase(size_t index, std::u16string_view name, int16_t callType, int32_t code) {
        return contact(data->ContactDb, index, name, callType, code);
    }
    // The row counts from 1 within a page of 20000 entries, so page 2, row 7 is entry 2 * 20000 +
    // 7 - 1 = 40006. The page has to be in state before the editor opens.
    std::unique_ptr<ContactEditor> openDatabase(int16_t page, int32_t row) {
        state.ContactDbPage = page;
        return open<ContactEditor>(kListContactDb, row);
    }

    AppOptionsData saved;
};

TEST_F(ContactEditorTest, ANewRowStartsWithTheListsCallTypeAndTheFirstFreeDefaultName) {
    listed(0, u"Contact 1", kGroupCall, 9);
    inDatabase(7, u"Contact 1", kPrivateCall, 9);
    inDatabase(8, u"Contact 2", kPrivateCall, 10);
    struct Case {
        ListType list;
        int16_t callType;
        bool ringEnabled;
        std::u16string name;
    };
    // The free name is searched for in the edited list alone. "Contact 1" is used in both lists,
    // but "Contact 2" only in the database, so the contact list offers 2 and the database 3.
    const Case cases[] = {{kListContacts, kGroupCall, false, u"Contact 2"},
                          {kListContactDb, kPrivateCall, true, u"Contact 3"}};
    for (const Case& c : cases) {
        auto editor = open<ContactEditor>(c.list, 5);
        EXPECT_EQ(editor->callType.position, c.callType) << c.list;
        EXPECT_EQ(editor->ring.position, 0) << c.list;
        EXPECT_EQ(editor->ring.enabled, c.ringEnabled) << c.list;
        EXPECT_EQ(editor->id.text, u"") << c.list;
        EXPECT_TRUE(editor->id.enabled) << c.list;
        EXPECT_EQ(editor->name.text, c.name) << c.list;
        EXPECT_EQ(editor->caption(), (c.list == kListContacts ? u"T20500---5" : u"T20599---5")) << c.list;
    }
}

TEST_F(ContactEditorTest, CallTypeRulesLockAndFreeTheIdAndTheAlert) {
    auto editor = open<ContactEditor>(kListContacts, 3);
    editor->id.edit(u"1234");
    // The all-call ID 16777215 is 2^24 - 1, the largest 24-bit number. It replaces the typed 1234,
    // which does not come back: changing to private call leaves the box empty.
    editor->callType.select(kAllCall);
    EXPECT_EQ(editor->id.text, u"16777215");
    EXPECT_FALSE(editor->id.enabled);
    EXPECT_FALSE(editor->ring.enabled);
    editor->callType.select(kPrivateCall);
    EXPECT_EQ(editor->id.text, u"");
    EXPECT_TRUE(editor->id.enabled);
    EXPECT_TRUE(editor->ring.enabled);
    // The alert is set to a value other than 0 first, so that the reset by the group call can be
    // seen.
    editor->ring.select(2);
    editor->callType.select(kGroupCall);
    EXPECT_EQ(editor->ring.position, 0);
    EXPECT_FALSE(editor->ring.enabled);

    // The all-call ID is taken by another contact: the choice falls back to group call.
    listed(9, u"Everyone", kAllCall, kAllCallId);
    editor->id.edit(u"55");
    editor->callType.select(kAllCall);
    EXPECT_EQ(editor->callType.position, kGroupCall);
    EXPECT_EQ(editor->id.text, u"55");
    EXPECT_TRUE(editor->id.enabled);
}

// The all-call check looks at the list being edited: the contact list's all-call entry does
// not block a database entry, the database's own does.
TEST_F(ContactEditorTest, TheAllCallCheckCoversTheEditedList) {
    listed(1, u"Everyone", kAllCall, kAllCallId);
    auto editor = openDatabase(1, 2);
    editor->callType.select(kAllCall);
    EXPECT_EQ(editor->callType.position, kAllCall);
    EXPECT_EQ(editor->id.text, u"16777215");

    // Entry 400 lies on page 0 while the editor is on page 1, so the search has to go beyond the
    // page shown.
    inDatabase(400, u"All", kAllCall, kAllCallId);
    editor = openDatabase(1, 2);
    editor->callType.select(kAllCall);
    EXPECT_EQ(editor->callType.position, kGroupCall);
    EXPECT_EQ(editor->id.text, u"");

    // The database entry that holds it reopens as an all call with the ID locked.
    editor = openDatabase(0, 401);
    EXPECT_EQ(editor->callType.position, kAllCall);
    EXPECT_FALSE(editor->id.enabled);
}

TEST_F(ContactEditorTest, LeavingTheIdBoxNormalisesTheId) {
    struct Case {
        std::u16string typed, shown;
        bool allCallTaken;
        int16_t callType;  // afterwards
    };
    // A number above the radio ID range, such as 20000000, drops to 16776415, and 0 rises to 1.
    // The exception is 16777215, which turns the contact into an all call, or, when that ID is
    // taken, into a group call with an empty box. An empty box stays empty.
    const Case cases[] = {
        {u"20000000", u"16776415", false, kPrivateCall},
        {u"16776415", u"16776415", false, kPrivateCall},
        {u"0", u"1", false, kPrivateCall},  // 0 is no radio ID: corrected like any other
        {u"000", u"1", false, kPrivateCall},
        {u"0042", u"42", false, kPrivateCall},
        {u"", u"", false, kPrivateCall},
        {u"16777215", u"16777215", false, kAllCall},
        {u"16777215", u"", true, kGroupCall},
    };
    for (const Case& c : cases) {
        // The code stays in the entry either way; Valid alone decides whether the ID counts as
        // taken.
        data->ContactDb[9].Valid = c.allCallTaken ? 1 : 0;
        data->ContactDb[9].Code = kAllCallId;
        auto editor = openDatabase(0, 3);
        editor->id.edit(c.typed);
        editor->id.leave();
        // Narrowing to char works here because the typed texts hold nothing but ASCII digits.
        const std::string what(c.typed.begin(), c.typed.end());
        EXPECT_EQ(editor->id.text, c.shown) << what;
        EXPECT_EQ(editor->callType.position, c.callType) << what;
    }
}

TEST_F(ContactEditorTest, StoreChecksCallTypeWithIdThenTheName) {
    listed(0, u"Base", kGroupCall, 100);
    listed(1, u"Priv", kPrivateCall, 200);
    struct Case {
        const char* what;
        int16_t callType;
        std::u16string id, name;
        int16_t sameName;
        std::vector<std::string> messages;
    };
    // The same ID clashes between two private calls but not between a private and a group call.
    // The last row breaks both rules and expects one message, which shows that checking stops at
    // the first failure.
    const Case cases[] = {
        {"private with a group's ID", kPrivateCall, u"100", u"Other", 0, {}},
        {"group with a private's ID", kGroupCall, u"200", u"Other", 0, {}},
        {"two privates with one ID", kPrivateCall, u"200", u"Other", 0, {"T99001"}},
        {"the same name", kPrivateCall, u"300", u"Priv", 0, {"T99000"}},
        {"the same name, duplicates allowed", kPrivateCall, u"300", u"Priv", 1, {}},
        {"the ID is checked before the name", kPrivateCall, u"200", u"Priv", 0, {"T99001"}},
    };
    for (const Case& c : cases) {
        AppOptions().SameName = c.sameName;
        // An earlier row may have stored a contact here. Emptying the slot makes each row start
        // from a new entry, and makes Valid below tell whether this row stored.
        data->Contacts[5] = {};
        auto editor = open<ContactEditor>(kListContacts, 6);
        // The call type is picked before the ID is typed, because a pick may rewrite the ID box.
        editor->callType.select(c.callType);
        editor->id.edit(c.id);
        editor->name.edit(c.name);
        const auto result = editor->ok();
        EXPECT_EQ(result.stored(), c.messages.empty()) << c.what;
        EXPECT_EQ(shown(), c.messages) << c.what;
        EXPECT_EQ(data->Contacts[5].Valid, c.messages.empty() ? 1 : 0) << c.what;
    }
}

TEST_F(ContactEditorTest, StoreWritesEveryFieldAndKeepsWhatTheEditorDoesNotShow) {
    // The ID and a reserved byte are planted in an entry that is otherwise unused; a store that
    // built the entry afresh would lose them.
    data->ContactDb[40006].ID = 40007;
    data->ContactDb[40006].Reserved19[3] = 0x5A;
    auto editor = openDatabase(2, 7);
    editor->callType.select(kPrivateCall);
    editor->id.edit(u"777");
    editor->name.edit(u"Nina  ");
    // The order follows the optional boxes: city, call sign, province, country, remarks.
    const char16_t* texts[] = {u"Town", u"CALL1", u"State", u"Land", u"Note"};
    for (size_t i = 0; i < editor->optional.size(); ++i) editor->optional[i].edit(texts[i]);
    // Follows the change to private call, since the alert cannot be chosen for a group call.
    editor->ring.select(1);
    ASSERT_TRUE(editor->ok().stored());
    const ContactData& e = data->ContactDb[40006];
    EXPECT_EQ(e.Valid, 1);
    EXPECT_EQ(e.Code, 777);
    EXPECT_EQ(e.Name.value(), u"Nina");
    // The two trailing spaces are cut, so the terminator comes straight after the four letters of
    // "Nina".
    EXPECT_EQ(e.Name.raw()[4], u'\0');
    EXPECT_EQ(e.City.value(), u"Town");
    EXPECT_EQ(e.CallSign.value(), u"CALL1");
    EXPECT_EQ(e.Prov.value(), u"State");
    EXPECT_EQ(e.Country.value(), u"Land");
    EXPECT_EQ(e.Remarks.value(), u"Note");
    EXPECT_EQ(e.Ring, 1);
    EXPECT_EQ(e.Call_Type, kPrivateCall);
    EXPECT_EQ(e.ID, 40007);
    EXPECT_EQ(e.Reserved19[3], 0x5A);
}

TEST_F(ContactEditorTest, TheLastGroupCallContactKeepsItsCallTypeIdAndName) {
    struct Case {
        const char* what;
        int16_t callType;
        std::u16string id, name;
    };
    // Each row would leave the list without a group call: the first by changing the type, the
    // other two by deleting the contact, as an empty ID counts as a deletion just like an empty
    // name.
    const Case edits[] = {{"private call", kPrivateCall, u"100", u"Base"},
                          {"empty ID", kGroupCall, u"", u"Base"},
                          {"empty name", kGroupCall, u"100", u""}};
    // The same edits run with and without a second group call. They are refused with T99006 when
    // "Base" is the last one and stored when "Second" remains.
    for (const bool secondGroup : {false, true}) {
        for (const Case& c : edits) {
            // The rounds with a second group change or delete the first contact, so the list is
            // rebuilt before each edit.
            data->Contacts = {};
            listed(0, u"Base", kGroupCall, 100);
            if (secondGroup) listed(1, u"Second", kGroupCall, 101);
            auto editor = open<ContactEditor>(kListContacts, 1);
            editor->callType.select(c.callType);
            editor->id.edit(c.id);
            editor->name.edit(c.name);
            const bool stored = editor->ok().stored();
            EXPECT_EQ(stored, secondGroup) << c.what;
            EXPECT_EQ(shown(), secondGroup ? std::vector<std::string>{} : std::vector<std::string>{"T99006"})
                << c.what;
            const ContactData& e = data->Contacts[0];
            // Covers both kinds of edit: a deletion shows in Valid, the change to private call in
            // Call_Type.
            const bool changed = e.Valid == 0 || e.Call_Type != kGroupCall;
            EXPECT_EQ(changed, secondGroup) << c.what;
        }
    }
    // The database has no such rule.
    inDatabase(0, u"Only", kGroupCall, 5);
    auto editor = openDatabase(0, 1);
    editor->name.edit(u"");
    EXPECT_TRUE(editor->ok().stored());
    EXPECT_EQ(data->ContactDb[0].Valid, 0);
}

TEST_F(ContactEditorTest, AnEmptyNameDeletesTheContactAndRepairsTheChannels) {
    listed(0, u"Group", kGroupCall, 100);
    listed(3, u"Anna", kPrivateCall, 300).City.assignWithNul(u"Rome");
    data->Channels[0].Valid = 1;
    // Call_ID holds the zero-based index of the contact: 3 is Anna, whose own ID is 4. Once she is
    // deleted, the channel is moved to index 0, the remaining group call.
    data->Channels[0].Call_ID = 3;
    auto editor = open<ContactEditor>(kListContacts, 4);
    editor->name.edit(u"");
    ASSERT_TRUE(editor->ok().stored());
    const ContactData& e = data->Contacts[3];
    // Deleting clears Valid and leaves the name, city and code in place, so a reader of the list
    // has to look at Valid and not at an empty name.
    EXPECT_EQ(e.Valid, 0);
    EXPECT_EQ(e.Name.value(), u"Anna");
    EXPECT_EQ(e.City.value(), u"Rome");
    EXPECT_EQ(e.Code, 300);
    EXPECT_EQ(data->Channels[0].Call_ID, 0);

    // A database edit touches no channel.
    inDatabase(3, u"Anna", kPrivateCall, 300);
    // Points at a contact slot that is no longer valid. A repair run by mistake after the database
    // edit would change it and be noticed.
    data->Channels[0].Call_ID = 3;
    editor = openDatabase(0, 4);
    editor->name.edit(u"");
    ASSERT_TRUE(editor->ok().stored());
    EXPECT_EQ(data->ContactDb[3].Valid, 0);
    EXPECT_EQ(data->Channels[0].Call_ID, 3);
}

TEST_F(ContactEditorTest, TheFriendMarkWordsTheAlertAndAGroupCallClearsIt) {
    inDatabase(0, u"Pal", kPrivateCall, 10).MyFriend = 1;
    inDatabase(1, u"Pal group", kGroupCall, 11).MyFriend = 1;
    auto editor = openDatabase(0, 1);
    // The third alert choice is worded T20558 for a marked private call and T20557 otherwise.
    EXPECT_EQ(editor->ring.entries[2].text, u"T20558");
    editor->ring.select(2);
    ASSERT_TRUE(editor->ok().stored());
    EXPECT_EQ(data->ContactDb[0].MyFriend, 1);
    EXPECT_EQ(data->ContactDb[0].Ring, 2);

    editor = openDatabase(0, 2);  // a group call's mark does not word the alert
    EXPECT_EQ(editor->ring.entries[2].text, u"T20557");

    // Reopened with mark 1 and the alert 2 stored above, so the zeros below come from storing it
    // as a group call.
    editor = openDatabase(0, 1);
    editor->callType.select(kGroupCall);
    ASSERT_TRUE(editor->ok().stored());
    EXPECT_EQ(data->ContactDb[0].MyFriend, 0);
    EXPECT_EQ(data->ContactDb[0].Ring, 0);
}

TEST_F(ContactEditorTest, TheContactListHidesTheOptionalFieldsItsFeatureBytesTurnOff) {
    AppOptions().ExtFlags.fill(0);
    // The feature bytes run parallel to the optional boxes: byte 1 belongs to box 1, so that box
    // alone stays visible.
    AppOptions().ExtFlags[1] = 1;  // call sign
    auto editor = open<ContactEditor>(kListContacts, 1);
    const bool expected[] = {false, true, false, false, false};
    for (size_t i = 0; i < editor->optional.size(); ++i) EXPECT_EQ(editor->optional[i].visible, expected[i]) << i;
    // The bytes are still 0 apart from the call sign, yet the database shows all its boxes: it
    // does not follow them.
    editor = openDatabase(0, 1);
    for (const TextFieldModel& box : editor->optional) EXPECT_TRUE(box.visible);
}

// Next runs through the whole 20000-row page; a new row after a used one starts empty.
TEST_F(ContactEditorTest, PreviousAndNextAcrossTheDatabasePage) {
    // Page 1, row 10000 is entry 20000 + 10000 - 1 = 29999, so Next has to arrive at entry 30000.
    inDatabase(29999, u"Used", kPrivateCall, 5).City.assignWithNul(u"Oslo");
    auto editor = openDatabase(1, 10000);
    EXPECT_TRUE(editor->nextEnabled());
    EXPECT_EQ(editor->optional[kCity].text, u"Oslo");
    ASSERT_TRUE(editor->next().stored());
    EXPECT_EQ(state.CurRow[kListContactDb], 10001);
    EXPECT_EQ(editor->entryIndex(), 30000);
    EXPECT_EQ(editor->optional[kCity].text, u"");
    // "Used" is the only name in the database, so the first default name is still free. The empty
    // city shows that nothing was carried over from the row before.
    EXPECT_EQ(editor->name.text, u"Contact 1");
    EXPECT_EQ(data->ContactDb[30000].Valid, 0);  // moving on stores the new row only when named and numbered

    // Row 20000 ends the page, so Next is off. The entry is 24 * 20000 + 19999 = 499999, while the
    // caption counts from 1 and reads 500000.
    editor = openDatabase(24, 20000);
    EXPECT_FALSE(editor->nextEnabled());
    EXPECT_EQ(editor->entryIndex(), 499999);
    EXPECT_EQ(editor->caption(), u"T20599---500000");
}

TEST_F(ContactEditorTest, OpeningAndEditingWithoutAStoreChangesNothing) {
    listed(0, u"Group", kGroupCall, 100).MyFriend = 0;
    inDatabase(0, u"Pal", kPrivateCall, 10).MyFriend = 1;
    // The copies are kept on the heap because the database, with entry numbers up to 499999, is
    // too large for a usual stack.
    auto contacts = std::make_unique<decltype(data->Contacts)>(data->Contacts);
    auto database = std::make_unique<decltype(data->ContactDb)>(data->ContactDb);
    for (ListType list : {kListContacts, kListContactDb}) {
        auto editor = open<ContactEditor>(list, 1);
        // These edits also change boxes that were not typed in, such as the ID and the alert, so
        // changes written through to the list would be caught there too.
        editor->callType.select(kAllCall);
        editor->name.edit(u"Changed");
        editor->id.leave();
    }
    // Comparing the raw bytes of the whole lists also catches a change in another entry or in a
    // field that the editor does not show.
    EXPECT_EQ(std::memcmp(contacts.get(), &data->Contacts, sizeof data->Contacts), 0);
    EXPECT_EQ(std::memcmp(database.get(), &data->ContactDb, sizeof data->ContactDb), 0);
}

TEST_F(ContactEditorTest, ContactsSharingTheAllCallIdAreKeptWhenWalkedOver) {
    listed(0, u"All", kAllCall, kAllCallId);
    listed(1, u"All too", kAllCall, kAllCallId);
    listed(2, u"Group", kGroupCall, kAllCallId);
    listed(3, u"Team", kGroupCall, 9);
    // Holds just the three contacts that are walked over and stored; the fourth serves the pick at
    // the end.
    const std::vector<ContactData> before(data->Contacts.begin(), data->Contacts.begin() + 3);
    auto editor = open<ContactEditor>(kListContacts, 1);
    // Moving on stores the row first. That has to succeed although another contact has the same
    // all-call ID, because the user changed nothing here.
    ASSERT_TRUE(editor->next().stored());
    EXPECT_EQ(editor->callType.position, kAllCall);  // the second all call is shown as it is
    EXPECT_EQ(editor->id.text, u"16777215");
    ASSERT_TRUE(editor->next().stored());
    // Opening does not apply the ID rule either: a group call with the all-call ID stays a group
    // call instead of turning into an all call.
    EXPECT_EQ(editor->callType.position, kGroupCall);
    EXPECT_EQ(editor->id.text, u"16777215");
    ASSERT_TRUE(editor->ok().stored());
    EXPECT_TRUE(shown().empty());
    for (size_t i = 0; i < 3; ++i) {  // the texts are rewritten, nothing else changes
        const ContactData &now = data->Contacts[i], &was = before[i];
        EXPECT_EQ(std::tie(now.Valid, now.Code, now.Call_Type, now.Ring), std::tie(was.Valid, was.Code, was.Call_Type, was.Ring));
        EXPECT_EQ(now.Name.value(), was.Name.value());
    }

    // A pick still follows the rules: all call is taken, so the choice falls back.
    editor = open<ContactEditor>(kListContacts, 4);
    editor->callType.select(kAllCall);
    EXPECT_EQ(editor->callType.position, kGroupCall);
    editor->callType.select(kPrivateCall);
    // Typing the taken ID and leaving the box counts as a change by the user, so the ID is
    // cleared, unlike in the rows that were only walked over.
    editor->id.edit(u"16777215");
    editor->id.leave();
    EXPECT_TRUE(editor->id.text.empty());
}

}  // namespace
}  // namespace vesparin::windows
