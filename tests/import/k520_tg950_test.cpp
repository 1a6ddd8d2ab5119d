// K520RB and TG950 data files: their bodies version by version, the Standard tree they give,
// what the apply makes of it, and the open road of the data file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "datafile/data_copies.h"
#include "datafile/data_file.h"
#include "datafile/file_refusal.h"
#include "import/sibling/k520_tg950_importer.h"
#include "import/sibling/k520_tg950_standard.h"
#include "import/sibling/sibling_importer.h"
#include "import/sibling/sibling_registry.h"
#include "platform/atomic_file.h"
#include "platform/file_read.h"
#include "platform/lang_text.h"
#include "scripted_notifier.h"
#include "support/k520_tg950_writer.h"
#include "support/sibling_body_writer.h"
#include "temp_dir.h"

namespace vesparin::import {
namespace {

using testing::V10xxDamage;
// The model picks more than the name in these tests: it also sets the version limits and the
// receive contact capacity, so each helper below takes it as an argument.
constexpr V10xxModel kK520 = V10xxModel::K520RB;
constexpr V10xxModel kTG950 = V10xxModel::TG950;

// A model other than K520RB is named TG950. The text also forms the file names of the fuzz seeds
// at the end, so changing it makes that test look for other files.
const char* nameOf(V10xxModel m) { return m == kK520 ? "K520RB" : "TG950"; }

// Top-level sections are siblings that start at node 0, and a negative index ends the chain. The
// first section with the name wins; -1 means there is none.
int32_t section(const StandardTree& t, std::string_view name) {
    for (int32_t s = 0; s >= 0; s = t.Next(s))
        if (t.Name(s) == name) return s;
    return -1;
}
int32_t child(const StandardTree& t, int32_t parent, std::string_view name) {
    for (int32_t c = t.FirstChild(parent); c >= 0; c = t.Next(c))
        if (t.Name(c) == name) return c;
    return -1;
}
int32_t childCount(const StandardTree& t, int32_t node) {
    int32_t n = 0;
    for (int32_t c = t.FirstChild(node); c >= 0; c = t.Next(c)) ++n;
    return n;
}
// The value of a field of a section, or of its first item with that value.
std::string_view field(const StandardTree& t, std::string_view sec, std::string_view tag) {
    return t.Value(child(t, section(t, sec), tag));
}
// Items of one kind share a tag and are told apart by their value, often the row number: tag "CH"
// with value "4001" finds that channel, wherever it stands among its siblings. The result is -1
// when no item matches.
int32_t item(const StandardTree& t, std::string_view sec, std::string_view tag, std::string_view value) {
    for (int32_t c = t.FirstChild(section(t, sec)); c >= 0; c = t.Next(c))
        if (t.Name(c) == tag && t.Value(c) == value) return c;
    return -1;
}

// Runs only the body reader, without the model and version checks that the import tests cover. A
// body can therefore be read here at a version that says nothing about whether a file of that
// version would be opened. A refused body gives null, and the partly filled data is dropped with
// it.
std::unique_ptr<SiblingData> load(V10xxModel m, int version, const std::vector<uint8_t>& body) {
    // The capacity must suit the model before reading starts. The tests place receive contacts at
    // index 499999 for K520RB and 299999 for TG950, so the two sizes are not interchangeable.
    auto d = MakeSiblingData(m == kK520 ? kK520RBRxCapacity : kTG950RxCapacity);
    return LoadV10xxBody(body, version, m, *d) ? std::move(d) : nullptr;
}

TEST(V10xxBody, EveryVersionReadsBackWhatWasWritten) {
    struct Case {
        V10xxModel model;
        int version;
    };
    // The versions are chosen to fall on both sides of the points where fields join the body.
    // K520RB 1028 and 1029 differ by one byte field, for example, and 1040 and 1045 enclose the
    // steps at 1041 and 1045. A new version step needs a case below it and one at or above it.
    for (const Case& c : {Case{kK520, 1000}, Case{kK520, 1028}, Case{kK520, 1029}, Case{kK520, 1040}, Case{kK520, 1045},
                          Case{kK520, 1051}, Case{kTG950, 1000}, Case{kTG950, 1013}, Case{kTG950, 1028}}) {
        SCOPED_TRACE(std::string(nameOf(c.model)) + " V" + std::to_string(c.version));
        const bool k520 = c.model == kK520;
        const int v = c.version;
        // The expected values below are those of the shared sample, so a change to the sample must
        // be matched here.
        const auto in = testing::SampleV10xxData(c.model);
        const auto d = load(c.model, v, testing::WriteV10xxBody(c.model, v, *in));
        // The lines below dereference the result, so a failed load has to end the test here, and
        // the remaining versions are then not tried.
        ASSERT_NE(d, nullptr);
        const V10xxExtras& x = d->V10xx;
        EXPECT_EQ(d->Header.Model.value(), k520 ? u"K520RB" : u"TG950");
        EXPECT_EQ(d->FiveTone.UncodeTones2.value(), u"1234567");
        EXPECT_EQ(d->FiveTone.Info[7].ToneShow.value(), u"Seven");
        EXPECT_EQ(d->FiveTone.Info[8].ToneLong, 70);
        // A field that the version does not have must stay 0 although the sample sets it. With
        // K520RB this reads 0 at V1028 and 29 at V1029; with TG950 it is 0 at each version.
        EXPECT_EQ(x.ByteFromV1029, k520 && v >= 1029 ? 29 : 0);
        EXPECT_EQ(x.ByteFromV1045, k520 && v >= 1045 ? 45 : 0);
        EXPECT_EQ(d->DTMF.EncInfo[15].Code.value(), u"159");
        EXPECT_EQ(d->DTMF.D_Code, 4);
        EXPECT_EQ(d->TwoTone.Inf[5].SecondTone, 1000.5);
        EXPECT_EQ(x.KeyFunction[19], 20);
        EXPECT_EQ(d->Option.MaxVol, 8);
        EXPECT_EQ(d->Option.WanderPerod, 9);
        EXPECT_EQ(d->Option.OptFlags2, 0xF3);
        EXPECT_EQ(d->Alert.AlertContact.Code, 123456);
        EXPECT_EQ(x.OneKeys[20].Kind, 2);
        EXPECT_EQ(d->Channels[0].Offset_Fre_Ex, -125);
        EXPECT_EQ(d->Channels[0].CurRoamZone, 4);
        // Sixteen characters in the last channel row: this checks a long name and the far end of
        // the channel table at once.
        EXPECT_EQ(d->Channels[kChannelEntries - 1].Name.value(), u"ABCDEFGHIJKLMNOP");
        EXPECT_EQ(d->RadioIds[1].Name.value(), u"A name of twenty-six chars");
        EXPECT_EQ(d->Zones[5].ZoneName.value(), u"Zone five");
        EXPECT_EQ(x.ZoneExt[5], k520 && v >= 1041 ? 55 : 0);
        EXPECT_EQ(d->ScanLists[1].CH_Index[0], 10);
        EXPECT_EQ(d->CallBook[0].CallID.value(), u"12345");
        EXPECT_EQ(d->Contacts[4].Name.value(), u"Alice");
        EXPECT_EQ(d->RxContacts[199999].Code, 3002);
        EXPECT_EQ(d->RxContacts[0].MyFriend, 1);
        EXPECT_EQ(d->GroupLists[1].ContactID[1], 7);
        EXPECT_EQ(d->TwoToneDecodes[4].ToneShow.value(), u"Dec4");
        EXPECT_EQ(d->ToneTip.Tone[2][4].Freq, 2500);
        EXPECT_EQ(x.FurtherTones[1][2].Freq, k520 && v >= 1051 ? 700 : 0);
        EXPECT_EQ(d->GpsExampleText.value(), u"GPS TEXT");
        EXPECT_EQ(d->Aprs.SourceAdd.value(), u"LA1AB");
        EXPECT_EQ(d->Aprs.AprsBsEnWait, 6);
        EXPECT_EQ(d->RoamChannels[3].WCName.value(), u"Roam3");
        EXPECT_EQ(x.RoamZones[63].RomaCH_Index[0], 3);
        EXPECT_EQ(x.Option2.CurRoamZone, 7);
        EXPECT_EQ(x.FurtherSettings[kV10xxBkpicByte], v >= 1018 ? 121 : 0);
        EXPECT_EQ(x.FurtherSettings[20], v >= 1017 ? 120 : 0);
        // The two models gained this byte one version apart, at 1005 and 1006. These four indexed
        // bytes hold their index plus 100, so byte 4 is 104 and byte 62 is 162, and a value that
        // lands on the wrong index shows up at once.
        EXPECT_EQ(x.FurtherSettings[4], v >= (k520 ? 1005 : 1006) ? 104 : 0);
        EXPECT_EQ(x.FurtherSettings[34], v >= (k520 ? 1037 : 1028) ? 134 : 0);
        EXPECT_EQ(x.FurtherSettings[62], k520 && v >= 1050 ? 162 : 0);
        // Only the first three characters are compared, because the field goes on with a 0
        // character and spaces. The conversion test below compares its full length.
        EXPECT_EQ(x.TxAlias.ExTxTalkAliasName.value().substr(0, 3), u"ABC");
        EXPECT_EQ(x.TxAlias.Reserved[4], v >= 1002 ? 5 : 0);
        EXPECT_EQ(x.EncryptKeys[0].Key.value(), v >= 1005 ? u"0123456789ABCDEF" : u"");
        EXPECT_EQ(x.EncryptKeys[254].Second, v >= 1005 ? 2 : 0);
        // K520RB only: the second FM-style list (texts from V1032, by their entries) and the
        // zone bars (16 entries before V1045).
        EXPECT_EQ(x.SecondFm[9].Used, k520 && v >= 1028 ? 1 : 0);
        EXPECT_EQ(x.SecondFm[2].Value, k520 && v >= 1028 ? 7.25 : 0.0);
        // The numbers of this list arrive at V1028 and the texts at V1032, so at V1028 and V1029
        // the value is 7.25 while the text is still empty.
        EXPECT_EQ(x.SecondFm[2].Text.value(), k520 && v >= 1032 ? u"Second" : u"");
        // Entry 31 lies beyond the 16 entries of the older bodies, so it is filled only from
        // V1045. Entry 0 on the next line is present at each K520RB version tried.
        EXPECT_EQ(x.ZoneBars[31].Value, k520 && v >= 1045 ? 500 : 0);
        EXPECT_EQ(x.ZoneBars[0].Bytes[1], k520 ? 255 : 0);
    }
}

TEST(V10xxBody, TheDigitalContactsAsACountedList) {
    const auto in = testing::SampleV10xxData(kTG950);
    // The last argument, false, makes the writer store the digital contacts in the other of the
    // two forms, the counted list.
    const auto d = load(kTG950, 1028, testing::WriteV10xxBody(kTG950, 1028, *in, false));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Contacts[4].ID, 5);
    EXPECT_EQ(d->Contacts[4].City.value(), u"Oslo");
    // Contact 4 must land in its own row while row 3 stays unused, so the reader may not pack the
    // listed contacts together from row 0.
    EXPECT_EQ(d->Contacts[3].Valid, 0);
}

TEST(V10xxBody, DamagedBodiesFailWithTheLoadMessage) {
    struct Case {
        const char* what;
        V10xxModel model;
        int version;
        V10xxDamage damage;
        int cut;  // bytes taken off (negative: added) at the end
    };
    // The damaged row numbers sit just beyond the table. Roaming zone row 64 follows row 63, which
    // the read-back test fills, and channel row 4002 follows 4001, the last channel in the
    // converted tree. The length cases show that a body must be used up exactly: a missing byte
    // and a spare byte are both refused.
    const Case cases[] = {
        {"one byte short", kK520, 1051, V10xxDamage::None, 1},
        {"one byte long", kK520, 1051, V10xxDamage::None, -1},
        {"one byte long, V1040 without zone bars", kK520, 1040, V10xxDamage::None, -1},
        {"TG950 one byte short", kTG950, 1028, V10xxDamage::None, 1},
        {"TG950 one byte long", kTG950, 1028, V10xxDamage::None, -1},
        {"5-tone code 101", kK520, 1051, V10xxDamage::FiveToneCode101, 0},
        {"DTMF code 16", kTG950, 1028, V10xxDamage::DtmfCode16, 0},
        {"channel row 4002", kK520, 1051, V10xxDamage::ChannelRow4002, 0},
        {"radio ID row 250", kTG950, 1028, V10xxDamage::RadioIdRow250, 0},
        {"zone of 251 members", kK520, 1051, V10xxDamage::ZoneMembers251, 0},
        {"call book row 128", kK520, 1051, V10xxDamage::CallBookRow128, 0},
        {"friend mark past the database", kTG950, 1028, V10xxDamage::FriendMarkPastList, 0},
        {"roaming zone row 64", kK520, 1051, V10xxDamage::RoamZoneRow64, 0},
        {"second FM row 101", kK520, 1051, V10xxDamage::SecondFmRow101, 0},
    };
    for (const Case& c : cases) {
        const auto in = testing::SampleV10xxData(c.model);
        auto body = testing::WriteV10xxBody(c.model, c.version, *in, true, c.damage);
        if (c.cut > 0) body.resize(body.size() - static_cast<std::size_t>(c.cut));
        // A negative cut adds a single 0 byte, whatever its size.
        if (c.cut < 0) body.push_back(0);
        // A fresh notifier for each case keeps the message of an earlier case from satisfying the
        // check below.
        test::ScriptedNotifier notes;
        EXPECT_EQ(load(c.model, c.version, body), nullptr) << c.what;
        EXPECT_TRUE(notes.saw(datafile::FileRefusalText(datafile::FileRefusal::CutShort))) << c.what;
    }
    // A band number of 0x8000 or more is a word the reader refuses.
    auto in = testing::SampleV10xxData(kK520);
    // As a 16-bit value -32768 has the bits 0x8000, the lowest number that is refused. This case
    // checks the null result alone, not the message.
    in->Header.Band = -32768;
    test::ScriptedNotifier notes;
    EXPECT_EQ(load(kK520, 1051, testing::WriteV10xxBody(kK520, 1051, *in)), nullptr);
}

TEST(V10xxBody, TG950CallSignsTakeUpTo32BytesAndKeepSix) {
    const auto in = testing::SampleV10xxData(kTG950);
    auto body = testing::WriteV10xxBody(kTG950, 1028, *in);
    const std::string dest = "APRS";  // the destination call sign, with its closing 0 byte
    const auto at = std::search(body.begin(), body.end(), dest.begin(), dest.end() + 1);
    ASSERT_NE(at, body.end());
    const std::string longer = "WXYZ";
    // The insertion goes between the "S" and the closing 0 byte, so the stored text becomes
    // "APRSWXYZ". The reader has to consume all eight characters and the 0 byte but keep only
    // "APRSWX". If it stopped after six, the rest of the body would be out of step, and a body
    // with bytes left over is refused.
    body.insert(at + 4, longer.begin(), longer.end());
    const auto d = load(kTG950, 1028, body);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Aprs.DestAdd.value(), u"APRSWX");
    EXPECT_EQ(d->Aprs.SourceAdd.value(), u"LA1AB");
}

