/*
 * Exercises the read-only side of list maintenance: turning stored references into texts, finding
 * entries by name or ID, testing for duplicates, and filling choosers and member pickers. The
 * tests put a few entries in use, call one function and compare the index, text or rows it gives.
 * Much of what they pin down is numbering, because some references are plain indexes, others count
 * from 1, and some reserve low values for fixed choices. Numbered language texts let a fixed
 * choice be told apart from an entry name.
 */
#include <gtest/gtest.h>

#include "maint_fixture.h"
#include "model/maint/fillers/list_fillers.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/render/value_text.h"

namespace vesparin {
namespace {

// The language is a member, so the numbered texts are in force before the test body runs and are
// withdrawn when the fixture goes. Tests may therefore compare with LangText16 directly.
class Lookups : public ::testing::Test {
protected:
    test::NumberedLanguage language;
    test::MaintData t;
    DataSet& d() { return t.d(); }
};

TEST_F(Lookups, TextsByIndex) {
    t.channel(4000, u"VFO A");
    t.channel(1, u"one");
    EXPECT_EQ(GetChannelName(d(), 4000, u"x"), u"VFO A");
    EXPECT_EQ(GetChannelName(d(), -1, u"x"), u"x");
    // The last channel row is 4001, so 4002 is out of range and gives the caller's fallback, as a
    // negative index does.
    EXPECT_EQ(GetChannelName(d(), 4002, u"x"), u"x");
    // Scan channel values 0 and 1 are fixed choices and channels start at 2, so 3 stands for
    // channel index 1.
    EXPECT_EQ(GetScanChText(d(), 3), u"one");
    EXPECT_EQ(GetScanChText(d(), 1), LangText16(10320));
    EXPECT_EQ(GetScanChText(d(), 0), LangText16(2430));
    EXPECT_EQ(GetScanListName(d(), 255), LangText16(20089));
    EXPECT_EQ(GetRxGroupListName(d(), 0), LangText16(20089));
    EXPECT_EQ(GetRadioIdName(d(), 300), u"");
    t.roamZone(2, u"R2", {});
    t.roamZone(3, u"R3", {});
    // The fallback text also decides how the value is counted. With text 20050 the value counts
    // from 1, so 3 reads entry 2; with an empty fallback it is a plain index, so 3 reads entry 3.
    EXPECT_EQ(GetRoamZoneNameText(d(), 3, LangText16(20050)), u"R2");
    EXPECT_EQ(GetRoamZoneNameText(d(), 3, u""), u"R3");
    EXPECT_EQ(GetRoamZoneNameText(d(), 0, u"none"), u"none");
    d().CallBook[0].CallID.assign(u"12345678901234");
    EXPECT_EQ(GetFixedTextLeft(d().CallBook[0].CallID.raw(), 4), u"1234");
}

TEST_F(Lookups, FindsAndFallbacks) {
    t.radioId(4, u"first");
    t.radioId(8, u"second");
    // An unknown name settles on the first radio ID in use, here entry 4, and the -1 passed in is
    // not returned.
    EXPECT_EQ(FindRadioIdByName(d(), u"nobody", -1), 4);
    EXPECT_EQ(FindRadioIdByName(d(), u"second", -1), 8);
    t.roamZone(1, u"Same", {});
    t.roamZone(5, u"Same", {});
    // Two zones share the name and the later one wins. Index 5 comes back as 6, counted from 1,
    // which leaves 0 free to mean not found.
    EXPECT_EQ(FindRoamZoneByName(d(), u"Same", 1), 6);
    EXPECT_EQ(FindRoamZoneByName(d(), u"Other", 1), 0);
    EXPECT_EQ(FindRoamZoneByName(d(), u"", 1), 0);
    t.group(3, u"G", {});
    EXPECT_EQ(FindRxGroupListByName(d(), u"G", 0), 4);
    EXPECT_EQ(FindRxGroupListByName(d(), u"H", 0), 0);
    EXPECT_EQ(FindScanListByName(d(), u"S", 255), 255);
    t.contact(2, u"Ann", 0, 100);
    t.contact(5, u"Ann", 1, 100);
    // Call type 1 selects the second Ann, and ID 0 leaves the ID out of the comparison. ID 55 fits
    // neither Ann, so the fallback -9 returns. With 1 as the fourth argument the unknown Zed lands
    // on entry 2, the first in use.
    EXPECT_EQ(FindContactIndex(d(), u"Ann", -9, 0, 0, 1), 5);
    EXPECT_EQ(FindContactIndex(d(), u"Ann", -9, 0, 55, -1), -9);
    EXPECT_EQ(FindContactIndex(d(), u"Zed", -9, 1, 0, -1), 2);
    // Entry 2 has the same ID but is a private call, so it is passed over.
    EXPECT_EQ(FindGroupContactById(d(), 100), 5);
    EXPECT_EQ(FindContactByTip(d(), u"100 " + GetCallTypeText(1)), 5);
    int32_t id = 0;
    int16_t type = 0;
    ParseContactTip(u"100 " + GetCallTypeText(0), id, type);
    EXPECT_EQ(id, 100);
    EXPECT_EQ(type, 0);
    t.channel(7, u"ch").RX_Fre = 438.5;
    d().Channels[7].Dup = 1, d().Channels[7].Offset_Fre = 5;
    // The transmit frequency is part of the match: Dup 1 adds the offset, 438.5 + 5 = 443.5. The
    // same name with 438.5 as transmit frequency finds nothing.
    EXPECT_EQ(GetChannelIndexByNameFre(d(), u"ch", 438.5, 443.5), 7);
    EXPECT_EQ(GetChannelIndexByNameFre(d(), u"ch", 438.5, 438.5), -1);
    EXPECT_DOUBLE_EQ(GetChannelTxFre(d(), 7), 443.5);
    EXPECT_EQ(GetChannelTxFreText(d(), 8), u"");
}

TEST_F(Lookups, CodeTexts) {
    EXPECT_EQ(GetCallTypeText(-1), u"");
    EXPECT_EQ(GetCallTypeText(3), u"");
    EXPECT_EQ(GetCallTypeByText(GetCallTypeText(2)), 2);
    EXPECT_EQ(GetKeyNameText(16), LangText16(30304) + u"9");
    EXPECT_EQ(GetKeyNameText(18), LangText16(30304) + u"#");
    EXPECT_EQ(GetKeyNameText(19), u"");
    // Short numbers gain leading zeros up to the width, longer ones stay whole, and text that is
    // not a number gives an empty result.
    EXPECT_EQ(FormatIdText(u"12", 4), u"0012");
    EXPECT_EQ(FormatIdText(u"12345", 4), u"12345");
    EXPECT_EQ(FormatIdText(u"1x", 4), u"");
}

TEST_F(Lookups, UniquenessTests) {
    t.contact(0, u"A", 0, 500);
    t.contact(1, u"B", 1, 600);
    EXPECT_TRUE(IsIdUnique(d(), 1, kListContacts, u"500", 1));  // same ID, other call type
    EXPECT_FALSE(IsIdUnique(d(), 1, kListContacts, u"500", 0));
    EXPECT_TRUE(IsIdUnique(d(), 0, kListContacts, u"500", 0));   // its own entry
    // No radio ID is in use here, so the refusal comes from the text not being a number.
    EXPECT_FALSE(IsIdUnique(d(), 0, kListRadioIds, u"abc", 0));
    d().CallBook[0].Valid = 1;
    d().CallBook[0].CallID.assign(u"abc");
    d().CallBook[0].Num = 3;
    EXPECT_FALSE(IsIdUnique(d(), 1, kListCallBook, u"abc", 0));
    EXPECT_TRUE(IsNameUnique(d(), 0, kListEncryptCodes, u"A"));
    EXPECT_FALSE(IsNameUnique(d(), 1, kListContacts, u"A"));
    d().CallBook[0].CBName.assign(u"Pat");
    EXPECT_FALSE(IsNameUnique(d(), 5, kListCallBook, u"Pat"));
    CHData rec = t.channel(3, u"X");
    rec.RX_Fre = 1;
    // The record is a copy, so its new frequency leaves channel 3 alone. A shared name is accepted
    // as long as the settings differ, and refused once channel 3 has the same frequency.
    EXPECT_TRUE(IsChannelUnique(d(), 9, u"X", rec));
    d().Channels[3].RX_Fre = 1;
    EXPECT_FALSE(IsChannelUnique(d(), 9, u"X", rec));
}

TEST_F(Lookups, ChoosersOfferEntriesInUse) {
    for (int i = 0; i < 3; ++i) t.channel(i, std::u16string(1, static_cast<char16_t>(u'a' + i)));
    d().Channels[1].Valid = 0;
    ZoneData& z = t.zone(0, u"Z", {0, 1, 2});
    (void)z;
    ComboModel combo;
    FillZoneChannelCombo(d(), combo, u"Z");
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.entries[0].text, u"VFO");
    EXPECT_EQ(combo.entries[0].data, 0);
    EXPECT_EQ(combo.entries[1].data, 1);
    EXPECT_EQ(combo.entries[2].data, 3);  // member positions count skipped slots
    FillZoneChannelCombo(d(), combo, u"none");
    // An unknown zone still leaves the VFO row, so the chooser is not empty.
    EXPECT_EQ(combo.count(), 1);

