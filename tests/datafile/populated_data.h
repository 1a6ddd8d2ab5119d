/*
 * Builds a data set by taking the reader defaults and overwriting chosen slots and records. Used
 * slots are spaced apart in lists such as channels and zones, so a slot number lost on the way
 * through a file shows up as a difference. One helper makes numbered texts and another fills
 * entries of both the contact list and the contact database. The values are computed from slot
 * numbers, so two calls with the same dbEntries fill in the same content. Each call returns a data
 * set of its own, which the caller may edit freely.
 */
#pragma once
// A data set with every list and settings record filled, written in the form the data-file
// reader produces (texts with their 0 character, values the stored encodings hold exactly),
// so that a save and an open must give it back unchanged. Shared by tests and benchmarks.
#include <memory>
#include <string>

#include "datafile/reader_defaults.h"
#include "model/dataset.h"

namespace vesparin::test {

inline std::u16string num16(const char16_t* prefix, int n) {
    // to_string yields only ASCII digits and a minus sign, so widening char by char is exact.
    std::u16string s(prefix);
    for (char c : std::to_string(n)) s.push_back(static_cast<char16_t>(c));
    return s;
}

inline void fillContact(ContactData& c, int index, bool database) {
    c.Valid = 1;
    c.ID = index + 1;
    // Every third entry gets type 1, starting with index 0. The friend mark below depends on this,
    // so it must be set first.
    c.Call_Type = static_cast<int16_t>(index % 3 == 0 ? 1 : 0);
    c.Code = 1000000 + index;
    c.Ring = static_cast<int16_t>(index % 2);
    c.Name.assignWithNul(num16(database ? u"Db contact " : u"Contact ", index));
    c.City.assignWithNul(u"Springfield");
    // The remainder keeps the number to five digits: index 123456 gives CS23456. Call signs
    // therefore repeat in a large database, while names and codes stay distinct.
    c.CallSign.assignWithNul(num16(u"CS", index % 100000));
    c.Prov.assignWithNul(u"North");
    c.Country.assignWithNul(u"Freedonia");
    // Odd entries cover the empty text, which still carries its 0 character.
    c.Remarks.assignWithNul(index % 2 ? u"" : u"remark");
    // Marks fall on database entries 1, 11, 16, 26 and so on. Entries 6 and 21 also leave 1 when
    // divided by 5, but they are multiples of 3 and so have type 1.
    c.MyFriend = (database && c.Call_Type == 0 && index % 5 == 1) ? 1 : 0;
}

// dbEntries entries of the contact database in use (0..500000).
inline std::unique_ptr<DataSet> PopulatedDataSet(int dbEntries = 2000) {
    auto owned = datafile::MakeReaderDefaults();
    DataSet& d = *owned;
    d.Header.Info.Model.assign(u"VESPARIN");
    d.Header.Info.Version.assign(u"V100");
    d.Header.Info.Band = 3;

    auto& ft = d.Header.FiveTone;
    ft.UncodeAck = 1;
    ft.UncodeToneSet = 2;
    ft.UncodeTones2.assignWithNul(u"12345");
    ft.FirstDelay = 30;
    ft.InfoCode[3].CodeType = 4;
    ft.InfoCode[3].Tones.assignWithNul(u"1234");
    ft.InfoCode[3].ToneShow.assignWithNul(u"stun");
    // Matches the five characters of Tones. With a count of 0 the section stores just a 0 for this
    // code, and the text would not come back.
    ft.InfoStart.ToneCount = 5;
    ft.InfoStart.Tones.assignWithNul(u"12EE4");
    ft.InfoStart.ToneSet = 3;
    ft.InfoStart.ToneLong = 40;
    for (int i : {1, 50, 100}) {
        auto& c = ft.Info[i];
        c.Valid = 1;
        c.CodeType = 1;
        c.ToneCount = 5;
        c.ToneLong = 70;
        c.Tones.assignWithNul(u"67890");
        c.ToneShow.assignWithNul(u"call");
    }

    auto& dt = d.Header.DTMF;
    dt.EncInfo[2].Length = 3;
    dt.EncInfo[2].Code.assignWithNul(u"123");
    dt.Kill.Length = 4;
    dt.Kill.Code.assignWithNul(u"AB12");
    dt.ID.assign(u"789");
    dt.Speed = 2;

    auto& tt = d.Header.TwoTone;
    tt.Tone1 = 10;
    tt.Inf[5].Valid = 1;
    tt.Inf[5].FirstTone = 1000.5;
    tt.Inf[5].SecondTone = 2003.1;
    tt.Inf[5].ToneShow.assignWithNul(u"two");

    auto& o = d.Header.Option;
    o.Beep = 1;
    o.MsgRing = 1;
    o.KeyFunction[P2_L] = 7;
    o.Start_Char.assignWithNul(u"HELLO");
    o.Password_Char.assignWithNul(u"1234");
    o.Start_Char2.assign(u"FOURTEEN CHARS");
    // Whole numbers of this size are exact in a float, so they compare equal after a round trip.
    o.VfoScanFreq = {400.0f, 480.0f, 136.0f, 174.0f};
    o.OptFlags2 = 0x31;

    auto& a = d.Header.Alert;
    a.AnaChan = 1234;
    a.DigiChan = 3999;
    a.AlertContact.Call_Type = 1;
    // 16777215 is 0xFFFFFF, the largest value three bytes hold.
    a.AlertContact.Code = 16777215;

    auto& k = d.Header.OneKey;
    // A quick call of kind 0 is stored without its value, so any value but 0 here would be lost on
    // saving.
    k.Q_Call[0] = {0, 0};
    k.Q_Call[1] = {2, 17};
    k.S_Content[4].Valid = 1;
    k.S_Content[4].Content.assignWithNul(u"On my way");
    k.OneKeys[13].CallList = 3;
    k.OneKeys[2].Kind = 4;

    for (int i = 0; i < 300; ++i) {
        // Channels in use lie 13 slots apart, from 0 to 299 * 13 = 3887.
        CHData& c = d.Channels[static_cast<size_t>(i * 13)];
        c.Valid = 1;
        // Steps of 0.0125 are whole in the stored unit of 1/100000: channel 13 has 438.5125,
        // stored as 43851250.
        c.RX_Fre = 438.5 + i * 0.0125;
        c.Dup = 1;
        c.Offset_Fre = 7.6;
        c.Type = static_cast<int16_t>(i % 4);
        c.Dec_Type = 2;
        c.Dec_DCS = 529;
        c.Define_CTCSS = 2511;
        c.Call_ID = i;
        c.ScanList = 255;
        c.Name.assignWithNul(num16(u"Chan ", i));
        c.DigiAprsUpDate = 1;
        // Runs from -125 to 124 and starts over at i = 250, which covers both signs and zero.
        c.Offset_Fre_Ex = static_cast<int16_t>(-125 + i % 250);
        c.set_tdma_item_en = 2;
        c.rec_only = 1;
    }
    d.Channels[kVfoBEntry].Valid = 1;
    d.Channels[kVfoBEntry].RX_Fre = 145.0;

    for (int i = 0; i < 250; i += 7) {
        d.RadioIds[i].Valid = 1;
        d.RadioIds[i].Code = 100 + i;
        d.RadioIds[i].Name.assignWithNul(num16(u"Radio ", i));
    }
    for (int i = 0; i < 250; i += 3) {
        ZoneData& z = d.Zones[i];
        z.Valid = 1;
        // Only zone 0 satisfies the first test and gets 250 members. The others get 1 to 20: zone
        // 3 has 4, zone 60 has 1.
        z.CHs = static_cast<int16_t>(i % 250 == 0 ? 250 : i % 20 + 1);
        // Members are the slots of channels filled above. The largest is 249 * 13 = 3237, so the
        // remainder does not come into play.
        for (int m = 0; m < z.CHs; ++m) z.CH_Index[m] = static_cast<int16_t>((m * 13) % 3900);
        z.CurWorkCH = 13;
        z.ZoneName.assignWithNul(num16(u"Zone ", i));
    }
    for (int i = 0; i < 250; i += 11) {
        ScanData& s = d.ScanLists[i];
        s.Valid = 1;
        s.Name.assignWithNul(num16(u"Scan ", i));
        s.ScanSet.Scn_PriorityCH1 = 2;
        s.CHs = 50;
        for (int m = 0; m < 50; ++m) {
            // Channel and zone values follow different patterns, 0 to 98 in twos against 0 to 6
            // repeating, so a mix-up of the two interleaved fields would show.
            s.CH_Index[m] = static_cast<int16_t>(m * 2);
            s.Zone_Index[m] = static_cast<int16_t>(m % 7);
        }
    }
    for (int i = 0; i < 128; i += 9) {
        CBData& b = d.CallBook[i];
        b.Valid = 1;
        b.CallID.assignWithNul(u"0123456");
        // Equals the length of CallID; digits beyond Num are not stored.
        b.Num = 7;
        b.CBName.assignWithNul(num16(u"Book ", i));
    }
    // Multiples of 4 are even, so contacts here always have Ring 0 and a remark; the odd forms
    // appear only in the database, which is filled without gaps.
    for (int i = 0; i < kContactCount; i += 4) fillContact(d.Contacts[i], i, false);
    for (int i = 0; i < dbEntries; ++i) fillContact(d.ContactDb[i], i, true);
    for (int i = 0; i < 100; i += 10) {
        d.Messages[i].Valid = 1;
        d.Messages[i].Context.assignWithNul(num16(u"Message number ", i));
    }
    d.FM[37].Valid = 1;
    d.FM[37].Scan = 1;
    d.FM[37].RxFre = 99.5;
    for (int i = 0; i < 250; i += 25) {
        GCallData& g = d.GroupLists[i];
        g.Valid = 1;
        g.G_Name.assign(num16(u"Group list ", i));
        g.G_Count = 64;
        // Members 0 to 252 in fours are contacts filled above. None is negative, since saving
        // would cut the list at that point.
        for (int m = 0; m < 64; ++m) g.ContactID[m] = m * 4;
    }
    d.EncryptCodes[3] = {0x1234, 0xFFFF};
    // Large enough to be stored. A tiny offset such as 0.0005 is left out of the file and would
    // not come back.
    d.AutoRepFreqs[9] = 0.6;
    d.AutoRepFreqs[249] = 12.5;
    d.TwoToneDecodes[7].Valid = 1;
    d.TwoToneDecodes[7].FirstTone = 300.0;
    d.TwoToneDecodes[7].Decode_ACK = 2;
    d.TwoToneDecodes[7].ToneShow.assignWithNul(u"decode");
    d.ToneTip.Tone[2][4] = {1200, 300};
    d.GpsExampleText.assignWithNul(u"$GPRMC,example");
    d.APRS.AprsTxFreq = 144.39;
    d.APRS.DestAdd.assign(u"APRS01");
    d.APRS.GpsTable.assign(u"/");
    d.APRS.GpsIcon.assign(u">");
    d.APRS.DigiUpChan[7] = 4001;
    d.APRS.DigiUpId = 16777215;
    d.APRS.DigiAprsSlot[3] = 1;
    for (int i = 0; i < 250; i += 50) {
        WanderCHData& w = d.RoamChannels[i];
        w.Valid = 1;
        w.RX_Freq = 430.0125;
        w.TX_Freq = 439.4125;
        w.CC = 7;
        w.WCName.assignWithNul(num16(u"Roam ", i));
    }
    d.RoamZones[5].Valid = 1;
    d.RoamZones[5].Name.assignWithNul(u"Roam zone");
    d.RoamZones[5].RomaCH_Count = 2;
    d.RoamZones[5].RomaCH_Index[0] = 4;
    d.RoamZones[5].RomaCH_Index[1] = 9;
    d.Option2.AutoRepFreq = {136.0, 174.0, 400.0, 480.0};
    d.Option2.BookOwnId = 1;
    d.Option2.ExtraSet19 = 1;  // FmBandSel
    d.Option2.ExtraSet14 = 2;  // EncryptType
    d.Option2.ExtraFreq = {144.0, 146.0, 430.0, 440.0};
    d.TxAlias.SctTxTalkAliasEn = 1;
    d.TxAlias.ExTxTalkAliasName.assignWithNul(u"Alias");
    d.EncryptKeys[0].Key_ID = 1;
    d.EncryptKeys[0].Key_Text.assign(std::u16string(64, u'A'));
    // Must stay equal to the number of characters put in Key_Text.
    d.EncryptKeys[0].Key_Len = 64;
    // The last value, 65000, is above 32767 and below 65535, so it survives only if it is stored
    // and read as an unsigned 16-bit number.
    d.ZoneBars[6] = ZoneBarsData{1, 12, 45, 30, 50, 0, 120, 15, 25, 1, 65000};
    return owned;
}

}  // namespace vesparin::test
