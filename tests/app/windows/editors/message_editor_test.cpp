/*
 * Opens a message editor on a list and a 1-based row, edits its boxes and then reads the record
 * back from `data`, the set that successive editors in a test share. Stores go through next(),
 * which also moves on a row, or through ok(). The kListPreSMS list can be edited, while a received
 * list is held against a byte snapshot to prove that it stays as it was.
 */
#include <gtest/gtest.h>

#include "app/windows/editors/message_editor.h"
#include "editor_fixture.h"

namespace vesparin::windows {
namespace {

class MessageEditorTest : public test::EditorTest {};

TEST_F(MessageEditorTest, PrefabricatedMessagesStoreWhatIsShownAndBlankTextDeletes) {
    auto editor = open<MessageEditor>(kListPreSMS, 4);
    EXPECT_FALSE(editor->viewOnly());
    EXPECT_FALSE(editor->choice1.visible);
    editor->text.edit(u"one\r\ntwo\r\nthree");
    editor->number.edit(u"0042");
    editor->choice2.select(2);
    // next() stores the row before it moves on, so row 4 is checked as Messages[3]. The number is
    // kept as an integer, which turns 0042 into 42.
    ASSERT_TRUE(editor->next().stored());
    const PreSMSData& stored = data->Messages[3];
    EXPECT_EQ(stored.Valid, 1);
    EXPECT_EQ(stored.Context.value(), u"one\r\ntwo\r\nthree");
    EXPECT_EQ(stored.SMS_Number, 42);
    EXPECT_EQ(stored.SMS_Choice2, 2);

    editor = open<MessageEditor>(kListPreSMS, 4);
    EXPECT_EQ(editor->text.text, u"one\r\ntwo\r\nthree");
    EXPECT_EQ(editor->choice2.position, 2);
    // Blanks and line breaks alone count as no text, and storing no text clears Valid.
    editor->text.edit(u"  \r\n \r\n");
    ASSERT_TRUE(editor->ok().stored());
    EXPECT_EQ(data->Messages[3].Valid, 0);
    EXPECT_EQ(data->Messages[3].SMS_Number, 42);  // a delete leaves the fields
}

TEST_F(MessageEditorTest, ThePasteIsCutTo200Bytes) {
    auto editor = open<MessageEditor>(kListPreSMS, 1);
    editor->text.edit(std::u16string(250, u'm'));
    EXPECT_EQ(editor->text.text.size(), 200u);
    editor->number.edit(u"123456789x");
    EXPECT_EQ(editor->number.text, u"12345678");
}

TEST_F(MessageEditorTest, TheOtherListsAreShownLockedAndOnlyMoved) {
    PreSMSData& received = data->MessageLists[0][1];
    received.Valid = 1;
    received.SMS_Choice1 = 1;
    received.Context.assignWithNul(u"hello");
    const auto before = bytes();
    // Row 1 is unused and row 2 holds the message, hence the empty text before next() and the
    // hello after it.
    auto editor = open<MessageEditor>(kListMessages1, 1);
    EXPECT_TRUE(editor->viewOnly());
    EXPECT_TRUE(editor->text.locked && editor->number.locked);
    EXPECT_FALSE(editor->choice1.enabled);
    EXPECT_EQ(editor->choice1.text(), u"T20950");
    editor->text.edit(u"changed");
    EXPECT_TRUE(editor->text.text.empty());  // locked boxes ignore typing
    ASSERT_TRUE(editor->next().stored());
    EXPECT_EQ(editor->text.text, u"hello");
    EXPECT_EQ(editor->choice1.position, 1);
    ASSERT_TRUE(editor->ok().stored());
    EXPECT_EQ(bytes(), before);
    EXPECT_FALSE(open<MessageEditor>(kListMessages3, 1)->choice1.visible);
    EXPECT_FALSE(open<MessageEditor>(kListPreSMS, 100)->nextEnabled());
}

TEST_F(MessageEditorTest, StoredChoicesOutsideTheListsAreKept) {
    PreSMSData& m = data->Messages[0];
    m.Valid = 1;
    m.Context.assignWithNul(u"Hello");
    m.SMS_Choice1 = 3;
    m.SMS_Choice2 = 7;
    // Choice 7 has no entry to show, so the box falls back to position 0. Storing without a
    // selection must not write that 0 over the 7, while select(1) below does replace it.
    auto editor = open<MessageEditor>(kListPreSMS, 1);
    EXPECT_EQ(editor->choice2.position, 0);  // shown as the first entry
    ASSERT_TRUE(editor->ok().stored());
    EXPECT_EQ(m.SMS_Choice1, 3);
    EXPECT_EQ(m.SMS_Choice2, 7);
    editor = open<MessageEditor>(kListPreSMS, 1);
    editor->choice2.select(1);
    ASSERT_TRUE(editor->ok().stored());
    EXPECT_EQ(m.SMS_Choice2, 1);
}

}  // namespace
}  // namespace vesparin::windows
