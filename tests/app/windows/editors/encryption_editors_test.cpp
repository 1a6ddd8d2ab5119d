/*
 * Drives the editors for encryption codes and encryption keys the way a user would: open a row,
 * type or select, leave the box, then store with ok() or next(). Rows are counted from 1, so row 5
 * edits array element 4. Typed values stay in the editor until a store, and destroying the editor
 * without one acts as cancel. A key store can be refused with a message, and one that turns a key
 * off also changes the channels that name it.
 */
#include <gtest/gtest.h>

#include "app/windows/editors/encrypt_code_editor.h"
#include "app/windows/editors/encrypt_key_editor.h"
#include "editor_fixture.h"
#include "model/maint/values/derived_code.h"

namespace vesparin::windows {
namespace {

class EncryptCodeEditorTest : public test::EditorTest {
protected:
    // Both values of every entry start at 65535, so a store that touches the wrong one or the
    // wrong entry shows up.
    EncryptCodeEditorTest() {
        for (auto& e : data->EncryptCodes) e = {65535, 65535};
    }
};

// Leaving the box pads the text to four capital digits and lifts a typed 0 to 0001. An empty box
// shows 0000 but still stores 1. In "g-1 " just the 1 is a hex digit, so it ends as 0001. Values
// from 8000 up must stay positive when stored: 8000 is 32768.
TEST_F(EncryptCodeEditorTest, TheCodeBoxTakesHexDigitsAndAStoredCodeIsNeverZero) {
    struct Case {
        std::u16string typed, shownAfterLeave;
        int32_t stored;
    };
    const Case cases[] = {{u"7fff", u"7FFF", 32767}, {u"8000", u"8000", 32768}, {u"ffff", u"FFFF", 65535},
                          {u"0", u"0001", 1},        {u"", u"0000", 1},          {u"g-1 ", u"0001", 1}};
    for (const auto& c : cases) {
        auto editor = open<EncryptCodeEditor>(kListEncryptCodes, 5);
        editor->code.edit(c.typed);
        editor->code.leave();
        EXPECT_EQ(editor->code.text, c.shownAfterLeave) << std::string(c.typed.begin(), c.typed.end());
        ASSERT_TRUE(editor->ok().stored());
        EXPECT_EQ(data->EncryptCodes[4].Code_N, c.stored);
        EXPECT_EQ(data->EncryptCodes[4].Code_E, 65535);  // the second value untouched
    }
    EXPECT_TRUE(shown().empty());
}

// The second box has two faces: unfocused it shows the text MakeDefaultCode() derives from the
// value, and focused it is an empty field for a new hex value. Typing 12 gives 0x12, which is 18.
// The derived text must never be read back as a number, so ok() takes the value the editor holds
// and not what the box shows.
TEST_F(EncryptCodeEditorTest, TheSecondBoxShowsTheDerivedTextAndTakesANewValueWhileFocused) {
    auto editor = open<EncryptCodeEditor>(kListEncryptCodes, 1);
    EXPECT_EQ(editor->code.text, u"FFFF");
    EXPECT_EQ(editor->second.text, MakeDefaultCode(65535));
    editor->second.focus();
    EXPECT_TRUE(editor->second.text.empty());
    editor->second.edit(u"123456");  // four digits at most while focused
    EXPECT_EQ(editor->second.text, u"1234");
    editor->second.edit(u"12");
    editor->second.leave();
    EXPECT_EQ(editor->second.text, MakeDefaultCode(18));
    editor->second.focus();
    editor->second.leave();  // left empty: the value stays
    EXPECT_EQ(editor->edited().Code_E, 18);
    ASSERT_TRUE(editor->ok().stored());  // the derived text in the box keeps the value
    EXPECT_EQ(data->EncryptCodes[0].Code_E, 18);
    EXPECT_EQ(data->EncryptCodes[0].Code_N, 65535);
    EXPECT_EQ(open<EncryptCodeEditor>(kListEncryptCodes, 1)->second.text, MakeDefaultCode(18));
}

TEST_F(EncryptCodeEditorTest, CancelLeavesTheEntryAndLastRowDisablesNext) {
    const auto before = bytes();
    auto editor = open<EncryptCodeEditor>(kListEncryptCodes, 32);
    EXPECT_FALSE(editor->nextEnabled());
    editor->code.edit(u"1");
    editor->code.leave();
    editor->second.focus();
    editor->second.edit(u"2");
    editor->second.leave();
    // Destroying the editor without ok() is the cancel. Both boxes were edited and left by then,
    // so the comparison covers values already taken over by the editor.
    editor.reset();
    EXPECT_EQ(bytes(), before);
}

class EncryptKeyEditorTest : public test::EditorTest {
protected:
    // Entry 5 holds key ID 7 and entry 9 holds key ID 8, which gives the tests one ID of the
    // entry's own and one held elsewhere. An ID of 0 means the entry is off.
    EncryptKeyEditorTest() {
        for (auto& k : data->EncryptKeys) k.Key_Text.assign(u"0");
        data->EncryptKeys[4].Key_ID = 7;
        data->EncryptKeys[8].Key_ID = 8;
    }
};

TEST_F(EncryptKeyEditorTest, AKeyIdHeldElsewhereIsRefusedWhenPicked) {
    auto editor = open<EncryptKeyEditor>(kListEncryptKeys, 5);
    EXPECT_EQ(editor->keyId.position, 7);  // the show routine's choice is not checked
    EXPECT_TRUE(shown().empty());
    // Entry 9 holds 8, so the choice falls back to position 0, off, with a message. Picking 7
    // afterwards is accepted because the entry being edited is left out of the check.
    editor->keyId.select(8);
    EXPECT_EQ(editor->keyId.position, 0);
    EXPECT_EQ(editor->keyId.text(), u"T20050");
    EXPECT_EQ(shown(), std::vector<std::string>{"T21700"});
    editor->keyId.select(7);
    EXPECT_EQ(editor->keyId.position, 7);
    EXPECT_TRUE(shown().empty());
}

// The cases run in order on the same entry, so each starts from what the last successful store
// left. Key_Len counts hex digits and not bytes: 0a1b gives 4, and the longest key gives 64. An
// odd count is refused just while an ID is chosen.
TEST_F(EncryptKeyEditorTest, AKeyThatIsOnMustBeWholeHexBytes) {
    struct Case {
        int32_t id;
        std::u16string typed;
        bool stored;
        std::u16string keyText;
        uint8_t keyLen;
    };
    const Case cases[] = {
        {12, u"0a1b", true, u"0A1B", 4},
        {12, u"0a1", false, u"", 0},  // half a byte
        {12, u"", false, u"", 0},
        {12, std::u16string(64, u'f'), true, std::u16string(64, u'F'), 64},
        {0, u"", true, u"", 0},  // off: the entry holds no key, anything goes
        {0, u"abc", true, u"ABC", 3},
    };
    for (const auto& c : cases) {
        auto editor = open<EncryptKeyEditor>(kListEncryptKeys, 2);
        editor->keyId.select(c.id);
        editor->key.edit(c.typed);
        const StoreResult r = editor->ok();
        EXPECT_EQ(r.stored(), c.stored) << c.keyLen;
        // A refused store shows a message and names the control to focus. The entry is not
        // compared here, since it still holds the values of the case before.
        if (!c.stored) {
            EXPECT_EQ(shown(), std::vector<std::string>{"T21701"});
            EXPECT_EQ(r.focus, "txtText1_0");
            continue;
        }
        const EMGCodeData& k = data->EncryptKeys[1];
        EXPECT_EQ(k.Key_ID, c.id);
        EXPECT_EQ(k.Key_Text.value(), c.keyText);
        EXPECT_EQ(k.Key_Text.raw().size(), 64u);
        EXPECT_EQ(k.Key_Len, c.keyLen);
    }
    auto other = open<EncryptKeyEditor>(kListEncryptKeys, 3);
    other->keyId.select(12);  // entry 2 no longer holds 12 (the last store turned it off)
    EXPECT_EQ(other->keyId.position, 12);
}

TEST_F(EncryptKeyEditorTest, AStoredKeyOfOddLengthPassesUntilItIsEdited) {
    data->EncryptKeys[1].Key_ID = 12;
    data->EncryptKeys[1].Key_Text.assign(u"ABC");  // the radio and files carry digit counts
    data->EncryptKeys[1].Key_Len = 3;
    data->EncryptKeys[2].Key_ID = 13;
    data->EncryptKeys[2].Key_Text.assign(u"ABCDE");
    data->EncryptKeys[2].Key_Len = 5;
    const auto before = bytes();
    auto editor = open<EncryptKeyEditor>(kListEncryptKeys, 2);
    // next() stores entry 2 and moves on to entry 3, which ok() then stores, so both odd lengths,
    // 3 and 5, pass through unchanged.
    ASSERT_TRUE(editor->next().stored());
    ASSERT_TRUE(editor->ok().stored());
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(bytes(), before);

    editor = open<EncryptKeyEditor>(kListEncryptKeys, 2);
    // ABD has the same odd length as the stored ABC. The edit is what brings the whole-byte check
    // into force.
    editor->key.edit(u"ABD");
    EXPECT_FALSE(editor->ok().stored());
    EXPECT_EQ(shown(), std::vector<std::string>{"T21701"});
}

// Channels are repaired when a store turns a key from on to off. Entry 2 was off before and after,
// so the channel keeps its 2.
TEST_F(EncryptKeyEditorTest, AnEntryThatWasOffLeavesTheChannelsNamingIt) {
    data->Channels[0].Valid = 1;
    data->Channels[0].EMG_Key = 2;  // entry 2 holds no key
    auto editor = open<EncryptKeyEditor>(kListEncryptKeys, 2);
    ASSERT_TRUE(editor->ok().stored());
    EXPECT_EQ(data->Channels[0].EMG_Key, 2);
}

// Masking affects the display and not the text, which reads the same after revealing. A channel's
// EMG_Key is the entry's row from 1, so turning entry 5 off resets the channel holding 5 to 0 and
// leaves the one holding 9.
TEST_F(EncryptKeyEditorTest, TheKeyIsMaskedUntilRevealedAndTurningItOffRepairsChannels) {
    data->Channels[0].Valid = 1;
    data->Channels[0].EMG_Key = 5;  // entry 5
    data->Channels[1].Valid = 1;
    data->Channels[1].EMG_Key = 9;
    auto editor = open<EncryptKeyEditor>(kListEncryptKeys, 5);
    EXPECT_TRUE(editor->key.masked);
    editor->reveal.set(true);
    EXPECT_FALSE(editor->key.masked);
    EXPECT_EQ(editor->key.text, u"0");
    editor->keyId.select(0);
    ASSERT_TRUE(editor->ok().stored());
    EXPECT_EQ(data->Channels[0].EMG_Key, 0);
    EXPECT_EQ(data->Channels[1].EMG_Key, 9);

    const auto before = bytes();
    editor = open<EncryptKeyEditor>(kListEncryptKeys, 255);
    EXPECT_FALSE(editor->nextEnabled());
    editor->keyId.select(200);
    editor->key.edit(u"ABCD");
    editor.reset();
    EXPECT_EQ(bytes(), before);
}

}  // namespace
}  // namespace vesparin::windows
