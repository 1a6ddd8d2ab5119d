/*
 * Covers two editors for rows that hold a frequency: the FM channel list and the repeater offsets.
 * Each test opens a row counted from 1, types into the box and stores with ok() or next(), then
 * reads the data element one below the row number. Both editors pull a value outside their limits
 * to a permitted one and report it, and the store goes on. Emptying a row can reach further, into
 * settings elsewhere that pointed at it.
 */
#include <gtest/gtest.h>

#include "app/windows/editors/auto_rep_editor.h"
#include "app/windows/editors/fm_editor.h"
#include "editor_fixture.h"
#include "model/identity/model_identity.h"

namespace vesparin::windows {
namespace {

class FmEditorTest : public test::EditorTest {};

// The stored band byte sets the lower limit: 87.50 for 0 and 76 for 1, with 108 as the upper limit
// tested for band 0. So 80 becomes 87.50 with a warning in band 0 and stays 80.00 in band 1. The
// limits themselves are accepted. Text that is not a number, such as 1.2.3, empties the box
// without a message.
TEST_F(FmEditorTest, TheFrequencyIsPulledIntoTheLimitsOfTheStoredFmBand) {
    struct Case {
        uint8_t band;
        std::u16string typed, shown;
        bool warned;
    };
    const Case cases[] = {{0, u"80", u"87.50", true},   {1, u"80", u"80.00", false},
                          {0, u"108", u"108.00", false}, {0, u"108.5", u"108.00", true},
                          {0, u"1.2.3", u"", false},     {1, u"76", u"76.00", false}};
    for (const auto& c : cases) {
        data->Option2.ExtraSet19 = c.band;
        auto editor = open<FmEditor>(kListFM, 5);
        editor->frequency.edit(c.typed);
        editor->frequency.leave();
        EXPECT_EQ(editor->frequency.text, c.shown) << int(c.band) << " " << std::string(c.typed.begin(), c.typed.end());
        EXPECT_EQ(shown(), c.warned ? std::vector<std::string>{"T2001"} : std::vector<std::string>{});
    }
    // Read after the last case, whose band is 1, so the order of the cases matters here.
    EXPECT_EQ(ModelIdentity().FmLow, 76.0);
}

TEST_F(FmEditorTest, AnEmptyFrequencyDeletesAChannelRowButNotTheVfo) {
    for (int i : {2, 4}) {
        data->FM[static_cast<size_t>(i)].Valid = 1;
        data->FM[static_cast<size_t>(i)].RxFre = 90.0 + i;
    }
    data->FM[100].Valid = 1;
    data->FM[100].RxFre = 99.0;
    // Work_FMCH counts from 0, so 4 is the channel in row 5, the one about to be deleted.
    data->Header.Option.Work_FMCH = 4;
    auto editor = open<FmEditor>(kListFM, 5);
    EXPECT_EQ(editor->frequency.text, u"94.00");
    editor->frequency.edit(u"");
    ASSERT_TRUE(editor->next().stored());
    EXPECT_EQ(data->FM[4].Valid, 0);
    // Deleting clears the Valid mark and leaves the old frequency in place, so readers must test
    // Valid first.
    EXPECT_EQ(data->FM[4].RxFre, 94.0);
    EXPECT_EQ(data->Header.Option.Work_FMCH, 2);  // the current FM channel moved to a used one

    editor = open<FmEditor>(kListFM, 101);
    EXPECT_FALSE(editor->nextEnabled());
    EXPECT_FALSE(editor->scan.enabled);
    EXPECT_TRUE(editor->caption().ends_with(u"---VFO1"));
    // Row 101 is the VFO and must always hold a frequency. An empty box is therefore accepted by
    // ok() but leaves the stored 99.0 as it was.
    editor->frequency.edit(u"");
    ASSERT_TRUE(editor->ok().stored());
    EXPECT_EQ(data->FM[100].Valid, 1);
    EXPECT_EQ(data->FM[100].RxFre, 99.0);
}

TEST_F(FmEditorTest, StoreWritesFrequencyAndScanAndAnUnusedRowOpensWithScanOn) {
    auto editor = open<FmEditor>(kListFM, 7);
    EXPECT_TRUE(editor->frequency.text.empty());
    EXPECT_EQ(editor->scan.position, 1);
    EXPECT_TRUE(editor->scan.enabled);
    // The comma and the minus sign are dropped while typing, which leaves 98.7.
    editor->frequency.edit(u"98.7,-");
    editor->scan.select(0);
    ASSERT_TRUE(editor->ok().stored());
    EXPECT_EQ(data->FM[6].Valid, 1);
    EXPECT_DOUBLE_EQ(data->FM[6].RxFre, 98.7);
    EXPECT_EQ(data->FM[6].Scan, 0);
}

class AutoRepEditorTest : public test::EditorTest {};

// Offsets run from 0.001 to 90, and 0 means none. 0.0005 is reported and stored as 0, and 95 is
// reported and stored as 90. 0.000001 becomes 0 without a message, as do an empty box and text
// that is not a number.
TEST_F(AutoRepEditorTest, RangeMessagesInformAndTheCorrectedValueIsStored) {
    struct Case {
        std::u16string typed;
        double stored;
        std::vector<std::string> messages;
    };
    const Case cases[] = {{u"5", 5.0, {}},         {u"0.0005", 0, {"T99023"}}, {u"0.000001", 0, {}},
                          {u"95", 90.0, {"T99024"}}, {u"90", 90.0, {}},        {u"0.001", 0.001, {}},
                          {u"", 0, {}},             {u"1.2.3", 0, {}}};
    for (const auto& c : cases) {
        state.CurRow[kListAutoRepFreqs] = 0;
        auto editor = open<AutoRepEditor>(kListAutoRepFreqs, 10);
        editor->offset.set(c.typed);  // as pasted: the filter would keep these characters
        ASSERT_TRUE(editor->next().stored());
        EXPECT_EQ(state.CurRow[kListAutoRepFreqs], 11);  // a message does not stop the move
        EXPECT_DOUBLE_EQ(data->AutoRepFreqs[9], c.stored) << std::string(c.typed.begin(), c.typed.end());
        EXPECT_EQ(shown(), c.messages);
    }
    // The last case stored 0 in this row, so a value is put back to see it shown with five
    // decimals.
    data->AutoRepFreqs[9] = 5.0;
    EXPECT_EQ(open<AutoRepEditor>(kListAutoRepFreqs, 10)->offset.text, u"5.00000");
    EXPECT_EQ(open<AutoRepEditor>(kListAutoRepFreqs, 11)->offset.text, u"0.00000");
    auto pasted = open<AutoRepEditor>(kListAutoRepFreqs, 12);
    pasted->offset.edit(u"-5");
    EXPECT_EQ(pasted->offset.text, u"5");
}

// The four settings hold an offset's row from 1, so 3 means AutoRepFreqs[2]. Emptying that row
// sets the two settings holding 3 to 0, while the two holding 4 keep their choice.
TEST_F(AutoRepEditorTest, ClearingAnOffsetClearsEverySettingThatChoseIt) {
    for (int i : {2, 3}) data->AutoRepFreqs[static_cast<size_t>(i)] = 0.6;
    OptionData& o = data->Header.Option;
    o.UhfAutoRep = 3;
    o.VhfAutoRep = 4;
    data->Option2.ExtraSet5 = 3;  // the second VHF choice
    data->Option2.ExtraSet6 = 4;  // the second UHF choice
    auto editor = open<AutoRepEditor>(kListAutoRepFreqs, 3);
    editor->offset.edit(u"");
    ASSERT_TRUE(editor->ok().stored());
    EXPECT_EQ(o.UhfAutoRep, 0);
    EXPECT_EQ(o.VhfAutoRep, 4);
    EXPECT_EQ(data->Option2.ExtraSet5, 0);
    EXPECT_EQ(data->Option2.ExtraSet6, 4);
    EXPECT_FALSE(open<AutoRepEditor>(kListAutoRepFreqs, 250)->nextEnabled());
}

}  // namespace
}  // namespace vesparin::windows
