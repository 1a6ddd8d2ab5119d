/*
 * Checks the reference table, names and default periods of the tone standards, the list that
 * offers them, and the rules for editing the user-defined tones. Tables are compared as complete
 * strings, line ends included. Fixed standards must ignore the user tones passed along with them,
 * while a name that is not one of theirs shows those tones. The editing rules work on text boxes
 * and write to the caller's array only on OK.
 */
#include "app/windows/signalling/five_tone_standards.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/windows/signalling/user_tone_standard.h"
#include "signalling_fixture.h"

namespace vesparin::test {
namespace {

using windows::ToneStandardTable;

// Only the words that vary with the language. The table adds "(Hz)", "(ms)", "A" and "E" itself.
const windows::ToneTableCaptions kCaptions{u"Freq", u"Period", u"Repeat", u"Rep"};

// Tones are kept as text because their form is part of what is checked: "652.0" keeps its zero,
// "825/885" is a pair, and an empty string is a digit without a tone.
struct StandardCase {
    std::u16string_view name;
    int period;
    std::array<std::u16string_view, 16> tones;
};

// The standards' digit frequencies as published for the radio, digits "0" to "F".
// clang-format off
const StandardCase kFixed[] = {
    {u"ZVEI1", 70, {u"2400", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000", u"2200", u"2800", u"810", u"970", u"885", u"2600", u"680"}},
    {u"ZVEI2", 70, {u"2400", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000", u"2200", u"885", u"810", u"740", u"680", u"970", u"2600"}},
    {u"ZVEI3", 70, {u"2200", u"970", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000", u"885", u"", u"", u"", u"2400", u""}},
    {u"PZVEI", 70, {u"2400", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000", u"2200", u"970", u"810", u"2800", u"885", u"2600", u"680"}},
    {u"DZVEI", 70, {u"2200", u"970", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000", u"825/885", u"740", u"2600", u"885", u"2400", u"680"}},
    {u"PDZVEI", 70, {u"2200", u"970", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000", u"825", u"886", u"2600", u"856", u"2400", u""}},
    {u"CCIR1", 100, {u"1981", u"1124", u"1197", u"1275", u"1358", u"1446", u"1540", u"1640", u"1747", u"1860", u"2400", u"930", u"2247", u"991", u"2110", u"1055"}},
    {u"CCIR2", 70, {u"1981", u"1124", u"1197", u"1275", u"1358", u"1446", u"1540", u"1640", u"1747", u"1860", u"2400", u"930", u"2247", u"991", u"2110", u"1055"}},
    {u"PCCIR", 100, {u"1981", u"1124", u"1197", u"1275", u"1358", u"1446", u"1540", u"1640", u"1747", u"1860", u"1050", u"930", u"2400", u"991", u"2110", u""}},
    {u"EEA", 40, {u"1981", u"1124", u"1197", u"1275", u"1358", u"1446", u"1540", u"1640", u"1747", u"1860", u"1055", u"930", u"2400", u"991", u"2110", u"2247"}},
    {u"EURO SIGNAL", 100, {u"979.8", u"903.1", u"832.5", u"767.4", u"707.4", u"652.0", u"601.0", u"554.0", u"510.7", u"470.8", u"", u"", u"", u"", u"1062.9", u""}},
    {u"NATEL", 70, {u"1633", u"631", u"697", u"770", u"852", u"941", u"1040", u"1209", u"1336", u"1477", u"1995", u"571", u"2205", u"2437", u"1805", u"2694"}},
    {u"MODAT", 40, {u"637.5", u"787.5", u"937.5", u"1087.5", u"1237.5", u"1387.5", u"1537.5", u"1687.5", u"1837.5", u"1987.5", u"", u"", u"", u"", u"487.5", u""}},
    {u"CCITT", 70, {u"400.0", u"697.0", u"770.0", u"852.0", u"941.0", u"1209.0", u"1335.0", u"1477.0", u"1663.0", u"1800.0", u"1900.0", u"2000.0", u"2100.0", u"2200.0", u"2300.0", u"0.0"}},
    {u"EIA", 33, {u"600.0", u"741.0", u"882.0", u"1023.0", u"1164.0", u"1305.0", u"1446.0", u"1587.0", u"1728.0", u"1869.0", u"2151.0", u"2433.0", u"2010.0", u"2292.0", u"459.0", u"1091.0"}},
};
// clang-format on

std::u16string number(int n) {
    const std::string s = std::to_string(n);
    // Widening character by character is enough here, as the text holds only digits.
    return std::u16string(s.begin(), s.end());
}

std::u16string expectedTable(std::u16string_view name, const std::array<std::u16string, 16>& tones, int period) {
    static constexpr std::u16string_view digits = u"0123456789ABCDEF";
    std::u16string t = std::u16string(name) + u"\r\nFreq(Hz)\r\n";
    for (size_t d = 0; d < 16; ++d) t += std::u16string(1, digits[d]) + u" " + tones[d] + u"\r\n";
    t += u"Period(ms) " + number(period) + u"\r\n";
    return t + u"Repeat A\r\nRep E\r\n";
}

// Tenths of a hertz: 24000 is 2400.0 Hz. Apart from digit F these are ZVEI1's tones, but shown as
// user tones they would carry a decimal, so a mix-up still fails the comparison.
const std::array<int16_t, 16> kNewDataTones = {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300,
                                               20000, 22000, 28000, 8100,  9700,  8850,  26000, 9300};

TEST(ToneStandards, FixedTablesByteForByte) {
    // Counts along with kFixed, so a row's place in that array must be the standard's number.
    // Inside this test it hides the helper number().
    int number = 0;
    for (const StandardCase& c : kFixed) {
        SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
        EXPECT_EQ(windows::FixedToneStandardName(number++), c.name);
        EXPECT_EQ(windows::DefaultTonePeriod(c.name), c.period);
        std::array<std::u16string, 16> tones;
        for (size_t d = 0; d < 16; ++d) tones[d] = std::u16string(c.tones[d]);
        EXPECT_EQ(ToneStandardTable(c.name, kNewDataTones, kCaptions), expectedTable(c.name, tones, c.period));
    }
    EXPECT_EQ(number, windows::kFixedToneStandardCount);
}

TEST(ToneStandards, CcirOneAsTheRadioShowsIt) {
    // Spelled out in full, so this check does not depend on expectedTable().
    EXPECT_EQ(ToneStandardTable(u"CCIR1", kNewDataTones, kCaptions),
              u"CCIR1\r\nFreq(Hz)\r\n0 1981\r\n1 1124\r\n2 1197\r\n3 1275\r\n4 1358\r\n5 1446\r\n6 1540\r\n"
              u"7 1640\r\n8 1747\r\n9 1860\r\nA 2400\r\nB 930\r\nC 2247\r\nD 991\r\nE 2110\r\nF 1055\r\n"
              u"Period(ms) 100\r\nRepeat A\r\nRep E\r\n");
    // Missing captions leave the lines starting with their fixed parts.
    const std::u16string bare = ToneStandardTable(u"ZVEI3", kNewDataTones, {});
    EXPECT_NE(bare.find(u"\r\n(Hz)\r\n"), std::u16string::npos);
    // A digit without a tone keeps its line, with the blank after the digit.
    EXPECT_NE(bare.find(u"\r\nB \r\nC \r\nD \r\n"), std::u16string::npos);
    EXPECT_NE(bare.find(u"\r\n(ms) 70\r\n A\r\n E\r\n"), std::u16string::npos);
}

TEST(ToneStandards, AnyOtherNameShowsTheUserDefinedTones) {
    std::array<int16_t, 16> tones = kNewDataTones;
    // Zero, the upper limit, the lower limit and a negative value. No zero is written before the
    // point, so 0 reads ".0" and -5 reads "-.5".
    tones[0] = 0, tones[1] = 31060, tones[2] = 2885, tones[3] = -5;
    const std::array<std::u16string, 16> shown = {u".0",    u"3106.0", u"288.5", u"-.5",    u"1400.0", u"1530.0",
                                                  u"1670.0", u"1830.0", u"2000.0", u"2200.0", u"2800.0", u"810.0",
                                                  u"970.0", u"885.0",  u"2600.0", u"930.0"};
    // Names must match exactly: lower case or a second blank already makes a name unknown. Unknown
    // names get the user tones and a period of 70.
    for (std::u16string_view name : {u"", u"zvei1", u"EURO  SIGNAL", u"T3103"}) {
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        EXPECT_EQ(ToneStandardTable(name, tones, kCaptions), expectedTable(name, shown, 70));
        EXPECT_EQ(windows::DefaultTonePeriod(name), 70);
    }
}

// Needs the fixture because the user-defined standard's name comes from the language file.
class StandardListTest : public SignallingTest {};

TEST_F(StandardListTest, ListsOfferTheUserDefinedStandardAsNumberFifteen) {
    windows::ChoiceModel list;
    // The list must be emptied before it is filled; otherwise this entry would make 17 and shift
    // the numbers.
    list.add(u"stale");
    windows::Fill5ToneStandards(list);
    ASSERT_EQ(list.count(), 16);
    EXPECT_EQ(list.entries[0].text, u"ZVEI1");
    EXPECT_EQ(list.entries[14].text, u"EIA");
    EXPECT_EQ(list.entries[15].text, u"T3103");
    EXPECT_EQ(list.entries[15].data, windows::kUserToneStandard);
}

TEST(UserToneStandard, LeavingABoxKeepsItsToneInRange) {
    struct Case {
        std::u16string_view typed, shown;
    };
    // Text that is empty or below 288.5 becomes "288.5", and text above 3106 becomes "3106.0".
    // Within the limits it stays as typed, so "1000" gains no decimal.
    for (const Case& c : std::initializer_list<Case>{{u"100", u"288.5"},
                                                     {u"", u"288.5"},
                                                     {u".", u"288.5"},
                                                     {u"288.4", u"288.5"},
                                                     {u"288.5", u"288.5"},
                                                     {u"1000", u"1000"},
                                                     {u"3106", u"3106"},
                                                     {u"3106.1", u"3106.0"},
                                                     {u"99999", u"3106.0"}}) {
        SCOPED_TRACE(std::string(c.typed.begin(), c.typed.end()));
        EXPECT_EQ(windows::CorrectUserToneText(c.typed), c.shown);
    }
}

TEST(UserToneStandard, OkStoresTenthsHalfToEvenAndKeepsUntouchedBoxes) {
    std::array<int16_t, 16> tones = kNewDataTones;
    // Neither value can be entered in a box, yet both must survive OK because their boxes are not
    // edited.
    tones[5] = 0;      // out of range, never entered
    tones[6] = 32767;  // likewise
    windows::UserToneStandard rules(tones);
    EXPECT_EQ(rules.tones[0].text, u"2400.0");
    EXPECT_EQ(rules.tones[15].text, u"930.0");
    EXPECT_EQ(rules.tones[5].text, u".0");
    EXPECT_EQ(rules.tones[0].maxChars, 6);

    // 885.25 is 8852.5 tenths and goes to the even 8852; 885.75 is 8857.5 and goes to 8858.
    // Rounding halves up would give 8853 for the first, and cutting off would give 8857 for the
    // second.
    rules.tones[1].edit(u"885.25");
    rules.tones[2].edit(u"885.75");
    rules.tones[3].edit(u"3106");
    rules.tones[3].leave();
    rules.tones[4].edit(u"50");
    rules.tones[4].leave();  // the focused box is corrected before OK reads it
    // Letters, the minus and the blank are dropped while editing. The box is not left, but OK
    // still reads it: 1234 Hz is stored as 12340.
    rules.tones[7].edit(u"1a2-3 4");
    EXPECT_EQ(rules.tones[7].text, u"1234");

    // The rules write to this same array on OK, so a copy is needed to show that it has not
    // changed before then.
    const std::array<int16_t, 16> before = tones;
    std::array<int16_t, 16> expected = before;
    expected[1] = 8852, expected[2] = 8858, expected[3] = 31060, expected[4] = 2885, expected[7] = 12340;
    EXPECT_EQ(tones, before) << "nothing is stored before OK";
    rules.ok();
    EXPECT_EQ(tones, expected);
}

}  // namespace
}  // namespace vesparin::test
