/*
 * Drives a scan list editor over a data set held in memory and checks both what its controls show
 * and what OK writes back. A test fills a record through the fixture's scan helper, opens the
 * editor on it with load, acts on the controls or the member picker, then calls ok and reads
 * d.ScanLists or d.Channels. Records have to be in place before load, as the tests compare the
 * loaded state with later edits. A textId of 0 means the store was accepted.
 */
#include "app/windows/editors/scan_list_editor.h"

#include <gtest/gtest.h>

#include "../common/member_list_fixture.h"

namespace vesparin::windows {
namespace {

class ScanListEditorTest : public ::testing::Test, protected test::MemberEditorData {
protected:
    ScanListEditorTest() { channels(70); }
    // Slots past the members hold -1, and members must fit CH_Index because the copy is not
    // bounded. Record ID is one-based while index is zero-based. The reference returned lets a
    // test overwrite single settings before it loads the editor.
    ScanData& scan(int32_t index, std::u16string_view name, const std::vector<int16_t>& members) {
        ScanData& s = d.ScanLists[static_cast<size_t>(index)];
        s.ID = static_cast<int16_t>(index + 1);
        s.Valid = 1;
        s.Name.assignWithNul(name);
        s.CH_Index.fill(-1);
        s.CHs = static_cast<int16_t>(members.size());
        for (size_t i = 0; i < members.size(); ++i) s.CH_Index[i] = members[i];
        s.ScanSet = {0, 0, 0, 0, 0, 20, 30, 31, 31};
        return s;
    }
    // Owns the editor that load returns by reference; a second load destroys the first one, so an
    // earlier reference must not be used after it.
    std::unique_ptr<ScanListEditor> opened;
    ScanListEditor& load(int32_t index) { return *(opened = open<ScanListEditor>(kListScanLists, index)); }
};

TEST_F(ScanListEditorTest, PriorityChannelsAreChosenAmongTheMembersAndFallBackWhenTheirChannelLeaves) {
    ScanData& s = scan(0, u"Prio", {3, 5, 8});
    s.ScanSet.Scn_PriorityCh = 3;
    // Members are stored in the priority fields as channel index plus 2, since 0 and 1 are taken
    // by two fixed entries. Channel index 5 is therefore 7, and the list below has 2 + 3 entries.
    s.ScanSet.Scn_PriorityCH1 = 5 + 2;
    s.ScanSet.Scn_PriorityCH2 = 1;  // the selected channel
    ScanListEditor& editor = load(0);
    ASSERT_EQ(editor.priority1.count(), 2 + 3);
    EXPECT_EQ(GetComboData(editor.priority1, -1), 7);
    EXPECT_EQ(GetComboData(editor.priority2, -1), 1);
    EXPECT_TRUE(editor.priority1.enabled && editor.priority2.enabled);

    // The picker counts from 1, so 2 is the second of 3, 5 and 8.
    editor.picker.members.current = 2;  // channel index 5 leaves
    ASSERT_EQ(editor.moveOut(), 0);
    EXPECT_EQ(GetComboData(editor.priority1, -1), 0);
    // The value 1 names no member, so the removal leaves it alone.
    EXPECT_EQ(GetComboData(editor.priority2, -1), 1);
    ASSERT_EQ(editor.ok().textId, 0);
    EXPECT_EQ(d.ScanLists[0].ScanSet.Scn_PriorityCH1, 0);
    EXPECT_EQ(d.ScanLists[0].CHs, 2);
}

TEST_F(ScanListEditorTest, AModeChangeOffersItsRevertEntriesAndLeavesThePriorityListsEnabled) {
    ScanData& s = scan(0, u"Modes", {1});
    s.ScanSet.Scn_PriorityCh = 3;
    s.ScanSet.Scn_RevertCh = 7;
    ScanListEditor& editor = load(0);
    EXPECT_EQ(GetComboData(editor.revert, -1), 7);
    // Mode 0 offers reverts 0, 1, 4 and 5, so the loaded 7 has no entry and the selection falls to
    // 0.
    editor.priorityMode.select(0);
    ASSERT_EQ(editor.revert.count(), 4);
    EXPECT_EQ(GetComboData(editor.revert, -1), 0);
    EXPECT_TRUE(editor.priority1.enabled && editor.priority2.enabled);
    ASSERT_EQ(editor.ok().textId, 0);
    EXPECT_EQ(d.ScanLists[0].ScanSet.Scn_PriorityCh, 0);
    EXPECT_EQ(d.ScanLists[0].ScanSet.Scn_RevertCh, 0);
}

TEST_F(ScanListEditorTest, StoredSettingsOutsideTheirListsShowTheFirstEntryAndAreKept) {
    ScanData& s = scan(0, u"Odd", {1});
    s.ScanSet = {9, 1, 0, 0, 3, 0, 60, 0, 0};  // revert 3 is not offered in mode 1
    ScanListEditor& editor = load(0);
    EXPECT_EQ(GetComboItem(editor.lookBackA, editor.lookBackA.position), u"0.5");
    ASSERT_EQ(editor.ok().textId, 0);
    const ScanSetData& set = d.ScanLists[0].ScanSet;
    EXPECT_EQ(set.Scn_Mode, 9);  // passes through
    EXPECT_EQ(set.Scn_RevertCh, 0);  // the mode settles the revert channel
    EXPECT_EQ(set.Scn_LookBackTimeA, 0);
    EXPECT_EQ(set.Scn_LookBackTimeB, 60);
    EXPECT_EQ(set.Scn_DropoutDelay, 0);
    EXPECT_EQ(set.Scn_DwellTime, 0);
}

TEST_F(ScanListEditorTest, APickReplacesAKeptValue) {
    scan(0, u"Odd", {1}).ScanSet = {0, 0, 0, 0, 0, 0, 60, 0, 0};
    ScanListEditor& editor = load(0);
    // The selection is a list position, not the stored number: position 2 is stored as 7.
    editor.lookBackB.select(2);
    ASSERT_EQ(editor.ok().textId, 0);
    EXPECT_EQ(d.ScanLists[0].ScanSet.Scn_LookBackTimeB, 7);
}

TEST_F(ScanListEditorTest, AListWithoutNameOrMembersIsStoredUnusedAndChannelsLoseTheirReference) {
    for (bool emptyName : {true, false}) {
        SCOPED_TRACE(emptyName ? "empty name" : "no members");
        // Filled again on each pass, because the OK of the first pass leaves Valid at 0.
        scan(4, u"Used", {2, 3});
        // Channels refer to a scan list by zero-based index; 255 means none.
        d.Channels[0].ScanList = 4;
        ScanListEditor& editor = load(4);
        if (emptyName) {
            // A name of blanks alone counts as no name.
            editor.name.edit(u" ");
            EXPECT_FALSE(editor.settingsEnabled);
        } else {
            // The next member moves up after a removal, so position 1 is taken out twice.
            for (int i = 0; i < 2; ++i) editor.picker.members.current = 1, editor.moveOut();
        }
        ASSERT_EQ(editor.ok().textId, 0);
        EXPECT_EQ(d.ScanLists[4].Valid, 0);
        EXPECT_EQ(d.ScanLists[4].CHs, 2);  // members stay as loaded
        EXPECT_EQ(d.Channels[0].ScanList, 255);
    }
}

TEST_F(ScanListEditorTest, RepeatsAndDeletedChannelsAreDroppedAndFiftyIsTheLimit) {
    std::vector<int16_t> members{7, 7, 9};
    for (int16_t c = 10; c < 53; ++c) members.push_back(c);  // 45 distinct members with 7 and 9
    scan(0, u"Big", members);
    d.Channels[9].Valid = 0;
    ScanListEditor& editor = load(0);
    // Of the 45 distinct members channel 9 is out of use, which leaves 44 and room for six more.
    EXPECT_EQ(editor.picker.members.count(), 44);
    for (int32_t r = 1; r <= editor.picker.available.count(); ++r) editor.picker.available.item(r).selected = true;
    ASSERT_EQ(editor.moveIn(), 0);
    ASSERT_EQ(editor.ok().textId, 0);
    EXPECT_EQ(d.ScanLists[0].CHs, 50);
    EXPECT_EQ(d.ScanLists[0].CH_Index[0], 7);
    // Stored order survives the dropping: 10 follows 7 directly once the repeat and 9 are gone.
    EXPECT_EQ(d.ScanLists[0].CH_Index[1], 10);
}

TEST_F(ScanListEditorTest, ANameAnotherScanListBearsIsRefused) {
    scan(0, u"Taken", {1});
    scan(1, u"Mine", {2});
    ScanListEditor& editor = load(1);
    editor.name.text = u"Taken";
    // The byte copy proves that a refused OK writes nothing at all to the record, not even the
    // other fields.
    const auto before = test::bytesOf(d.ScanLists[1]);
    EXPECT_EQ(editor.ok().textId, 99000);
    EXPECT_EQ(test::bytesOf(d.ScanLists[1]), before);
}

}  // namespace
}  // namespace vesparin::windows
