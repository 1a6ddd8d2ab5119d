/*
 * Checks the conversions between decimal degrees, degrees with minutes, and the whole and
 * hundredth minutes that a record stores, by fixed values and without an editor.
 */
#include "app/windows/editors/position_zone_convert.h"

#include <gtest/gtest.h>

namespace vesparin::windows {
namespace {

TEST(PositionZoneConvert, DecimalDegreesBecomeDegreesAndMinutes) {
    struct Case {
        double decimal;
        int32_t degrees;
        const char* minutes;
    };
    // Rounding has to carry: 0.99999 of a degree is 59.9994 minutes, which would print as 60.00,
    // so 30.99999 becomes 31 and 00.00. In 10.20567 the rest is 12.3402 minutes, shown as 12.34.
    const Case cases[] = {
        {47.5, 47, "30.00"}, {30.99999, 31, "00.00"}, {90, 90, "00.00"}, {0, 0, "00.00"},
        {10.20567, 10, "12.34"}, {179.999999, 180, "00.00"}, {0.1, 0, "06.00"},
    };
    for (const Case& c : cases) {
        const DegreesAndMinutes dm = ToDegreesAndMinutes(c.decimal);
        EXPECT_EQ(dm.degrees, c.degrees) << c.decimal;
        EXPECT_EQ(dm.minutesText, c.minutes) << c.decimal;
    }
}

TEST(PositionZoneConvert, DegreesAndMinutesBecomeDecimalDegrees) {
    // 12.34 / 60 is 0.205666..., rounded to five places; the table above takes the same value back
    // to 12.34.
    EXPECT_EQ(FormatDecimalDegreesText(ToDecimalDegrees(10, 12.34)), "10.20567");
    EXPECT_EQ(FormatDecimalDegreesText(ToDecimalDegrees(47, 30)), "47.50000");
    EXPECT_EQ(FormatDecimalDegreesText(ToDecimalDegrees(0, 0)), "0.00000");
}

TEST(PositionZoneConvert, StoredMinutesRoundTheHundredths) {
    // 12.34 - 12 is 0.33999...: the hundredths are rounded, not cut.
    const StoredMinutes m = SplitMinutes(12.34);
    EXPECT_EQ(m.whole, 12);
    EXPECT_EQ(m.hundredths, 34);
    const StoredMinutes z = SplitMinutes(59.99);
    EXPECT_EQ(z.whole, 59);
    EXPECT_EQ(z.hundredths, 99);
    EXPECT_EQ(FormatMinutesText(JoinMinutes(12, 34)), "12.34");
}

TEST(PositionZoneConvert, MinutesShowTwoIntegerDigits) {
    EXPECT_EQ(FormatMinutesText(5.5), "05.50");
    EXPECT_EQ(FormatMinutesText(0), "00.00");
    EXPECT_EQ(FormatMinutesText(59.99), "59.99");
}

}  // namespace
}  // namespace vesparin::windows
