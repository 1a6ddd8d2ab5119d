/*
 * Drives the five-tone dialog's rules through its box, list and grid models. A test writes raw
 * values into the data set's record, opens a dialog on it, edits, and then checks either the
 * dialog's own copy or, after OK, the data set. Edits collect in the copy and reach the data set
 * only when OK is accepted, so the two records must not be confused. A second open() on the same
 * data shows what the previous OK stored. The information-code check also runs on a bare record,
 * without a dialog.
 */
#include "app/windows/signalling/five_tone_dialog.h"

#include <gtest/gtest.h>

#include "app/windows/signalling/five_tone_standards.h"
#include "signalling_fixture.h"

namespace vesparin::test {
namespace {

using windows::FiveToneDialog;
using windows::kColCode;
using windows::kColPeriod;
using windows::kColStandard;
using windows::kColText;

class FiveToneTest : public SignallingTest {
protected:
    // The data set's stored record. rules->record() in the tests is the dialog's working copy,
    // which differs from this one until OK stores it.
    FiveToneData& record() { return data->Header.FiveTone; }
    // In `rules = open()` the new dialog is built and loaded before the old one is destroyed. Both
    // refer to the same data set, which outlives them.
    std::unique_ptr<FiveToneDialog> open() {
        auto rules = std::make_unique<FiveToneDialog>(*data);
        rules->load();
        return rules;
    }
    // Types text into the code table's cell and leaves it.
    static void typeCell(FiveToneDialog& r, int row, int col, std::u16string_view text) {
        // A failed ASSERT returns from this helper only; the calling test runs on. Any column but
        // kColCode goes to the text editor, so the helper suits just the code and text columns.
        ASSERT_TRUE(r.grid.open(row, col));
        (col == kColCode ? r.codeEditor : r.textEditor).edit(text);
        (col == kColCode ? r.codeEditor : r.textEditor).leave();
    }
    // The count is passed separately so that a test can store one that disagrees with the text.
    // ToneSet and ToneLong keep what the record already holds.
    static void setCode(FiveToneCodeData& code, std::u16string_view tones, uint8_t count) {
        code.Valid = 1;
        code.Tones.assign(tones);
        code.ToneCount = count;
    }
};

TEST_F(FiveToneTest, OpeningAndCancelLeaveTheDataByteIdentical) {
    record().EncodeDelay = 0;       // shown normalised,
    record().LockOutTM = 3;         // in the copy only
    record().UncodeToneLong = 5;
    record().Info[4].ToneCount = 99;
    // Taken after the odd values are set and before the dialog opens, so the comparison covers
    // loading as well as the edits. OK is never called here.
    const std::vector<uint8_t> before = signallingBytes();
    auto rules = open();
    typeCell(*rules, 1, kColCode, u"123");
    rules->ownId.edit(u"12");
    rules->ownId.leave();
    rules->infoFunction.select(3);
    rules->settings[1].select(6);
    EXPECT_EQ(signallingBytes(), before);
}

TEST_F(FiveToneTest, CodesAreStoredWithRepeatTonesAndShownAsStored) {
    auto rules = open();
    struct Case {
        std::u16string_view typed, stored;
    };
    // The row is also the index in Info: grid row 1 shows Info[1].
    int row = 1;
    // A tone equal to the one stored before it becomes E. In "1111" the second 1 turns into E, the
    // third follows that E and stays 1, and the fourth turns into E again: "1E1E". Letters go to
    // upper case, and characters that are no tone, such as g, the blank and ~, are dropped before
    // repeats are looked for.
    for (const Case& c : std::initializer_list<Case>{{u"1111", u"1E1E"}, {u"112", u"1E2"}, {u"111", u"1E1"},
                                                     {u"12ab", u"12AB"}, {u"1g2 ~3", u"123"}}) {
        SCOPED_TRACE(row);
        typeCell(*rules, row, kColCode, c.typed);  // typed or pasted: the same filter
        EXPECT_EQ(rules->grid.text(row, kColCode), c.stored);
        EXPECT_EQ(rules->record().Info[row].Tones.value(), c.stored);
        EXPECT_EQ(rules->record().Info[row].ToneCount, c.stored.size());
        EXPECT_EQ(rules->record().Info[row].Valid, 1);
        EXPECT_TRUE(rules->grid.cell(row, kColText).enabled);
        ++row;
    }
    // Emptying a code takes it out of use; its other cells then open nothing.
    typeCell(*rules, 1, kColCode, u"");
    EXPECT_EQ(rules->record().Info[1].Valid, 0);
    EXPECT_EQ(rules->record().Info[1].ToneCount, 0);
    EXPECT_FALSE(rules->grid.open(1, kColText));
    EXPECT_FALSE(rules->grid.editorOpen());

    // The ~ and the backslash are dropped first and the rest is then cut to seven characters.
    // Cutting first would leave only "abcde".
    typeCell(*rules, 2, kColText, u"ab~\\cdefghij");
    EXPECT_EQ(rules->grid.text(2, kColText), u"abcdefg");
    // An ASSERT, because a refused OK leaves the data set as it was and the checks below would
    // then read old values.
    ASSERT_TRUE(rules->ok().stored());
    EXPECT_EQ(record().Info[2].Tones.value(), u"1E2");
    EXPECT_EQ(record().Info[2].ToneShow.value(), u"abcdefg");
    EXPECT_EQ(record().Info[1].Valid, 0);
    // A code out of use is stored with standard 0, period 70 and no name.
    EXPECT_EQ(record().Info[1].ToneSet, 0);
    EXPECT_EQ(record().Info[1].ToneLong, 70);
    EXPECT_TRUE(record().Info[1].ToneShow.value().empty());
}

TEST_F(FiveToneTest, ShowFitsCodesToTheirCountAndSaveReChecksThem) {
    setCode(record().Info[1], u"12", 5);       // shown padded with repeat tones
    setCode(record().Info[2], u"12345", 3);    // shown cut
    // On saving, g, the blank and z are dropped, which leaves "11"; the second 1 becomes E, so
    // "1E" with count 2 is stored.
    setCode(record().Info[3], u"1g1 z", 5);    // damaged in a file
    setCode(record().Info[4], u"12", 99);      // a count beyond the field
    record().Info[5].Valid = 1;
    record().Info[5].Tones.assignWithNul(u"7");
    // The NUL stands at index 1, so this 9 is outside the text. It must appear neither in the grid
    // nor in the stored code.
    record().Info[5].Tones.chars[3] = u'9';    // text behind the NUL
    record().Info[5].ToneCount = 1;
    // The entry equals entry 1 except for its period, so the 70 expected below can only come from
    // the 120 being replaced.
    record().Info[6] = record().Info[1];
    record().Info[6].ToneLong = 120;
    auto rules = open();
    EXPECT_EQ(rules->grid.text(1, kColCode), u"12EEE");
    EXPECT_EQ(rules->grid.text(2, kColCode), u"123");
    EXPECT_EQ(rules->grid.text(4, kColCode), u"");
    EXPECT_EQ(rules->grid.text(5, kColCode), u"7");
    EXPECT_EQ(rules->grid.text(6, kColPeriod), u"70");
    ASSERT_TRUE(rules->ok().stored());
    // The grid's padding is not stored: the code comes from the record, re-checked.
    EXPECT_EQ(record().Info[1].Tones.value(), u"12");
    EXPECT_EQ(record().Info[1].ToneCount, 2);
    // Only the display was cut to the count of 3; the record's five tones survive OK.
    EXPECT_EQ(record().Info[2].Tones.value(), u"12345");
    EXPECT_EQ(record().Info[3].Tones.value(), u"1E");
    EXPECT_EQ(record().Info[3].ToneCount, 2);
    EXPECT_EQ(record().Info[5].Tones.value(), u"7");
    EXPECT_EQ(record().Info[6].ToneLong, 70);
}

// OK stores the PTT-ID codes as the code table stores its codes: the box's text with the
// repeat tones made, and ToneCount its length.
TEST_F(FiveToneTest, PttCodesAreStoredWithTheirRepeatTones) {
    // The box shows the stored "1111" unchanged. Repeat tones are made when OK stores it, which
    // gives "1E1E" with the count still 4.
    setCode(record().InfoStart, u"1111", 4);
    record().InfoEnd.Tones.assignWithNul(u"45");
    record().InfoEnd.Tones.chars[5] = u'6';  // behind the NUL: not part of the code
    record().InfoEnd.ToneCount = 2;
    // Standard 200 has no entry in the list and falls back to the first one; the period of 10 is
    // replaced by 70.
    record().InfoEnd.ToneSet = 200;
    record().InfoEnd.ToneLong = 10;
    auto rules = open();
    EXPECT_EQ(rules->pttCode[0].text, u"1111");
    EXPECT_EQ(rules->pttCode[1].text, u"45");
    EXPECT_EQ(rules->pttStandard[1].position, 0);
    EXPECT_EQ(rules->pttPeriod[1].text(), u"70");
    ASSERT_TRUE(rules->ok().stored());
    EXPECT_EQ(record().InfoStart.Tones.value(), u"1E1E");
    EXPECT_EQ(record().InfoStart.ToneCount, 4);
    EXPECT_EQ(record().InfoEnd.Tones.value(), u"45");
    EXPECT_EQ(record().InfoEnd.ToneSet, 0);
    EXPECT_EQ(record().InfoEnd.ToneLong, 70);

    // Unlike the grid's padding, this filling is stored, because OK reads the box's text: "12"
    // with count 4 becomes "12EE". An E after an E stays E.
    setCode(record().InfoStart, u"12", 4);  // filled with repeat tones to its count
    rules = open();
    EXPECT_EQ(rules->pttCode[0].text, u"12EE");
    ASSERT_TRUE(rules->ok().stored());
    EXPECT_EQ(record().InfoStart.Tones.value(), u"12EE");
    EXPECT_EQ(record().InfoStart.ToneCount, 4);

    rules = open();
    // The x is dropped and the second 5 becomes E, so six typed characters end as the five tones
    // "45E67". The count follows the result, not the input.
    rules->pttCode[1].edit(u"4556x7");
    rules->pttCode[1].leave();
    EXPECT_EQ(rules->pttCode[1].text, u"45E67");
    ASSERT_TRUE(rules->ok().stored());
    EXPECT_EQ(record().InfoEnd.Tones.value(), u"45E67");
    EXPECT_EQ(record().InfoEnd.ToneCount, 5);
}

TEST_F(FiveToneTest, StoredSettingsWithoutAnEntryAreShownAndStoredAsTheFirstEntry) {
    // A reference into the data set, so the same d shows what each OK stored and sets up the
    // second round.
    FiveToneData& d = record();
    d.EncodeDelay = 0, d.EndTM = 0, d.FirstDelay = 0, d.UncodeResetTime = 251, d.LockOutTM = 76;
    d.StopTimeCode = 14, d.UncodeToneLong = 0, d.DecodeTime = 300, d.UncodeAck = 9, d.Beep = 5;
    auto rules = open();
    // The list shows ten times the stored value: position 0 stands for 1 and reads "10". An
    // entry's position is therefore not the value it stores.
    EXPECT_EQ(rules->settings[4].text(), u"10");
    EXPECT_EQ(rules->settings[5].text(), u"0.0");
    EXPECT_EQ(rules->settings[7].text(), u"T1755");
    EXPECT_EQ(rules->settings[10].position, 0);
    // The stop time can be used only while a stop code other than the first entry is chosen. 14
    // has no entry, so the code falls back to the first and the list is disabled.
    EXPECT_FALSE(rules->settings[9].enabled);
    EXPECT_EQ(rules->settings[3].text(), u"70");
    ASSERT_TRUE(rules->ok().stored());
    EXPECT_EQ(d.EncodeDelay, 1);
    EXPECT_EQ(d.EndTM, 1);
    EXPECT_EQ(d.FirstDelay, 1);
    EXPECT_EQ(d.UncodeResetTime, 0);
    EXPECT_EQ(d.LockOutTM, 0);
    EXPECT_EQ(d.StopTimeCode, 0);
    EXPECT_EQ(d.UncodeToneLong, 70);
    EXPECT_EQ(d.DecodeTime, 0);
    EXPECT_EQ(d.UncodeAck, 0);
    EXPECT_EQ(d.Beep, 1);

    // These values all have entries, so they must come back unchanged. The units differ by field:
    // 25 shows as "250", 125 as "12.5", and 40 as "40".
    d.EncodeDelay = 25, d.UncodeResetTime = 125, d.LockOutTM = 40, d.StopTimeCode = 13, d.StopTime = 30;
    d.FirstDelayAfterStop = 250, d.UncodeToneLong = 45, d.UncodeToneSet = 6;
    rules = open();
    EXPECT_EQ(rules->settings[4].text(), u"250");
    EXPECT_EQ(rules->settings[5].text(), u"12.5");
    EXPECT_EQ(rules->settings[7].text(), u"40");
    EXPECT_EQ(rules->settings[10].text(), u"D");
    EXPECT_TRUE(rules->settings[9].enabled);
    EXPECT_EQ(rules->settings[9].text(), u"300");
    EXPECT_EQ(rules->settings[12].text(), u"2500");
    EXPECT_EQ(rules->settings[3].text(), u"45");  // the stored period, not the standard's
    // Loading keeps a stored period of 45, but picking a standard replaces it with that standard's
    // own, 33 for EIA.
    rules->settings[1].select(14);                 // EIA
    EXPECT_EQ(rules->settings[3].text(), u"33");
    rules->settings[10].select(0);
    EXPECT_FALSE(rules->settings[9].enabled);
    ASSERT_TRUE(rules->ok().stored());
    EXPECT_EQ(d.EncodeDelay, 25);
    EXPECT_EQ(d.UncodeResetTime, 125);
    EXPECT_EQ(d.LockOutTM, 40);
    EXPECT_EQ(d.StopTimeCode, 0);
    // Disabling the stop time's list does not clear its value: 30 is stored again although the
    // stop code is now 0.
    EXPECT_EQ(d.StopTime, 30);
    EXPECT_EQ(d.FirstDelayAfterStop, 250);
    EXPECT_EQ(d.UncodeToneSet, 14);
    EXPECT_EQ(d.UncodeToneLong, 33);
}

TEST_F(FiveToneTest, TheUserDefinedStandardCanBeChosenAndIsKept) {
    record().UncodeToneSet = 15;
    setCode(record().Info[1], u"12", 2);
    record().Info[1].ToneSet = 15;
    record().InfoStart.ToneSet = 15;
    // User-defined tones are held in tenths of a hertz, so 12345 appears in the reference table as
    // "1234.5" for digit 0.
    record().DefineTS[0] = 12345;
    auto rules = open();
    EXPECT_EQ(rules->settings[1].text(), u"T3103");
    EXPECT_EQ(rules->grid.text(1, kColStandard), u"T3103");
    rules->settings[1].select(15);
    EXPECT_NE(rules->referenceTable.find(u"0 1234.5\r\n"), std::u16string::npos);
    // The code is entered first because the other cells of a row without a code open nothing.
    ASSERT_TRUE(rules->grid.open(2, kColCode));
    rules->codeEditor.edit(u"5");
    ASSERT_TRUE(rules->grid.open(2, kColStandard));
    rules->standardEditor.select(15);
    rules->editorLeft();
    ASSERT_TRUE(rules->ok().stored());
    EXPECT_EQ(record().UncodeToneSet, 15);
    EXPECT_EQ(record().Info[1].ToneSet, 15);
    EXPECT_EQ(record().Info[2].ToneSet, 15);
    EXPECT_EQ(record().InfoStart.ToneSet, 15);
}

// On opening, the table is the own ID's standard, whatever the PTT-ID codes use.
TEST_F(FiveToneTest, TheTableShownOnOpeningIsTheOwnIdsStandard) {
    // Differs from both PTT-ID codes' standard 0, so a table left over from showing their lists
    // would read ZVEI1 and fail.
    record().UncodeToneSet = 12;  // MODAT
    record().InfoStart.ToneSet = 0;
    record().InfoEnd.ToneSet = 0;  // ZVEI1
    auto rules = open();
    EXPECT_EQ(rules->settings[1].text(), u"MODAT");
    // Seven characters take in the name and its line end, so a longer name with the same beginning
    // would not match.
    EXPECT_EQ(rules->referenceTable.substr(0, 7), u"MODAT\r\n");
    rules->pttStandard[1].select(6);  // a pick in another list shows that list's standard
    EXPECT_EQ(rules->referenceTable.substr(0, 7), u"CCIR1\r\n");
}

TEST_F(FiveToneTest, OpeningTheStandardEditorChangesNothingUntilAPick) {
    setCode(record().Info[1], u"12", 2);
    // ZVEI1's own period is 70. If opening the editor counted as a pick, this 55 would be
    // overwritten.
    record().Info[1].ToneLong = 55;           // a custom period under ZVEI1
    record().InfoEnd.ToneSet = 6;             // the list showed CCIR1 last
    auto rules = open();
    ASSERT_TRUE(rules->grid.open(1, kColStandard));
    EXPECT_EQ(rules->standardEditor.text(), u"ZVEI1");
    EXPECT_EQ(rules->grid.text(1, kColPeriod), u"55");
    EXPECT_EQ(rules->record().Info[1].ToneLong, 55);
    rules->standardEditor.select(6);  // the user picks CCIR1: its period at once
    EXPECT_EQ(rules->grid.text(1, kColPeriod), u"100");
    EXPECT_EQ(rules->record().Info[1].ToneLong, 100);
    EXPECT_EQ(rules->referenceTable.substr(0, 7), u"CCIR1\r\n");
    // The period changes at the pick, while the new standard's name is checked in the grid once
    // the editor has been left.
    rules->editorLeft();
    EXPECT_EQ(rules->grid.text(1, kColStandard), u"CCIR1");
    EXPECT_EQ(rules->record().Info[1].ToneSet, 6);
}

TEST_F(FiveToneTest, TheLastEditedCellReopensByDoubleClick) {
    auto rules = open();
    rules->doubleClick(3, kColCode);
    ASSERT_TRUE(rules->grid.editorOpen());
    rules->codeEditor.edit(u"9");
    // The 9 has not been stored yet. Loading the cell again here would replace it with the stored
    // text.
    rules->doubleClick(3, kColCode);  // over its own cell: stays as it is
    EXPECT_EQ(rules->codeEditor.text, u"9");
    rules->codeEditor.leave();
    EXPECT_FALSE(rules->grid.editorOpen());
    rules->doubleClick(3, kColCode);
    EXPECT_TRUE(rules->grid.editorOpen());
    EXPECT_EQ(rules->codeEditor.text, u"9");
    // A double click elsewhere stores the open editor first.
    rules->codeEditor.edit(u"98");
    rules->doubleClick(3, kColText);
    EXPECT_EQ(rules->grid.text(3, kColCode), u"98");
    EXPECT_EQ(rules->grid.editCol(), kColText);
    // Scrolling the grid closes the open editor.
    rules->scrolled();
    EXPECT_FALSE(rules->grid.editorOpen());
}

TEST_F(FiveToneTest, EnterInTheEditorsMovesTheCurrentCell) {
    auto rules = open();
    // Row 100 is the last row, so Enter on its empty code wraps round to row 1 and stays in the
    // code column.
    rules->doubleClick(100, kColCode);
    rules->editorEnter();  // empty code: the next row, from the last row to the first
    EXPECT_EQ(rules->grid.currentRow, 1);
    EXPECT_EQ(rules->grid.currentCol, kColCode);
    rules->codeEditor.edit(u"1");
    // With a code in the cell, Enter goes on to the standard column and opens its editor instead
    // of changing the row.
    rules->editorEnter();
    EXPECT_EQ(rules->grid.currentCol, kColStandard);
    EXPECT_TRUE(rules->grid.editorOpen());
}

// A channel's code index out of use moves to the first code in use (index 0 is code 1).
TEST_F(FiveToneTest, OkStoresTheCopyAndMovesDanglingChannelReferencesToTheFirstCodeInUse) {
    setCode(record().Info[2], u"12", 2);
    setCode(record().Info[3], u"34", 2);
    data->Channels[0].Valid = 1;
    data->Channels[0].RPGRCODE_5T = 2;  // code 3
    data->Channels[1].Valid = 1;
    data->Channels[1].RPGRCODE_5T = 0;  // code 1, not in use
    auto rules = open();
    // Code 3 goes out of use only in the copy at this point, so channel 0's index 2 is still valid
    // for the data set until OK.
    typeCell(*rules, 3, kColCode, u"");
    rules->ownId.edit(u"1234567");
    rules->sideTone.set(true);
    EXPECT_EQ(data->Channels[0].RPGRCODE_5T, 2) << "nothing before OK";
    ASSERT_TRUE(rules->ok().stored());
    EXPECT_EQ(record().Info[3].Valid, 0);
    EXPECT_EQ(record().UncodeTones2.value(), u"1234567");
    EXPECT_EQ(record().UncodeToneCount, 7);
    EXPECT_EQ(record().Beep, 1);
    // Info[2] is now the first code in use, which is index 1. Channel 0 moves there from the
    // emptied code 3, and channel 1 from code 1, which was not in use from the start.
    EXPECT_EQ(data->Channels[0].RPGRCODE_5T, 1);
    EXPECT_EQ(data->Channels[1].RPGRCODE_5T, 1);
}

TEST_F(FiveToneTest, LeavingTheOwnIdStoresAndReShowsTheCopy) {
    auto rules = open();
    // List positions start at 0 and InfoCode entries at 1, so position 4 is InfoCode[5].
    rules->infoEntry.select(4);
    rules->infoCode.edit(u"77");
    rules->settings[4].select(9);
    rules->ownId.edit(u"12x3");
    // Leaving this box stores the whole panel in the copy, including the information code and the
    // delay, neither of which was left by itself, and then shows the copy again.
    rules->ownId.leave();
    EXPECT_EQ(rules->ownId.text, u"123");
    EXPECT_EQ(rules->record().UncodeTones2.value(), u"123");
    EXPECT_EQ(rules->record().EncodeDelay, 10);
    EXPECT_EQ(rules->settings[4].text(), u"100");
    EXPECT_EQ(rules->infoEntry.position, 0);  // back on the first entry, the fifth kept
    EXPECT_EQ(rules->record().InfoCode[5].Tones.value(), u"77");
}

// Leaving the own ID box without an edit (the box the window opens on) keeps the stored
// bytes, here a NUL-ended text as files and new data sets hold it; an edit is stored padded.
TEST_F(FiveToneTest, LeavingTheOwnIdUneditedKeepsItsStoredBytes) {
    record().UncodeTones2.assignWithNul(u"12");
    record().UncodeToneCount = 2;
    const std::vector<uint8_t> before = signallingBytes();
    auto rules = open();
    rules->ownId.leave();
    ASSERT_TRUE(rules->ok().stored());
    EXPECT_EQ(signallingBytes(), before);

    rules = open();
    rules->ownId.edit(u"34");
    rules->ownId.leave();
    ASSERT_TRUE(rules->ok().stored());
    // The edited text fills the field with blanks up to its seven characters, where the untouched
    // one ended in a NUL.
    EXPECT_EQ(record().UncodeTones2.raw(), u"34     ");
}

// The own ID and information-code boxes filter what is typed; a text read from the record
// with characters they would not take ("EB" from a file) is kept unless edited.
TEST_F(FiveToneTest, TextsReadWithCharactersTheBoxesRefuseAreKeptUnlessEdited) {
    record().UncodeTones2.assign(u"EB");
    record().UncodeToneCount = 2;
    record().InfoCode[1].Tones.assign(u"1G2");
    record().InfoCode[1].ToneCount = 3;
    auto rules = open();
    EXPECT_EQ(rules->ownId.text, u"EB");
    EXPECT_EQ(rules->infoCode.text, u"1G2");
    ASSERT_TRUE(rules->ok().stored());
    EXPECT_EQ(record().UncodeTones2.value(), u"EB");
    EXPECT_EQ(record().UncodeToneCount, 2);
    EXPECT_EQ(record().InfoCode[1].Tones.value(), u"1G2");
    EXPECT_EQ(record().InfoCode[1].ToneCount, 3);
    rules = open();
    // The box takes neither E nor B, so "45" remains. OK stores it without the box being left
    // first.
    rules->ownId.edit(u"E4B5");
    ASSERT_TRUE(rules->ok().stored());
    EXPECT_EQ(record().UncodeTones2.value(), u"45");
    EXPECT_EQ(record().UncodeToneCount, 2);
}

// One row of the check's table. The refusals are message numbers in the order they must be
// reported; an empty list means the codes are accepted.
struct InfoCase {
    const char* what;
    std::u16string_view ownId;
    std::vector<std::tuple<int, std::u16string_view>> entries;  // function, code for entries 1..
    std::vector<int> refusals;
};

TEST(InfoCodeCheck, KillStunAndWakeUpCodesMustBeDistinct) {
    // Functions 3, 4 and 5 are kill, stun and wake-up. A clash with the own ID gives 60350 alone:
    // the first case has no wake-up either, yet 60300 is not expected. Otherwise a missing wake-up
    // (60300) and a code shared with another function (60301) are reported together. Entries of
    // the same function may share a code.
    const InfoCase cases[] = {
        {"kill equal to the own ID, alone", u"123", {{3, u"123"}}, {60350}},
        {"empty kill, empty own ID", u"", {{3, u""}}, {60350}},
        {"wake-up equal to the own ID", u"123", {{5, u"123"}, {3, u"9"}}, {60350}},
        {"kill without wake-up", u"1", {{3, u"55"}, {0, u"77"}}, {60300}},
        {"stun without wake-up, code of another function", u"1", {{4, u"55"}, {0, u"55"}}, {60300, 60301}},
        {"empty kill against an entry left empty", u"1", {{3, u""}, {5, u"9"}, {0, u""}}, {60301}},
        {"kill equal to wake-up", u"1", {{3, u"55"}, {5, u"55"}}, {60301}},
        {"kill and wake-up distinct", u"1", {{3, u"55"}, {5, u"66"}, {0, u"77"}}, {}},
        {"two kills with one code", u"1", {{3, u"55"}, {3, u"55"}, {5, u"66"}, {0, u"6"}}, {}},
        {"wake-up alone", u"1", {{5, u"66"}, {0, u"6"}}, {}},
        {"other functions never meet the own ID", u"", {{1, u""}, {2, u""}, {6, u""}}, {}},
    };
    for (const InfoCase& c : cases) {
        SCOPED_TRACE(c.what);
        FiveToneData record{};
        record.UncodeTones2.assign(c.ownId);
        // Entries without a case get function 0 and a code no case uses.
        for (int i = 1; i <= 16; ++i) {
            // A zeroed entry would have function 0 and an empty code, and would clash with the
            // cases that use an empty kill code.
            record.InfoCode[i].Tones.assign(u"ABCDEF");
            record.InfoCode[i].ToneCount = 6;
        }
        int i = 1;
        for (const auto& [function, code] : c.entries) {
            record.InfoCode[i].CodeType = static_cast<uint8_t>(function);
            record.InfoCode[i].Tones.assign(code);
            record.InfoCode[i].ToneCount = static_cast<uint8_t>(code.size());
            ++i;
        }
        EXPECT_EQ(windows::CheckInfoCodes(record), c.refusals);
    }
}

TEST_F(FiveToneTest, ARefusedOkShowsItsMessagesAndStoresNothing) {
    record().UncodeTones2.assign(u"55");
    auto rules = open();
    rules->infoFunction.select(3);
    rules->infoCode.edit(u"12");
    const std::vector<uint8_t> before = signallingBytes();
    EXPECT_FALSE(rules->ok().stored());
    // shown() also empties the list of messages, so each check sees only those of the latest OK.
    EXPECT_EQ(shown(), std::vector<std::string>{"O60300"});
    EXPECT_EQ(signallingBytes(), before);
    rules->infoCode.edit(u"55");
    EXPECT_FALSE(rules->ok().stored());
    EXPECT_EQ(shown(), std::vector<std::string>{"O60350"});
    // Brings the panel to an accepted state: kill 12 and wake-up 13, both different from each
    // other and from the own ID 55.
    rules->infoCode.edit(u"12");
    rules->infoEntry.select(1);
    rules->infoFunction.select(5);
    rules->infoCode.edit(u"13");
    // Gives the remaining entries a code that neither the kill nor the wake-up entry uses, since a
    // shared code would be refused.
    for (int e = 3; e <= 16; ++e) {
        rules->infoEntry.select(e - 1);
        rules->infoCode.edit(u"7");
    }
    EXPECT_TRUE(rules->ok().stored());
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(record().InfoCode[1].CodeType, 3);
    // The test never picks a response; choosing function 3 sets it to 2.
    EXPECT_EQ(record().InfoCode[1].UncodeAck, 2);
    EXPECT_EQ(record().InfoCode[2].Tones.value(), u"13");
}

TEST_F(FiveToneTest, InformationCodePanelFollowsTheFunction) {
    FiveToneInfoData& e3 = record().InfoCode[3];
    e3.CodeType = 2, e3.UncodeAck = 1, e3.ToneCount = 200;  // a count beyond the field
    e3.Tones.assign(u"1234567890ABC");
    e3.ToneShow.assign(u"Name");
    record().InfoCode[4].CodeType = 1;
    record().InfoCode[4].UncodeAck = 1;
    record().InfoCode[4].ToneShow.assign(u"Four");
    auto rules = open();
    // The caption is text 3005 followed by the entry's number: "T3005" and "1" here, "T3005" and
    // "3" for the third entry.
    EXPECT_EQ(rules->infoCaption, u"T30051");
    rules->infoEntry.select(2);
    EXPECT_EQ(rules->infoCaption, u"T30053");
    EXPECT_EQ(rules->infoCode.text, u"1234567890ABC");
    EXPECT_EQ(rules->infoResponse.position, 1);
    EXPECT_FALSE(rules->infoResponse.enabled);
    EXPECT_EQ(rules->infoName.text, u"Name");
    rules->infoEntry.select(3);
    EXPECT_EQ(rules->infoResponse.count(), 2);
    EXPECT_EQ(rules->infoResponse.position, 1);
    EXPECT_EQ(rules->infoName.text, u"Four");
    // Function 1 offers two responses. Function 4 offers three, and fixes the choice at the last
    // one.
    rules->infoFunction.select(4);
    EXPECT_EQ(rules->infoResponse.count(), 3);
    EXPECT_EQ(rules->infoResponse.position, 2);
    EXPECT_FALSE(rules->infoResponse.enabled);
    // Function 0 frees the response but keeps position 2. It takes no name, so the name box is
    // emptied as well as disabled.
    rules->infoFunction.select(0);
    EXPECT_TRUE(rules->infoResponse.enabled);
    EXPECT_EQ(rules->infoResponse.position, 2);
    EXPECT_FALSE(rules->infoName.enabled);
    EXPECT_TRUE(rules->infoName.text.empty());
    // Position 2 does not exist in this function's list of two, so the choice falls back to the
    // first.
    rules->infoFunction.select(1);
    EXPECT_EQ(rules->infoResponse.position, 0);
    EXPECT_EQ(rules->infoResponse.count(), 2);
    rules->infoEntry.select(0);  // entry 4 is stored on the way
    EXPECT_EQ(rules->record().InfoCode[4].CodeType, 1);
    // Going back to function 1 did not restore "Four"; the emptied name is what gets stored.
    EXPECT_TRUE(rules->record().InfoCode[4].ToneShow.value().empty());
    // The count of 200 has been replaced by the length of the text, 13 characters.
    EXPECT_EQ(rules->record().InfoCode[3].ToneCount, 13);
}

}  // namespace
}  // namespace vesparin::test
