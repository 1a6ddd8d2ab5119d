// The fixed position of the APRS dialog: what a stored position shows on both tabs, how
// typed values are repaired, and what OK's conversion stores.
#include "app/windows/settings/aprs_position.h"

#include <gtest/gtest.h>

#include <string>

#include "model/alarm_onekey_aprs_records.h"
#include "model/utf16.h"

namespace vesparin::settings {
namespace {

// The boxes hold UTF-16; UTF-8 lets the checks compare with plain literals and print readable text
// on failure.
std::string Text(const windows::TextFieldModel& box) { return utf16ToUtf8(box.text); }

// Builds a latitude from whole degrees, whole minutes and hundredths of a minute: 23, 7, 50 is 23
// degrees 7.50 minutes. The longitude is always 113 degrees, and other fields stay zero.
APRSData Record(int16_t degrees, int16_t minutes, int16_t hundredths, int16_t hemisphere = 0) {
    APRSData r{};
    r.LatiDegree = degrees;
    r.LatiMinInt = minutes;
    r.LatiMinMark = hundredths;
    r.LatiKind = hemisphere;
    r.LongtiDegree = 113;
    return r;
}

// Loads a record in the order the position needs: the lists are filled before show() selects
// entries in them, and quiet is set meanwhile so that the rules for user changes do not alter the
// loaded values.
struct Shown {
    AprsPosition position;
    explicit Shown(const APRSData& r) {
        position.fill();
        position.quiet = true;
        position.show(r);
        position.quiet = false;
    }
};

TEST(AprsPosition, StoredPositionShowsOnBothTabsWithoutClamping) {
    struct Case {
        int16_t degrees, minutes, hundredths;
        const char* decimal;
        const char* minutesText;
        int degreeEntry;
    };
    // The decimal value is degrees plus minutes / 60: 7.50 / 60 = 0.125 gives 23.12500, and 75
    // minutes on 10 degrees give 11.25000. The degree list has no 95, so it shows entry 0 while
    // the decimal box still shows 95.
    for (const Case& c : {Case{23, 7, 50, "23.12500", "07.50", 23}, Case{10, 75, 0, "11.25000", "75.00", 10},
                          Case{95, 0, 0, "95.00000", "00.00", 0}, Case{0, 0, 0, "0.00000", "00.00", 0}}) {
        Shown s(Record(c.degrees, c.minutes, c.hundredths));
        EXPECT_EQ(Text(s.position.latitude.decimal), c.decimal) << c.degrees;
        EXPECT_EQ(Text(s.position.latitude.minutes), c.minutesText) << c.degrees;
        EXPECT_EQ(s.position.latitude.degrees.position, c.degreeEntry) << "outside the list shows entry 0";
    }
}

TEST(AprsPosition, DecimalEntryIsRepairedAndStoredAsDegreesMinutesAndHundredths) {
    struct Case {
        const char* typed;
        const char* repaired;
        int16_t degrees, minutes, hundredths;
    };
    // The fraction times 60 gives the minutes: 0.99 x 60 = 59.40 is stored as 59 and 40. For
    // 89.99999 it is 59.9994, which rounds to 60.00 and carries over to 90 degrees. Above 90 is
    // cut to 90, and text that is no number becomes 0.
    for (const Case& c : {Case{"23.125", "23.12500", 23, 7, 50}, Case{"12.5", "12.50000", 12, 30, 0},
                          Case{"0", "0.00000", 0, 0, 0}, Case{"89.99999", "89.99999", 90, 0, 0},
                          Case{"95", "90.00000", 90, 0, 0}, Case{"1.2.3", "0.00000", 0, 0, 0},
                          Case{"", "0.00000", 0, 0, 0}, Case{"45.99", "45.99000", 45, 59, 40}}) {
        // Starts from values that no case expects, so a store that did nothing would show.
        Shown s(Record(1, 2, 3));
        s.position.latitude.decimal.edit(utf8ToUtf16(c.typed));
        // Leaving the box is what repairs the typed text; edit() only puts it in.
        s.position.latitude.decimal.leave();
        EXPECT_EQ(Text(s.position.latitude.decimal), c.repaired) << c.typed;
        // Must come before store(), since it turns the decimal entry into the degrees and minutes
        // that are written.
        s.position.convertForStore();
        APRSData out{};
        s.position.store(out);
        EXPECT_EQ(out.LatiDegree, c.degrees) << c.typed;
        EXPECT_EQ(out.LatiMinInt, c.minutes) << c.typed;
        EXPECT_EQ(out.LatiMinMark, c.hundredths) << c.typed;
    }
}

TEST(AprsPosition, RecordsComeBackFromOkAsTheyWereOrRepaired) {
    struct Case {
        int16_t degrees, minutes, hundredths;
        int16_t storedDegrees, storedMinutes, storedHundredths;
    };
    // 10 degrees 75 minutes carries over to 11 degrees 15 minutes, and 95 degrees is cut to 90.
    // The last case is the closest to the limit: 59.99 minutes must survive the way through the
    // decimal value without rounding up to 90 degrees.
    for (const Case& c : {Case{23, 7, 50, 23, 7, 50}, Case{10, 75, 0, 11, 15, 0}, Case{95, 0, 0, 90, 0, 0},
                          Case{89, 59, 99, 89, 59, 99}}) {
        Shown s(Record(c.degrees, c.minutes, c.hundredths));
        s.position.convertForStore();
        APRSData out{};
        s.position.store(out);
        EXPECT_EQ(out.LatiDegree, c.storedDegrees) << c.degrees << " " << c.minutes;
        EXPECT_EQ(out.LatiMinInt, c.storedMinutes) << c.degrees << " " << c.minutes;
        EXPECT_EQ(out.LatiMinMark, c.storedHundredths) << c.degrees << " " << c.minutes;
    }
}

TEST(AprsPosition, LongitudeIsHeldTo180) {
    Shown s(Record(0, 0, 0));
    s.position.longitude.decimal.edit(u"190");
    // The box is never left here, so the conversion itself must apply the limit and correct the
    // text.
    s.position.convertForStore();
    EXPECT_EQ(Text(s.position.longitude.decimal), "180.00000");
    APRSData out{};
    s.position.store(out);
    EXPECT_EQ(out.LongtiDegree, 180);
    EXPECT_EQ(out.LongtiMinInt, 0);
    EXPECT_EQ(out.LongtiMinMark, 0);
}

TEST(AprsPosition, MinutesBoxIsHeldBelowSixtyAndEmptiedAtTheHighestDegree) {
    struct Case {
        bool latitude;
        int degrees;
        const char* typed;
        const char* repaired;
    };
    // 90 for latitude and 180 for longitude allow no minutes, while 179 still does. Elsewhere 60
    // or more becomes 59.99, text that is no number becomes 00.00, and a single digit is padded,
    // so "5" reads "05.00".
    for (const Case& c : {Case{true, 10, "75", "59.99"}, Case{true, 10, "5", "05.00"}, Case{true, 10, "abc", "00.00"},
                          Case{true, 10, "", "00.00"}, Case{true, 90, "12", "00.00"}, Case{false, 180, "30", "00.00"},
                          Case{false, 179, "30", "30.00"}}) {
        Shown s(Record(0, 0, 0));
        AprsAxis& axis = c.latitude ? s.position.latitude : s.position.longitude;
        // The degree comes first because the limit on the minutes depends on it.
        axis.degrees.select(c.degrees);
        axis.minutes.set(utf8ToUtf16(c.typed));
        axis.minutes.leave();
        EXPECT_EQ(Text(axis.minutes), c.repaired) << c.degrees << " " << c.typed;
    }
}

TEST(AprsPosition, ChoosingTheHighestDegreeEmptiesTheMinutesOnlyOutsideLoading) {
    Shown s(Record(0, 30, 0));
    // Stands for the time of loading, when a chosen 90 must not wipe the minutes that came from
    // the record.
    s.position.quiet = true;
    s.position.latitude.degrees.select(90);
    EXPECT_EQ(Text(s.position.latitude.minutes), "30.00");
    s.position.quiet = false;
    // Entry 90 is already selected, so the rule has to run on each selection and not only when the
    // entry changes.
    s.position.latitude.degrees.select(90);
    EXPECT_EQ(Text(s.position.latitude.minutes), "00.00");
}

TEST(AprsPosition, HemisphereListsOfAnAxisAgreeAndTheCurrentTabLeads) {
    Shown s(Record(0, 0, 0, 5));
    EXPECT_EQ(s.position.latitude.hemisphere.position, 0) << "a value outside the list shows entry 0";
    EXPECT_EQ(s.position.latitude.decimalHemisphere.position, 0);
    // The decimal tab is the current one after loading, so its list is copied to the other tab's
    // list.
    s.position.latitude.decimalHemisphere.select(1);
    EXPECT_EQ(s.position.latitude.hemisphere.position, 1);
    s.position.longitude.hemisphere.select(1);
    EXPECT_EQ(s.position.longitude.decimalHemisphere.position, 0) << "the tab-0 list leads only on tab 0";
    // Brings the two longitude lists back into agreement before the store.
    s.position.longitude.hemisphere.select(0);
    APRSData out{};
    s.position.store(out);
    EXPECT_EQ(out.LatiKind, 1);
    EXPECT_EQ(out.LongtiKind, 0);
}

TEST(AprsPosition, ChangingTabsConvertsTheTabLeftAndMovesTheInput) {
    Shown s(Record(0, 0, 0));
    EXPECT_TRUE(s.position.latitude.decimal.enabled);
    EXPECT_FALSE(s.position.latitude.minutes.enabled);
    s.position.latitude.decimal.edit(u"23.125");
    // Changing tabs converts what the tab being left holds: 23.125 becomes entry 23 and 0.125 x 60
    // = 07.50 minutes.
    s.position.selectTab(kAprsDegreesTab);
    EXPECT_EQ(s.position.latitude.degrees.position, 23);
    EXPECT_EQ(Text(s.position.latitude.minutes), "07.50");
    EXPECT_TRUE(s.position.latitude.minutes.enabled);
    EXPECT_TRUE(s.position.longitude.degrees.enabled);
    EXPECT_FALSE(s.position.longitude.decimalHemisphere.enabled);
    s.position.latitude.minutes.set(u"75");
    // On the degrees tab the copying runs the other way, from this list to the decimal one.
    s.position.latitude.hemisphere.select(1);
    EXPECT_EQ(s.position.latitude.decimalHemisphere.position, 1);
    s.position.selectTab(kAprsDecimalTab);
    EXPECT_EQ(Text(s.position.latitude.minutes), "59.99") << "the minutes rule runs before converting";
    // 59.99 / 60 is 0.999833..., shown with five decimals. The value checked next keeps the full
    // precision, so it must not be read back from the text.
    EXPECT_EQ(Text(s.position.latitude.decimal), "23.99983");
    EXPECT_DOUBLE_EQ(s.position.latitude.value, 23 + 59.99 / 60);
}

}  // namespace
}  // namespace vesparin::settings
