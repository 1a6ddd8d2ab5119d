/*
 * Plays the user's part on a TwoToneDialog: cells are entered, text is typed into the shared cell
 * editors, cells are left, and the shown text is compared with the stored values. Test data goes
 * into the data set first, open() then loads the dialog from it, and edits collect in the dialog's
 * own records until ok() carries them back. A test therefore has to seed before open() and may
 * expect edits in the data set only after ok().
 */
#include "app/windows/signalling/two_tone_dialog.h"

#include <gtest/gtest.h>

#include "signalling_fixture.h"

namespace vesparin::test {
namespace {

using windows::TwoToneDialog;

class TwoToneTest : public SignallingTest {
protected:
    // The record inside the data set. rules->record() is the dialog's working copy, and the two
    // differ between an edit and ok().
    TwoToneData& record() { return data->Header.TwoTone; }
    // Loads at once, so whatever a test puts into the data set afterwards is not what the dialog
    // shows.
    std::unique_ptr<TwoToneDialog> open() {
        auto rules = std::make_unique<TwoToneDialog>(*data);
        rules->load();
        return rules;
    }
    // Enters an encode cell, types and moves on (Enter).
    static void typeEncode(TwoToneDialog& r, int row, int col, std::u16string_view text) {
        r.enterEncodeCell(row, col);
        // A row without a first tone opens column 1 whatever column was asked for, and the text
        // would then go to the wrong editor. ASSERT leaves only this helper, so the calling test
        // still runs on after a failure.
        ASSERT_EQ(r.encode.editCol(), col);
        (col == 3 ? r.encodeName : r.encodeTone).edit(text);
        // Leaving is what stores the text; edit() alone only fills the editor.
        r.encode.leave();
    }
    static void typeDecode(TwoToneDialog& r, int row, int col, std::u16string_view text) {
        // Columns 1 and 2 are the tones, held by decodeTone[0] and decodeTone[1], and column 4 is
        // the name. Column 3 is the answer list, which is chosen with decodeAnswer.select() and
        // must not be passed here.
        r.openDecodeCell(row, col);
        ASSERT_EQ(r.decode.editCol(), col);
        (col == 4 ? r.decodeName : r.decodeTone[static_cast<size_t>(col - 1)]).edit(text);
        r.decodeLeft();
    }
};

TEST_F(TwoToneTest, TonesAreClampedAndASecondToneBelowOneIsNoneInBothTables) {
    struct Case {
        std::u16string_view typed;
        // A value of -1 means the first tone is not compared, because the row then gets a stand-by
        // 500 there.
        double first;     // stored as first tone
        double second;    // stored as second tone
        std::u16string_view secondCell;
    };
    // The same text is typed as first and as second tone. "0.5" is raised to 288.0 as a first tone
    // but means no second tone, stored as 0.0 and shown empty; "1" is just high enough to count
    // and is raised to 288.0. "5000" comes down to 3106.0, and 1234.5 lies in range and stays.
    const Case cases[] = {
        {u"0", 288.0, 0.0, u""},      {u"5", 288.0, 288.0, u"288.0"}, {u"0.5", 288.0, 0.0, u""},
        {u"1", 288.0, 288.0, u"288.0"}, {u"5000", 3106.0, 3106.0, u"3106.0"}, {u"1234.5", 1234.5, 1234.5, u"1234.5"},
        {u"", -1, 0.0, u""},
    };
    auto rules = open();
    int row = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(row);
        // The first tone has to come first, since the second tone's cell opens only in a row that
        // has one. An empty text would leave the row out of use, hence the 500.
        typeEncode(*rules, row, 1, c.typed.empty() ? u"500" : c.typed);
        typeEncode(*rules, row, 2, c.typed);
        typeDecode(*rules, row, 1, c.typed.empty() ? u"500" : c.typed);
        typeDecode(*rules, row, 2, c.typed);
        if (c.first > 0) {
            EXPECT_EQ(rules->record().Inf[row].FirstTone, c.first);
            // Encode entries are indexed by their row number, decode entries from 0: row 1 is
            // Inf[1] but decodes()[0].
            EXPECT_EQ(rules->decodes()[row - 1].FirstTone, c.first);
        }
        EXPECT_EQ(rules->record().Inf[row].SecondTone, c.second);
        EXPECT_EQ(rules->decodes()[row - 1].SecondTone, c.second);
        EXPECT_EQ(rules->encode.text(row, 2), c.secondCell);
        EXPECT_EQ(rules->decode.text(row, 2), c.secondCell);
        // A missing second tone does not take the entry out of use.
        EXPECT_EQ(rules->record().Inf[row].Valid, 1);
        ++row;
    }
}

TEST_F(TwoToneTest, TheFirstToneDecidesWhetherAnEntryIsInUse) {
    record().Inf[3].Valid = 1, record().Inf[3].FirstTone = 1000, record().Inf[3].SecondTone = 1500;
    record().Inf[3].ToneShow.assign(u"Three");
    // The channel's code counts from 0, so 2 refers to encode entry 3, which this test later takes
    // out of use.
    data->Channels[0].Valid = 1, data->Channels[0].RPGRCODE_2T = 2;
    data->Channels[0].R2ToneDecGroup = 1;
    auto rules = open();
    EXPECT_EQ(rules->encode.text(3, 1), u"1000.0");
    EXPECT_EQ(rules->encode.text(3, 3), u"Three");
    // A row without a first tone sends its other cells to the first tone.
    rules->enterEncodeCell(4, 3);
    EXPECT_EQ(rules->encode.editCol(), 1);
    // No leave() here: entering another cell has to store the open editor by itself.
    rules->encodeTone.edit(u"700");
    rules->enterEncodeCell(4, 2);  // the first tone just typed opens the row
    EXPECT_EQ(rules->encode.editCol(), 2);
    EXPECT_EQ(rules->record().Inf[4].Valid, 1);
    EXPECT_EQ(rules->record().Inf[4].FirstTone, 700.0);

    typeEncode(*rules, 3, 1, u"");  // emptied: out of use, name blanked, tones kept
    EXPECT_EQ(rules->record().Inf[3].Valid, 0);
    EXPECT_EQ(rules->record().Inf[3].FirstTone, 1000.0);
    EXPECT_EQ(rules->record().Inf[3].SecondTone, 1500.0);
    EXPECT_TRUE(rules->record().Inf[3].ToneShow.value().empty());
    // The cells follow Valid, not the tones: 1500.0 is still in the record while its cell shows
    // nothing.
    EXPECT_EQ(rules->encode.text(3, 2), u"");
    EXPECT_EQ(rules->encode.text(3, 3), u"");
    EXPECT_FALSE(rules->encode.cell(3, 2).enabled);

    rules->openDecodeCell(1, 3);  // a decode row not in use opens its first tone
    EXPECT_EQ(rules->decode.editCol(), 1);
    rules->decodeTone[0].edit(u"650");
    rules->decodeLeft();
    EXPECT_EQ(rules->decodes()[0].Valid, 1);
    EXPECT_EQ(rules->decode.text(1, 3), u"O60057");  // its stored answer at once
    // Typed as Name~\12345. The ~ and the backslash are dropped before the text is cut to seven
    // characters, giving Name123; cutting first would leave Name1.
    typeDecode(*rules, 1, 4, u"Name~\\12345");
    EXPECT_EQ(rules->decodes()[0].ToneShow.value(), u"Name123");
    rules->openDecodeCell(1, 3);
    rules->decodeAnswer.select(2);
    rules->decodeLeft();
    EXPECT_EQ(rules->decodes()[0].Decode_ACK, 2);
    EXPECT_EQ(rules->decode.text(1, 3), u"O60059");
    // A lone point is no number, so the row is not in use.
    typeDecode(*rules, 2, 1, u".");
    EXPECT_EQ(rules->decodes()[1].Valid, 0);

    // OK brings over both tables and also moves channel references away from codes that went out
    // of use. The reference counts from 0, so the expected 3 is entry 4.
    EXPECT_TRUE(rules->ok().stored());
    EXPECT_EQ(record().Inf[3].Valid, 0);
    EXPECT_EQ(record().Inf[4].FirstTone, 700.0);
    EXPECT_EQ(data->TwoToneDecodes[0].Decode_ACK, 2);
    EXPECT_EQ(data->Channels[0].RPGRCODE_2T, 3);   // code 3 went out of use: code 4, the first in use
    EXPECT_EQ(data->Channels[0].R2ToneDecGroup, 1);
}

TEST_F(TwoToneTest, EnterMovesThroughTheEncodeTable) {
    auto rules = open();
    // Row 24 is the last one, so the next row after it is row 1.
    rules->enterEncodeCell(24, 1);
    rules->encodeEnter();  // empty first tone: next row, same column
    EXPECT_EQ(rules->encode.editRow(), 1);
    EXPECT_EQ(rules->encode.editCol(), 1);
    rules->encodeTone.edit(u"400");
    // With a first tone present Enter walks columns 1, 2, 3 and then column 1 of the next row;
    // without one it skips the rest of the row.
    rules->encodeEnter();
    EXPECT_EQ(rules->encode.editCol(), 2);
    rules->encodeEnter();
    EXPECT_EQ(rules->encode.editCol(), 3);
    rules->encodeEnter();
    EXPECT_EQ(rules->encode.editRow(), 2);
    EXPECT_EQ(rules->encode.editCol(), 1);
    rules->enterEncodeCell(24, 1);
    // Column 3 of this row can be opened only once the tone typed here is stored.
    rules->encodeTone.edit(u"400");
    rules->enterEncodeCell(24, 3);
    rules->encodeEnter();  // from the last row's name to the first row
    EXPECT_EQ(rules->encode.editRow(), 1);
    // A scroll stores and closes the tone editor only.
    rules->encodeTone.edit(u"900");
    rules->encodeScrolled();
    EXPECT_FALSE(rules->encode.editorOpen());
    EXPECT_EQ(rules->record().Inf[1].FirstTone, 900.0);
}

TEST_F(TwoToneTest, TimingWithoutAnEntryFallsBackAndTheHiddenTonesStayAsStored) {
    struct Case {
        uint8_t tone1, longTone, interval, reset, beep;
        std::u16string_view tone1Shown, longShown, intervalShown;
        uint8_t tone1Stored, longStored, intervalStored, resetStored, beepStored;
    };
    // Times are stored as whole steps: 12 is shown as 1.2 and 20 as 2000. The first two rows hold
    // values without a list entry, such as 3, 200 or 25, and get the fallbacks 5, 10 and 10, with
    // 0 for the reset time. The last row has values that are in the lists, so they come back
    // unchanged.
    const Case cases[] = {
        {3, 0, 25, 251, 2, u"0.5", u"1.0", u"1000", 5, 10, 10, 0, 0},
        {200, 101, 21, 0, 1, u"0.5", u"1.0", u"1000", 5, 10, 10, 0, 1},
        {12, 100, 20, 250, 0, u"1.2", u"10.0", u"2000", 12, 100, 20, 250, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tone1);
        // A reference into the data set, so the checks after ok() read what the dialog wrote.
        TwoToneData& d = record();
        d.Tone1 = c.tone1, d.LongTone = c.longTone, d.Interval = c.interval, d.ResetTime = c.reset, d.Beep = c.beep;
        // 321.74 is shown as 321.7, and 100.0 lies below the lower bound of 288. Both must survive
        // OK, which shows that tones nobody edited are not written back from their text.
        // Decode_ACK is reset from 7 to 0, while DecodeType keeps its 9.
        d.Decode_FirstTone = 321.74, d.Decode_SecondTone = 100.0, d.Decode_ACK = 7, d.DecodeType = 9;
        auto rules = open();
        EXPECT_EQ(rules->timing[0].text(), c.tone1Shown);
        EXPECT_EQ(rules->timing[2].text(), c.longShown);
        EXPECT_EQ(rules->timing[3].text(), c.intervalShown);
        EXPECT_EQ(rules->singleTone[0].text, u"321.7");
        ASSERT_TRUE(rules->ok().stored());
        EXPECT_EQ(d.Tone1, c.tone1Stored);
        EXPECT_EQ(d.LongTone, c.longStored);
        EXPECT_EQ(d.Interval, c.intervalStored);
        EXPECT_EQ(d.ResetTime, c.resetStored);
        EXPECT_EQ(d.Beep, c.beepStored);
        EXPECT_EQ(d.Decode_ACK, 0);
        EXPECT_EQ(d.DecodeType, 9);
        EXPECT_EQ(d.Decode_FirstTone, 321.74);  // untouched: not rewritten
        EXPECT_EQ(d.Decode_SecondTone, 100.0);
    }
}

TEST_F(TwoToneTest, SingleDecodeTonesAreClampedAndANonNumberRefusesOk) {
    auto rules = open();
    struct Case {
        std::u16string_view typed, shown;
    };
    // Leaving the field clamps numbers and turns an empty text into 288, but leaves ".." standing.
    // That case comes last so that the field still holds it when OK is pressed.
    for (const Case& c : {Case{u"100", u"288"}, Case{u"", u"288"}, Case{u"5000", u"3106"}, Case{u"321.7", u"321.7"},
                          Case{u"..", u".."}}) {
        rules->singleTone[1].edit(c.typed);
        rules->singleTone[1].leave();
        EXPECT_EQ(rules->singleTone[1].text, c.shown);
    }
    // Taken before the refused OK: one bad field must keep every signalling byte from being
    // written, not just its own.
    const std::vector<uint8_t> before = signallingBytes();
    const windows::StoreResult refused = rules->ok();
    EXPECT_EQ(refused.textId, windows::kToneNotNumberText);
    EXPECT_EQ(refused.focus, "Text2_1");
    EXPECT_EQ(notes.messages().size(), 1u);
    EXPECT_EQ(signallingBytes(), before);
    // Neither field is left before OK, so OK has to clamp 280 to 288 itself.
    rules->singleTone[1].edit(u"280");
    rules->singleTone[0].edit(u"1500.5");
    ASSERT_TRUE(rules->ok().stored());
    EXPECT_EQ(record().Decode_SecondTone, 288.0);  // one lower bound everywhere
    EXPECT_EQ(record().Decode_FirstTone, 1500.5);
}

TEST_F(TwoToneTest, OpeningAndCancelLeaveTheDataByteIdentical) {
    // A value without a list entry, set before the snapshot: merely opening the dialog must not
    // normalise it.
    record().Beep = 5;
    const std::vector<uint8_t> before = signallingBytes();
    auto rules = open();
    typeEncode(*rules, 1, 1, u"500");
    typeDecode(*rules, 1, 1, u"500");
    rules->timing[0].select(4);
    // Cancel amounts to never calling ok(). Both tables and a timing list were changed, so a write
    // from any of them would show here.
    EXPECT_EQ(signallingBytes(), before);
}

}  // namespace
}  // namespace vesparin::test