TEST(V10xxConversion, TheNodesOfTheLayoutsExamples) {
    for (V10xxModel m : {kK520, kTG950}) {
        SCOPED_TRACE(nameOf(m));
        const auto in = testing::SampleV10xxData(m);
        // These are the highest file versions that the version check accepts for each model, so
        // the tree is built from the fullest body.
        const int v = m == kK520 ? 1051 : 1028;
        const auto d = load(m, v, testing::WriteV10xxBody(m, v, *in));
        ASSERT_NE(d, nullptr);
        StandardTree t;
        ConvertSiblingToStandard(*d, V10xxConversion(), t);
        // Nodes 1 and 2 are addressed by number, which fixes their place at the start of the tree
        // as well as their content.
        EXPECT_EQ(t.Value(1), "UHF{Rx(400 - 480 MHz) Tx(430 - 450 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}");
        EXPECT_EQ(t.Name(2), "Version");
        EXPECT_EQ(t.Value(2), "V101");
        // Channels: 10 19 9D 02 is 438.5, 22 CC DE 00 146.0125, 83 FF -125.
        const int32_t ch = item(t, "Channel", "CH", "0");
        // The bytes are little-endian. 10 19 9D 02 is 0x029D1910, or 43850000, and divided by
        // 100000 that gives 438.5. In the same way 22 CC DE 00 is 14601250, giving 146.0125. 83 FF
        // is 0xFF83, which as a signed 16-bit number is -125.
        EXPECT_EQ(t.Value(child(t, ch, "RX_Fre")), "438.5");
        EXPECT_EQ(t.Value(child(t, ch, "Offset_Fre")), "146.0125");
        EXPECT_EQ(t.Value(child(t, ch, "Offset_Fre_Ex")), "-125");
        // The count and the last tag together catch a channel field that is added, dropped or
        // moved to the end.
        EXPECT_EQ(childCount(t, ch), 49);
        EXPECT_EQ(t.Name(t.LastChild(ch)), "Response");
        // The node after channel 0 is channel 4001: channels not in use get no node, so a row must
        // be found by its value and not by its position.
        EXPECT_EQ(t.Value(t.Next(item(t, "Channel", "CH", "0"))), "4001");
        // 2-tone 0F 27 is 999.9; the radio ID 40 E2 01 with "Base" is 123456.
        EXPECT_EQ(t.Value(child(t, item(t, "2Tone", "Inf", "5"), "FirstTone")), "999.9");
        // Read as little-endian, 40 E2 01 is 0x01E240, which is 123456. The 2-tone bytes above
        // work alike: 0x270F is 9999, in tenths 999.9.
        EXPECT_EQ(t.Value(child(t, item(t, "Person", "PC", "0"), "Code")), "123456");
        EXPECT_EQ(t.Value(child(t, item(t, "Person", "PC", "0"), "Name")), "Base");
        EXPECT_EQ(t.Value(child(t, item(t, "Person", "PC", "0"), "CC")), "0");
        // 5-tone: every code, the first and last code in full, the user-defined tones.
        EXPECT_EQ(childCount(t, child(t, section(t, "5Tone"), "DefineTS")), 16);
        EXPECT_EQ(t.Value(child(t, item(t, "5Tone", "Info", "8"), "ToneLong")), "70");
        EXPECT_EQ(field(t, "DTMF", "ID"), "12");
        // Settings: single and double precision, the flag bytes 0xA5 and 0xF3, all 20 keys.
        EXPECT_EQ(field(t, "Option", "VfoScanFreq0"), "145.1234");
        // A float holds about seven significant digits, as many as 145.1234 has. The eighth digit
        // of 145.12345 survives only if this field stays a double all the way to the text.
        EXPECT_EQ(field(t, "Option", "AutoRepFreq0"), "145.12345");
        // The first entry spells out std::pair so that the type of the list can be deduced; the
        // other entries then take that type.
        for (auto [tag, value] : {std::pair{"ForcedLock", "1"}, {"CallSignRedDis", "0"}, {"DisUnitSet", "1"},
                                  {"Knob_Lock", "0"}, {"SideKey_Lock", "1"}, {"WorkBackPic", "1"},
                                  {"TxLastCallDis", "1"}, {"SmsFormat", "1"}, {"KeyVoiceSet", "15"},
                                  {"PF4_S", "4"}, {"PD_L", "20"}, {"bkpic", "121"}, {"Start_Char", "HELLO"}})
            EXPECT_EQ(field(t, "Option", tag), value) << tag;
        EXPECT_EQ(t.Name(t.LastChild(section(t, "Option"))), "ExTxTalkAliasName");
        // The explicit length 4 keeps the 0 character, which would otherwise end the literal. With
        // the 23 spaces the value has 27 characters, and the converter must not trim it at the 0.
        EXPECT_EQ(field(t, "Option", "ExTxTalkAliasName"), std::string("ABC\0", 4) + std::string(23, ' '));  // the whole field
        EXPECT_EQ(field(t, "Alert", "CallType"), "1");
        // The order of nodes within a section is part of the result, so some checks look at the
        // neighbour or the last child instead of searching by name.
        EXPECT_EQ(t.Name(t.Prev(child(t, section(t, "Alert"), "CallType"))), "CallCode");
        // One-touch: 24 keys, those not in the file at their defaults.
        const int32_t oneKey = section(t, "OneKey");
        EXPECT_EQ(childCount(t, oneKey), 4 + 32 + 24);
        EXPECT_EQ(t.Value(child(t, item(t, "OneKey", "OneKeys", "13"), "MenuType")), "1");
        // Scan member zone 3, channel 0A 00: CH_Index before Zone_Index.
        const int32_t members = child(t, t.FirstChild(section(t, "Scans")), "CHs");
        EXPECT_EQ(t.Value(t.FirstChild(members)), "10");
        EXPECT_EQ(t.Value(t.LastChild(members)), "3");
        EXPECT_EQ(t.Value(child(t, item(t, "FMDadas", "FM", "100"), "RxFre")), "88.5");
        EXPECT_EQ(field(t, "AutoRepFreqs", "1"), "0.6");
        EXPECT_EQ(t.Value(child(t, item(t, "Tone2_Decodes", "Tone2_Decode", "4"), "ID")), "4");
        EXPECT_EQ(childCount(t, section(t, "Opt_ToneTip")), 15);
        EXPECT_EQ(t.Value(child(t, item(t, "RomaZones", "RomaZone", "63"), "RomaCH_Count")), "1");
        EXPECT_EQ(field(t, "APRS", "AprsTxFreq"), "145");
        EXPECT_EQ(field(t, "APRS", "GpsTable"), "/");
        EXPECT_EQ(t.Name(t.LastChild(section(t, "APRS"))), "DigiAprsSlot7");
        EXPECT_EQ(t.Name(t.Next(section(t, "GpsExampleText"))), "Wander_CHs");
    }
}

