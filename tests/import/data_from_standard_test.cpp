// DataFromStandard over hand-built trees: every kind of tag, the clearing of list sections,
// and failures that leave the target as it was.
#include "import/data_from_standard.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "datafile/data_copies.h"
#include "model/dataset.h"
#include "support/tree_builder.h"

namespace vesparin::import {
namespace {

using testing::TreeBuilder;

// Takes raw() texts in most cases, so padding and cut-off length take part in the comparison,
// which value() would not show in the same way.
std::string text(std::u16string_view s) { return utf16ToUtf8(s); }

// The data that was open before the import: recognisable values in every list the cases touch.
void fillOpenData(DataSet& d) {
    // Covers the VFO entries as well as the ordinary channels. The frequency differs per entry, so
    // a later check can tell that a cleared channel kept its own value.
    for (int i = 0; i < kChannelEntries; ++i) {
        d.Channels[i].Valid = 1;
        d.Channels[i].RX_Fre = 100.0 + i;
    }
    for (auto& z : d.Zones) z.Valid = 1;
    // Neither 99 here nor 7 in the scan list is a fresh record's filler (-1 and 0), so a slot the
    // import failed to reset shows up.
    d.Zones[7].CH_Index.fill(99);
    d.ScanLists[2].Zone_Index.fill(7);
    for (auto& w : d.RoamChannels) w.Valid = 1;
    d.RoamChannels[5].RX_Freq = 430.0;
    for (auto& z : d.RoamZones) z.Valid = 1;
    // Clearing this list is seen in Code_N, which becomes 65535, so the starting value has to be
    // something else.
    for (auto& c : d.EncryptCodes) c = {1234, 5};
    // The highest contact index used here; a clearing pass that stops early would leave it set.
    d.ContactDb[499999].Valid = 1;
    d.Contacts[3].Valid = 1;
    // The starting bits matter to the flag cases: WorkBackPic 0 must turn 0xFE into 0x7E, and
    // KeyVoiceSet 15 must turn 0x03 into 0xF3, with the other bits kept.
    d.Header.Option.OptFlags1 = 0xFE;
    d.Header.Option.OptFlags2 = 0x03;
    d.Header.Option.PowerSave = 3;
    d.AutoRepFreqs.fill(1.5);
    d.Option2.AutoRepFreq = {136, 174, 400, 480};
    // The tag for this field is passed over, so 55 must survive an import that offers 70.
    d.Header.FiveTone.UncodeToneLong = 55;
}

// Keeps two data sets for the whole suite, as one holds half a million contacts: open_ is the
// reference state and is only read after the suite setup, while data_ is the import target. Tests
// with several cases call SetUp() themselves at the start of a case, because the framework calls
// it just once per test.
class DataFromStandardTest : public ::testing::Test {
protected:
    // The pointers are released into plain statics, so TearDownTestSuite has to delete both.
    static void SetUpTestSuite() {
        open_ = makeDataSet().release();
        fillOpenData(*open_);
        data_ = makeDataSet().release();
    }
    static void TearDownTestSuite() {
        delete open_;
        delete data_;
    }
    void SetUp() override {
        *data_ = *open_;
        // Drops all nodes of the case before; section and item handles must be fetched again after
        // it.
        tree_.Init();
    }

    // The model text has to match exactly for the tree to be applied; with another text the call
    // succeeds and changes nothing. The fault text is optional and is read by the tests that
    // expect or report a failure.
    bool apply(std::string* fault = nullptr) { return DataFromStandard(tree_, "VESPARIN", *data_, fault); }

