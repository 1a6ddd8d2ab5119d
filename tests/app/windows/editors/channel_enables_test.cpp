/*
 * Drives the functions that fill, enable, show and hide the channel editor's controls, and reads
 * the outcome straight from a ChannelControls value, with no window involved. The fixture fills
 * the lists first, and a test then puts inputs into the same value, calls one function and
 * compares flags, positions and entries. Rows of a table share that value, so a row has to set
 * whatever input the row before may have changed.
 */
#include "app/windows/editors/channel_enables.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/windows/editors/channel_lists.h"
#include "channel_editor_fixture.h"

namespace vesparin::windows::test {
namespace {

// GoogleTest builds a new fixture for each test, so positions and flags set in one test do not
// reach the next; they do carry over between the loop rounds inside a test.
class ChannelEnablesTest : public ChannelEditorTest {
protected:
    // The base class is constructed before this body runs, so data is ready for use, and c is
    // already constructed too.
    ChannelEnablesTest() { FillChannelLists(*data, c); }
    bool on(int choice) const { return c.choice[static_cast<size_t>(choice)].enabled; }
    ChannelControls c;
};

TEST_F(ChannelEnablesTest, TypeSignallingAndEncryptionDecideWhatIsEnabled) {
    // signalling is the position before the call and signallingAfter the one expected after it,
    // because the call may change the position as well as the enabled flags.
    struct Case {
        int16_t type, encryptType;
        int signalling;
        bool tones, contact, dtmf, twoTone, fiveTone, radioId, reverse, signal, codes, key, decode;
        int signallingAfter;
    };
    // Signalling position 2 enables the two-tone code for type 0. Type 1 disables the signalling
    // box but keeps position 2, while type 2 puts it back to 0. Encryption 1 swaps the code and
    // type boxes for the key box in types 1 and 3, yet enables neither for type 0.
    const Case cases[] = {
        // type encr sig  tones  contact dtmf   2tone  5tone  radio  rev    signal codes  key    decode after
        {0, 0, 1, true, false, true, false, false, false, true, true, false, false, true, 1},
        {0, 0, 2, true, false, false, true, false, false, true, true, false, false, true, 2},
        {0, 1, 3, true, false, false, false, true, false, true, true, false, false, true, 3},
        {1, 0, 2, false, true, false, false, false, true, false, false, true, false, false, 2},
        {1, 1, 2, false, true, false, false, false, true, false, false, false, true, false, 2},
        {2, 0, 2, true, true, false, false, false, true, true, false, true, false, false, 0},
        {3, 1, 1, true, true, false, false, false, true, false, false, false, true, false, 0},
    };
    for (const Case& k : cases) {
        // Set again for each row and before the call: the position decides which code box is
        // enabled, and types 2 and 3 reset it.
        c.choice[kChoiceSignalling].position = k.signalling;
        SetChannelCtrlByType(c, k.type, k.encryptType);
        SCOPED_TRACE(testing::Message() << "type " << k.type << " encryption " << k.encryptType << " signalling "
                                        << k.signalling);
        // One column stands for several controls that must switch together: tones covers four of
        // them, radioId also the colour code, and codes both encryption boxes.
        EXPECT_EQ(on(kChoiceRxToneType), k.tones);
        EXPECT_EQ(c.tone[kToneRxCtcss].enabled, k.tones);
        EXPECT_EQ(c.customTone.enabled, k.tones);
        EXPECT_EQ(on(kChoiceSquelch), k.tones);
        EXPECT_EQ(c.contactEnabled, k.contact);
        EXPECT_EQ(on(kChoiceDtmfCode), k.dtmf);
        EXPECT_EQ(on(kChoice2ToneCode), k.twoTone);
        EXPECT_EQ(on(kChoice5ToneCode), k.fiveTone);
        EXPECT_EQ(on(kChoiceRadioId), k.radioId);
        EXPECT_EQ(on(kChoiceColourCode), k.radioId);
        EXPECT_EQ(c.check[kSwitchReverse].enabled, k.reverse);
        EXPECT_EQ(on(kChoiceSignalling), k.signal);
        EXPECT_EQ(on(kChoiceEncryptionCode), k.codes);
        EXPECT_EQ(on(kChoiceEncryptionType), k.codes);
        EXPECT_EQ(on(kChoiceEncryptionKey), k.key);
        EXPECT_EQ(on(kChoice2ToneDecode), k.decode);
        EXPECT_EQ(c.choice[kChoiceSignalling].position, k.signallingAfter);
        // Never switched off by the type.
        for (int always : {kChoiceType, kChoicePower, kChoiceBandwidth, kChoiceBusyLock, kChoiceScanList})
            EXPECT_TRUE(on(always)) << always;
        EXPECT_TRUE(c.check[kSwitchTxProhibit].enabled);
        EXPECT_TRUE(c.check[kSwitchLoneWorker].enabled);
    }
}

TEST_F(ChannelEnablesTest, SquelchOffersTheConditionsTheTonesAndSignallingAllow) {
    struct Case {
        bool reverse;
        int rx, tx, signalling, current;
        std::vector<int32_t> offered;
        int32_t shown;
    };
    // A tone on the side that counts adds condition 1, signalling adds condition 2, and both
    // together offer 0 to 4. With reverse set, rx 0 and tx 2 still give {0, 1}, because the
    // transmit side then counts.
    const Case cases[] = {
        {false, 0, 0, 0, 0, {0}, 0},
        {false, 1, 0, 0, 1, {0, 1}, 1},
        {false, 0, 2, 0, 1, {0}, 0},  // the receive tone counts when not reversed
        {true, 0, 2, 0, 1, {0, 1}, 1},
        {true, 1, 0, 0, 1, {0}, 0},  // reversed: the transmit tone counts
        {false, 0, 0, 3, 2, {0, 2}, 2},
        {false, 2, 0, 1, 4, {0, 1, 2, 3, 4}, 4},
        {false, 1, 0, 0, 3, {0, 1}, 0},  // a condition no longer offered falls back to the first
    };
    for (const Case& k : cases) {
        // A new model per row, so no entry or position from the previous row can influence the
        // fallback.
        ChoiceModel squelch;
        InitSQLCONList(squelch, k.current, k.reverse, k.rx, k.tx, k.signalling);
        std::vector<int32_t> offered;
        for (const auto& e : squelch.entries) offered.push_back(e.data);
        EXPECT_EQ(offered, k.offered) << "reverse " << k.reverse << " rx " << k.rx << " tx " << k.tx;
        // Conditions are values, not list positions: in the row offering {0, 2}, condition 2 is
        // the second entry, at index 1, and has to stay selected.
        EXPECT_EQ(squelch.data(-1), k.shown);
        EXPECT_EQ(squelch.text(), SquelchConditionTexts()[static_cast<size_t>(k.shown)]);
    }
}

TEST_F(ChannelEnablesTest, BusyLockListAndLabelFollowTheOddnessOfTheType) {
    InitRepLockList(c, 1);
    // An assertion rather than an expectation, since the lines below read and select the item at
    // index 3.
    ASSERT_EQ(c.choice[kChoiceBusyLock].count(), 4);
    EXPECT_EQ(c.label[kChoiceBusyLock], text(kTextBusyLockOddLabel));
    EXPECT_EQ(GetComboItem(c.choice[kChoiceBusyLock], 3), text(20088));
    c.choice[kChoiceBusyLock].position = 3;
    InitRepLockList(c, 2);
    EXPECT_EQ(c.choice[kChoiceBusyLock].count(), 3);
    EXPECT_EQ(c.label[kChoiceBusyLock], text(kTextBusyLockLabel));
    EXPECT_EQ(c.choice[kChoiceBusyLock].position, 0);  // beyond the shorter list
    c.choice[kChoiceBusyLock].position = 2;
    // Type 3 is odd, so the list grows back to four items; position 2 exists in both lists and is
    // kept.
    InitRepLockList(c, 3);
    EXPECT_EQ(c.choice[kChoiceBusyLock].position, 2);
}

TEST_F(ChannelEnablesTest, ToneListsAprsAndLoadVisibility) {
    // The arguments are the receive and transmit tone kinds: 1 shows the CTCSS list, 2 the DCS
    // list, and 0 hides both lists of that side.
    ShowToneCombos(c, 1, 2);
    EXPECT_TRUE(c.tone[kToneRxCtcss].visible);
    EXPECT_FALSE(c.tone[kToneRxDcs].visible);
    EXPECT_FALSE(c.tone[kToneTxCtcss].visible);
    EXPECT_TRUE(c.tone[kToneTxDcs].visible);
    ShowToneCombos(c, 0, 0);
    for (const ChoiceModel& t : c.tone) EXPECT_FALSE(t.visible);

    // The flags stand for analog PTT, digital PTT and the APRS channel, in that order. Type 3
    // enables none of them, just like type 0.
    const std::pair<int, std::array<bool, 3>> aprs[] = {
        {0, {false, false, false}}, {1, {true, false, false}}, {2, {false, true, true}}, {3, {false, false, false}}};
    for (const auto& [type, enabled] : aprs) {
        SetAprsCtrl(c, type);
        EXPECT_EQ(on(kChoiceAnalogAprsPtt), enabled[0]) << type;
        EXPECT_EQ(on(kChoiceDigitalAprsPtt), enabled[1]) << type;
        EXPECT_EQ(on(kChoiceAprsChannel), enabled[2]) << type;
    }

    // The call below has no parameter for the channel type, so the type is put into the controls
    // beforehand.
    c.choice[kChoiceType].position = 0;
    ApplyLoadVisibility(c, false, false, 0);
    EXPECT_FALSE(c.check[kSwitchDigitalAprsRx].visible);
    EXPECT_FALSE(c.choice[kChoiceAprsReportType].visible);
    EXPECT_FALSE(c.check[kSwitchTdmaAdaptive].visible);
    EXPECT_FALSE(c.choice[kChoiceRoamZone].visible);
    EXPECT_FALSE(on(kChoiceEncryptionCode));
    EXPECT_FALSE(on(kChoiceEncryptionKey));
    c.choice[kChoiceType].position = 1;
    ApplyLoadVisibility(c, true, true, 1);
    EXPECT_TRUE(c.check[kSwitchDigitalAprsRx].visible);
    EXPECT_TRUE(c.choice[kChoiceAprsChannel].visible);
    EXPECT_TRUE(c.check[kSwitchTdmaAdaptive].visible);
    // Type 1 with a last argument of 1 ends with the key box on and the code box off, the same
    // pairing the first test expects for type 1 with encryption 1.
    EXPECT_TRUE(on(kChoiceEncryptionKey));
    EXPECT_FALSE(on(kChoiceEncryptionCode));
}

TEST_F(ChannelEnablesTest, ListsOfferTheTablesItemsAndTheDataInUse) {
    EXPECT_EQ(c.choice[kChoiceType].count(), 4);
    EXPECT_EQ(c.tone[kToneRxCtcss].count(), 52);
    EXPECT_EQ(GetComboItem(c.tone[kToneRxCtcss], 51), text(20002));
    ASSERT_EQ(c.tone[kToneTxDcs].count(), 1024);
    EXPECT_EQ(GetComboItem(c.tone[kToneTxDcs], 19), u"D023N");
    EXPECT_EQ(GetComboItem(c.tone[kToneTxDcs], 512 + 511), u"D777I");
    EXPECT_EQ(c.choice[kChoiceColourCode].count(), 16);
    EXPECT_EQ(c.choice[kChoiceEncryptionCode].count(), 33);
    EXPECT_EQ(GetComboItem(c.choice[kChoiceSimplexTdma], 2), text(2999712));
    EXPECT_EQ(c.label[kChoice2ToneDecode], text(20150));
    EXPECT_EQ(c.checkCaption[kSwitchRecordOnly], text(19902));

    // Keys by entry: an empty entry is skipped, two entries with one ID stay two items.
    data->EncryptKeys[1].Key_ID = 7;
    data->EncryptKeys[2].Key_ID = 7;
    data->TwoToneDecodes[3].Valid = 1;
    // The constructor filled the lists before these entries existed, so they are filled again. The
    // exact counts below also show that a second fill replaces the old items instead of adding to
    // them.
    FillChannelLists(*data, c);
    const ChoiceModel& keys = c.choice[kChoiceEncryptionKey];
    ASSERT_EQ(keys.count(), 3);
    EXPECT_EQ(keys.entries[1].text, u"7");
    // The data is the array index plus one: EncryptKeys[1] gives 2 and EncryptKeys[2] gives 3.
    // That keeps the two keys apart although both read 7.
    EXPECT_EQ(keys.entries[1].data, 2);
    EXPECT_EQ(keys.entries[2].data, 3);
    ASSERT_EQ(c.choice[kChoice2ToneDecode].count(), 1);
    EXPECT_EQ(GetComboItem(c.choice[kChoice2ToneDecode], 0), u"4");
}

}  // namespace
}  // namespace vesparin::windows::test