    t.group(0, u"empty", {});
    t.group(1, u"full", {0});
    FillRxGroupListCombo(d(), combo);
    // The group list without members is left out although it is in use; the other row is the fixed
    // one at the top.
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.entries[1].text, u"full");
    d().FM[0].Valid = d().FM[4].Valid = d().FM[100].Valid = 1;
    FillFmChannelCombo(d(), combo);
    // FM entry 4 is shown by its number, 5. Entry 100 is in use as well but is not offered.
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.entries[1].text, u"5");
    FillRoamZoneCombo(d(), combo, u"");
    EXPECT_EQ(combo.count(), 0);
}

TEST_F(Lookups, ChannelChooserSortsByNumberOnce) {
    t.channel(0, u"d0", 1).ID = 30;
    t.channel(1, u"a1", 0).ID = 10;
    t.channel(2, u"d2", 1).ID = 10;  // damaged duplicate number: channel order kept
    t.channel(3, u"d3", 3).ID = 5;
    t.channel(4001, u"vfo", 1);
    ComboModel combo;
    // With type 1 asked for, channel 1 of type 0 is left out, while type 3 is accepted. Row data
    // counts from 1, so 0 is free for the fixed text and the VFO row 4001 gives 4002.
    ShowCBL_Channel(d(), combo, 1, LangText16(10320), 1);
    ASSERT_EQ(combo.count(), 5);
    EXPECT_EQ(combo.entries[0].data, 0);
    EXPECT_EQ(combo.entries[1].text, u"d3");
    EXPECT_EQ(combo.entries[2].text, u"d2");
    EXPECT_EQ(combo.entries[3].text, u"d0");
    EXPECT_EQ(combo.entries[4].data, 4002);
    // Type -1 accepts every kind, an empty text adds no fixed row, and the last argument 0 leaves
    // out the VFO. Of the two channels numbered 10, a1 comes first because its index is lower.
    ShowCBL_Channel(d(), combo, -1, u"", 0);
    EXPECT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.entries[1].text, u"a1");
    EXPECT_EQ(combo.entries[2].text, u"d2");
}

TEST_F(Lookups, MemberPickersNeverListVfoRowsOrMembers) {
    t.channel(0, u"a");
    t.channel(1, u"b");
    t.channel(4000, u"vfo");
    ScanData& s = t.scan(0, u"S", {1, 1});
    ListViewModel available, members;
    ShowScanMemberLists(d(), available, members, s);
    ASSERT_EQ(members.count(), 1);  // the repeat is not shown
    // Row keys carry the channel number, not the index: channel 1 has number 2.
    EXPECT_EQ(members.item(1).key, u"N2");
    EXPECT_EQ(members.item(1).column(2), u"0002");
    ASSERT_EQ(available.count(), 1);
    EXPECT_EQ(available.item(1).column(1), u"a");
    t.roamChannel(0, u"r0");
    t.roamChannel(1, u"r1");
    const std::array<int16_t, 2> slots = {1, -1};
    // The members come from the slots passed in, since zone 5 was never set up. The -1 slot is
    // empty and adds no row.
    ShowRoamZoneMemberLists(d(), available, members, 5, slots);
    EXPECT_EQ(members.count(), 1);
    EXPECT_EQ(available.count(), 1);
}

}  // namespace
}  // namespace vesparin
