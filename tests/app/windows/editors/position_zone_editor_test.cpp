/*
 * Tests the position zone editor against ZoneBars records: what it shows on loading, how boxes are
 * corrected when left, and what ok() or next() writes back. Tab 0 holds degrees and minutes and
 * tab 1 decimal degrees, two views of one position, so leaving a box on one rebuilds the other.
 * Input past the upper end is clamped, while a negative value or a far too long number is refused
 * with a text id and the previous value returns; 0 means that nothing was refused.
 */
#include "app/windows/editors/position_zone_editor.h"

#include <gtest/gtest.h>

#include "../common/member_list_fixture.h"

namespace vesparin::windows {
namespace {

class PositionZoneEditorTest : public ::testing::Test, protected test::MemberEditorData {
protected:
    // Zones 0 and 2 are in use and zone 1 has just a name, so the pick list must skip an index.
    // The bars start with 255, the stored form of Off, and with 10, the lowest number the editor
    // accepts.
    PositionZoneEditorTest() {
        zone(0, u"North", {0});
        zone(2, u"South", {0});
        d.Zones[1].ZoneName.assignWithNul(u"Left over");  // named, but not in use
        for (ZoneBarsData& bar : d.ZoneBars) bar.ZB_Zone = 255, bar.ZB_Number = 10;
    }
    std::unique_ptr<PositionZoneEditor> opened;
    // The reference points into `opened` and is valid until the next load(), which replaces that
    // editor.
    PositionZoneEditor& load(int32_t index) { return *(opened = open<PositionZoneEditor>(kListZoneBars, index)); }
};

TEST_F(PositionZoneEditorTest, OnlyZonesInUseAndOffArePickedAndAnUntouchedZoneIsStoredAsItWas) {
    struct Case {
        uint8_t stored;
        int32_t position;  // in the pick list: North, South, Off
    };
    // Stored zone 2 sits at position 1 because zone 1 is skipped. 1 and 200 match no entry and
    // show as -1, yet ok() must write them back unchanged.
    const Case cases[] = {{255, 2}, {2, 1}, {0, 0}, {1, -1}, {200, -1}};
    for (const Case& c : cases) {
        d.ZoneBars[3].ZB_Zone = c.stored;
        PositionZoneEditor& editor = load(3);
        ASSERT_EQ(editor.zone.count(), 3);
        EXPECT_EQ(GetComboItem(editor.zone, 1), u"South");
        EXPECT_EQ(editor.zone.position, c.position) << +c.stored;
        ASSERT_EQ(editor.ok().textId, 0);
        EXPECT_EQ(d.ZoneBars[3].ZB_Zone, c.stored);
    }
    opened->zone.select(2);
    ASSERT_EQ(opened->ok().textId, 0);
    EXPECT_EQ(d.ZoneBars[3].ZB_Zone, 255);
}

TEST_F(PositionZoneEditorTest, LeavingABoxPullsItIntoRangeAndRebuildsTheOtherTab) {
    struct Case {
        PositionBox box;
        const char16_t* typed;
        int32_t degrees;
        const char16_t *minutes, *decimal;
    };
    // Minutes of 75 stop at 59.99, which gives 10 + 59.99 / 60 = 10.99983. The typed 30.99999
    // stays as it is although the other tab rounds it to 31 and 00.00. Text that is no number
    // counts as 0.
    const Case cases[] = {
        {PositionBox::LatitudeDecimal, u"47.5", 47, u"30.00", u"47.50000"},
        {PositionBox::LatitudeDecimal, u"100", 90, u"00.00", u"90.00000"},
        {PositionBox::LatitudeDecimal, u"30.99999", 31, u"00.00", u"30.99999"},
        {PositionBox::LatitudeDecimal, u"north", 0, u"00.00", u"0.00000"},
        {PositionBox::LatitudeMinutes, u"75", 10, u"59.99", u"10.99983"},
        {PositionBox::LatitudeMinutes, u"abc", 10, u"00.00", u"10.00000"},
        {PositionBox::LatitudeMinutes, u"12.34", 10, u"12.34", u"10.20567"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(utf16ToUtf8(c.typed)));
        // The minute cases need whole degrees to add to; the decimal cases replace these 10.
        d.ZoneBars[0].ZB_LatiDegree = 10;
        PositionZoneEditor& editor = load(0);
        (c.box == PositionBox::LatitudeDecimal ? editor.latitudeDecimal : editor.latitudeMinutes).text = c.typed;
        EXPECT_EQ(editor.leave(c.box), 0);
        EXPECT_EQ(editor.latitudeDegrees.position, c.degrees);
        EXPECT_EQ(editor.latitudeMinutes.text, c.minutes);
        EXPECT_EQ(editor.latitudeDecimal.text, c.decimal);
    }
}

TEST_F(PositionZoneEditorTest, TheTopDegreeForcesZeroMinutes) {
    PositionZoneEditor& editor = load(0);
    // 90 and 180 are the ends of the scales, so minutes on top would leave the valid range.
    editor.latitudeDegrees.position = 90;
    editor.longitudeDegrees.position = 180;
    editor.latitudeMinutes.text = u"12.00";
    editor.longitudeMinutes.text = u"30.00";
    EXPECT_EQ(editor.leaveShownTab(), 0);  // OK on tab 0
    EXPECT_EQ(editor.latitudeMinutes.text, u"00.00");
    EXPECT_EQ(editor.longitudeMinutes.text, u"00.00");
    EXPECT_EQ(editor.longitudeDecimal.text, u"180.00000");
}

TEST_F(PositionZoneEditorTest, DegreesAndMinutesAreStoredWithRoundedHundredths) {
    PositionZoneEditor& editor = load(5);
    editor.latitudeDegrees.position = 10;
    editor.latitudeMinutes.text = u"12.34";
    editor.latitudeHemisphere.position = 1;
    editor.leave(PositionBox::LatitudeMinutes);
    EXPECT_EQ(editor.latitudeDecimal.text, u"10.20567");
    EXPECT_TRUE(editor.ok().stored());
    const ZoneBarsData& bar = d.ZoneBars[5];
    EXPECT_EQ(bar.ZB_LatiDegree, 10);
    // 12.34 is split into 12 and 34; cutting instead of rounding would store 33.
    EXPECT_EQ(bar.ZB_LatiMinInt, 12);
    EXPECT_EQ(bar.ZB_LatiMinMark, 34);
    EXPECT_EQ(bar.ZB_LatiKind, 1);
}

TEST_F(PositionZoneEditorTest, NegativeAndOversizedEntriesAreRefusedAndTheLastValueComesBack) {
    struct Case {
        PositionBox box;
        const char16_t* typed;
    };
    // 99999999999 does not fit in 32 bits and is refused, unlike 250000, which the next test sees
    // clamped to 100000.
    const Case cases[] = {
        {PositionBox::LatitudeDecimal, u"-5"}, {PositionBox::LongitudeDecimal, u"-0.1"},
        {PositionBox::LatitudeMinutes, u"-1"}, {PositionBox::LongitudeMinutes, u"-30"},
        {PositionBox::Number, u"99999999999"},
    };
    for (const Case& c : cases) {
        d.ZoneBars[0].ZB_LatiDegree = 20, d.ZoneBars[0].ZB_LongtiDegree = 30, d.ZoneBars[0].ZB_Number = 500;
        PositionZoneEditor& editor = load(0);
        const std::u16string latitude = editor.latitudeDecimal.text, longitude = editor.longitudeMinutes.text,
                             number = editor.number.text;
        // The order must match the values of PositionBox, which index this array below.
        windows::TextFieldModel* box[] = {&editor.latitudeMinutes, &editor.longitudeMinutes, &editor.latitudeDecimal,
                                          &editor.longitudeDecimal, &editor.number};
        box[static_cast<int>(c.box)]->text = c.typed;
        EXPECT_EQ(editor.leave(c.box), kTextPositionValueRefused) << utf16ToUtf8(c.typed);
        EXPECT_EQ(editor.latitudeDecimal.text, latitude);
        EXPECT_EQ(editor.longitudeMinutes.text, longitude);
        EXPECT_EQ(editor.number.text, number);
        EXPECT_TRUE(editor.ok().stored());
        EXPECT_EQ(d.ZoneBars[0].ZB_LatiDegree, 20);
        EXPECT_EQ(d.ZoneBars[0].ZB_Number, 500);
    }
}

TEST_F(PositionZoneEditorTest, TheNumberIsClampedToItsRange) {
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"5", u"10"}, {u"250000", u"100000"}, {u"", u"10"}, {u"4321", u"4321"}};
    for (auto [typed, shown] : cases) {
        PositionZoneEditor& editor = load(0);
        editor.number.text = typed;
        EXPECT_EQ(editor.leave(PositionBox::Number), 0);
        EXPECT_EQ(editor.number.text, shown);
    }
    // `opened` is still the editor of the last case, so 4321 is what gets stored.
    ASSERT_EQ(opened->ok().textId, 0);
    EXPECT_EQ(d.ZoneBars[0].ZB_Number, 4321);
}

TEST_F(PositionZoneEditorTest, ChangingTabRunsTheLeaveRulesOfTheTabLeft) {
    PositionZoneEditor& editor = load(0);
    editor.tab = 1;
    editor.latitudeDecimal.text = u"47.5";
    // 200 is clamped to 180 by the tab change, just as if the box had been left on its own.
    editor.longitudeDecimal.text = u"200";
    EXPECT_EQ(editor.changeTab(0), 0);
    EXPECT_EQ(editor.tab, 0);
    EXPECT_EQ(editor.latitudeDegrees.position, 47);
    EXPECT_EQ(editor.longitudeDegrees.position, 180);
    editor.tab = 1;
    ASSERT_EQ(editor.next().textId, 0);
    EXPECT_EQ(editor.row(), 2);
    EXPECT_EQ(editor.tab, 1);  // moving keeps the tab
    // The lists run from 0 to 90 and from 0 to 180 with both ends included.
    EXPECT_EQ(editor.latitudeDegrees.count(), 91);
    EXPECT_EQ(editor.longitudeDegrees.count(), 181);
}

}  // namespace
}  // namespace vesparin::windows
