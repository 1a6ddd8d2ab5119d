/*
 * Tests the ID and call book editors by opening them on 1-based rows of `data`, typing, storing
 * and comparing both the record and the messages shown. In both, an emptied number deletes the
 * entry but leaves stored fields in place, and a typed number or name that another entry holds is
 * refused. Stored rows stay in `data` when the next editor opens, so steps within a test can build
 * on one another. The ID tests also follow the channels, whose Own_ID has to point at an ID in
 * use.
 */
#include <gtest/gtest.h>

#include "app/windows/editors/call_book_editor.h"
#include "app/windows/editors/person_editor.h"
#include "editor_fixture.h"
#include "platform/code_page.h"

namespace vesparin::windows {
namespace {

class PersonEditorTest : public test::EditorTest {
protected:
    // Row 1 is taken from the start, which gives tests on other rows a number and a name to
    // collide with.
    PersonEditorTest() {
        PersonData& alpha = data->RadioIds[0];
        alpha.Valid = 1;
        alpha.Code = 100;
        alpha.Name.assignWithNul(u"Alpha");
    }
};

TEST_F(PersonEditorTest, LeavingTheNumberBoxClampsItIntoTheIdRange) {
    // 0 and 20000000 are pulled to the ends of 1 to 16776415, 007 loses its zeros, and an empty
    // box stays empty because that is how an entry gets deleted.
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"0", u"1"}, {u"20000000", u"16776415"}, {u"007", u"7"}, {u"", u""}, {u"12ab", u"12"}};
    auto editor = open<PersonEditor>(kListRadioIds, 2);
    for (const auto& [typed, shown] : cases) {
        editor->id.edit(typed);
        editor->id.leave();
        EXPECT_EQ(editor->id.text, shown) << std::string(typed.begin(), typed.end());
    }
}

TEST_F(PersonEditorTest, StoreChecksIdBeforeNameAndGivesAnEmptyNameItsDefault) {
    struct Case {
        const char* what;
        std::u16string id, name;
        std::vector<std::string> messages;
        int16_t valid;
        std::u16string storedName;
    };
    // The first case repeats both the number and the name of row 1, and the single T99001 shows
    // that the number is checked first and ends the store. Radio 1 is the default for row 2, so
    // its digit does not come from the row.
    const Case cases[] = {
        {"same number", u"100", u"Alpha", {"T99001"}, 0, u""},
        {"same name", u"200", u"Alpha", {"T99000"}, 0, u""},
        {"empty name", u"200", u"", {}, 1, u"Radio 1"},
        {"new entry", u"300", u"Bravo", {}, 1, u"Bravo"},
    };
    for (const auto& c : cases) {
        // Row 2 is emptied for each case; otherwise the entry stored by one case would be what the
        // next one edits.
        data->RadioIds[1] = {};
        auto editor = open<PersonEditor>(kListRadioIds, 2);
        editor->id.edit(c.id);
        editor->name.edit(c.name);
        editor->colour.select(5);
        const bool stored = editor->ok().stored();
        EXPECT_EQ(stored, c.messages.empty()) << c.what;
        EXPECT_EQ(shown(), c.messages) << c.what;
        EXPECT_EQ(data->RadioIds[1].Valid, c.valid) << c.what;
        if (stored) {
            EXPECT_EQ(data->RadioIds[1].Name.value(), c.storedName) << c.what;
            EXPECT_EQ(data->RadioIds[1].CC, 5) << c.what;
        }
    }
}

TEST_F(PersonEditorTest, StoringTheOnlyIdOrDeletingOneRepairsTheChannels) {
    // With Alpha out of use, the ID stored in row 4 becomes the only one. Own_ID counts from 0, so
    // both channels go from 9, which is no ID in use, to 3.
    data->RadioIds[0].Valid = 0;
    for (int i : {0, 1}) {
        data->Channels[i].Valid = 1;
        data->Channels[i].Own_ID = 9;
    }
    auto editor = open<PersonEditor>(kListRadioIds, 4);
    editor->id.edit(u"4444");
    ASSERT_TRUE(editor->ok().stored());
    EXPECT_EQ(data->Channels[0].Own_ID, 3);
    EXPECT_EQ(data->Channels[1].Own_ID, 3);

    data->RadioIds[0].Valid = 1;  // another ID in use: a delete moves the channels there
    editor = open<PersonEditor>(kListRadioIds, 4);
    EXPECT_EQ(editor->id.text, u"4444");
    editor->id.edit(u"");
    ASSERT_TRUE(editor->ok().stored());
    EXPECT_EQ(data->RadioIds[3].Valid, 0);
    EXPECT_EQ(data->RadioIds[3].Code, 4444);  // a delete leaves the fields
    EXPECT_EQ(data->Channels[0].Own_ID, 0);
}