    static DataSet* open_;
    static DataSet* data_;
    StandardTree tree_;
    // Members are initialised in declaration order, so the tree has to stand before the builder
    // that works on it.
    TreeBuilder b{tree_};
    // Bound when the fixture is constructed, which happens after SetUpTestSuite. It stays valid
    // because SetUp assigns into *data_ and never replaces the pointer.
    DataSet& d = *data_;
};
DataSet* DataFromStandardTest::open_ = nullptr;
DataSet* DataFromStandardTest::data_ = nullptr;

// One leaf under one item of a list section, or directly under a settings section.
struct FieldCase {
    const char* section;
    const char* item;  // nullptr: the field is a child of the section
    // Used only when item is set.
    int index;
    const char* tag;
    const char* value;
    // Looks at the whole data set, so a case can also check that a neighbouring entry stayed
    // untouched, as channel 11 does for channel 12.
    std::function<bool(const DataSet&)> holds;
};

TEST_F(DataFromStandardTest, EveryKindOfFieldIsStored) {
    // Numbers for whole fields round to nearest, halves to the even neighbour: Beep 1.5 and 2.5
    // both give 2. Fixed texts are cut or filled with spaces: a 20-letter channel name keeps 16
    // letters, and DTMF ID 12345 keeps 123 while 1 becomes 1 and two spaces. Range name 4 in
    // AutoRepFreq lies past the four ranges 0 to 3 and is passed over, so the last range stays
    // 480.
    const FieldCase cases[] = {
        {"Channel", "CH", 12, "RX_Fre", "438.5", [](auto& d) { return d.Channels[12].RX_Fre == 438.5; }},
        {"Channel", "CH", 12, "RX_Fre", "4.3825e2", [](auto& d) { return d.Channels[12].RX_Fre == 438.25; }},
        {"Channel", "CH", 12, "Power", " 2 ", [](auto& d) { return d.Channels[12].Power == 2; }},
        {"Channel", "CH", 12, "Valid", "1", [](auto& d) { return d.Channels[12].Valid == 1 && d.Channels[11].Valid == 0; }},
        {"Channel", "CH", 12, "Call_ID", "40000", [](auto& d) { return d.Channels[12].Call_ID == 40000; }},
        {"Channel", "CH", 12, "Dec_CTCSS", "51", [](auto& d) { return d.Channels[12].Dec_CTCSS == 51; }},
        {"Channel", "CH", 12, "link_measure", "255", [](auto& d) { return d.Channels[12].link_measure == 255; }},
        {"Channel", "CH", 12, "Name", "ABCDEFGHIJKLMNOPQRST",
         [](auto& d) { return text(d.Channels[12].Name.raw()) == "ABCDEFGHIJKLMNOP"; }},
        {"Channel", "CH", 12, "Name", "Rpt1", [](auto& d) { return text(d.Channels[12].Name.raw()) == "Rpt1            "; }},
        // Passed-over channel tags keep the field.
        {"Channel", "CH", 12, "CurRoamZone", "x", [](auto& d) { return d.Channels[12].CurRoamZone == 0; }},
        {"Person", "PC", 249, "Code", "16776415", [](auto& d) { return d.RadioIds[249].Code == 16776415; }},
        {"CBs", "CB", 127, "Num", "14", [](auto& d) { return d.CallBook[127].Num == 14; }},
        {"CBs", "CB", 0, "CallID", "0123456789", [](auto& d) { return d.CallBook[0].CallID.value() == u"0123456789"; }},
        {"Contacts", "Contact", 9999, "ID", "10000", [](auto& d) { return d.Contacts[9999].ID == 10000; }},
        {"RX_Contacts", "RX_Contact", 499999, "MyFriend", "1", [](auto& d) { return d.ContactDb[499999].MyFriend == 1; }},
        {"RX_Contacts", "RX_Contact", 0, "Remarks", "hi", [](auto& d) { return d.ContactDb[0].Remarks.value() == u"hi"; }},
        {"PreSMSs", "PreSMS", 99, "Context", "Call me", [](auto& d) { return d.Messages[99].Context.value() == u"Call me"; }},
        {"FMDadas", "FM", 100, "RxFre", "88.5", [](auto& d) { return d.FM[100].RxFre == 88.5; }},
        {"GCall_List", "GCall", 249, "G_Name", "Group", [](auto& d) { return d.GroupLists[249].G_Name.value() == u"Group"; }},
        {"EMG_Codes", "EMG_Code", 31, "Code_N", "65535", [](auto& d) { return d.EncryptCodes[31].Code_N == 65535; }},
        {"Tone2_Decodes", "Tone2_Decode", 15, "SecondTone", "1500.5",
         [](auto& d) { return d.TwoToneDecodes[15].SecondTone == 1500.5; }},
        {"Wander_CHs", "Wander_CH", 249, "TX_Freq", "439.1", [](auto& d) { return d.RoamChannels[249].TX_Freq == 439.1; }},
        {"RomaZones", "RomaZone", 63, "Name", "Roam", [](auto& d) { return d.RoamZones[63].Name.value() == u"Roam"; }},
        {"Alert", nullptr, 0, "CallCode", "16777215", [](auto& d) { return d.Header.Alert.AlertContact.Code == 16777215; }},
        {"Alert", nullptr, 0, "CallType", "2", [](auto& d) { return d.Header.Alert.AlertContact.Call_Type == 2; }},
        {"Alert", nullptr, 0, "DigiChan", "17", [](auto& d) { return d.Header.Alert.DigiChan == 17; }},
        {"5Tone", nullptr, 0, "UncodeAck", "3", [](auto& d) { return d.Header.FiveTone.UncodeAck == 3; }},
        {"5Tone", nullptr, 0, "DecodeTime", "-5", [](auto& d) { return d.Header.FiveTone.DecodeTime == -5; }},
        {"5Tone", nullptr, 0, "UncodeToneLong", "70", [](auto& d) { return d.Header.FiveTone.UncodeToneLong == 55; }},
        {"DTMF", nullptr, 0, "ID", "12345", [](auto& d) { return text(d.Header.DTMF.ID.raw()) == "123"; }},
        {"DTMF", nullptr, 0, "ID", "1", [](auto& d) { return text(d.Header.DTMF.ID.raw()) == "1  "; }},
        {"2Tone", nullptr, 0, "Decode_FirstTone", "1000.5", [](auto& d) { return d.Header.TwoTone.Decode_FirstTone == 1000.5; }},
        {"APRS", nullptr, 0, "AprsTxFreq", "145.5", [](auto& d) { return d.APRS.AprsTxFreq == 145.5; }},
        {"APRS", nullptr, 0, "GpsIcon", "/>", [](auto& d) { return text(d.APRS.GpsIcon.raw()) == "/"; }},
        {"Option", nullptr, 0, "Beep", "1.5", [](auto& d) { return d.Header.Option.Beep == 2; }},
        {"Option", nullptr, 0, "Beep", "2.5", [](auto& d) { return d.Header.Option.Beep == 2; }},
        {"Option", nullptr, 0, "P2_L", "9", [](auto& d) { return d.Header.Option.KeyFunction[P2_L] == 9; }},
        {"Option", nullptr, 0, "Start_Char", "ABCDEFGHIJKLMNOPQRST",
         [](auto& d) { return text(d.Header.Option.Start_Char.raw()) == "ABCDEFGHIJKLMN"; }},
        {"Option", nullptr, 0, "Password_Char", "123", [](auto& d) { return text(d.Header.Option.Password_Char.raw()) == "123     "; }},
        {"Option", nullptr, 0, "VfoScanFreq0", "145.5", [](auto& d) { return d.Header.Option.VfoScanFreq[0] == 145.5f; }},
        {"Option", nullptr, 0, "WanderPerod", "200", [](auto& d) { return d.Header.Option.WanderPerod == 200; }},
        {"Option", nullptr, 0, "WorkBackPic", "0", [](auto& d) { return d.Header.Option.OptFlags1 == 0x7E; }},
        {"Option", nullptr, 0, "KeyVoiceSet", "15", [](auto& d) { return d.Header.Option.OptFlags2 == 0xF3; }},
        // Passed over: the general settings keep the field, whatever the value.
        {"Option", nullptr, 0, "PowerSave", "not a number", [](auto& d) { return d.Header.Option.PowerSave == 3; }},
        // The second settings and the talker alias take their tags.
        {"Option", nullptr, 0, "AutoRepeaterB", "2", [](auto& d) { return d.Option2.AutoRepeaterB == 2; }},
        {"Option", nullptr, 0, "StartZone2", "17", [](auto& d) { return d.Option2.StartZone2 == 17; }},
        {"Option", nullptr, 0, "AutoRepFreq3", "470", [](auto& d) { return d.Option2.AutoRepFreq[3] == 470; }},
        {"Option", nullptr, 0, "SctTxTalkAliasKind", "1", [](auto& d) { return d.TxAlias.SctTxTalkAliasKind == 1; }},
        {"Option", nullptr, 0, "ExTxTalkAliasName", "Alias", [](auto& d) { return d.TxAlias.ExTxTalkAliasName.value() == u"Alias"; }},
        {"AutoRepFreq", nullptr, 0, "1", "175.5", [](auto& d) { return d.Option2.AutoRepFreq[1] == 175.5 && d.Option2.AutoRepFreq[0] == 136; }},
        {"AutoRepFreq", nullptr, 0, "4", "1", [](auto& d) { return d.Option2.AutoRepFreq[3] == 480; }},
        {"AutoRepFreqs", nullptr, 0, "249", "0.6", [](auto& d) { return d.AutoRepFreqs[249] == 0.6 && d.AutoRepFreqs[0] == 0; }},
    };
    for (const FieldCase& c : cases) {
        // Every row starts from the open data and an empty tree; otherwise the nodes of earlier
        // rows would be applied again and could satisfy or spoil this one.
        SetUp();
        const int32_t s = b.section(c.section);
        if (c.item) {
            b.item(s, c.item, c.index, c.tag, c.value);
        } else {
            // Without an item the tag hangs directly under the section, and index plays no part.
            b.add(s, c.tag, c.value);
        }
        std::string fault;
        // EXPECT rather than ASSERT, so one failing row does not hide the rows after it.
        EXPECT_TRUE(apply(&fault)) << c.section << "/" << c.tag << ": " << fault;
        EXPECT_TRUE(c.holds(d)) << c.section << "/" << c.tag << " = " << c.value;
    }
}

TEST_F(DataFromStandardTest, ItemIndexesRoundAndOutOfRangeItemsPassOver) {
    const int32_t s = b.section("Channel");
    // Indexes round before the range check: 4001.4 becomes 4001, the VFO B entry, while 4001.6
    // becomes 4002 and is passed over like 4002 and -1. Halves go to the even neighbour, so 12.5
    // means 12 and 13.5 means 14.
    for (const char* index : {"4001.4", "12.5", "13.5", "4002", "-1", "4001.6"}) {
        const int32_t item = b.add(s, "CH", index);
        // Only the 4001.4 item carries power 1. If 4001.6 were pulled back to the last entry, its
        // 3 would overwrite that 1, as it comes later.
        b.add(item, "Power", std::string(index) == "4001.4" ? "1" : "3");
    }
    // A usable index under a tag the section does not know; channel 5 must stay as it was.
    b.add(s, "NotCH", "5");
    ASSERT_TRUE(apply());
    EXPECT_EQ(d.Channels[kVfoBEntry].Power, 1);
    EXPECT_EQ(d.Channels[12].Power, 3);
    EXPECT_EQ(d.Channels[14].Power, 3);
    // Would be 3 if 12.5 rounded up or 13.5 rounded down.
    EXPECT_EQ(d.Channels[13].Power, 0);
    EXPECT_EQ(d.Channels[5].Power, 0);

    // Two items with one index: the later one wins.
    SetUp();
    const int32_t p = b.section("Person");
    b.item(p, "PC", 3, "Code", "111");
    b.item(p, "PC", 3, "Code", "222");
    ASSERT_TRUE(apply());
    EXPECT_EQ(d.RadioIds[3].Code, 222);
}

TEST_F(DataFromStandardTest, NumbersAndTextsReadAlikeInEveryForm) {
    // Plain digits take a shorter road than other number texts; both must give the same value.
    struct NumberCase {
        const char* value;
        // The expected result of the import. When false, the code column is a filler and is not
        // compared.
        bool stored;
        int32_t code;
    };
    // The same value is written as plain digits, with sign, zeros, spaces, fraction or exponent.
    // Rounding again goes to even: 6.5 gives 6 and 7.5 gives 8. Both ends of the 32-bit range are
    // accepted and 2147483648, one past the top, is refused, as are longer digit runs, an empty
    // text, a lone sign and a trailing sign.
    const NumberCase numbers[] = {
        {"7", true, 7},           {"007", true, 7},       {"-7", true, -7},      {"+7", true, 7},
        {" 7 ", true, 7},         {"7.0", true, 7},       {"6.5", true, 6},      {"7.5", true, 8},
        {"-0", true, 0},          {"7e1", true, 70},      {"2147483647", true, INT32_MAX},
        {"-2147483648", true, INT32_MIN}, {"2147483648", false, 0}, {"999999999999999", false, 0},
        {"9999999999999999", false, 0},   {"-", false, 0}, {"", false, 0},        {"7-", false, 0},
    };
    for (const NumberCase& c : numbers) {
        SetUp();
        b.item(b.section("RX_Contacts"), "RX_Contact", 4, "Code", c.value);
        EXPECT_EQ(apply(), c.stored) << c.value;
        if (c.stored) {
            EXPECT_EQ(d.ContactDb[4].Code, c.code) << c.value;
        }
    }
    // The field holds 16 UTF-16 units, so width is counted after decoding: the accented name takes
    // 12 bytes in the tree but 10 units, and gets 6 spaces. A byte that cannot occur in UTF-8
    // becomes U+FFFD and does not fail the import. An empty text yields 16 spaces.
    const std::pair<const char*, std::u16string_view> texts[] = {
        {"Bob", u"Bob             "},
        {"", u"                "},
        {"Zo\xC3\xAB M\xC3\xBCller", u"Zo\u00EB M\u00FCller      "},
        {"Sixteen chars ok and more", u"Sixteen chars ok"},
        {"bad \xFF byte", u"bad \uFFFD byte      "},
    };
    for (const auto& [value, stored] : texts) {
        SetUp();
        b.item(b.section("RX_Contacts"), "RX_Contact", 4, "Name", value);
        ASSERT_TRUE(apply()) << value;
        EXPECT_EQ(d.ContactDb[4].Name.raw(), stored) << value;
    }
}

TEST_F(DataFromStandardTest, MemberListsFillSlotsInOrder) {
    const int32_t zones = b.section("Zones");
    const int32_t zone = b.add(zones, "Zone", "7");
    // The node's own text is the stored count and its children are the members. The two are
    // independent: the count stays 3 although only two channels follow.
    const int32_t chs = b.add(zone, "CHs", "3");
    b.add(chs, "CH_Index", "10");
    // An unknown tag among the members takes no slot, so 3999 lands in slot 1, not 2.
    b.add(chs, "Other", "11");
    b.add(chs, "CH_Index", "3999");
    b.add(zone, "CurWorkCH", "10");

    const int32_t scans = b.section("Scans");
    const int32_t scan = b.add(scans, "Scan", "2");
    const int32_t set = b.add(scan, "ScanSet", "");
    b.add(set, "Scn_PriorityCH1", "4001");
    b.add(set, "Scn_DwellTime", "31");
    // CH_Index and Zone_Index each keep their own next slot. The zone entry between the two
    // channels therefore does not push channel 5 out of slot 1.
    const int32_t members = b.add(scan, "CHs", "2");
    b.add(members, "CH_Index", "4");
    b.add(members, "Zone_Index", "1");
    b.add(members, "CH_Index", "5");

    const int32_t groups = b.section("GCall_List");
    // The inner add returns the GCall node, the outer one its G_Count node, under which the
    // members go.
    const int32_t g = b.add(b.add(groups, "GCall", "0"), "G_Count", "64");
    // Fills the list to its limit of 64; values count down from 9999, so slot 63 must hold 9999 -
    // 63 = 9936. One more member would make the import fail.
    for (int i = 0; i < 64; ++i) b.add(g, "ContactID", std::to_string(9999 - i));

    const int32_t roam = b.section("RomaZones");
    const int32_t rz = b.add(b.add(roam, "RomaZone", "1"), "RomaCH_Count", "1");
    b.add(rz, "RomaCH_Index", "249");

    const int32_t fiveTone = b.section("5Tone");
    const int32_t tones = b.add(fiveTone, "DefineTS", "");
    // One X and 17 Code nodes. Slot 0 gets 1000, X would be 1001 and is skipped, slots 1 to 15 get
    // 1002 to 1016, and 1017 finds no slot. Unlike zone, scan and group members, a surplus tone
    // here is not a failure.
    for (int i = 0; i < 18; ++i) b.add(tones, i == 1 ? "X" : "Code", std::to_string(1000 + i));

    ASSERT_TRUE(apply());
    const ZoneData& z = d.Zones[7];
    EXPECT_EQ(z.CHs, 3);
    EXPECT_EQ(z.CH_Index[0], 10);
    EXPECT_EQ(z.CH_Index[1], 3999);
    // The open data had 99 in every slot of this zone, so neither old member survives.
    EXPECT_EQ(z.CH_Index[2], -1);  // beyond the entries given: as a fresh zone has it
    EXPECT_EQ(z.CurWorkCH, 10);
    const ScanData& sc = d.ScanLists[2];
    EXPECT_EQ(sc.CHs, 2);
    EXPECT_EQ(sc.CH_Index[0], 4);
    EXPECT_EQ(sc.CH_Index[1], 5);
    EXPECT_EQ(sc.Zone_Index[0], 1);
    // Was 7 in the open data.
    EXPECT_EQ(sc.Zone_Index[1], 0);  // a fresh scan list's
    EXPECT_EQ(sc.ScanSet.Scn_PriorityCH1, 4001);
    EXPECT_EQ(sc.ScanSet.Scn_DwellTime, 31);
    EXPECT_EQ(d.GroupLists[0].G_Count, 64);
    EXPECT_EQ(d.GroupLists[0].ContactID[63], 9936);
    EXPECT_EQ(d.RoamZones[1].RomaCH_Index[0], 249);
    // "X" is passed over without taking a slot; the 17th and later "Code" are passed over.
    EXPECT_EQ(d.Header.FiveTone.DefineTS[0], 1000);
    EXPECT_EQ(d.Header.FiveTone.DefineTS[1], 1002);
    EXPECT_EQ(d.Header.FiveTone.DefineTS[15], 1016);
}

TEST_F(DataFromStandardTest, SettingsItemsAndRecords) {
    const int32_t oneKey = b.section("OneKey");
    b.item(oneKey, "Q_Call", 3, "Call_ID", "7");
    b.item(oneKey, "Q_Call", 4, "Call_ID", "8");
    b.item(oneKey, "OneKeys", 17, "CallList", "40000");
    b.item(oneKey, "S_Content", 31, "Content", "Status");
    const int32_t fiveTone = b.section("5Tone");
    // Index 0 belongs to no entry here. It must neither slide into entry 1 nor reach the section's
    // own field of the same tag, UncodeAck, both checked below.
    b.item(fiveTone, "InfoCode", 0, "UncodeAck", "9");
    b.item(fiveTone, "InfoCode", 16, "UncodeAck", "4");
    b.item(fiveTone, "Info", 100, "Tones", "12345");
    // InfoStart is a record with fixed fields: its own text and children with unknown tags have no
    // effect.
    b.item(b.add(fiveTone, "InfoStart", "ignored"), "x", 0, "x", "x");
    // Finds the InfoStart node again as the section's last child. Adding anything else to fiveTone
    // between these two lines would attach ToneSet to the wrong node.
    b.add(tree_.LastChild(fiveTone), "ToneSet", "15");
    const int32_t dtmf = b.section("DTMF");
    // As with InfoStart, the text 99 is not the length; that comes from the Length child.
    const int32_t start = b.add(dtmf, "EncStart", "99");
    b.add(start, "Length", "4");
    b.add(start, "Code", "1234");
    b.item(dtmf, "EncInfo", 15, "Length", "2");
    const int32_t twoTone = b.section("2Tone");
    b.item(twoTone, "Inf", 0, "ID", "5");
    // Entries 0 and 25 lie on either side of the usable ones. Entries 1 and 24 are checked for ID
    // 0, so an index shifted by one or clamped to the end would be noticed.
    b.item(twoTone, "Inf", 25, "ID", "5");
    b.item(twoTone, "Inf", 24, "FirstTone", "321.7");
    const int32_t tips = b.section("Opt_ToneTip");
    // The tag O selects row 2 of the prompt tones and the text selects the step, so the values go
    // to Tone[2][4]. Step 5 is refused elsewhere in these tests.
    const int32_t o = b.add(tips, "O", "4");
    b.add(o, "Freq", "1000");
    b.add(o, "Time", "100");
    // An unknown name is passed over here because its text is a number; the failure cases show
    // that a text which is not one is refused even under an unknown name.
    b.add(tips, "X", "7");
    // This section has no children and carries its value as its own text, cut from 40 characters
    // to 32.
    b.section("GpsExampleText", std::string(40, 'g'));

    ASSERT_TRUE(apply());
    const SettingsHeader& h = d.Header;
    EXPECT_EQ(h.OneKey.Q_Call[3].Call_ID, 7);
    EXPECT_EQ(h.OneKey.OneKeys[17].CallList, 40000);
    EXPECT_EQ(h.OneKey.S_Content[31].Content.value(), u"Status");
    EXPECT_EQ(h.FiveTone.InfoCode[16].UncodeAck, 4);
    EXPECT_EQ(h.FiveTone.InfoCode[1].UncodeAck, 0);
    EXPECT_EQ(h.FiveTone.UncodeAck, 0);
    EXPECT_EQ(h.FiveTone.Info[100].Tones.value(), u"12345");
    EXPECT_EQ(h.FiveTone.InfoStart.ToneSet, 15);
    EXPECT_EQ(h.DTMF.EncStart.Length, 4);
    EXPECT_EQ(h.DTMF.EncStart.Code.value(), u"1234");
    EXPECT_EQ(h.DTMF.EncInfo[15].Length, 2);
    EXPECT_EQ(h.TwoTone.Inf[1].ID, 0);
    EXPECT_EQ(h.TwoTone.Inf[24].ID, 0);
    EXPECT_EQ(h.TwoTone.Inf[24].FirstTone, 321.7);
    EXPECT_EQ(d.ToneTip.Tone[2][4].Freq, 1000);
    EXPECT_EQ(d.ToneTip.Tone[2][4].Time, 100);
    EXPECT_EQ(text(d.GpsExampleText.raw()), std::string(32, 'g'));
}

TEST_F(DataFromStandardTest, OptionFlagsKeepTheOtherBits) {
    // The open data has most of these bits set, so both bytes start at 0 to make the results
    // exact.
    d.Header.Option.OptFlags1 = 0;
    d.Header.Option.OptFlags2 = 0;
    const int32_t s = b.section("Option");
    b.add(s, "ForcedLock", "1");
    b.add(s, "Knob_Lock", "1");
    // Repeated tags apply in tree order. This clears the ForcedLock bit set two lines above and
    // leaves Knob_Lock, which alone gives 8.
    b.add(s, "ForcedLock", "0");
    b.add(s, "TxLastCallDis", "1");
    b.add(s, "SmsFormat", "1");
    ASSERT_TRUE(DataFromStandard(tree_, "VESPARIN", d));
    EXPECT_EQ(d.Header.Option.OptFlags1, 8);
    // TxLastCallDis and SmsFormat set one bit each, 1 and 2 between them.
    EXPECT_EQ(d.Header.Option.OptFlags2, 3);
}

TEST_F(DataFromStandardTest, ListSectionsClearTheirListFirst) {
    // The section alone is enough to clear the list; no item has to follow.
    b.section("Channel");
    b.section("Wander_CHs");
    const int32_t rz = b.section("RomaZones");
    // Clearing has to come before the items are stored, or this entry would be switched off again.
    b.item(rz, "RomaZone", 4, "Valid", "1");
    b.section("EMG_Codes");
    b.section("RX_Contacts");
    ASSERT_TRUE(apply());
    // ASSERT stops at the first wrong entry; EXPECT could print thousands of lines.
    for (const CHData& ch : d.Channels) ASSERT_EQ(ch.Valid, 0);
    EXPECT_EQ(d.Channels[kVfoAEntry].RX_Fre, 100.0 + kVfoAEntry);  // only the used flag is cleared
    for (const WanderCHData& w : d.RoamChannels) ASSERT_EQ(w.Valid, 0);
    // As with the channels, clearing takes the entry out of use but keeps its content.
    EXPECT_EQ(d.RoamChannels[5].RX_Freq, 430.0);
    for (int i = 0; i < kRoamZoneCount; ++i) ASSERT_EQ(d.RoamZones[i].Valid, i == 4 ? 1 : 0);
    // These codes are cleared by setting Code_N to 65535.
    for (const EMGCode1Data& c : d.EncryptCodes) ASSERT_EQ(c.Code_N, 65535);
    EXPECT_EQ(d.ContactDb[499999].Valid, 0);
    // Lists without a section keep their entries.
    EXPECT_EQ(d.Contacts[3].Valid, 1);
    EXPECT_EQ(d.Zones[0].Valid, 1);
}

TEST_F(DataFromStandardTest, TreesThatSetNothing) {
    // Another model text, an empty tree, and the identity sections alone change nothing.
    b.section("Channel");
    // The match is exact, down to case and a trailing space. The bare Channel section would clear
    // the used flag of each channel if the tree were applied, so unchanged data shows that the
    // model text is tested before anything is cleared. A mismatch counts as success.
    for (const char* model : {"vesparin", "VESPARIN ", "K240RBE"}) {
        EXPECT_TRUE(DataFromStandard(tree_, model, d));
        EXPECT_FALSE(datafile::IsDataChanged(d, *open_)) << model;
    }
    // Removes the Channel section; with the matching model text it would now take effect.
    tree_.Init();
    EXPECT_TRUE(apply());
    EXPECT_FALSE(datafile::IsDataChanged(d, *open_));
    // The model named inside the tree differs from the one passed in. It does not stop the import:
    // the decision rests on the argument alone.
    b.section("Model", "K240RBE");
    b.section("Band", "UHF");
    b.section("Version", "V100");
    b.section("Unknown");
    EXPECT_TRUE(apply());
    EXPECT_FALSE(datafile::IsDataChanged(d, *open_));
}

// Values the radio's lists do not offer are kept as given; only a text that does not convert
// to the field's type fails.
TEST_F(DataFromStandardTest, ValuesOutsideTheRadiosListsAreKept) {
    struct KeptCase {
        const char* section;
        const char* item;  // nullptr: a settings field
        const char* tag;
        const char* value;
        std::function<bool(const DataSet&)> holds;
    };
    // The limits here are those of the field's type, not of the radio. AprsCtc takes both -1 and
    // 255, and negative offsets and frequencies are stored, although no list would offer them.
    const KeptCase cases[] = {
        {"Channel", "CH", "Enc_CTCSS", "255", [](const DataSet& x) { return x.Channels[1].Enc_CTCSS == 255; }},
        {"Channel", "CH", "Dec_CTCSS", "52", [](const DataSet& x) { return x.Channels[1].Dec_CTCSS == 52; }},
        {"Channel", "CH", "Offset_Fre", "-5", [](const DataSet& x) { return x.Channels[1].Offset_Fre == -5; }},
        {"Zones", "Zone", "CurWorkCH", "4000", [](const DataSet& x) { return x.Zones[1].CurWorkCH == 4000; }},
        {"Zones", "Zone", "CurWorkCH_Sub", "-1", [](const DataSet& x) { return x.Zones[1].CurWorkCH_Sub == -1; }},
        {"FMDadas", "FM", "RxFre", "-88", [](const DataSet& x) { return x.FM[1].RxFre == -88; }},
        {"Wander_CHs", "Wander_CH", "TX_Freq", "-1", [](const DataSet& x) { return x.RoamChannels[1].TX_Freq == -1; }},
        {"APRS", nullptr, "AprsCtc", "255", [](const DataSet& x) { return x.APRS.AprsCtc == 255; }},
        {"APRS", nullptr, "AprsCtc", "-1", [](const DataSet& x) { return x.APRS.AprsCtc == -1; }},
    };
    for (const KeptCase& c : cases) {
        SetUp();
        if (c.item) {
            // All list cases use entry 1, which the predicates above read.
            b.item(b.section(c.section), c.item, 1, c.tag, c.value);
        } else {
            b.add(b.section(c.section), c.tag, c.value);
        }
        std::string fault;
        EXPECT_TRUE(apply(&fault)) << c.tag << " " << c.value << ": " << fault;
        EXPECT_TRUE(c.holds(d)) << c.tag << " " << c.value;
    }
    // Member entries are references kept as given, in the field's type.
    SetUp();
    // Each add returns the new node, so the chain reads from the inside out: section, item, count,
    // member. The trees hold no channel, contact or roaming channel to refer to, and the
    // references are stored all the same.
    b.add(b.add(b.add(b.section("Zones"), "Zone", "1"), "CHs", "1"), "CH_Index", "4000");
    b.add(b.add(b.add(b.section("GCall_List"), "GCall", "1"), "G_Count", "1"), "ContactID", "10000");
    b.add(b.add(b.add(b.section("RomaZones"), "RomaZone", "1"), "RomaCH_Count", "1"), "RomaCH_Index", "250");
    ASSERT_TRUE(apply());
    EXPECT_EQ(d.Zones[1].CH_Index[0], 4000);
    EXPECT_EQ(d.GroupLists[1].ContactID[0], 10000);
    EXPECT_EQ(d.RoamZones[1].RomaCH_Index[0], 250);
}

// An imported record starts from its list's defaults: nothing of the record that sat at its
// index before survives, and two items of one index build one record.
TEST_F(DataFromStandardTest, AnImportedRecordStartsFromItsListsDefaults) {
    // Leftovers at the very indexes the tree is about to fill. Each one differs from its list's
    // default, apart from the ID, which is 4 in both.
    d.RadioIds[3] = {4, 1, 777, 7, {}, {}};
    d.RadioIds[3].Name.assign(u"Old");
    d.Messages[2].SMS_Number = 1234;
    d.ContactDb[5].MyFriend = 1;
    d.ContactDb[5].Ring = 2;
    d.Zones[4].CH_Index.fill(17);
    const int32_t p = b.section("Person");
    b.item(p, "PC", 3, "Code", "111");
    // The second item with index 3 must not reset the record again: Code from the first and Valid
    // from this one both have to be there at the end.
    b.item(p, "PC", 3, "Valid", "1");
    b.item(b.section("PreSMSs"), "PreSMS", 2, "Valid", "1");
    b.item(b.section("RX_Contacts"), "RX_Contact", 5, "Valid", "1");
    b.add(b.add(b.add(b.section("Zones"), "Zone", "4"), "CHs", "1"), "CH_Index", "3");
    ASSERT_TRUE(apply());
    const PersonData& r = d.RadioIds[3];
    EXPECT_EQ(r.Code, 111);
    EXPECT_EQ(r.Valid, 1);
    EXPECT_EQ(r.CC, 0);
    // Some defaults depend on the position: record 3 has ID 4, and contact 5 below has Code 6.
    EXPECT_EQ(r.ID, 4);
    EXPECT_EQ(r.Name.value(), u"");
    EXPECT_EQ(d.Messages[2].SMS_Number, 0);
    EXPECT_EQ(d.ContactDb[5].MyFriend, 0);
    EXPECT_EQ(d.ContactDb[5].Ring, 0);
    EXPECT_EQ(d.ContactDb[5].Code, 6);
    EXPECT_EQ(d.Zones[4].CH_Index[0], 3);
    // Only slot 0 was given; the 17 left by the open data must have made way for -1.
    EXPECT_EQ(d.Zones[4].CH_Index[1], -1);
    // A record without an item keeps its content, out of use.
    EXPECT_EQ(d.RadioIds[0].Valid, 0);
}

// A tree that first changes several lists and settings, then meets one bad node.
struct FailureCase {
    const char* what;
    // Adds the failing nodes to a tree that already holds good ones.
    std::function<void(TreeBuilder&, StandardTree&)> bad;
};

TEST_F(DataFromStandardTest, AFailureLeavesTheTargetAsItWas) {
    // The three helpers return closures that outlive the helper call, so they capture by value.
    // The copied pointers stay valid because the arguments are string literals.
    auto list = [](const char* section, const char* item, const char* tag, const char* value) {
        return [=](TreeBuilder& b, StandardTree&) { b.item(b.section(section), item, 1, tag, value); };
    };
    auto setting = [](const char* section, const char* tag, const char* value) {
        return [=](TreeBuilder& b, StandardTree&) { b.add(b.section(section), tag, value); };
    };
    // Adds n equal members under a count node whose text is 0. That count is valid, so only the
    // number of members can cause the refusal.
    auto members = [](const char* section, const char* item, const char* count, int n, const char* tag,
                      const char* value) {
        return [=](TreeBuilder& b, StandardTree&) {
            const int32_t c = b.add(b.add(b.section(section), item, "1"), count, "0");
            for (int i = 0; i < n; ++i) b.add(c, tag, value);
        };
    };
    // Most values sit just past a limit: 251 zone channels against 250, 15 call-book digits
    // against 14, 256 in a byte. Valid 40000 exceeds a signed 16-bit field, though the same number
    // fits Call_ID. 1e39 is finite as a double but too large for the single-precision scan
    // frequency. ForcedLock 2 would spill from its own bit into the next. The range name
    // 99999999999 does not fit 32 bits and is refused, whereas the small unused name 4 is passed
    // over.
    const FailureCase cases[] = {
        {"power as a word", list("Channel", "CH", "Power", "high")},
        {"valid above 16 bits", list("Channel", "CH", "Valid", "40000")},
        {"empty frequency", list("Channel", "CH", "RX_Fre", "")},
        {"not a finite number", list("Channel", "CH", "RX_Fre", "nan")},
        {"call ID beyond 32 bits", list("Channel", "CH", "Call_ID", "2147483648")},
        {"item index a letter", [](TreeBuilder& b, StandardTree&) { b.add(b.section("Channel"), "CH", "A"); }},
        {"zone count", list("Zones", "Zone", "CHs", "251")},
        {"zone members beyond 250", members("Zones", "Zone", "CHs", 251, "CH_Index", "1")},
        {"scan count", list("Scans", "Scan", "CHs", "51")},
        {"scan members beyond 50", members("Scans", "Scan", "CHs", 51, "Zone_Index", "1")},
        {"group members beyond 64", members("GCall_List", "GCall", "G_Count", 65, "ContactID", "1")},
        {"roaming members beyond 64", members("RomaZones", "RomaZone", "RomaCH_Count", 65, "RomaCH_Index", "1")},
        {"call-book digit count", list("CBs", "CB", "Num", "15")},
        {"APRS power above a byte", setting("APRS", "AprsTxPower", "256")},
        {"flag above its byte", setting("Option", "WorkBackPic", "2")},
        {"flag carrying over", setting("Option", "ForcedLock", "2")},
        {"single beyond its range", setting("Option", "VfoScanFreq1", "1e39")},
        {"second settings byte", setting("Option", "BookOwnId", "300")},
        {"prompt-tone step", setting("Opt_ToneTip", "S", "5")},
        {"prompt-tone value", setting("Opt_ToneTip", "Any", "x")},
        {"auto-repeater range name", setting("AutoRepFreq", "99999999999", "1")},
        {"indexed item", [](TreeBuilder& b, StandardTree&) { b.add(b.section("OneKey"), "Q_Call", "x"); }},
        {"lists after a refused setting",
         [](TreeBuilder& b, StandardTree&) {
             // The refusal comes in a settings section, with valid list sections after it. Their
             // entries must not reach the target either, whichever order the import works in.
             b.add(b.section("APRS"), "AprsTxPower", "256");
             b.item(b.section("Contacts"), "Contact", 2, "Valid", "1");
             b.item(b.section("RX_Contacts"), "RX_Contact", 7, "Valid", "1");
         }},
    };
    for (const FailureCase& c : cases) {
        // Also restores the target, so a case that did leave changes behind cannot make the
        // following ones fail.
        SetUp();
        // Changes before the bad node, in lists and settings, all to be undone.
        const int32_t ch = b.section("Channel");
        b.item(ch, "CH", 0, "Valid", "1");
        b.item(b.section("Contacts"), "Contact", 0, "Valid", "1");
        b.add(b.section("Option"), "Beep", "7");
        b.add(b.section("AutoRepFreq"), "0", "150");
        // Without a failure this bare section would set all codes to 65535, so clearing has to be
        // undone as well as stored values.
        b.section("EMG_Codes");
        // Comes last, so the good nodes stand before the bad one in the tree.
        c.bad(b, tree_);
        std::string fault;
        EXPECT_FALSE(apply(&fault)) << c.what;
        EXPECT_FALSE(fault.empty()) << c.what;
        // Compares the complete data with the reference state, which also catches a change in a
        // list that the case never names.
        EXPECT_FALSE(datafile::IsDataChanged(d, *open_)) << c.what;
    }
}

}  // namespace
}  // namespace vesparin::import
