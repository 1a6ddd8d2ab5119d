/*
 * Checks what the record editors share: walking the rows, storing before a move, reporting the
 * stored row and refusing bad input. FrameProbe supplies the smallest show, store and repair the
 * frame can call and counts the calls. Data set and list state belong to the fixture and the
 * editor works on them directly, so the tests set the row before they build an editor and read the
 * result from the same objects.
 */
#include "app/windows/common/record_editor.h"

#include <gtest/gtest.h>

#include "model/dataset.h"
#include "scripted_notifier.h"

namespace vesparin::windows {
namespace {

// A radio-ID editor reduced to the frame: one box; "bad" is refused, anything else stored.
class FrameProbe final : public RecordEditor {
public:
    using RecordEditor::RecordEditor;
    TextFieldModel box;
    int shows = 0, repairs = 0;

protected:
    void show() override {
        ++shows;
        // The row tests open other lists with this probe, and their entry index does not belong to
        // the radio IDs, so the box is filled for that list alone.
        if (listType() == kListRadioIds) box.set(data().RadioIds[static_cast<size_t>(entryIndex())].Name.value());
    }
    StoreResult store() override {
        // The refusal comes before the entry is touched, which is what lets the refusal test find
        // Valid still 0.
        if (box.text == u"bad") return StoreResult::Refused(99000, "Text1_1");
        auto& entry = data().RadioIds[static_cast<size_t>(entryIndex())];
        entry.Name.assignWithNul(box.text);
        entry.Valid = 1;
        return StoreResult::Stored();
    }
    void repair() override { ++repairs; }
};

class RecordEditorFrameTest : public ::testing::Test {
protected:
    RecordEditorFrameTest() : data(makeDataSet()) { state.CurListType = kListRadioIds; }
    std::unique_ptr<DataSet> data;
    ListState state;
    // Never handed to an editor, yet it receives the messages, so it has to live as long as the
    // test does.
    test::ScriptedNotifier notes;
};

// Previous is off on row 1 and next is off on the list's last row, which differs by list: 250
// radio IDs, 128 call book rows, 32 encrypt codes. The FM list goes one past its 100 channels to a
// VFO row, and a contact database page ends at 20000.
TEST_F(RecordEditorFrameTest, PreviousAndNextFollowTheRowAndTheListsLastRow) {
    struct Case {
        ListType list;
        int32_t row;
        bool previous, next;
    };
    const Case cases[] = {{kListRadioIds, 1, false, true},    {kListRadioIds, 2, true, true},
                          {kListRadioIds, 250, true, false},  {kListCallBook, 128, true, false},
                          {kListFM, 100, true, true},         {kListFM, 101, true, false},
                          {kListEncryptCodes, 32, true, false}, {kListContactDb, 10000, true, true},
                          {kListContactDb, 20000, true, false}};
    for (const auto& c : cases) {
        state.CurListType = c.list;
        state.CurRow[static_cast<size_t>(c.list)] = c.row;
        FrameProbe editor(*data, state);
        editor.load();
        EXPECT_EQ(editor.previousEnabled(), c.previous) << c.list << " row " << c.row;
        EXPECT_EQ(editor.nextEnabled(), c.next) << c.list << " row " << c.row;
    }
}

TEST_F(RecordEditorFrameTest, TheContactDatabaseCountsItsPageIntoEntryAndLabel) {
    state.CurListType = kListContactDb;
    state.ContactDbPage = 2;
    state.CurRow[kListContactDb] = 5;
    FrameProbe editor(*data, state);
    // Pages count from 0 and hold 20000 rows, so row 5 on page 2 is 2 * 20000 + 5 - 1 = 40004. The
    // label counts from 1 and shows 40005.
    EXPECT_EQ(editor.entryIndex(), 40004);
    EXPECT_EQ(editor.rowLabel(), u"40005");
    state.CurListType = kListFM;
    state.CurRow[kListFM] = 101;
    EXPECT_EQ(FrameProbe(*data, state).rowLabel(), u"VFO1");
}

TEST_F(RecordEditorFrameTest, NextStoresReportsTheRowMovesAndReloads) {
    state.CurRow[kListRadioIds] = 7;
    FrameProbe editor(*data, state);
    std::vector<int32_t> redrawn;
    // Receives the row that was just stored, not the one moved to: leaving row 7 for row 8 reports
    // 7.
    editor.rowStored = [&](ListType t, int32_t row) {
        EXPECT_EQ(t, kListRadioIds);
        redrawn.push_back(row);
    };
    editor.load();
    EXPECT_TRUE(editor.caption().ends_with(u"---7"));
    editor.box.edit(u"Seven");
    ASSERT_TRUE(editor.next().stored());
    EXPECT_EQ(data->RadioIds[6].Name.value(), u"Seven");
    EXPECT_EQ(state.CurRow[kListRadioIds], 8);
    EXPECT_EQ(redrawn, std::vector<int32_t>{7});
    // One show comes from load and one from the reload after the move. These counts are read
    // before previous() runs, since that call stores and shows again.
    EXPECT_EQ(editor.shows, 2);
    EXPECT_EQ(editor.repairs, 1);
    EXPECT_TRUE(editor.caption().ends_with(u"---8"));
    ASSERT_TRUE(editor.previous().stored());
    EXPECT_EQ(state.CurRow[kListRadioIds], 7);
    EXPECT_TRUE(notes.messages().empty());
}

TEST_F(RecordEditorFrameTest, ARefusalShowsOneMessageAndNeitherStoresNorMoves) {
    state.CurRow[kListRadioIds] = 3;
    FrameProbe editor(*data, state);
    bool redrawn = false;
    editor.rowStored = [&](ListType, int32_t) { redrawn = true; };
    editor.load();
    editor.box.edit(u"bad");
    // The three buttons share one signature, so a single loop can press each. Every press gives
    // its own message, which makes three in all.
    for (auto button : {&RecordEditor::next, &RecordEditor::previous, &RecordEditor::ok}) {
        const StoreResult r = (editor.*button)();
        EXPECT_EQ(r.textId, 99000);
        EXPECT_EQ(r.focus, "Text1_1");
    }
    EXPECT_EQ(notes.messages().size(), 3u);
    EXPECT_EQ(state.CurRow[kListRadioIds], 3);
    EXPECT_EQ(data->RadioIds[2].Valid, 0);
    EXPECT_EQ(editor.box.text, u"bad");  // the user's input stays
    EXPECT_EQ(editor.repairs, 0);
    EXPECT_FALSE(redrawn);
}

TEST_F(RecordEditorFrameTest, UniquenessHelpersSkipTheOwnEntry) {
    // The using lines make the frame's protected helpers callable from the test. They read the
    // entry from the current row, so no load is needed.
    struct Probe final : RecordEditor {
        using RecordEditor::RecordEditor;
        using RecordEditor::refuseUnlessIdUnique;
        using RecordEditor::refuseUnlessNameUnique;
        void show() override {}
        StoreResult store() override { return StoreResult::Stored(); }
    };
    data->RadioIds[0].Valid = 1;
    data->RadioIds[0].Code = 100;
    data->RadioIds[0].Name.assignWithNul(u"Radio 1");
    state.CurRow[kListRadioIds] = 1;
    Probe own(*data, state);
    EXPECT_TRUE(own.refuseUnlessNameUnique(u"Radio 1", "n").stored());
    EXPECT_TRUE(own.refuseUnlessIdUnique(u"100", 0, "i").stored());
    // From row 2 the record in entry 0 belongs to someone else, so the same name and ID that
    // passed on row 1 are now refused, each with its own text.
    state.CurRow[kListRadioIds] = 2;
    Probe other(*data, state);
    EXPECT_EQ(other.refuseUnlessNameUnique(u"Radio 1", "n").textId, 99000);
    EXPECT_EQ(other.refuseUnlessIdUnique(u"100", 0, "i").textId, 99001);
}

}  // namespace
}  // namespace vesparin::windows
