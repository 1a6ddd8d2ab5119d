/*
 * Checks the texts shown for list rows, first the single value formatters and then whole rows.
 * ShowGridRowByData takes a list type, a 1-based row and, for the contact database, a 0-based
 * page, and returns one string per column. A row outside the list gives no cells at all, while a
 * bad reference inside a row only blanks its own cell. Many expected cells are looked up by
 * language text number, so they do not depend on the wording.
 */
#include <gtest/gtest.h>

#include "maint_fixture.h"
#include "model/maint/render/row_texts.h"
#include "model/maint/render/value_text.h"

namespace vesparin {
namespace {

TEST(ValueTexts, FrequenciesTonesAndSignalling) {
    test::NumberedLanguage language;
    EXPECT_EQ(GetFreText(438.5), u"438.50000");
    // The second argument is the shift direction: 2 subtracts the offset, 1 adds it and 0 ignores
    // it.
    EXPECT_EQ(GetTxFreText(438.5, 2, 5), u"433.50000");
    EXPECT_EQ(GetTxFreText(438.5, 1, 5), u"443.50000");
    EXPECT_EQ(GetTxFreText(438.5, 0, 5), u"438.50000");
    EXPECT_EQ(GetFmFreText(88), u"88.00");
    struct Tone {
        int16_t type, index, dcs, custom;
        std::u16string expected;
    };
    // Type 1 picks a CTCSS tone by index, and index 51 shows the custom value in tenths, so 2511
    // reads 251.1. Type 2 shows a DCS code in octal: 19 is 023 with suffix N, and 531 is 512 + 19,
    // the same code with suffix I. A bad index or an unknown type gives an empty text.
    const Tone tones[] = {{0, 0, 0, 0, LangText16(10050)}, {1, 13, 0, 0, u"100.0"}, {1, 0, 0, 0, u"62.5"},
                          {1, 51, 0, 2511, u"251.1"},      {1, 50, 0, 0, u"254.1"}, {1, -3, 0, 0, u""},
                          {2, 0, 19, 0, u"D023N"},         {2, 0, 531, 0, u"D023I"}, {7, 0, 0, 0, u""}};
    for (const Tone& t : tones) EXPECT_EQ(GetCTCSSDCSText(t.type, t.index, t.dcs, t.custom), t.expected);
    // The code index is 0-based and shown as a number, so 4 reads 5. Type 3 below shows its value
    // unchanged.
    EXPECT_EQ(GetOptSignalText(1, 4, 0, 0), LangText16(10064) + u" 5");
    EXPECT_EQ(GetOptSignalText(0, 4, 0, 0), LangText16(10063));
    EXPECT_EQ(GetOptSignalText(3, 0, 0, 12), LangText16(10066) + u" 12");
    EXPECT_EQ(GetOptSignalText(9, 0, 0, 0), u"");
}

TEST(ValueTexts, OffsetsTimesAndOtherForms) {
    test::NumberedLanguage language;
    // Offsets are in MHz. One this small shows nothing, 0.6 is shown in KHz and 1.6 in MHz.
    EXPECT_EQ(GetOffsetFreText(0.0005), u"");
    EXPECT_EQ(GetOffsetFreText(0.6), u"600.00 KHz");
    EXPECT_EQ(GetOffsetFreText(1.6), u"1.60000 MHz");
    EXPECT_EQ(GetDateTimeText(2022, 12, 28, 15, 27, 0), u"2022-12-28 15:27:00");
    // Hours are not wrapped at 24: 101 hours plus 61 seconds gives 101:01:01.
    EXPECT_EQ(GetDurationText(3600 * 101 + 61), u"101:01:01");
    EXPECT_EQ(GetOneLineText(u"a\r\nb\r\nc  "), u"a|b|c");
    EXPECT_EQ(GetRoamSlotText(5), LangText16(11912));
    EXPECT_EQ(GetRoamSlotText(1), LangText16(11911));
    EXPECT_EQ(GetRoamColorCodeText(16), LangText16(11912));
    EXPECT_EQ(GetRoamColorCodeText(15), u"15");
    // Division drops the fraction towards zero for both signs, so -125 becomes -12 and, multiplied
    // back, -120.
    EXPECT_EQ(GetValueDiv10(u"125"), 12);
    EXPECT_EQ(GetValueDiv10(u"-125"), -12);
    EXPECT_EQ(GetValueX10Text(-12), u"-120");
}

class RowTexts : public ::testing::Test {
protected:
    test::NumberedLanguage language;
    test::MaintData t;
    DataSet& d() { return t.d(); }
};

TEST_F(RowTexts, ChannelRowInUseAndNot) {
    CHData& ch = t.channel(0, u"Home");
    // Dup 2 subtracts the offset: 438.5 - 5 gives the 433.5 expected in the transmit column.
    ch.RX_Fre = 438.5, ch.Dup = 2, ch.Offset_Fre = 5, ch.Type = 1, ch.Power = 2, ch.WN = 1;
    ch.Dec_Type = 1, ch.Dec_CTCSS = 51, ch.Define_CTCSS = 2511, ch.Enc_Type = 2, ch.Enc_DCS = 531;
    ch.RPGA = 1, ch.DTMFCode = 4;
    t.contact(3, u"Bob");
    // A 0-based contact index, so 3 finds Bob, who was filled in at index 3.
    ch.Call_ID = 3;
    t.radioId(0, u"Me");
    const auto cells = ShowGridRowByData(d(), kListChannels, 1);
    ASSERT_EQ(cells.size(), 12u);
    EXPECT_EQ(cells[1], u"438.50000");
    EXPECT_EQ(cells[2], u"433.50000");
    EXPECT_EQ(cells[3], LangText16(10054));
    EXPECT_EQ(cells[4], LangText16(10059));
    EXPECT_EQ(cells[5], LangText16(10062));
    EXPECT_EQ(cells[6], u"251.1");
    EXPECT_EQ(cells[7], u"D023I");
    EXPECT_EQ(cells[8], u"Home");
    EXPECT_EQ(cells[9], u"Bob");
    EXPECT_EQ(cells[10], u"Me");
    EXPECT_EQ(cells[11], LangText16(10064) + u" 5");
    // A row that exists but is not in use has only blank cells, unlike rows 0 and 4003 below,
    // which lie outside the list.
    for (const auto& cell : ShowGridRowByData(d(), kListChannels, 2)) EXPECT_TRUE(cell.empty());
    EXPECT_TRUE(ShowGridRowByData(d(), kListChannels, 0).empty());
    EXPECT_TRUE(ShowGridRowByData(d(), kListChannels, 4003).empty());
    EXPECT_EQ(ShowGridRowByData(d(), kListChannels, 4002).size(), 12u);  // VFO B renders like any channel
}

TEST_F(RowTexts, DamagedReferencesShowEmpty) {
    CHData& ch = t.channel(0, u"x");
    ch.Call_ID = 123456, ch.Own_ID = -4, ch.Type = 9, ch.Power = -1, ch.Dec_Type = 1, ch.Dec_CTCSS = -2;
    auto cells = ShowGridRowByData(d(), kListChannels, 1);
    EXPECT_EQ(cells[3], u"");
    EXPECT_EQ(cells[4], u"");
    EXPECT_EQ(cells[6], u"");
    EXPECT_EQ(cells[9], u"");
    EXPECT_EQ(cells[10], u"");
    ZoneData& z = t.zone(0, u"Z", {1});
    // The current channels point outside the channel list and the member count is far too large.
    // The row must still render.
    z.CurWorkCH = 30000, z.CurWorkCH_Sub = -1, z.CHs = 900;
    cells = ShowGridRowByData(d(), kListZones, 1);
    EXPECT_EQ(cells[5], u"");
    GCallData& g = t.group(0, u"G", {});
    g.G_Count = 500;  // more members than slots
    g.ContactID.fill(-7);
    cells = ShowGridRowByData(d(), kListGroupLists, 1);
    // The count is cut to the 64 member slots. Each -7 gives an empty name, which leaves just the
    // 63 separators.
    EXPECT_EQ(cells[3], std::u16string(63, u'|'));
    ScanData& s = t.scan(0, u"S", {});
    s.ScanSet.Scn_PriorityCH1 = 9999;
    EXPECT_EQ(ShowGridRowByData(d(), kListScanLists, 1)[4], u"");
    // 252 names no zone and shows empty, whereas 255 is the stored form of "Off".
    d().ZoneBars[0].ZB_Zone = 252;
    EXPECT_EQ(ShowGridRowByData(d(), kListZoneBars, 1)[2], u"");
    d().ZoneBars[1].ZB_Zone = 255;
    EXPECT_EQ(ShowGridRowByData(d(), kListZoneBars, 2)[2], u"Off");
    EXPECT_EQ(ShowGridRowByData(d(), kListContactDb, 1, 99).size(), 0u);
}

TEST_F(RowTexts, OtherListsColumns) {
    ZoneData& z = t.zone(0, u"Zone A", {});
    z.CurWorkCH = 0;
    t.channel(0, u"c0");
    auto cells = ShowGridRowByData(d(), kListZones, 1);
    EXPECT_EQ(cells[3], u"Zone A");
    EXPECT_EQ(cells[4], u"0");
    EXPECT_EQ(cells[5], u"");  // no members: no current channels shown

    t.contact(0, u"A");
    t.contact(2, u"C");
    t.group(0, u"G", {0, 1, 2});
    // Contact index 1 is not in use. Its empty name keeps its place between the bars.
    EXPECT_EQ(ShowGridRowByData(d(), kListGroupLists, 1)[3], u"A||C");

    d().Messages[0].Valid = 1;
    d().Messages[0].Context.assign(u"one\r\ntwo");
    EXPECT_EQ(ShowGridRowByData(d(), kListPreSMS, 1)[4], u"one|two");

    // Entry 60000 is row 1 of page 3, with 20000 rows a page.
    d().ContactDb[60000].Valid = 1;
    d().ContactDb[60000].Code = 60001;
    EXPECT_EQ(ShowGridRowByData(d(), kListContactDb, 1, 3)[1], u"60001");

    d().AutoRepFreqs[0] = 0.6;
    EXPECT_EQ(ShowGridRowByData(d(), kListAutoRepFreqs, 1)[1], u"600.00 KHz");

    d().EncryptCodes[0].Code_N = 65535;
    EXPECT_EQ(ShowGridRowByData(d(), kListEncryptCodes, 1)[1], u"FFFF");
    d().EncryptKeys[2].Key_ID = 9;
    d().EncryptKeys[2].Key_Text.assign(u"0A1B2");
    // The key text is masked with one asterisk per character, five here.
    EXPECT_EQ(ShowGridRowByData(d(), kListEncryptKeys, 3), (std::vector<std::u16string>{u"", u"9", u"*****"}));

    WanderCHData& w = t.roamChannel(0, u"R");
    // The transmit frequency is stored on its own, not worked out from an offset. Colour code 16
    // and slot 0 are shown as language texts rather than numbers.
    w.RX_Freq = 440, w.TX_Freq = 439.9, w.CC = 16, w.Slot = 0;
    cells = ShowGridRowByData(d(), kListRoamChannels, 1);
    EXPECT_EQ(cells[2], u"439.90000");
    EXPECT_EQ(cells[3], LangText16(11912));
    EXPECT_EQ(cells[4], LangText16(11910));

    ScanData& s = t.scan(0, u"S", {0});
    // Priority values are the channel index plus 2, so 2 shows channel 0. The value 1 means the
    // selected channel and shows a fixed text.
    s.ScanSet.Scn_PriorityCH1 = 2;
    s.ScanSet.Scn_PriorityCH2 = 1;
    // Stored in tenths, so 20 shows as 2.0.
    s.ScanSet.Scn_LookBackTimeA = 20;
    cells = ShowGridRowByData(d(), kListScanLists, 1);
    EXPECT_EQ(cells[4], u"c0");
    EXPECT_EQ(cells[5], LangText16(10320));
    EXPECT_EQ(cells[6], u"2.0");
}

}  // namespace
}  // namespace vesparin