// The data that was open when the file is imported.
std::unique_ptr<DataSet> openData() {
    // Channel 100 and user-defined tone 3 are marks that the sample file does not carry. An import
    // that replaces the data must clear them, and a refused file must leave them as they are.
    auto d = makeDataSet();
    d->Channels[100].Valid = 1;
    d->Header.FiveTone.DefineTS[3] = 1234;
    return d;
}

TEST(V10xxImport, TheFileBecomesTheDataSet) {
    for (V10xxModel m : {kK520, kTG950}) {
        SCOPED_TRACE(nameOf(m));
        const int v = m == kK520 ? 1051 : 1028;
        const auto in = testing::SampleV10xxData(m);
        auto d = openData();
        test::ScriptedNotifier notes;
        ASSERT_TRUE(ImportV10xxBody(m, testing::WriteV10xxBody(m, v, *in), v, *d));
        EXPECT_FALSE(notes.saw(GetLangText(302536, "OTHER")));
        // The marks set in openData must be gone: the import replaces the open data and does not
        // merge the file into it.
        EXPECT_EQ(d->Channels[100].Valid, 0);
        EXPECT_EQ(d->Channels[0].Name.value(), u"Rpt A");
        EXPECT_EQ(d->RadioIds[1].Code, 1234567);
        EXPECT_EQ(d->Zones[2].CurWorkCH_Sub, 5);
        EXPECT_EQ(d->ContactDb[0].Name.value(), u"Bob");
        EXPECT_EQ(d->ContactDb[199999].Code, 3002);
        EXPECT_EQ(d->Header.FiveTone.DefineTS[3], 0);  // the tree carries the user-defined tones
        EXPECT_EQ(d->Header.Option.KeyFunction[PF1_L], 11);
        EXPECT_EQ(d->Header.OneKey.OneKeys[3].CallList, 40000);
        EXPECT_EQ(d->RoamZones[63].Name.value(), u"Far");
        EXPECT_EQ(d->APRS.SourceAdd.value(), u"LA1AB");
        EXPECT_EQ(d->Option2.AutoRepFreq[0], 145.12345);
    }
}

