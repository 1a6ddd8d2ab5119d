/*
 * Takes the one-touch settings from load through cell edits to store, and checks what the grids
 * show, what the working copy holds and what reaches the data set. A cell is opened by tab, row
 * and column, changed in the editor it opens, and written to the copy by saveEditValue(). Only
 * store() writes to the data set, so destroying the settings without it is a cancel. Entries that
 * refer to something not in use are repaired on the way, and the tests pin down which.
 */
#include "app/windows/alarm_keys/one_touch_settings.h"

#include "alarm_keys_fixture.h"

namespace vesparin::special {
namespace {

using test::T;

class OneTouchTest : public test::SpecialTest {
protected:
    // Each call gives the caller a separate settings object holding what data contains at that
    // moment; a later change to data calls for a new one.
    std::unique_ptr<OneTouchSettings> opened() {
        auto rules = std::make_unique<OneTouchSettings>();
        rules->load(data);
        return rules;
    }
    // Opens the cell, lets edit act on the open editor and leaves the cell.
    static void editCell(OneTouchSettings& rules, int tab, int row, int column,
                         const std::function<void(CellEditors&)>& edit) {
        ASSERT_TRUE(rules.openCell(tab, row, column)) << tab << "/" << row << "/" << column;
        edit(rules.editors());
        rules.saveEditValue();
    }
    static void pickText(windows::ChoiceModel& list, std::u16string_view text) {
        for (int i = 0; i < list.count(); ++i)
            if (list.entries[static_cast<size_t>(i)].text == text) return list.select(i);
        ADD_FAILURE() << "no entry " << utf16ToUtf8(text);
    }
};

TEST_F(OneTouchTest, GridsAreCaptionedAndShowTheBlock) {
    OneKeyData& b = data.Header.OneKey;
    useDtmfCode(5);
    b.Q_Call[0] = {1, 5};
    b.Q_Call[1] = {7, 0};  // a kind made elsewhere shows the first entry
    b.S_Content[2].Valid = 1;
    b.S_Content[2].Content.assignWithNul(u"On my way");
    // This text has content but is not marked valid, so row 4 shows an empty cell.
    b.S_Content[3].Content.assignWithNul(u"unused");
    auto rules = opened();
    const OneTouchGrid& calls = rules->grid(kQuickCallTab);
    EXPECT_EQ(calls.text(0, 0), T(30310));
    EXPECT_EQ(calls.text(0, 2), T(30312));
    EXPECT_EQ(calls.text(4, 0), u"4");
    EXPECT_EQ(calls.text(1, 1), T(30351));
    EXPECT_EQ(calls.text(1, 2), u"5");
    EXPECT_EQ(calls.text(2, 1), T(30350));
    EXPECT_EQ(calls.text(2, 2), T(30350));
    const OneTouchGrid& texts = rules->grid(kStatusTextTab);
    EXPECT_EQ(texts.rows(), 33);
    EXPECT_EQ(texts.text(0, 1), T(30321));
    EXPECT_EQ(texts.text(3, 1), u"On my way");
    EXPECT_EQ(texts.text(4, 1), u"");
    const OneTouchGrid& keys = rules->grid(kHotKeyTab);
    EXPECT_EQ(keys.text(0, 6), T(30336));
    EXPECT_EQ(keys.text(1, 0), T(30069));
    EXPECT_EQ(keys.text(7, 0), T(30304) + u"0");
    EXPECT_EQ(keys.text(17, 0), T(30304) + u"*");
    EXPECT_EQ(keys.text(18, 0), T(30304) + u"#");
    for (int tab = 0; tab < kOneTouchTabs; ++tab) {
        EXPECT_FALSE(rules->openCell(tab, 0, 1)) << "header row";
        EXPECT_FALSE(rules->openCell(tab, 1, 0)) << "label column";
    }
}

TEST_F(OneTouchTest, AQuickCallsCodeFollowsItsKind) {
    for (int n : {2, 5}) useDtmfCode(n);
    useTwoToneCode(5);
    useFiveToneCode(9);
    // Kinds 1, 2 and 3 are DTMF, 2-tone and 5-tone. The code number is carried over to the new
    // kind and kept only if that kind has such a code in use. From DTMF 5 to 2-tone it stays 5,
    // since 2-tone code 5 was set up; to 5-tone, where only 9 was, it becomes 0.
    struct Case {
        int16_t kind, callId;
        int newKind;
        int16_t storedId;
        std::u16string codeCell;
    } const cases[] = {
        {1, 5, 2, 5, u"5"},      // 2-tone code 5 is in use
        {1, 2, 2, 0, T(30350)},  // 2-tone code 2 is not
        {1, 5, 3, 0, T(30350)}, {3, 9, 3, 9, u"9"}, {1, 5, 0, 0, T(30350)}, {2, 5, 1, 5, u"5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.callId << " -> " << c.newKind);
        data.Header.OneKey.Q_Call[0] = {c.kind, c.callId};
        auto rules = opened();
        editCell(*rules, kQuickCallTab, 1, 1, [&](CellEditors& e) { e.combo1[0].select(c.newKind); });
        EXPECT_EQ(rules->copy().Q_Call[0].Kind, c.newKind);
        EXPECT_EQ(rules->copy().Q_Call[0].Call_ID, c.storedId);
        EXPECT_EQ(rules->grid(kQuickCallTab).text(1, 2), c.codeCell);
        EXPECT_EQ(rules->openCell(kQuickCallTab, 1, 2), c.newKind != 0) << "a call of no kind has no code";
    }
}

TEST_F(OneTouchTest, TheCodeEditorOffersTheCodesInUseAndADanglingCodeShowsAsNone) {
    for (int n : {3, 11}) useDtmfCode(n);
    data.Header.OneKey.Q_Call[1] = {1, 7};  // DTMF code 7 has no digits
    auto rules = opened();
    EXPECT_EQ(rules->grid(kQuickCallTab).text(2, 2), T(30350));
    ASSERT_TRUE(rules->openCell(kQuickCallTab, 2, 2));
    const windows::ChoiceModel& codes = rules->editors().combo1[1];
    ASSERT_EQ(codes.count(), 3);
    EXPECT_EQ(codes.entries[1].text, u"3");
    EXPECT_EQ(codes.entries[2].text, u"11");
    EXPECT_EQ(codes.position, 0);
    // Position 2 is code 11: the save takes the number from the entry, not the position.
    rules->editors().combo1[1].select(2);
    rules->saveEditValue();
    EXPECT_EQ(rules->copy().Q_Call[1].Call_ID, 11);
    editCell(*rules, kQuickCallTab, 2, 2, [](CellEditors& e) {
        EXPECT_EQ(e.combo1[1].position, 2) << "the cell's code is chosen";
        e.combo1[1].select(0);
    });
    EXPECT_EQ(rules->copy().Q_Call[1].Call_ID, 0);
}

// OK stores the code the cell shows: a dangling code shown as none is stored as 0, even when
// its cell was never opened; codes in use and calls without a code list keep their numbers.
TEST_F(OneTouchTest, OkStoresADanglingCodeAsTheNoneItShows) {
    useDtmfCode(3);
    // b refers to the data set itself, so after store() the same names read the stored result,
    // while the settings work from what was there at opened().
    OneKeyData& b = data.Header.OneKey;
    b.Q_Call[0] = {1, 7};   // DTMF code 7 has no digits
    b.Q_Call[1] = {1, 3};
    b.Q_Call[2] = {0, 9};   // no code list: shown and kept as it is
    b.Q_Call[3] = {3, -4};
    auto rules = opened();
    EXPECT_EQ(rules->grid(kQuickCallTab).text(1, 2), T(30350));
    EXPECT_EQ(rules->grid(kQuickCallTab).text(3, 2), u"9");
    rules->store(data);
    EXPECT_EQ(b.Q_Call[0].Call_ID, 0);
    EXPECT_EQ(b.Q_Call[1].Call_ID, 3);
    EXPECT_EQ(b.Q_Call[2].Call_ID, 9);
    EXPECT_EQ(b.Q_Call[3].Call_ID, 0);
}

TEST_F(OneTouchTest, StatusTextsAreCutTo32BytesStoredWithAZeroAndAnEmptyTextGoesOutOfUse) {
    StatusTextData& s = data.Header.OneKey.S_Content[4];
    s.Valid = 1;
    s.ID = 5;
    s.Content.assignWithNul(u"Old");
    auto rules = opened();
    rules->editors().text.codePage = 936;  // two bytes for each Chinese character
    ASSERT_TRUE(rules->openCell(kStatusTextTab, 5, 1));
    EXPECT_EQ(rules->editors().text.text, u"Old");
    // 33 single-byte letters lose the last one; the 20 Chinese characters below take 40 bytes and
    // are cut to 16, which fill the 32 exactly.
    rules->editors().text.edit(std::u16string(33, u'a'));
    EXPECT_EQ(rules->editors().text.text, std::u16string(32, u'a'));
    const std::u16string twenty(20, u'\u4e2d');
    rules->editors().text.edit(twenty);  // a paste meets the same rule
    EXPECT_EQ(rules->editors().text.text, twenty.substr(0, 16));
    rules->editors().text.edit(u"  Busy  ");
    rules->saveEditValue();
    // Trailing blanks go, leading ones stay. The six characters are followed by one zero and 25
    // spaces, which fills the field: 6 + 1 + 25 = 32.
    EXPECT_EQ(rules->copy().S_Content[4].Content.raw(),
              u"  Busy" + std::u16string(1, u'\0') + std::u16string(25, u' '));
    EXPECT_EQ(rules->grid(kStatusTextTab).text(5, 1), u"  Busy");

    // Blanks alone count as an empty text. That clears Valid and leaves Content as it was, so the
    // grid has to look at Valid before it shows the content.
    editCell(*rules, kStatusTextTab, 5, 1, [](CellEditors& e) { e.text.edit(u"   "); });
    EXPECT_EQ(rules->copy().S_Content[4].Valid, 0);
    EXPECT_EQ(rules->copy().S_Content[4].Content.value(), u"  Busy") << "the old content stays";
    EXPECT_EQ(rules->grid(kStatusTextTab).text(5, 1), u"");

    // Typing a text into an entry that is not in use is what makes it valid.
    editCell(*rules, kStatusTextTab, 9, 1, [](CellEditors& e) { e.text.edit(u"New"); });
    EXPECT_EQ(rules->copy().S_Content[8].Valid, 1);
}

TEST_F(OneTouchTest, OnlyOneEditorIsOpenAndOkStoresTheOpenOneFirst) {
    auto rules = opened();
    ASSERT_TRUE(rules->openCell(kStatusTextTab, 1, 1));
    rules->editors().text.edit(u"First");
    ASSERT_TRUE(rules->openCell(kStatusTextTab, 2, 1));  // the first editor is stored on the way
    EXPECT_EQ(rules->copy().S_Content[0].Content.value(), u"First");
    EXPECT_EQ(rules->openEditor(), CellEditor::StatusText);
    rules->editors().text.edit(u"Second");
    // The second editor is still open here, so its text reaches the data set only because store()
    // saves the open editor before it writes.
    rules->store(data);
    EXPECT_EQ(rules->openEditor(), CellEditor::None);
    EXPECT_EQ(data.Header.OneKey.S_Content[1].Content.value(), u"Second");
    EXPECT_EQ(data.Header.OneKey.S_Content[0].Valid, 1);
    rules->saveEditValue();  // a later focus change finds nothing open
    EXPECT_EQ(rules->copy().S_Content[1].Valid, 1);
}

TEST_F(OneTouchTest, CancelLeavesTheDataByteIdenticalAndOkWithoutEditsChangesOnlyWhatTheCellsRepair) {
    useContact(0, 100, 1, u"Group");
    OneKeyData& b = data.Header.OneKey;
    // The keys are menu functions so that loading finds nothing to repair in them; key 4 below is
    // the exception.
    for (size_t k = 0; k < b.OneKeys.size(); ++k)
        b.OneKeys[k] = {1, static_cast<int16_t>(k % 13 + 1), 1, 0, 0, 0, -1, -1};
    b.OneKeys[3] = {0, 0, 2, 1, 2, 0, -1, -1};  // a private call to a group contact
    b.Q_Call[0] = {1, 9};                       // a dangling code
    const SettingsHeader before = data.Header;
    {
        // The settings end with this block without a store(), which is what Cancel amounts to. By
        // then a quick call, a status text and a hot key have been edited, so a write straight
        // through to data would show.
        auto rules = opened();
        editCell(*rules, kQuickCallTab, 1, 1, [](CellEditors& e) { e.combo1[0].select(3); });
        editCell(*rules, kStatusTextTab, 3, 1, [](CellEditors& e) { e.text.edit(u"x"); });
        editCell(*rules, kHotKeyTab, 1, 1, [](CellEditors& e) { e.combo1[2].select(0); });
    }
    EXPECT_TRUE(headerUnchanged(before));

    opened()->store(data);
    EXPECT_EQ(data.Header.OneKey.OneKeys[3].CallKind, 1) << "repaired to the contact's group call";
    EXPECT_EQ(data.Header.OneKey.Q_Call[0].Call_ID, 0) << "the dangling code shown as none";
    // Puts the two repaired fields back by hand; if the header then equals the snapshot, store()
    // changed nothing else in it.
    data.Header.OneKey.OneKeys[3].CallKind = 2;
    data.Header.OneKey.Q_Call[0].Call_ID = 9;
    EXPECT_TRUE(headerUnchanged(before));
}

}  // namespace
}  // namespace vesparin::special
