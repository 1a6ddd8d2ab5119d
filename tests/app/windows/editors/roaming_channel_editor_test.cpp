/*
 * Tests the roaming channel editor: which input ok() refuses, with the text id and the box to
 * focus, how accepted frequencies are rounded and limited, and what deleting an entry does to the
 * zones that list it. The fixture provides one entry, Home, at 430 and 435 MHz. The band limits
 * live in the shared ModelIdentity(), which the fixture changes and then restores, so later tests
 * keep their limits.
 */
#include "app/windows/editors/roaming_channel_editor.h"

#include <gtest/gtest.h>

#include "../common/member_list_fixture.h"
#include "model/identity/model_identity.h"
#include "scripted_notifier.h"

namespace vesparin::windows {
namespace {

class RoamingChannelEditorTest : public ::testing::Test, protected test::MemberEditorData {
protected:
    // The copy in `saved` is taken in the initializer list, before the body alters the shared
    // identity; the destructor writes it back.
    RoamingChannelEditorTest() : saved(ModelIdentity()) {
        ModelIdentityData& id = ModelIdentity();
        ClearBandLimits(id);
        id.RxLow[0] = 400.0, id.RxHigh[0] = 480.0;
        id.TxLow[0] = 400.0, id.TxHigh[0] = 470.0;  // transmit narrower than receive
        roamChannel(0, u"Home", 430.0, 435.0);
    }
    ~RoamingChannelEditorTest() override { ModelIdentity() = saved; }
    ModelIdentityData saved;
    std::unique_ptr<RoamingChannelEditor> opened;
    RoamingChannelEditor& load(int32_t index) { return *(opened = open<RoamingChannelEditor>(kListRoamChannels, index)); }
};

TEST_F(RoamingChannelEditorTest, RefusalsNameTheirTextAndBoxAndStoreNothing) {
    roamChannel(1, u"Taken");
    struct Case {
        const char16_t *rx, *tx, *name;
        int32_t text;
        const char* focus;
    };
    // An empty receive box with the others filled is an error and no delete. The name Taken
    // belongs to entry 1. 438.5 and 438.500 differ as text but are equal once parsed, and that
    // refusal names no box.
    const Case cases[] = {
        {u"abc", u"435", u"New", 99122, "TextBox1_0"},
        {u"", u"435", u"New", 99122, "TextBox1_0"},
        {u"430", u"4x", u"New", 99123, "TextBox1_1"},
        {u"430", u"435", u"Taken", 99000, "TextBox1_2"},
        {u"438.5", u"438.500", u"New", 99124, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RoamingChannelEditor& editor = load(0);
        editor.receive.set(c.rx), editor.transmit.set(c.tx), editor.name.set(c.name);
        // Taken after the boxes are set and before ok(), so a difference could only come from the
        // store.
        const auto before = test::bytesOf(d.RoamChannels[0]);
        const StoreResult r = editor.ok();
        EXPECT_EQ(r.textId, c.text);
        EXPECT_EQ(r.focus, c.focus);
        EXPECT_EQ(test::bytesOf(d.RoamChannels[0]), before);
    }
    EXPECT_EQ(opened->receive.text, u"438.50000");  // the equal pair shows its checked form
    EXPECT_EQ(opened->transmit.text, u"438.50000");
}

TEST_F(RoamingChannelEditorTest, TheTransmitFrequencyIsCheckedAgainstTheTransmitLimits) {
    RoamingChannelEditor& editor = load(0);
    // 475 lies under the receive limit of 480 but over the transmit limit of 470. The store still
    // succeeds, with a notice.
    editor.transmit.set(u"475");  // a receive frequency, but outside every transmit band
    ASSERT_EQ(editor.ok().textId, 0);
    EXPECT_TRUE(notes.saw("outside the band"));
    EXPECT_DOUBLE_EQ(d.RoamChannels[0].TX_Freq, 435.0);  // the stored value stands in
    EXPECT_EQ(editor.transmit.text, u"435.00000");

    notes.clear();
    // 440.00004 is 40 Hz past 440 MHz, and the nearest multiple of 50 Hz is 50, hence .00005.
    editor.receive.set(u"440.00004");
    editor.transmit.set(u"445");
    editor.colourCode.position = 16;
    editor.slot.position = 1;
    ASSERT_EQ(editor.ok().textId, 0);
    EXPECT_TRUE(notes.messages().empty());
    EXPECT_DOUBLE_EQ(d.RoamChannels[0].RX_Freq, 440.00005);  // on the 50 Hz grid
    EXPECT_EQ(d.RoamChannels[0].CC, 16);
    EXPECT_EQ(d.RoamChannels[0].Slot, 1);
    EXPECT_EQ(d.RoamChannels[0].WCName.raw(), u"Home            ");  // spaces, no 0
}

TEST_F(RoamingChannelEditorTest, BoxesTakeOnlyWhatTheirFiltersAllow) {
    RoamingChannelEditor& editor = load(0);
    editor.name.edit(u"Nord\u4E2D-1 with a long tail");
    EXPECT_EQ(editor.name.text, u"Nord-1 with a lo");  // ASCII only, 16 bytes
    // Dropping the letter leaves 431.12345678, whose first nine characters are 431.12345.
    editor.receive.edit(u"431.12a345678");
    EXPECT_EQ(editor.receive.text, u"431.12345");  // digits and the point, 9 characters
}

TEST_F(RoamingChannelEditorTest, ANewEntryOpensEmptyWithTheDefaultNameAndNoneChosen) {
    RoamingChannelEditor& editor = load(4);
    EXPECT_EQ(editor.receive.text, u"");
    EXPECT_EQ(editor.transmit.text, u"");
    EXPECT_EQ(editor.name.text, u"Roam Channel 1");
    EXPECT_EQ(editor.colourCode.position, 16);
    EXPECT_EQ(editor.slot.position, 2);
    // The default name keeps the entry from counting as emptied, so the missing receive frequency
    // is refused.
    EXPECT_EQ(editor.ok().textId, 99122);
}

TEST_F(RoamingChannelEditorTest, EmptyingTheBoxesDeletesTheEntryAndTakesItOutOfTheRoamingZones) {
    roamChannel(3, u"Other");
    RomaZoneData& only = d.RoamZones[0];
    // Members are channel indexes from 0, with -1 in unused slots, while CurRoamZone counts zones
    // from 1 and uses 0 for none.
    only.Valid = 1, only.RomaCH_Count = 1, only.RomaCH_Index.fill(-1), only.RomaCH_Index[0] = 0;
    RomaZoneData& two = d.RoamZones[1];
    two.Valid = 1, two.RomaCH_Count = 2, two.RomaCH_Index.fill(-1), two.RomaCH_Index[0] = 0, two.RomaCH_Index[1] = 3;
    d.Channels[0].Valid = 1;
    d.Channels[0].CurRoamZone = 1;  // the zone that loses its only member

    RoamingChannelEditor& editor = load(0);
    editor.name.set(u"Renamed");  // still in use: the zones keep it
    ASSERT_EQ(editor.ok().textId, 0);
    EXPECT_EQ(d.RoamZones[0].Valid, 1);
    EXPECT_EQ(d.RoamZones[1].RomaCH_Count, 2);

    editor.load();
    editor.receive.set(u""), editor.transmit.set(u""), editor.name.set(u"");
    ASSERT_EQ(editor.ok().textId, 0);
    EXPECT_EQ(d.RoamChannels[0].Valid, 0);
    EXPECT_DOUBLE_EQ(d.RoamChannels[0].RX_Freq, 430.0);  // the fields stay
    EXPECT_EQ(d.RoamZones[0].Valid, 0);
    // Zone 0 goes out of use with its last member; in zone 1 the remaining 3 moves down to the
    // first slot.
    EXPECT_EQ(d.RoamZones[1].RomaCH_Count, 1);
    EXPECT_EQ(d.RoamZones[1].RomaCH_Index[0], 3);
    EXPECT_EQ(d.Channels[0].CurRoamZone, 0);
}

}  // namespace
}  // namespace vesparin::windows