TEST(V10xxImport, TheContactDatabaseBeyondWhatTheTreeCarries) {
    struct Case {
        V10xxModel model;
        std::size_t position;  // of one more database entry in use
        bool message;
        bool imported;
    };
    // Index 199999 is the last database entry that comes through for K520RB, so 200000 is the
    // first one lost and 499999 lies far beyond. TG950 still carries 299999, without a message.
    for (const Case& c : {Case{kK520, 200000, true, false}, Case{kK520, 499999, true, false},
                          Case{kTG950, 299999, false, true}}) {
        SCOPED_TRACE(std::to_string(c.position));
        auto in = testing::SampleV10xxData(c.model);
        ContactData& e = in->RxContacts[c.position];
        // IDs count from 1 while positions count from 0, so the entry at position 200000 has ID
        // 200001.
        e.ID = static_cast<int32_t>(c.position + 1), e.Valid = 1, e.Code = 4004;
        const int v = c.model == kK520 ? 1051 : 1028;
        auto d = openData();
        test::ScriptedNotifier notes;
        // The import succeeds even when an entry is left out: the user gets a message, and the
        // rest of the file, entry 199999 included, is still taken.
        ASSERT_TRUE(ImportV10xxBody(c.model, testing::WriteV10xxBody(c.model, v, *in), v, *d));
        EXPECT_EQ(notes.saw(GetLangText(302536, "OTHER")), c.message);
        EXPECT_EQ(d->ContactDb[c.position].Valid > 0, c.imported);
        EXPECT_EQ(d->ContactDb[199999].Code, 3002);
    }
}

