/*
 * Puts the language texts, the radio-text rule and the option switches into a known state before
 * each list-file test, and fills a data set with sample entries. FillListSample runs four fillers
 * that write to separate lists, so their order is free. The entries still refer to each other by
 * zero-based index: zones and scan lists name channels, and channels and group lists name
 * contacts. Moving or removing an entry in one filler therefore changes what other lists export.
 */
#include "listio_fixture.h"

#include <fstream>
#include <sstream>

#include "model/app_options.h"
#include "platform/lang_text.h"

namespace vesparin::test {

std::filesystem::path ListioFixtureFolder() {
    return std::filesystem::path(VESPARIN_SOURCE_DIR) / "tests" / "listio" / "fixtures";
}

// Binary mode keeps CR LF as written, which the byte comparisons rely on. A file that cannot be
// opened reads as an empty string, so a test that must tell missing from empty has to check
// existence itself.
std::string ReadFileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void ListioTest::SetUp() {
    const auto texts = ListioFixtureFolder() / "listio_texts.ini";
    platform::setLanguageFiles(texts, texts);
    // Must come before the next call, which replaces the rule that TearDown puts back.
    savedRule_ = CurrentRadioTextRule();
    SetRadioTextRule({platform::kCodePageWestern, false});
    setSameName(false);
    setContactExtras(false);
}

// Only the radio-text rule is restored to its earlier value. The switches are turned off whatever
// they were before, and the shipped English texts replace the test texts, or any file a test
// installed itself.
void ListioTest::TearDown() {
    SetRadioTextRule(savedRule_);
    setSameName(false);
    setContactExtras(false);
    const auto shipped = std::filesystem::path(VESPARIN_RESOURCE_DIR) / "language" / "english.ini";
    platform::setLanguageFiles(shipped, shipped);
}

void ListioTest::setSameName(bool on) { AppOptions().SameName = on ? 1 : 0; }

void ListioTest::setContactExtras(bool on) {
    for (size_t i = 0; i < 5; ++i) AppOptions().ExtFlags[i] = on ? 1 : 0;
}

namespace {

// Takes a zero-based index and sets only these three fields; the ID comes from the loop in
// fillChannels. The returned reference lets the caller set the rest.
CHData& channel(DataSet& d, int index, std::u16string_view name, double rx) {
    CHData& ch = d.Channels[static_cast<size_t>(index)];
    ch.Valid = 1;
    ch.Name.assignWithNul(name);
    ch.RX_Fre = rx;
    return ch;
}

// Takes a span so that the contact list and the contact database share it. The index is not
// checked against the span; the ID is the index plus one.
ContactData& contact(std::span<ContactData> list, int index, std::u16string_view name, int16_t callType, int32_t code) {
    ContactData& c = list[static_cast<size_t>(index)];
    c.ID = index + 1;
    c.Valid = 1;
    c.Call_Type = callType;
    c.Code = code;
    c.Name.assignWithNul(name);
    return c;
}

void fillChannels(DataSet& d) {
    // Covers all channels, used or not, and must run first: the entry at index 0 sets its own
    // ScanList to 0 afterwards, which this loop would overwrite with 255.
    for (size_t i = 0; i < d.Channels.size(); ++i) d.Channels[i].ID = static_cast<int16_t>(i + 1), d.Channels[i].ScanList = 255;
    CHData& a = channel(d, 0, u"Repeater", 438.5);
    a.Type = 1, a.Dup = 2, a.Offset_Fre = 5, a.Power = 2, a.WN = 1, a.RepLock = 2;
    a.Dec_Type = 2, a.Dec_DCS = 0x213, a.Enc_Type = 1, a.Enc_CTCSS = 51, a.Define_CTCSS = 2511;
    // Call_ID 0 refers to the contact at index 0, Alice. That is why the export test, which
    // renames this contact, expects channel entry 1 among the changed ones.
    a.Call_ID = 0, a.Own_ID = 0, a.SQLCON = 4, a.RPGA = 3, a.DTMFCode = 0, a.RPGRCODE_2T = 4, a.RPGRCODE_5T = 9;
    a.Ptt_ID = 3, a.CC = 7, a.Slot = 1, a.ScanList = 0, a.GroupID = 1, a.OVIE = 1, a.TDMA = 1, a.EMG_Kind = 1;
    a.EMG_Key = 12, a.OacsuSet = 1, a.Alone = 1, a.R2ToneDecGroup = 3, a.link_measure = 1, a.BS_Mode = 1;
    a.AprsUpDate = 2, a.DigiAprsUpDate = 1, a.AprsUpKind = 1, a.DigiAprsUpNum = 7, a.Offset_Fre_Ex = -12;
    a.Response = 1, a.roam_forbid = 1, a.set_tdma_item_en = 2;
    CHData& b = channel(d, 1, u"Simplex", 145.5);
    b.Type = 0, b.RepLock = 2, b.Dec_Type = 1, b.Dec_CTCSS = 13, b.Enc_Type = 0, b.Call_ID = 1, b.Own_ID = 1;
    b.Invert = 1, b.TRUNK = 1, b.TalkAround = 1, b.simplex = 1, b.Power = 3, b.RPGA = 1, b.Ptt_ID = 1;
    CHData& c = channel(d, 3, u"Mixed", 433.025);
    c.Type = 3, c.Dup = 1, c.Offset_Fre = 1.6, c.RepLock = 3, c.SQLCON = 1, c.Call_ID = 2, c.GroupID = 0;
    // kVfoAEntry is an index like the others; the export reports this row as entry 4001, one more
    // than its index.
    channel(d, kVfoAEntry, u"VFO", 146.0).Type = 2;
    // Has a name but is not valid, and the first zone still lists it. An export has to go by
    // Valid, not by the name.
    d.Channels[2].Name.assignWithNul(u"Unused");  // Valid 0
}

void fillNamedLists(DataSet& d) {
    for (int i = 0; i < 2; ++i) {
        PersonData& p = d.RadioIds[static_cast<size_t>(i)];
        p.ID = static_cast<int16_t>(i + 1), p.Valid = 1, p.Code = 2620001 + i;
        p.Name.assignWithNul(i == 0 ? u"Home" : u"Club");
    }
    ZoneData& z = d.Zones[0];
    z.Valid = 1, z.ZoneName.assignWithNul(u"Local");
    // The array is emptied before the members are set, so this order matters. The members 0, 2, 1
    // are out of channel order and include the unused channel 2, which exports as an empty name
    // between two bars: Repeater||Simplex.
    z.CHs = 3, z.CH_Index = {}, z.CH_Index[0] = 0, z.CH_Index[1] = 2, z.CH_Index[2] = 1;
    z.CurWorkCH = 0, z.CurWorkCH_Sub = 2;
    ZoneData& empty = d.Zones[4];
    // No members are set for this zone, yet both working channels hold 2.
    empty.Valid = 1, empty.ZoneName.assignWithNul(u"Empty"), empty.CurWorkCH = 2, empty.CurWorkCH_Sub = 2;

    ScanData& s = d.ScanLists[0];
    s.Valid = 1, s.Name.assignWithNul(u"Scan All");
    s.CHs = 2, s.CH_Index[0] = 0, s.CH_Index[1] = 1;
    // The braces fill ScanSet by position, so a value added or moved shifts the meaning of those
    // after it.
    s.ScanSet = {1, 3, 2, 1, 6, 20, 5, 31, 0};
    ScanData& t = d.ScanLists[1];
    t.Valid = 1, t.Name.assignWithNul(u"Quiet"), t.ScanSet = {0, 2, 0, 5, 4, 0, 0, 0, 255};
    // Index 3 is the channel Mixed; the export test puts a line break in its name and expects this
    // second scan list to be reported.
    t.CHs = 1, t.CH_Index[0] = 3;

    CBData& cb = d.CallBook[0];
    // Num is the number of digits in CallID, here 7.
    cb.Valid = 1, cb.CallID.assignWithNul(u"5551234"), cb.Num = 7, cb.CBName.assignWithNul(u"Office");
}

void fillContacts(DataSet& d) {
    contact(d.Contacts, 0, u"Alice", 0, 3100001).Ring = 1;
    ContactData& g = contact(d.Contacts, 1, u"Region", 1, 91);
    g.City.assignWithNul(u"Bern"), g.CallSign.assignWithNul(u"HB9X"), g.Prov.assignWithNul(u"BE");
    g.Country.assignWithNul(u"CH"), g.Remarks.assignWithNul(u"weekly"), g.Ring = 2;
    contact(d.Contacts, 2, u"Everyone", 2, 16777215);
    ContactData& f = contact(d.ContactDb, 0, u"Bob", 0, 2080001);
    f.Ring = 2, f.MyFriend = 1, f.City.assignWithNul(u"Paris"), f.CallSign.assignWithNul(u"F4ABC");
    f.Country.assignWithNul(u"France");
    contact(d.ContactDb, 1, u"Carol", 0, 2080002).Ring = 2;
    // Indexes 2 and 3 stay unfilled, so the entry numbers written must come from the position and
    // not from a running count.
    contact(d.ContactDb, 4, u"Talk Group", 1, 208).Remarks.assignWithNul(u"national");
}

void fillOtherLists(DataSet& d) {
    PreSMSData& m = d.Messages[0];
    m.Valid = 1, m.Context.assignWithNul(u"On my way, see you soon");
    d.FM[0].Valid = 1, d.FM[0].RxFre = 87.5, d.FM[0].Scan = 1;
    d.FM[2].Valid = 1, d.FM[2].RxFre = 107.95;

    GCallData& gl = d.GroupLists[0];
    gl.Valid = 1, gl.G_Name.assignWithNul(u"Friends"), gl.G_Count = 3;
    // Member 5 points past the three contacts that fillContacts sets, so it refers to an unused
    // entry between two used ones.
    gl.ContactID[0] = 0, gl.ContactID[1] = 5, gl.ContactID[2] = 1;

    FiveToneCodeData& five = d.Header.FiveTone.Info[1];
    five.Valid = 1, five.Tones.assignWithNul(u"12345"), five.ToneSet = 15, five.ToneLong = 70;
    five.ToneShow.assignWithNul(u"Base");
    FiveToneCodeData& euro = d.Header.FiveTone.Info[3];
    euro.Valid = 1, euro.Tones.assignWithNul(u"9E1"), euro.ToneSet = 10, euro.ToneLong = 40;

    TwoToneCodeData& two = d.Header.TwoTone.Inf[2];
    two.Valid = 1, two.FirstTone = 1000, two.SecondTone = 1250.5, two.ToneShow.assignWithNul(u"Gate");

    DTMFData& dtmf = d.Header.DTMF;
    // The code has six characters but Length is 3, whereas the code at index 4 has a matching
    // Length. Text and length can thus be told apart in the output.
    dtmf.EncInfo[0].Code.assignWithNul(u"123456"), dtmf.EncInfo[0].Length = 3;
    dtmf.EncInfo[4].Code.assignWithNul(u"EF0"), dtmf.EncInfo[4].Length = 3;

    OneKeyData& k = d.Header.OneKey;
    k.Q_Call[0] = {1, 3};
    k.Q_Call[2] = {3, 0};
    k.S_Content[1].Valid = 1, k.S_Content[1].ID = 2, k.S_Content[1].Content.assignWithNul(u"Busy");
    k.OneKeys[0].Kind = 1, k.OneKeys[0].MenuType = 5, k.OneKeys[0].CallAttr = 1, k.OneKeys[0].CallList = 3;
    k.OneKeys[0].CallKind = 3, k.OneKeys[0].Content_ID = 2;
    k.OneKeys[1].Kind = 1, k.OneKeys[1].CallAttr = 2, k.OneKeys[1].CallList = 2, k.OneKeys[1].CallKind = 1;
    k.OneKeys[2].CallAttr = 2, k.OneKeys[2].CallList = 0, k.OneKeys[2].MenuType = 14;

    // Index 2 is left out on purpose of a gap. With only two decimals, 0.0005 would print as 0.00.
    d.AutoRepFreqs[0] = 0.0005;
    d.AutoRepFreqs[1] = 0.6;
    d.AutoRepFreqs[3] = 5;

    WanderCHData& w = d.RoamChannels[0];
    w.Valid = 1, w.RX_Freq = 438.5, w.TX_Freq = 431.5, w.CC = 16, w.Slot = 3, w.WCName.assignWithNul(u"Hill");
    WanderCHData& v = d.RoamChannels[1];
    v.Valid = 1, v.RX_Freq = 439.1, v.TX_Freq = 439.1, v.CC = 1, v.Slot = 1, v.WCName.assignWithNul(u"Valley");
    RomaZoneData& rz = d.RoamZones[0];
    // The members run 1, 0, so a writer that sorted them would give a different line.
    rz.Valid = 1, rz.Name.assignWithNul(u"Trip"), rz.RomaCH_Count = 2, rz.RomaCH_Index[0] = 1, rz.RomaCH_Index[1] = 0;
}

}  // namespace

// Overwrites the entries it fills, so a test that wants other names or values must set them after
// this call.
void FillListSample(DataSet& d) {
    fillChannels(d);
    fillNamedLists(d);
    fillContacts(d);
    fillOtherLists(d);
}

}  // namespace vesparin::test
