/*
 * Drives the DTMF dialog through its lists, code boxes and own ID box and checks what reaches the
 * DTMF record. Loading brings a working copy into range, edits act on the dialog's controls, and a
 * successful ok() writes the result to the data set; until then the data set must stay as it was.
 * Some controls depend on others: codes that end in separator and own ID follow changes of either,
 * and the pause list follows the reset time. DtmfSpecial works on an open dialog and writes its
 * code into one of that dialog's boxes.
 */
#include "app/windows/signalling/dtmf_dialog.h"

#include <gtest/gtest.h>

#include "app/windows/signalling/dtmf_extra_codes.h"
#include "signalling_fixture.h"

namespace vesparin::test {
namespace {

using windows::DtmfDialog;

// Positions in the dialog's lists array.
constexpr int kSpeed = 2, kSeparator = 5, kGroup = 6, kPreTime = 9, kResetTime = 10, kPause = 12, kDCode = 14;

class DtmfTest : public SignallingTest {
protected:
    // The record in the data set, which changes only through ok() or the test itself. The dialog's
    // own record() is the working copy.
    DTMFData& record() { return data->Header.DTMF; }
    // Builds a new dialog on the same data, so opening again after ok() shows what was stored.
    std::unique_ptr<DtmfDialog> open() {
        auto rules = std::make_unique<DtmfDialog>(*data);
        rules->load();
        return rules;
    }
    // Text and length are set separately, so that a test can store a length that does not fit the
    // text.
    static void setCode(DTMFCodeData& code, std::u16string_view stored, int16_t length) {
        code.Code.assign(stored);
        code.Length = length;
    }
};

// Values out of range are treated in two ways. Some are replaced in the working copy at load, such
// as Speed 7 becoming 0; others, such as TM and D_Code, keep their raw value there while the list
// already shows a valid entry, and only ok() stores that entry.
TEST_F(DtmfTest, LoadNormalisesTheCopyOnlyAndCancelKeepsTheData) {
    DTMFData& d = record();
    d.Speed = 7, d.InterCode = 0, d.GroupCode = 255, d.UncodeAck = 3, d.EncodeDelay = 251, d.LOCKOUTTM = 3;
    d.Beep = 2, d.PTTID = 1, d.TM = 0, d.DECTM = 251, d.D_Code = 20;
    d.ID.assign(u"AB");
    setCode(d.EncInfo[0], u"1E2F", 99);    // a length beyond the field
    setCode(d.EncInfo[1], u"123456", -4);
    // Taken after the bad values are in place, so the comparison shows that load leaves even those
    // alone in the data set.
    const std::vector<uint8_t> before = signallingBytes();
    auto rules = open();
    EXPECT_EQ(signallingBytes(), before);
    const DTMFData& c = rules->record();
    EXPECT_EQ(c.Speed, 0);
    // 14 is the code of the digit E, which stands for "*" in stored codes.
    EXPECT_EQ(c.InterCode, 14);
    // The working copy holds 9 for the stored 255, and ok() turns it back, so the data set sees
    // 255 before and after.
    EXPECT_EQ(c.GroupCode, 9);
    EXPECT_EQ(c.UncodeAck, 0);
    EXPECT_EQ(c.EncodeDelay, 0);
    EXPECT_EQ(c.LOCKOUTTM, 0);
    EXPECT_EQ(c.Beep, 0);
    EXPECT_EQ(c.ID.value(), u"000");
    EXPECT_EQ(c.EncInfo[0].Length, 16);
    EXPECT_EQ(c.EncInfo[1].Length, 0);
    EXPECT_EQ(c.TM, 0);        // shown 10, stored only by OK
    EXPECT_EQ(c.D_Code, 20);
    EXPECT_EQ(rules->lists[kSeparator].text(), u"*");
    EXPECT_EQ(rules->lists[kGroup].text(), u"T1755");
    EXPECT_EQ(rules->lists[kPreTime].text(), u"10");
    EXPECT_EQ(rules->lists[kResetTime].text(), u"0.0");
    EXPECT_EQ(rules->lists[kDCode].text(), u"T1755");
    EXPECT_EQ(rules->lists[kSpeed].text(), u"50T1780");
    EXPECT_EQ(rules->codes[0].text, u"1*2#" + std::u16string(12, u' '));
    EXPECT_EQ(rules->codes[1].text, u"");
    EXPECT_TRUE(rules->options[1].checked());

    // Nothing was edited, yet ok() stores the entries shown: pre-time "10" as 1, reset time "0.0"
    // as 0.
    ASSERT_TRUE(rules->ok().stored());
    EXPECT_EQ(d.GroupCode, 255);
    EXPECT_EQ(d.TM, 1);
    EXPECT_EQ(d.DECTM, 0);
    EXPECT_EQ(d.D_Code, 0);
    EXPECT_EQ(d.InterCode, 14);
    // The box's filter acts on typing: the code as shown (its length cut to the field's 16
    // characters, blanks included) goes back.
    EXPECT_EQ(d.EncInfo[0].Length, 16);
    EXPECT_EQ(d.EncInfo[0].Code.raw(), u"1E2F" + std::u16string(12, u' '));
}

TEST_F(DtmfTest, CodesRoundTripBetweenTheirShownAndStoredForms) {
    auto rules = open();
    struct Case {
        int box;
        std::u16string_view typed, shown, stored;
    };
    // "*" and "#" are stored as E and F, so a typed E is dropped: "1e2E9 x" leaves 129. Letters a
    // to d become capitals. Box 16 takes 16 characters, box 18 only 14.
    const Case cases[] = {
        {0, u"1*2#", u"1*2#", u"1E2F"},      {1, u"abcd", u"ABCD", u"ABCD"},   {2, u"1e2E9 x", u"129", u"129"},
        {15, u"*#*#", u"*#*#", u"EFEF"},     {16, u"0123456789ABCD*#99", u"0123456789ABCD*#", u"0123456789ABCDEF"},
        {18, u"123456789012345", u"12345678901234", u"12345678901234"}, {19, u"", u"", u""},
    };
    for (const Case& c : cases) {
        rules->codes[static_cast<size_t>(c.box)].edit(c.typed);  // typed or pasted alike
        EXPECT_EQ(rules->codes[static_cast<size_t>(c.box)].text, c.shown) << c.box;
    }
    ASSERT_TRUE(rules->ok().stored());
    // Maps a box to its record field: 0 to 15 are the EncInfo entries, 16 is the start code, 18 is
    // kill and 19 is stun. A case for another box needs a branch of its own.
    auto stored = [&](int box) -> const DTMFCodeData& {
        return box < 16 ? record().EncInfo[static_cast<size_t>(box)]
                        : box == 16 ? record().EncStart : box == 18 ? record().Kill : record().Stun;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        EXPECT_EQ(stored(c.box).Code.value(), c.stored);
        EXPECT_EQ(stored(c.box).Length, static_cast<int16_t>(c.stored.size()));
    }
    // Reading the stored codes back checks the opposite direction, E and F to "*" and "#".
    rules = open();
    for (const Case& c : cases) EXPECT_EQ(rules->codes[static_cast<size_t>(c.box)].text, c.shown) << c.box;
}

TEST_F(DtmfTest, OwnIdIsPaddedOnTheRight) {
    struct Case {
        std::u16string_view stored, shown;
    };
    // Zeros are added behind the digits, so 7 reads 700 and not 007. Longer IDs keep their first
    // three characters, and one character that is no digit turns the whole ID into 000.
    for (const Case& c : {Case{u"7", u"700"}, Case{u"12", u"120"}, Case{u"12345", u"123"}, Case{u"", u"000"},
                          Case{u"1.5", u"000"}}) {
        record().ID.assign(c.stored);
        auto rules = open();
        EXPECT_EQ(rules->ownId.text, c.shown);
    }
    auto rules = open();
    rules->ownId.edit(u"4");
    rules->ownId.leave();
    EXPECT_EQ(rules->ownId.text, u"400");
    // The box is not left here, so the padding of the empty ID has to come from ok().
    rules->ownId.edit(u"");
    ASSERT_TRUE(rules->ok().stored());
    EXPECT_EQ(record().ID.value(), u"000");
}

// A code is rewritten only if it ends in the current separator and the current own ID. Box 0 goes
// from 456*123 to 456#123 when the separator changes and to 456#789 when the ID does; the old
// value must still be known at each change to find the match.
TEST_F(DtmfTest, AniCodesFollowTheOwnIdAndTheSeparator) {
    record().ID.assign(u"123");
    record().InterCode = 14;  // "*"
    auto rules = open();
    rules->codes[0].edit(u"456*123");
    rules->codes[1].edit(u"*123");
    rules->codes[2].edit(u"456A999");
    rules->codes[3].edit(u"456*999");  // the ANI shape with another ID: not the own ID's
    rules->codes[17].edit(u"*123");
    rules->codes[18].edit(u"*123");  // kill and stun are never rewritten
    rules->lists[kSeparator].select(5);  // "#"
    EXPECT_EQ(rules->codes[0].text, u"456#123");
    EXPECT_EQ(rules->codes[1].text, u"#123");
    EXPECT_EQ(rules->codes[2].text, u"456A999");
    EXPECT_EQ(rules->codes[3].text, u"456*999");
    EXPECT_EQ(rules->codes[17].text, u"#123");
    EXPECT_EQ(rules->codes[18].text, u"*123");
    rules->codes[4].edit(u"111#555");
    rules->ownId.edit(u"789");
    // The new ID reaches the codes when its box is left.
    rules->ownId.leave();
    EXPECT_EQ(rules->codes[0].text, u"456#789");
    EXPECT_EQ(rules->codes[1].text, u"#789");
    EXPECT_EQ(rules->codes[4].text, u"111#555");  // held another ID: left alone
    EXPECT_EQ(rules->codes[17].text, u"#789");
    EXPECT_EQ(rules->codes[18].text, u"*123");
}

// Two empty codes count as unset and may be equal, and 12 against 123 is no match because whole
// codes are compared.
TEST_F(DtmfTest, KillEqualToStunIsRefused) {
    struct Case {
        std::u16string_view kill, stun;
        bool refused;
    };
    for (const Case& c : {Case{u"123", u"123", true}, Case{u"", u"", false}, Case{u"", u"5", false},
                          Case{u"12", u"123", false}}) {
        auto rules = open();
        rules->codes[windows::kKillBox].edit(c.kill);
        rules->codes[windows::kStunBox].edit(c.stun);
        const std::vector<uint8_t> before = signallingBytes();
        const windows::StoreResult result = rules->ok();
        EXPECT_EQ(!result.stored(), c.refused);
        if (c.refused) {
            // The focus goes to the kill box.
            EXPECT_EQ(result.focus, "TextBox1_18");
            EXPECT_EQ(shown(), std::vector<std::string>{"T3001"});
            // A refusal must come before anything is written, not halfway through storing.
            EXPECT_EQ(signallingBytes(), before);
        } else {
            // The first case has shown a message already, so this relies on shown() handing over
            // its messages and starting empty again.
            EXPECT_TRUE(shown().empty());
        }
    }
}

TEST_F(DtmfTest, PauseListFollowsTheResetTime) {
    record().DECTM = 125;
    record().LOCKOUTTM = 20;
    auto rules = open();
    // A reference into the dialog's lists, so the later checks see the list as it is after each
    // refill.
    const windows::ChoiceModel& pause = rules->lists[kPause];
    // The reset time is kept in tenths: 125 is 12.5, and the pause may go up to the whole part,
    // 12. Entry 0 is off and entry n is n + 4, so 5 to 12 make eight more. The stored pause of 20
    // has no entry and falls to off.
    ASSERT_EQ(pause.count(), 9);  // off, 5 .. 12
    EXPECT_EQ(pause.entries[8].text, u"12");
    EXPECT_EQ(pause.position, 0);
    rules->lists[kResetTime].select(250);
    rules->lists[kPause].select(10);  // "14"
    // A limit of 15 still offers 14, so the choice survives the refill.
    rules->lists[kResetTime].select(150);
    EXPECT_EQ(pause.text(), u"14");
    // A reset time of 4.0 lies below the smallest pause of 5, which leaves off as the only entry
    // and the selection.
    rules->lists[kResetTime].select(40);
    EXPECT_EQ(pause.count(), 1);
    EXPECT_EQ(pause.position, 0);
    ASSERT_TRUE(rules->ok().stored());
    EXPECT_EQ(record().LOCKOUTTM, 0);
    EXPECT_EQ(record().DECTM, 40);
}

TEST_F(DtmfTest, SpecialCodeBuildsAnAniCodeForTheLastBox) {
    record().ID.assign(u"123");
    record().InterCode = 14;
    auto rules = open();
    // Filling a box from code does not give it the focus, so the loop below must still write to
    // box 0.
    rules->codes[5].set(u"1234");
    struct Case {
        std::u16string_view number, code;
    };
    // The number is padded like the own ID, then separator and own ID are added: 45 becomes 450,
    // and the code is 450*123. Each round uses a new DtmfSpecial, which starts at 000 again.
    for (const Case& c : {Case{u"45", u"450*123"}, Case{u"7", u"700*123"}, Case{u"", u"000*123"}}) {
        windows::DtmfSpecial special(*rules);
        EXPECT_EQ(special.number.text, u"000");
        special.number.edit(c.number);
        special.number.leave();
        special.ok();
        EXPECT_EQ(rules->codes[0].text, c.code);  // no box had the focus: M1
    }
    // Once a box has had the focus, it is the target, and its old code 1234 is replaced as a
    // whole.
    rules->codes[5].focus();
    EXPECT_TRUE(rules->specialAllowed());
    windows::DtmfSpecial special(*rules);
    special.ok();
    EXPECT_EQ(rules->codes[5].text, u"000*123");
    rules->codes[windows::kStunBox].focus();
    // The stun box takes no ANI code, so the special dialog is not offered there.
    EXPECT_FALSE(rules->specialAllowed());
}

}  // namespace
}  // namespace vesparin::test