TEST(V10xxImport, AZoneMemberPastTheMemoryChannelsIsKept) {
    // It reads as a number of the field's type, so the file opens with the member as it is.
    auto in = testing::SampleV10xxData(kK520);
    // Only the member's number is out of range here, not the member count. A count of 251 makes
    // the reader refuse the body, while a number such as 4001 passes through unchanged.
    in->Zones[2].CH_Index[1] = 4001;
    auto d = openData();
    test::ScriptedNotifier notes;
    EXPECT_TRUE(ImportV10xxBody(kK520, testing::WriteV10xxBody(kK520, 1051, *in), 1051, *d));
    EXPECT_FALSE(notes.saw(GetLangText(99113, "OTHER")));
    EXPECT_EQ(d->Zones[2].CH_Index[1], 4001);
}

TEST(V10xxImport, ModelAndVersionChecks) {
    struct ModelCase {
        const char* model;
        const char* version;
        int k520, tg950;
    };
    // Model texts as the header holds them: 8 bytes, padded with 0 bytes or spaces.
    for (const ModelCase& c : {ModelCase{"K520RB\0\0", "V102", 0, 1}, {"K520RB  ", "V110", 0, 1}, {"K520RB\0\0", "V103", 2, 1},
                               {"TG950\0\0\0", "V101", 1, 0}, {"TG950\0\0\0", "V110", 1, 2}, {"tg950\0\0\0", "V100", 1, 1}}) {
        // The length 8 is given because the texts contain 0 bytes. The result is 0 for a match, 1
        // for another model and 2 for the right model with a radio data version that is not
        // accepted. Letter case counts, so "tg950" gives 1 for both. The accepted versions are not
        // one range: K520RB takes V102 and V110 but not V103.
        EXPECT_EQ(CheckV10xxModel(kK520, std::string(c.model, 8), c.version), c.k520) << c.model << c.version;
        EXPECT_EQ(CheckV10xxModel(kTG950, std::string(c.model, 8), c.version), c.tg950) << c.model << c.version;
    }
    struct VersionCase {
        const char* version;
        int k520, tg950;
    };
    // The accepted file versions have a gap: V1006 passes and V1007 does not, although V1028
    // passes again. A plain test against the highest version would therefore be wrong.
    for (const VersionCase& c : {VersionCase{"V1000", 0, 0}, {"V1006", 0, 0}, {"V1007", 3, 3}, {"V1028", 0, 0},
                                 {"V1029", 0, 3}, {"V1051", 0, 3}, {"V1052", 3, 3}, {"V0999", 3, 3}, {"X1000", 1, 1}}) {
        test::ScriptedNotifier notes;
        EXPECT_EQ(CheckV10xxFileVersion(kK520, c.version), c.k520) << c.version;
        EXPECT_EQ(CheckV10xxFileVersion(kTG950, c.version), c.tg950) << c.version;
        // Only result 3, a refused version, tells the user. Result 1, for a text such as "X1000",
        // is silent. V1029 is refused for TG950 alone and so gives one message, V1052 gives two.
        EXPECT_EQ(notes.messages().size(), static_cast<std::size_t>((c.k520 == 3) + (c.tg950 == 3))) << c.version;
    }
    test::ScriptedNotifier notes;
    CheckV10xxFileVersion(kK520, "V1060");
    EXPECT_TRUE(notes.saw("IsFileData_Ver_Error!\r\nSoft FileVersion:V1051\r\nOpen FileVersion:V1060"));
    CheckV10xxFileVersion(kTG950, "V1007");
    // The message names the highest accepted version even when the file is older than that, as
    // with V1007 here.
    EXPECT_TRUE(notes.saw("Soft FileVersion:V1028\r\nOpen FileVersion:V1007"));
}

