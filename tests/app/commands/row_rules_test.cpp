/*
 * Tests the rules behind the list grids: which menu items a row offers, what a key press means,
 * how rows move, and which row or cell is shown. The functions take the data set, clipboard or key
 * as arguments, so no grid widget is needed. Rows and columns count from 1 while the data arrays
 * count from 0, so row 5 is Channels[4]. Channel rows 1 to 4000 are ordinary ones; VFO rows follow
 * them.
 */
#include "app/commands/row_commands.h"

#include <gtest/gtest.h>

namespace vesparin::commands {
namespace {

// A data set with one entry in use here and there, and a clipboard with every slot filled.
class RowRulesTest : public ::testing::Test {
protected:
    // Marks single entries as in use so that the menu cases can set a used row beside an unused
    // one; the rows tested as unused must stay unmarked here.
    RowRulesTest() : data(makeDataSet()) {
        data->Channels[4].Valid = 1;      // row 5
        data->Channels[3999].Valid = 1;   // row 4000
        data->Channels[4000].Valid = 1;   // VFO A
        data->RadioIds[0].Valid = 1;
        data->Contacts[0] = {};
        data->Contacts[0].Valid = 1;
        data->Contacts[0].Call_Type = 1;  // the only group contact
        data->Contacts[1].Valid = 1;
        data->Contacts[1].Call_Type = 0;
        data->MessageLists[1][0].Valid = 1;
        data->FM[100].Valid = 1;
        // The index is page times page size plus row minus 1, so page 1, row 1 is exactly
        // kContactDbPageRows.
        data->ContactDb[kContactDbPageRows].Valid = 1;  // page 1, row 1
        data->CallRecords[0][2].Valid = 1;              // behind roaming zone row 3
        data->CallRecords[1][2].Valid = 1;              // behind encryption code row 3
        // With the slots filled, a refused paste in the menu cases comes from the list or the row,
        // not from an empty clipboard.
        clip.Filled.fill(true);
    }
    std::unique_ptr<DataSet> data;
    RowClipboard clip;
};

// what names the case in a failure message. row counts from 1 and page from 0; page is nonzero
// just for the contact database, whose rows are split into pages.
struct MenuCase {
    const char* what;
    ListType list;
    int32_t row;
    int16_t page;
    RowMenuState expected;  // copy, paste, cut, delete, insert
};

TEST_F(RowRulesTest, RowMenuEnablesWhatTheListAndRowAllow) {
    // An unused channel loses cut and delete, row 4000 loses insert because no ordinary channel
    // row follows it, and row 4001 keeps copy alone. The sole group contact can be copied and
    // pasted over but not removed.
    const MenuCase cases[] = {
        {"channel in use", kListChannels, 5, 0, {true, true, true, true, true}},
        {"channel not in use", kListChannels, 6, 0, {true, true, false, false, true}},
        {"last channel, in use", kListChannels, 4000, 0, {true, true, true, true, false}},
        {"VFO A", kListChannels, 4001, 0, {true, false, false, false, false}},
        {"radio ID in use", kListRadioIds, 1, 0, {false, false, false, true, false}},
        {"radio ID not in use", kListRadioIds, 2, 0, {false, false, false, false, false}},
        {"last group contact", kListContacts, 1, 0, {true, true, false, false, false}},
        {"private contact", kListContacts, 2, 0, {true, true, true, true, false}},
        {"encryption key", kListEncryptKeys, 1, 0, {false, false, false, false, false}},
        {"auto-repeater offset", kListAutoRepFreqs, 1, 0, {false, false, false, false, false}},
        {"roaming zone, no call record", kListRoamZones, 1, 0, {false, false, false, false, false}},
        {"roaming zone with call record", kListRoamZones, 3, 0, {false, false, false, true, false}},
        // Delete is offered only where it does something: never on an encryption code.
        {"encryption code, no call record", kListEncryptCodes, 1, 0, {false, false, false, false, false}},
        {"encryption code with call record", kListEncryptCodes, 3, 0, {false, false, false, false, false}},
        {"message list 10 in use", kListMessages2, 1, 0, {false, false, true, true, false}},
        {"FM VFO", kListFM, 101, 0, {true, false, false, false, false}},
        {"zone not in use", kListZones, 1, 0, {true, true, false, false, false}},
        {"database page 1 row 1", kListContactDb, 1, 1, {false, false, false, true, false}},
        {"database page 0 row 1", kListContactDb, 1, 0, {false, false, false, false, false}},
        {"position-based zone", kListZoneBars, 1, 0, {true, true, true, false, false}},
        {"roaming channel", kListRoamChannels, 1, 0, {true, true, true, true, false}},
    };
    for (const MenuCase& c : cases) {
        const RowMenuState s = SetListEditMenu(*data, clip, c.list, c.row, c.page);
        EXPECT_EQ(s, c.expected) << c.what << ": copy " << s.copy << " paste " << s.paste << " cut " << s.cut
                                 << " delete " << s.del << " insert " << s.insert;
    }
}

TEST_F(RowRulesTest, PasteFollowsTheClipboardAndMessageListsShareIt) {
    clip.Filled.fill(false);
    EXPECT_FALSE(SetListEditMenu(*data, clip, kListChannels, 5, 0).paste);
    // Filling the slot of one message list enables paste in another, while the zone slot stays
    // empty.
    clip.Filled[kListMessages1] = true;
    EXPECT_TRUE(SetListEditMenu(*data, clip, kListPreSMS, 1, 0).paste);
    EXPECT_FALSE(SetListEditMenu(*data, clip, kListZones, 1, 0).paste);
}

TEST(GridKeys, CtrlLettersAndDeleteByListAndRow) {
    const GridKey ctrl = [] { GridKey k; k.ctrlOnly = true; return k; }();
    auto with = [](GridKey k, char letter) { k.letter = letter; return k; };
    GridKey del;
    del.deleteKey = true;
    GridKey ctrlShiftDel = del;  // any modifier state but Ctrl alone deletes

    EXPECT_EQ(DecideGridKey(kListZones, 3, with(ctrl, 'C'), false), GridKeyAction::Copy);
    EXPECT_EQ(DecideGridKey(kListZones, 3, with(ctrl, 'V'), false), GridKeyAction::Paste);
    EXPECT_EQ(DecideGridKey(kListZones, 3, with(ctrl, 'X'), false), GridKeyAction::Cut);
    EXPECT_EQ(DecideGridKey(kListZones, 3, with(ctrl, 'I'), false), GridKeyAction::None);
    // Row 3999 can still take an insert; row 4000 is the last ordinary channel and cannot.
    EXPECT_EQ(DecideGridKey(kListChannels, 3999, with(ctrl, 'I'), false), GridKeyAction::Insert);
    EXPECT_EQ(DecideGridKey(kListChannels, 4000, with(ctrl, 'I'), false), GridKeyAction::None);
    EXPECT_EQ(DecideGridKey(kListChannels, 1, with(ctrl, 'A'), false), GridKeyAction::SelectAllChannels);
    EXPECT_EQ(DecideGridKey(kListChannels, 4000, with(ctrl, 'A'), false), GridKeyAction::None);
    // With the last argument true, Delete on channel row 1 means the whole list, while on row 2 it
    // stays a plain delete.
    EXPECT_EQ(DecideGridKey(kListChannels, 1, ctrlShiftDel, true), GridKeyAction::DeleteAllChannels);
    EXPECT_EQ(DecideGridKey(kListChannels, 2, del, true), GridKeyAction::Delete);
    EXPECT_EQ(DecideGridKey(kListZones, 1, del, false), GridKeyAction::Delete);
    EXPECT_EQ(DecideGridKey(kListZones, 1, with(ctrl, 0), false), GridKeyAction::None);
    GridKey ctrlDelete = with(ctrl, 0);
    ctrlDelete.deleteKey = true;  // Ctrl alone with Delete is not the Delete command
    EXPECT_EQ(DecideGridKey(kListZones, 1, ctrlDelete, false), GridKeyAction::None);
}

TEST(RowMoves, StopAtTheEndsAndTheVfoRows) {
    auto data = makeDataSet();
    EXPECT_FALSE(MoveRowUp(*data, kListChannels, 1));
    EXPECT_FALSE(MoveRowUp(*data, kListChannels, 4001));
    EXPECT_FALSE(MoveRowUp(*data, kListChannels, 4002));
    // Row 4000 is the lower end for channels, so a channel cannot trade places with VFO row 4001.
    EXPECT_FALSE(MoveRowDown(*data, kListChannels, 4000, kChannelEntries));
    EXPECT_FALSE(MoveRowDown(*data, kListZones, 250, kZoneCount));
    EXPECT_FALSE(MoveRowUp(*data, kListContacts, 5));
    EXPECT_EQ(MoveRowDown(*data, kListChannels, 3999, kChannelEntries), 4000);
    EXPECT_EQ(MoveRowUp(*data, kListRoamChannels, 250), 249);
}

TEST(RowMoves, ZonesSwapContentsKeepNumbersAndSwapReferences) {
    auto data = makeDataSet();
    for (int z = 0; z < 3; ++z) data->Zones[z].ID = static_cast<int16_t>(z + 1);
    data->Zones[0].Valid = 1;
    data->Zones[0].ZoneName.assign(u"North");
    data->Zones[1].Valid = 1;
    data->Zones[1].ZoneName.assign(u"South");
    // ZB_Zone is an index into Zones counted from 0, while ID counts from 1.
    data->ZoneBars[0].ZB_Zone = 0;
    data->ZoneBars[1].ZB_Zone = 1;

    ASSERT_EQ(MoveRowDown(*data, kListZones, 1, kZoneCount), 2);
    EXPECT_EQ(data->Zones[0].ZoneName.value(), u"South");
    EXPECT_EQ(data->Zones[1].ZoneName.value(), u"North");
    // The ID belongs to the place and not to the zone: South now sits in row 1 and has ID 1.
    EXPECT_EQ(data->Zones[0].ID, 1);
    EXPECT_EQ(data->Zones[1].ID, 2);
    EXPECT_EQ(data->ZoneBars[0].ZB_Zone, 1);  // still names "North"
    EXPECT_EQ(data->ZoneBars[1].ZB_Zone, 0);
}

TEST(RowMoves, CentringKeepsTheTopInsideTheGrid) {
    // The top is set nine rows above the wanted row: 100 gives 91. Row 3 would give -6 and is held
    // at 1; row 4002 would give 3993 and is held at 3983, which is 4003 - 20.
    EXPECT_EQ(CenterGridRowTop(100, 20, 4003), 91);
    EXPECT_EQ(CenterGridRowTop(3, 20, 4003), 1);
    EXPECT_EQ(CenterGridRowTop(4002, 20, 4003), 3983);
}

TEST(GridFocus, TheSharedCurrentCellWhereItLiesInTheGridElseTheFirstShownCell) {
    const auto all = [](int32_t) { return true; };
    const auto firstTwoHidden = [](int32_t c) { return c > 2; };
    EXPECT_EQ(CellOnGridFocus(7, 3, 250, 5, all), (GridCell{7, 3}));
    EXPECT_EQ(CellOnGridFocus(0, 0, 250, 5, all), (GridCell{1, 1}));        // nothing chosen yet
    EXPECT_EQ(CellOnGridFocus(251, 6, 250, 5, all), (GridCell{1, 1}));      // past the grid
    // A hidden column moves the focus to the first shown one and keeps the row: with columns 1 and
    // 2 hidden, cell 4, 1 becomes 4, 3.
    EXPECT_EQ(CellOnGridFocus(4, 1, 250, 5, firstTwoHidden), (GridCell{4, 3}));
    EXPECT_EQ(CellOnGridFocus(4, 4, 250, 5, firstTwoHidden), (GridCell{4, 4}));
}

}  // namespace
}  // namespace vesparin::commands
