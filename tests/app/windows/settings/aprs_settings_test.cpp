// The APRS dialog's rules: what a record shows, the frequency and target ID rules, the GPS
// rule, the report channels, and that OK stores what is shown and nothing else.
#include "app/windows/settings/aprs_settings.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "model/dataset.h"
#include "model/maint/render/value_text.h"
#include "model/utf16.h"
#include "platform/lang_text.h"
#include "scripted_notifier.h"

namespace vesparin::settings {
namespace {

// Receive 136-174 and 400-480 MHz, transmit only 144-148 and 420-450 MHz.
// What the frequency box says of a number outside every transmit band: the limits, and that
// the box keeps the number to be corrected.
const std::string kOutOfBandWarning =
    "The frequency is outside the band limits (420.00000\u2013450.00000, 144.00000\u2013148.00000 MHz); "
    "enter a frequency within them.";

// The four arrays line up by index: slot 0 receives 400 to 480 and transmits 420 to 450, slot 1
// receives 136 to 174 and transmits 144 to 148, and slot 2 is left without a limit. The receive
// ranges are wider on purpose: 150 and 470 lie inside them but outside the transmit ranges, so a
// check against the wrong pair would let them through.
ModelIdentityData Identity() {
    ModelIdentityData id;
    id.RxLow = {400.0, 136.0, kNoBandLimit};
    id.RxHigh = {480.0, 174.0, kNoBandLimit};
    id.TxLow = {420.0, 144.0, kNoBandLimit};
    id.TxHigh = {450.0, 148.0, kNoBandLimit};
    return id;
}

// Everything is switched on except index 5, which follows the argument, so a difference between
// two openings comes from the GPS flag alone.
std::array<uint8_t, 100> Flags(bool gps) {
    std::array<uint8_t, 100> f{};
    f.fill(1);
    f[5] = gps ? 1 : 0;
    return f;
}

// The ID is one more than the index, so index 4000 becomes channel 4001. Report rows store this ID
// and not the index, which leaves 0 free to mean no channel.
void UseChannel(DataSet& d, int index, int16_t type, const char16_t* name) {
    CHData& ch = d.Channels[static_cast<size_t>(index)];
    ch.Valid = 1;
    ch.ID = static_cast<int16_t>(index + 1);
    ch.Type = type;
    ch.Name.assignWithNul(name);
}

// A record every control can show as it is: OK without an edit gives it back byte for byte.
APRSData AprsRecord() {
    APRSData r;
    // Clears padding as well as fields, because SameRecord compares raw bytes and padding left
    // unset could differ between two equal records. The cast to void* tells the compiler that
    // overwriting a class object this way is intended.
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    r.AprsUpDate = 7;
    r.AprsTxFreq = 144.39;
    r.AprsTxDelay = 12;
    r.AprsTxCdt = 2;
    r.AprsCtc = 9;
    r.AprsDcs = 17;
    r.AprsTxSpace = 40;
    r.AprsFixTime = 3;
    r.AprsBeep = 1;
    r.FixPoinsion = 1;
    r.LatiDegree = 23;
    r.LatiMinInt = 7;
    r.LatiMinMark = 50;
    r.LatiKind = 1;
    r.LongtiDegree = 113;
    r.LongtiMinInt = 20;
    r.LongtiMinMark = 0;
    r.LongtiKind = 1;
    r.DestAdd.assign(u"APDR10");
    r.DestId = 3;
    r.SourceAdd.assign(u"BG1AB");
    r.SourceId = 9;
    r.GateAdd.assign(u"WIDE1-1,WIDE2-1");
    r.GpsTable.assign(u"/");
    r.GpsIcon.assign(u"[");
    r.AprsTxText.assign(u"Comment text");
    r.AprsTxPower = 2;
    r.AprsPrewave = 5;
    r.AprsUpKind = 3;
    r.DigiAprsUpDate = 4;
    r.DigiUpNum = 9;
    // These are channel IDs, and each nonzero one names a channel that AprsData sets up with a
    // type the rows list. An ID such as 2, the analog channel, would be dropped on OK and the
    // record would no longer come back unchanged.
    r.DigiUpChan = {1, 3, 4001, 0, 0, 0, 0, 0};
    // The ID and the call type in DigiUpAttr have to agree here, since OK rewrites the type when
    // they do not.
    r.DigiUpId = 4711;
    r.DigiUpAttr = 1;
    r.AprsRoamSet = 1;
    r.DigiAprsSlot = {0, 1, 2, 0, 0, 0, 0, 0};
    r.AprsBsEnWait = 10;
    r.AnaAprsBusy = 1;
    // A nonzero filler makes it visible if storing clears or rewrites the reserved bytes.
    r.Reserved39.fill(0x5A);
    return r;
}

// One data set for every test (a data set is large): the channels the report rows list, and
// the APRS record put back before each test.
DataSet& AprsData() {
    // Built on first use and kept for the whole run. The channels are never put back, so a test
    // may change the APRS record but has to leave the channels alone.
    static const std::unique_ptr<DataSet> shared = [] {
        auto data = makeDataSet();
        UseChannel(*data, 0, 1, u"Digital");
        UseChannel(*data, 1, 0, u"Analog");
        UseChannel(*data, 2, 3, u"Mixed");
        UseChannel(*data, 4000, 1, u"VFO A");
        return data;
    }();
    shared->APRS = AprsRecord();
    return *shared;
}

// Compares all bytes, so reserved bytes and fields without a control count too.
bool SameRecord(const APRSData& a, const APRSData& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Each test starts with a dialog already open on the fresh record with GPS on. A test that changes
// the record afterwards has to call open() again, since the dialog shows what it read when it was
// loaded.
class AprsSettingsTest : public ::testing::Test {
protected:
    AprsSettingsTest() : data(&AprsData()) { open(); }
    // Replaces the dialog, so unsaved edits and the last accepted frequency of the previous one
    // are gone. The record and the collected messages stay as they are.
    void open(bool gps = true) {
        flags = Flags(gps);
        dialog = std::make_unique<AprsSettings>();
        dialog->load(*data, Identity(), flags);
    }
    std::string text(int box) { return utf16ToUtf8(dialog->box(box).text); }
    std::u16string shown(int list) { return std::u16string(dialog->list(list).text()); }
    // Presses OK and returns a copy of the record. The expectation does not stop the test, so
    // after a refused OK the copy simply holds the old values. The dialog stays usable and can be
    // stored again.
    APRSData stored() {
        EXPECT_TRUE(dialog->ok(*data).stored());
        return data->APRS;
    }

    // Declared before the dialog so that it is destroyed after it and outlives every dialog a test
    // opens.
    test::ScriptedNotifier notifier;
    // Points at the shared data set and does not own it.
    DataSet* data;
    std::array<uint8_t, 100> flags{};
    std::unique_ptr<AprsSettings> dialog;
};

TEST_F(AprsSettingsTest, OpeningWritesNothingAndOkWithoutEditsGivesTheRecordBack) {
    const APRSData before = data->APRS;
    EXPECT_TRUE(SameRecord(data->APRS, before));
    EXPECT_EQ(text(0), "144.39000");
    EXPECT_EQ(text(2), "BG1AB");
    EXPECT_EQ(text(11), "4711");
    EXPECT_TRUE(SameRecord(stored(), before)) << "every field, the unshown ones and the reserved bytes included";
    EXPECT_TRUE(notifier.messages().empty());
}

// Covers both directions for bad values: the list falls back to its first entry when shown, and OK
// then stores that entry's value.
TEST_F(AprsSettingsTest, ListsShowTheirStoredValuesAndOutOfRangeValuesBecomeTheFirstEntry) {
    struct Case {
        void (*set)(APRSData&);
        int list;
        std::u16string expected;
    };
    // Looked up by ID, so the expectation follows whichever language the texts are loaded in.
    const std::u16string off = LangText16(29980);
    // The digital code is shown in octal: 17 is 2 * 8 + 1 and gives D021, 511 gives D777. The
    // times are multiples of a step: 255 * 30 = 7650 for list 6, 255 * 20 = 5100 for list 1, 255 *
    // 10 = 2550 for list 16 and 10 * 100 = 1000 for list 24. Tone 60 and power 7 are past the end
    // of their lists and show the first entry.
    const Case cases[] = {
        {[](APRSData& r) { r.AprsDcs = 17; }, 4, u"D021"},
        {[](APRSData& r) { r.AprsDcs = 511; }, 4, u"D777"},
        {[](APRSData& r) { r.AprsFixTime = 0; }, 6, off},
        {[](APRSData& r) { r.AprsFixTime = 1; }, 6, u"30"},
        {[](APRSData& r) { r.AprsFixTime = 255; }, 6, u"7650"},
        {[](APRSData& r) { r.AprsTxDelay = 255; }, 1, u"5100"},
        {[](APRSData& r) { r.AprsPrewave = 255; }, 16, u"2550"},
        {[](APRSData& r) { r.AprsBsEnWait = 10; }, 24, u"1000"},
        {[](APRSData& r) { r.AprsBsEnWait = 0; }, 24, off},
        {[](APRSData& r) { r.AprsCtc = 0; }, 3, u"62.5"},
        {[](APRSData& r) { r.AprsCtc = 60; }, 3, u"62.5"},
        {[](APRSData& r) { r.DestId = 15; }, 13, u"15"},
        {[](APRSData& r) { r.AprsTxPower = 7; }, 15, LangText16(20057)},
    };
    for (const Case& c : cases) {
        // Starts from the full record again so that one case's value does not carry into the next.
        data->APRS = AprsRecord();
        c.set(data->APRS);
        open();
        EXPECT_EQ(utf16ToUtf8(shown(c.list)), utf16ToUtf8(c.expected)) << "list " << c.list;
    }
    // Three values without an entry at once, stored without touching a list, so the zeros below
    // come from the fallback and not from a choice.
    data->APRS.AprsTxPower = 7;
    data->APRS.AprsCtc = 60;
    data->APRS.AnaAprsBusy = 9;
    open();
    const APRSData out = stored();
    EXPECT_EQ(out.AprsTxPower, 0);
    EXPECT_EQ(out.AprsCtc, 0);
    EXPECT_EQ(out.AnaAprsBusy, 0) << "the hidden busy list stores 0 for a value it does not hold";
}

TEST_F(AprsSettingsTest, FrequencyIsCheckedAgainstTheTransmitBandsWhenLeftAndOnOk) {
    struct Case {
        const char* typed;
        const char* afterLeave;
        bool warned;
    };
    // 145.00012 becomes 145.00010, so accepted numbers snap to a grid coarser than the last digit
    // shown. Text without a number brings back the last accepted frequency, here the stored
    // 144.39. A number outside the bands stays exactly as typed, not even padded with decimals,
    // and warns once.
    for (const Case& c : {Case{"145.00012", "145.00010", false}, Case{"430", "430.00000", false},
                          Case{"abc", "144.39000", false}, Case{"", "144.39000", false},
                          Case{"150", "150", true}, Case{"470", "470", true}}) {
        // A new dialog makes 144.39 the last accepted frequency again; otherwise "abc" would fall
        // back to the 430 of the case before. The notifier outlives the dialog and is cleared
        // separately.
        open();
        notifier.clear();
        dialog->box(0).focus();
        dialog->box(0).edit(utf8ToUtf16(c.typed));
        dialog->box(0).leave();
        EXPECT_EQ(text(0), c.afterLeave) << c.typed;
        EXPECT_EQ(notifier.saw(kOutOfBandWarning), c.warned) << c.typed;
        EXPECT_EQ(notifier.messages().size(), c.warned ? 1u : 0u) << c.typed;
    }
    // Continues in the dialog that still shows the refused 470, so a good number has to be
    // accepted straight after a bad one.
    dialog->box(0).edit(u"145.5");
    dialog->box(0).leave();
    EXPECT_DOUBLE_EQ(dialog->lastAcceptedFrequency(), 145.5);
    dialog->box(0).edit(u"x");
    dialog->box(0).leave();
    EXPECT_EQ(text(0), "145.50000") << "no number falls back to the last accepted frequency";
    EXPECT_DOUBLE_EQ(stored().AprsTxFreq, 145.5);
}

TEST_F(AprsSettingsTest, OutOfBandFrequencyKeepsTheDialogOpenWithTheUsersTextAndOneWarningPerOk) {
    const APRSData before = data->APRS;
    dialog->box(0).focus();
    dialog->box(0).edit(u"160");
    // A second edit, unrelated to the frequency, shows that a refused OK does not throw away the
    // rest of the input.
    dialog->box(6).edit(u"kept");
    dialog->box(0).leave();  // the box is left for the OK button
    // Leaving the box has already warned about 160, so this OK refuses silently. That suppression
    // covers one OK, and the next one warns for itself.
    const windows::StoreResult refused = dialog->ok(*data);
    EXPECT_FALSE(refused.stored());
    EXPECT_EQ(refused.focus, "TextBox1_0");
    EXPECT_EQ(notifier.messages().size(), 1u) << "leaving and OK together warn once";
    EXPECT_EQ(text(0), "160");
    EXPECT_EQ(text(6), "kept");
    EXPECT_TRUE(SameRecord(data->APRS, before));
    EXPECT_FALSE(dialog->ok(*data).stored());
    EXPECT_EQ(notifier.messages().size(), 2u) << "a second OK warns again";
    // The box is not left this time, so OK has to read and check the new text on its own.
    dialog->box(0).edit(u"146");
    EXPECT_EQ(stored().AprsTxFreq, 146.0);
    EXPECT_EQ(data->APRS.AprsTxText.value(), u"kept");
}

// A frequency read from a file or radio is checked only once the user types into its box.
TEST_F(AprsSettingsTest, StoredFrequencyOutsideTheBandsIsKeptUntilItIsEdited) {
    // 100.0 lies outside the bands, and 144.391234 has more decimals than the box shows. The
    // second would come back as 144.39123 if OK parsed the shown text of an untouched box, hence
    // the exact comparison after storing.
    for (double mhz : {100.0, 144.391234}) {
        SCOPED_TRACE(mhz);
        data->APRS.AprsTxFreq = mhz;
        open();
        EXPECT_EQ(text(0), mhz == 100.0 ? "100.00000" : "144.39123");
        dialog->box(kAprsFrequencyBox).leave();
        EXPECT_TRUE(dialog->ok(*data).stored());
        EXPECT_TRUE(notifier.messages().empty());
        EXPECT_EQ(data->APRS.AprsTxFreq, mhz);
    }
    data->APRS.AprsTxFreq = 100.0;
    open();
    // The same number typed in again counts as an edit, so it is now checked and refused.
    dialog->box(kAprsFrequencyBox).edit(u"100.0");
    EXPECT_FALSE(dialog->ok(*data).stored());
    EXPECT_TRUE(notifier.saw(kOutOfBandWarning));
}

TEST_F(AprsSettingsTest, TargetIdIsRewrittenHeldAndSwitchesTheCallType) {
    struct Case {
        const char* typed;
        int callType;  // before leaving
        const char* afterLeave;
        int callTypeAfter;
        bool boxEnabled;
    };
    // 16776415 is the highest ID accepted for a single target, and 16776416 and 99999999 are
    // pulled down to it. 16777215 is exempt: it stands for all call, moves the call type to entry
    // 2 and locks the box. Any lower ID typed while entry 2 is chosen moves the type to entry 1,
    // while types 0 and 1 are left as chosen.
    for (const Case& c : {Case{"00123", 0, "123", 0, true}, Case{"99999999", 1, "16776415", 1, true},
                          Case{"16776416", 0, "16776415", 0, true}, Case{"16776415", 0, "16776415", 0, true},
                          Case{"16777215", 0, "16777215", 2, false}, Case{"5", 2, "5", 1, true},
                          Case{"0", 1, "0", 1, true}}) {
        open();
        // The type is chosen before the ID is typed, because choosing entry 2 overwrites the box
        // and disables it. The next line enables it by hand so that the "5" case can be typed.
        dialog->list(22).select(c.callType);
        dialog->box(11).enabled = true;
        dialog->box(11).edit(utf8ToUtf16(c.typed));
        dialog->box(11).leave();
        EXPECT_EQ(text(11), c.afterLeave) << c.typed;
        EXPECT_EQ(dialog->list(22).position, c.callTypeAfter) << c.typed;
        EXPECT_EQ(dialog->box(11).enabled, c.boxEnabled) << c.typed;
    }
}

TEST_F(AprsSettingsTest, AllCallFillsTheTargetIdAndLeavingItWithoutANewIdIsRefused) {
    const APRSData before = data->APRS;
    dialog->list(22).select(2);
    EXPECT_EQ(text(11), "16777215");
    EXPECT_FALSE(dialog->box(11).enabled);
    // The all-call ID is not valid for the other types, so the box is emptied and unlocked, and OK
    // refuses until a new ID is entered.
    dialog->list(22).select(0);
    EXPECT_EQ(text(11), "");
    EXPECT_TRUE(dialog->box(11).enabled);
    dialog->box(3).edit(u"WIDE2-2");
    const windows::StoreResult refused = dialog->ok(*data);
    EXPECT_EQ(refused.textId, 99130);
    EXPECT_EQ(refused.focus, "TextBox1_11");
    EXPECT_TRUE(notifier.saw(GetLangText(99130)));
    EXPECT_TRUE(SameRecord(data->APRS, before)) << "nothing is stored";
    EXPECT_EQ(text(3), "WIDE2-2") << "the edits stay for the next try";
    dialog->box(11).edit(u"42");
    EXPECT_EQ(stored().DigiUpId, 42);
    EXPECT_EQ(data->APRS.GateAdd.value(), u"WIDE2-2");
}

TEST_F(AprsSettingsTest, CallTypeAndTargetIdAreMadeToAgreeOnOk) {
    // The record contradicts itself: all call with an ordinary ID. On OK the ID decides, so 77
    // turns type 2 into 1, and further down 16777215 turns type 0 into 2.
    data->APRS.DigiUpAttr = 2;
    data->APRS.DigiUpId = 77;
    open();
    EXPECT_TRUE(dialog->box(11).enabled) << "showing runs no selection rule";
    EXPECT_EQ(stored().DigiUpAttr, 1);
    data->APRS.DigiUpAttr = 0;
    data->APRS.DigiUpId = 16777215;
    open();
    EXPECT_EQ(stored().DigiUpAttr, 2);
}

TEST_F(AprsSettingsTest, FixedBeaconListEnablesThePositionAndTheGpsSwitchHoldsItOn) {
    EXPECT_TRUE(dialog->positionGroupEnabled());
    dialog->list(8).select(0);
    EXPECT_FALSE(dialog->positionGroupEnabled());
    // Half a degree is 30 minutes, so 12.5 is stored as 12 degrees and 30 minutes.
    dialog->position().latitude.decimal.edit(u"12.5");
    APRSData out = stored();
    EXPECT_EQ(out.FixPoinsion, 0);
    EXPECT_EQ(out.LatiDegree, 12) << "a disabled group still stores its position";
    EXPECT_EQ(out.LatiMinInt, 30);

    // With the GPS flag off, the record's 0 is overruled: the list shows entry 1, cannot be
    // changed, and OK stores 1.
    data->APRS.FixPoinsion = 0;
    open(false);
    EXPECT_EQ(dialog->list(8).position, 1);
    EXPECT_FALSE(dialog->list(8).enabled);
    EXPECT_TRUE(dialog->positionGroupEnabled());
    EXPECT_EQ(stored().FixPoinsion, 1);
}

TEST_F(AprsSettingsTest, ReportChannelsListDigitalChannelsAndDropAnyOtherReference) {
    // Refers into the current dialog, so it must not be used after the open() below, which
    // destroys that dialog.
    const windows::ChoiceModel& row = dialog->reportChannel(0);
    // Stops the test on a wrong count, because the entries are indexed up to 3 next.
    ASSERT_EQ(row.count(), 4) << "the none entry, Digital, Mixed and the VFO row";
    EXPECT_EQ(row.entries[0].text, LangText16(10320));
    EXPECT_EQ(row.entries[1].text, u"Digital");
    EXPECT_EQ(row.entries[2].text, u"Mixed");
    EXPECT_EQ(row.entries[3].data, 4001);
    EXPECT_EQ(dialog->reportChannel(7).count(), 4) << "every row has the same list";
    // 2 is the analog channel, while 5, -3 and 9999 match no channel in use. Those four become 0,
    // and 1, 3 and 4001 stay in their own rows without closing the gaps.
    data->APRS.DigiUpChan = {1, 2, 3, 4001, 5, -3, 9999, 0};
    open();
    EXPECT_EQ(dialog->reportChannel(1).position, 0);
    const std::array<int16_t, 8> expected = {1, 0, 3, 4001, 0, 0, 0, 0};
    EXPECT_EQ(stored().DigiUpChan, expected);
    // select takes a position. Position 2 of the channel row is Mixed and stores that channel's ID
    // 3, while the slot list stores the position itself.
    dialog->reportChannel(4).select(2);
    dialog->reportSlot(4).select(2);
    EXPECT_EQ(stored().DigiUpChan[4], 3);
    EXPECT_EQ(data->APRS.DigiAprsSlot[4], 2);
}

TEST_F(AprsSettingsTest, TextBoxesFilterWhatIsTypedOrPastedAndOkKeepsTheTextsAsRead) {
    struct Case {
        int box;
        std::string typed;
        std::string shown;
    };
    // Unwanted characters are dropped before the length is cut: the accented letter in the box 3
    // text takes up no room, and the remaining text is cut to 20 characters. Box 2 holds 6, box 4
    // holds 1 and box 6 holds 60.
    const Case cases[] = {{1, "ab12CD", "12CD"},
                          {2, "BG1ABCDEF", "BG1ABC"},
                          {0, "1a4-5.5", "145.5"},
                          {11, "12x34", "1234"},
                          {3, "WIDE1-1,\xc3\xa9WIDE2-1,WIDE3-3", "WIDE1-1,WIDE2-1,WIDE"},
                          {4, "\\/", "\\"},
                          {6, std::string(70, 'x'), std::string(60, 'x')}};
    for (const Case& c : cases) {
        open();
        dialog->box(c.box).edit(utf8ToUtf16(c.typed));
        EXPECT_EQ(text(c.box), c.shown) << c.box << " " << c.typed;
    }
    // Texts read from a file or radio never met a filter: OK stores them as they are shown.
    data->APRS.SourceAdd.assign(u"bg1-a");
    data->APRS.DestAdd.assign(u"BG-1");
    data->APRS.GateAdd.assign(u"WIDE\u00e9");
    data->APRS.AprsTxText.assign(u"Caf\u00e9 \u4e00");
    open();
    const APRSData out = stored();
    EXPECT_EQ(out.SourceAdd.value(), u"bg1-a");
    EXPECT_EQ(out.DestAdd.value(), u"BG-1");
    EXPECT_EQ(out.GateAdd.value(), u"WIDE\u00e9");
    EXPECT_EQ(out.AprsTxText.value(), u"Caf\u00e9 \u4e00");
}

TEST_F(AprsSettingsTest, PositionIsStoredFromTheDecimalTab) {
    // 0.99999 of a degree is 59.9994 minutes, which rounds up to 60. The carry has to reach the
    // degrees, giving 90 and 0 instead of 89 and 60.
    dialog->position().latitude.decimal.edit(u"89.99999");
    dialog->position().longitude.decimalHemisphere.select(0);
    const APRSData out = stored();
    EXPECT_EQ(out.LatiDegree, 90);
    EXPECT_EQ(out.LatiMinInt, 0);
    EXPECT_EQ(out.LatiMinMark, 0);
    EXPECT_EQ(out.LongtiKind, 0);
    EXPECT_EQ(out.LongtiDegree, 113);
    // Twenty minutes is a third of a degree, which no decimal text holds exactly. Cutting off a
    // converted value instead of rounding it would give 19.
    EXPECT_EQ(out.LongtiMinInt, 20);
}

}  // namespace
}  // namespace vesparin::settings