class V10xxOpen : public ::testing::Test {
protected:
    // This runs before each test of the fixture, so the registration is repeated when several of
    // them run in one process.
    void SetUp() override { RegisterSiblingImporters(); }
    std::filesystem::path write(const std::vector<uint8_t>& bytes) {
        const auto path = dir / "sibling.rdt";
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // file before the path is returned. Opening it also empties the previous file, because
        // each call uses the same name.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    test::TempDir dir;
    // The working data starts with the marks of openData and the image starts as new data, so the
    // two differ until a file has been opened.
    std::unique_ptr<DataSet> working = openData(), image = makeDataSet();
};

TEST_F(V10xxOpen, BothModelsOpenThroughTheDataFile) {
    for (V10xxModel m : {kK520, kTG950}) {
        // K520RB is opened at 1045 and not at its highest version, so an older body also goes the
        // whole way through the data file.
        const int v = m == kK520 ? 1045 : 1028;
        const auto in = testing::SampleV10xxData(m);
        test::ScriptedNotifier notes;
        ASSERT_TRUE(datafile::OpenDataFile(write(testing::WrapSiblingFile(v, testing::WriteV10xxBody(m, v, *in))), true,
                                           *working, *image));
        EXPECT_TRUE(notes.saw("Load File OK"));
        EXPECT_EQ(working->Channels[0].Name.value(), u"Rpt A");
        // A successful open must bring the image level with the working data, or the freshly
        // opened file would count as changed.
        EXPECT_FALSE(datafile::IsDataChanged(*working, *image));
    }
}

TEST_F(V10xxOpen, RefusedFilesChangeNothing) {
    const auto in = testing::SampleV10xxData(kK520);
    auto shortBody = testing::WriteV10xxBody(kK520, 1051, *in);
    shortBody.pop_back();
    const auto tg950 = testing::SampleV10xxData(kTG950);
    auto tg950AsV110 = testing::SampleV10xxData(kTG950);
    // Two versions are checked separately: the file version in the wrapper, and the radio data
    // version in the header inside the body. This sample keeps the accepted file version 1028 and
    // changes only the inner one, which gives a different message.
    tg950AsV110->Header.Version.assignUtf8("V110");
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        std::string message;
    };
    const Case cases[] = {
        {"body one byte short", testing::WrapSiblingFile(1051, shortBody), datafile::FileRefusalText(datafile::FileRefusal::CutShort)},
        {"TG950 file version V1029", testing::WrapSiblingFile(1029, testing::WriteV10xxBody(kTG950, 1029, *tg950)),
         "Open FileVersion:V1029"},
        {"TG950 radio data version V110", testing::WrapSiblingFile(1028, testing::WriteV10xxBody(kTG950, 1028, *tg950AsV110)),
         GetLangText(99113, "OTHER")},
    };
    // The working data is not reset between the cases, so each refusal has to leave it equal to
    // this copy for the next case to start correctly.
    const auto before = openData();
    for (const Case& c : cases) {
        test::ScriptedNotifier notes;
        EXPECT_FALSE(datafile::OpenDataFile(write(c.file), true, *working, *image)) << c.what;
        EXPECT_TRUE(notes.saw(c.message)) << c.what;
        EXPECT_FALSE(notes.saw("Load File OK")) << c.what;
        EXPECT_FALSE(datafile::IsDataChanged(*working, *before)) << c.what;
    }
}

}  // namespace
}  // namespace vesparin::import