TEST_F(PersonEditorTest, TheEmptyNameBoxTakesTheDefaultNameOnFocusAndCancelChangesNothing) {
    const auto before = bytes();
    auto editor = open<PersonEditor>(kListRadioIds, 3);
    EXPECT_TRUE(editor->id.text.empty());
    EXPECT_EQ(editor->colour.position, 0);
    // Focus fills the box, not the record, so dropping the editor without ok() leaves the bytes
    // equal.
    editor->name.focus();
    EXPECT_EQ(editor->name.text, u"Radio 1");
    editor->id.edit(u"55");
    editor.reset();  // Cancel: the window goes, nothing was stored
    EXPECT_EQ(bytes(), before);
}

class CallBookEditorTest : public test::EditorTest {};

TEST_F(CallBookEditorTest, NumbersAreTextsAndEmptyNamesCountAsNames) {
    struct Case {
        int32_t row;
        std::u16string number, name;
        std::vector<std::string> messages;
    };
    // The cases run in order on the same call book: row 1 leaves an empty name for the fourth case
    // to collide with, and row 2 leaves the 12 that the third repeats.
    const Case cases[] = {
        {1, u"0012", u"", {}},
        {2, u"12", u"Home", {}},           // 12 is not 0012
        {3, u"12", u"Other", {"T99001"}},  // but it is 12
        {3, u"99", u"", {"T99000"}},       // a second empty name
        {3, u"12345678901234", u"Full", {}},
    };
    for (const auto& c : cases) {
        auto editor = open<CallBookEditor>(kListCallBook, c.row);
        editor->number.edit(c.number);
        editor->name.edit(c.name);
        EXPECT_EQ(editor->ok().stored(), c.messages.empty()) << c.row;
        EXPECT_EQ(shown(), c.messages) << c.row;
    }
    EXPECT_EQ(open<CallBookEditor>(kListCallBook, 1)->number.text, u"0012");
    const CBData& full = data->CallBook[2];
    // Num is the count of characters. Fourteen fill CallID completely, so a reader has to stop at
    // the width and not look for a terminator.
    EXPECT_EQ(full.Num, 14);
    EXPECT_EQ(full.CallID.raw(), u"12345678901234");  // the full width has no 0 character
    EXPECT_EQ(open<CallBookEditor>(kListCallBook, 3)->number.text, u"12345678901234");

    auto editor = open<CallBookEditor>(kListCallBook, 2);
    editor->number.edit(u"");
    ASSERT_TRUE(editor->next().stored());
    EXPECT_EQ(data->CallBook[1].Valid, 0);
    EXPECT_EQ(data->CallBook[1].CBName.value(), u"Home");
    EXPECT_EQ(state.CurRow[kListCallBook], 3);
}

TEST_F(CallBookEditorTest, TheNameIsLimitedByTheBytesItsRecordHolds) {
    auto editor = open<CallBookEditor>(kListCallBook, 1);
    editor->name.codePage = platform::kCodePageGbk;
    // Each of these characters takes two bytes in GBK: eight need 16, and seven, with 14, are what
    // fits.
    editor->name.edit(std::u16string(8, u'\u4e2d'));  // 16 bytes
    EXPECT_EQ(editor->name.text, std::u16string(7, u'\u4e2d'));
    editor->number.edit(u"1a2 3");
    EXPECT_EQ(editor->number.text, u"123");
    auto last = open<CallBookEditor>(kListCallBook, 128);
    EXPECT_FALSE(last->nextEnabled());
}

TEST_F(CallBookEditorTest, DuplicatesAsLoadedPassUntilTheUserTypesOne) {
    for (size_t i : {0u, 1u}) {  // a radio or a file can hold the same entry twice
        CBData& e = data->CallBook[i];
        e.Valid = 1;
        e.CallID.assignWithNul(u"555");
        e.Num = 3;
        e.CBName.assignWithNul(u"Twice");
    }
    const auto before = bytes();
    // A box is checked for duplicates when its value differs from the one it was loaded with, so
    // storing rows 1 and 2 untouched passes.
    auto editor = open<CallBookEditor>(kListCallBook, 1);
    ASSERT_TRUE(editor->next().stored());
    ASSERT_TRUE(editor->ok().stored());
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(bytes(), before);

    // A value the user changes is checked: another number, then the name of the first.
    editor = open<CallBookEditor>(kListCallBook, 3);
    editor->number.edit(u"555");
    editor->name.edit(u"Third");
    EXPECT_FALSE(editor->ok().stored());
    EXPECT_EQ(shown(), std::vector<std::string>{"T99001"});
    editor = open<CallBookEditor>(kListCallBook, 2);
    editor->name.edit(u"Twice ");  // the same name once trimmed: as loaded
    ASSERT_TRUE(editor->ok().stored());
    editor = open<CallBookEditor>(kListCallBook, 2);
    editor->number.edit(u"556");  // the name stays as loaded: its duplicate is not the user's
    ASSERT_TRUE(editor->ok().stored());
    EXPECT_EQ(data->CallBook[1].CallID.value(), u"556");
    EXPECT_TRUE(shown().empty());
}

}  // namespace
}  // namespace vesparin::windows