namespace vesparin::import {
namespace {

// The seeds of the fuzz target: a model byte (even K520RB, odd TG950), then a file from the
// test-side writer. Rewritten when VESPARIN_WRITE_FUZZ_SEEDS is set; checked to load.
TEST(V10xxFuzzSeeds, SeedsAreLoadableFiles) {
    // Only the presence of the variable counts, so an empty value turns on writing as well.
    const bool write = std::getenv("VESPARIN_WRITE_FUZZ_SEEDS") != nullptr;
    const auto corpus = std::filesystem::path(VESPARIN_SOURCE_DIR) / "fuzz/corpus/k520_tg950_body";
    test::ScriptedNotifier notes;
    struct Seed {
        V10xxModel model;
        int version;
    };
    for (const Seed& s : {Seed{kK520, 1000}, Seed{kK520, 1051}, Seed{kTG950, 1028}}) {
        const auto in = testing::SampleV10xxData(s.model);
        const auto path = corpus / (std::string(nameOf(s.model)) + "_v" + std::to_string(s.version));
        if (write) {
            // The comparison gives 1 for TG950 and 0 for K520RB, which agrees with the odd and
            // even rule for the model byte.
            std::vector<uint8_t> bytes{static_cast<uint8_t>(s.model == kTG950)};
            const auto file = testing::WrapSiblingFile(s.version, testing::WriteV10xxBody(s.model, s.version, *in));
            bytes.insert(bytes.end(), file.begin(), file.end());
            std::filesystem::create_directories(corpus);
            EXPECT_TRUE(platform::WriteFileAtomically(path, bytes));
        }
        // Reading follows in both modes, so newly written seeds are checked in the same run.
        const auto stored = platform::ReadWholeFile(path);
        ASSERT_TRUE(stored) << path;
        // The 10 bytes skipped are the model byte and the 9 bytes that the wrapper puts before the
        // body. The 15 taken off the size are those 10 and the 5 bytes after the body. A seed of
        // 1000 bytes thus has a body of 985, from offset 10 up to 995. A change to the wrapper's
        // layout must be followed here.
        const auto body = std::span(reinterpret_cast<const uint8_t*>(stored->data()), stored->size()).subspan(10, stored->size() - 15);
        EXPECT_NE(load(s.model, s.version, {body.begin(), body.end()}), nullptr) << path;
    }
}

}  // namespace
}  // namespace vesparin::import
