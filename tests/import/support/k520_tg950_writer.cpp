/*
 * Turns a SiblingData into the body of a K520RB or TG950 file of a chosen version, and builds
 * sample data to feed it. The writer appends to one byte sink from start to end, so the order of
 * its statements is the file layout, and moving one shifts what follows. Blocks that depend on
 * version or model stand behind tests of v and k520. Many lists go out as a count, then the
 * entries in use with their index. A damage value spoils one chosen place, for tests of how the
 * importer takes bad input.
 */
#include "k520_tg950_writer.h"

#include "sibling_body_writer.h"

namespace vesparin::import::testing {

namespace {

// Keeps the low byte of each UTF-16 unit, so sample text has to stay within U+00FF: the letter A
// gives 0x41, but a unit of 0x20AC would come out as 0xAC.
template <std::size_t N>
std::string text(const FixedText<N>& t) {
    std::string out;
    for (char16_t c : t.value()) out.push_back(static_cast<char>(c));
    return out;
}

// Counts written before lists come from here, and the loops that follow them pick entries by the
// same Valid > 0 test. If the two tests differed, a reader would take too few or too many records
// and lose its place.
template <class List>
int usedCount(const List& list) {
    int n = 0;
    for (const auto& e : list) n += e.Valid > 0;
    return n;
}

}  // namespace

// Returns the body alone, without the container around it. v decides which blocks are written but
// is not itself stored in the body, so the importer must be given the same number. contactsPacked
// picks one of two layouts for the digital contacts; damage names one place to spoil.
std::vector<uint8_t> WriteV10xxBody(V10xxModel model, int v, const SiblingData& d, bool contactsPacked,
                                    V10xxDamage damage) {
    const bool k520 = model == V10xxModel::K520RB;
    // The index of an entry, or the damaged one for the first entry of the damaged list.
    bool damaged = false;
    // Hands back the true index except once, for the first written entry of the list that damage
    // names. With RadioIdRow250 the sample's radio IDs 0 and 1 go out as 250 and 1. Callers reach
    // it only after their in-use test, so the one spoiled index is not spent on a skipped entry; a
    // list with nothing in use stays undamaged.
    auto at = [&](int64_t index, V10xxDamage where, int64_t bad) {
        if (damage != where || damaged) return index;
        damaged = true;
        return bad;
    };
    const V10xxExtras& x = d.V10xx;
    ByteSink s;

    // Header: model, band, radio data version, contact packing flag.
    s.F(8, text(d.Header.Model));
    s.I2(d.Header.Band);
    s.F(4, text(d.Header.Version));
    // Tells the reader which of the two digital contact layouts to expect, so it must agree with
    // the branch on contactsPacked further down.
    s.B(contactsPacked ? 1 : 0);

    // 5-tone settings, status codes, first and last code, codes.
    const FiveToneData& f = d.FiveTone;
    // The comma operator runs its operands from left to right, so the fields on such a line go out
    // in the order written.
    s.B(f.UncodeAck), s.B(f.UncodeToneSet), s.B(f.UncodeToneCount), s.B(f.UncodeToneLong);
    s.T(7, text(f.UncodeTones2));
    s.B(f.EncodeDelay), s.B(f.EndTM), s.B(f.LockOutTM), s.B(f.UncodeResetTime), s.B(f.FirstDelay), s.B(f.Beep);
    s.B(f.ANI_InterChar), s.B(f.StopTimeCode), s.B(f.StopTime), s.B(f.DecodeTime), s.B(f.FirstDelayAfterStop);
    int codes = 0;
    // The status codes use entries 1 to 16; entry 0 of InfoCode does not go into the file.
    // ToneCount, not Valid, decides whether a code is in use here.
    for (int i = 1; i <= 16; ++i) codes += f.InfoCode[i].ToneCount > 0;
    s.B(codes);
    for (int i = 1; i <= 16; ++i) {
        const FiveToneInfoData& c = f.InfoCode[i];
        if (c.ToneCount == 0) continue;
        s.B(i), s.B(c.CodeType), s.B(c.UncodeAck), s.B(c.ToneCount), s.T(13, text(c.Tones)), s.T(16, text(c.ToneShow));
    }
    // These two have no shared count and no index. A code without tones is written as its zero
    // count and nothing more.
    for (const FiveToneCodeData* c : {&f.InfoStart, &f.InfoEnd}) {
        s.B(c->ToneCount);
        if (c->ToneCount != 0) s.T(40, text(c->Tones)), s.B(c->ToneSet), s.B(c->ToneLong);
    }
    int infos = 0;
    for (int i = 1; i <= 100; ++i) infos += f.Info[i].Valid > 0;
    s.B(infos);
    for (int i = 1; i <= 100; ++i) {
        const FiveToneCodeData& c = f.Info[i];
        if (c.Valid <= 0) continue;
        // 101 is one past the last code, and the record behind the bad index is complete, so only
        // the index is wrong.
        s.B(at(i, V10xxDamage::FiveToneCode101, 101)), s.B(c.CodeType), s.B(c.ToneSet), s.B(c.ToneCount), s.B(c.ToneLong), s.T(40, text(c.Tones)),
            s.T(8, text(c.ToneShow));
    }
    if (k520 && v >= 1029) s.B(x.ByteFromV1029);
    if (k520 && v >= 1045) s.B(x.ByteFromV1045);

    // DTMF codes, start/end/kill/stun, settings.
    const DTMFData& t = d.DTMF;
    int dtmf = 0;
    // DTMF codes are numbered from 0 to 15, unlike the 5-tone and 2-tone codes, which start at 1;
    // 16 is therefore the first bad index. Length decides whether a slot is in use.
    for (const DTMFCodeData& c : t.EncInfo) dtmf += c.Length > 0;
    s.B(dtmf);
    for (int i = 0; i < 16; ++i) {
        const DTMFCodeData& c = t.EncInfo[static_cast<std::size_t>(i)];
        if (c.Length > 0) s.B(at(i, V10xxDamage::DtmfCode16, 16)), s.B(c.Length), s.T(16, text(c.Code));
    }
    for (const DTMFCodeData* c : {&t.EncStart, &t.EncEnd, &t.Kill, &t.Stun}) {
        s.B(c->Length);
        if (c->Length != 0) s.T(16, text(c->Code));
    }
    s.B(t.InterCode), s.B(t.GroupCode), s.B(t.UncodeAck), s.B(t.TM), s.B(t.EncodeDelay), s.B(t.DECTM);
    s.F(3, text(t.ID));
    s.B(t.Beep), s.B(t.ENDTM), s.B(t.LOCKOUTTM), s.B(t.Speed), s.B(t.PTTID), s.B(t.D_Code);

    // 2-tone settings and codes.
    const TwoToneData& tt = d.TwoTone;
    s.B(tt.Tone1), s.B(tt.Tone2), s.B(tt.LongTone), s.B(tt.Interval), s.B(tt.ResetTime), s.B(tt.Beep);
    int twoTone = 0;
    for (int i = 1; i <= 24; ++i) twoTone += tt.Inf[i].Valid > 0;
    s.B(twoTone);
    for (int i = 1; i <= 24; ++i) {
        const TwoToneCodeData& c = tt.Inf[i];
        if (c.Valid > 0) s.B(i), s.R(2, 1, c.FirstTone), s.R(2, 1, c.SecondTone), s.T(8, text(c.ToneShow));
    }

    // General settings.
    const OptionData& o = d.Option;
    for (int16_t b : {o.Beep, o.DSP, o.KeyLock, o.AutoPowerOff, o.TOT, o.Language, o.StartDspSet, o.Password, o.Step,
                      o.SQL1, o.SQL2, o.ScanType, o.MicLevel})
        s.B(b);
    for (int16_t k : x.KeyFunction) s.B(k);
    // A range-for over a braced list needs one common element type, so a field of another type
    // cannot be slipped into it. Where the type changes a new statement starts, and the order
    // across the statements still has to be the file's.
    for (int16_t b : {o.RMV1, o.RMV2, o.STE_Type, o.STE_Freq, o.GroupTalkHold, o.PersonTalkHold, o.PreWave, o.Preamble,
                      o.Work_FMCH, o.FM_VFO, o.Work_Zone1, o.Work_Zone2, o.FM_En, o.Record_En, o.MonType, o.Lightness,
                      o.AutoBKLightTime, o.Gps, o.MsgRing, o.FreqDis, o.FmMon, o.MainState, o.SubMode, o.TBST,
                      o.CallRing, o.TmZone, o.TalkTips, o.OverVoice})
        s.B(b);
    s.T(14, text(o.Start_Char));
    s.T(8, text(o.Password_Char));
    for (int16_t b : {o.SqOnVoice, o.IdleWait, o.MissCallFilter, o.Boot_Sound, o.TalkOverPoint, o.MaxVol}) s.B(b);
    s.B(o.DigiStunKillEn), s.B(o.RemoteMoniEn), s.B(o.GpsReplyEn);
    s.T(14, text(o.Start_Char2));
    s.B(o.PfLongTime), s.B(o.VolNoteEn), s.B(o.AutoRepeater), s.B(o.DigiMoni), s.B(o.AnaHoldTime), s.B(o.DateDisKind);
    for (float q : o.VfoScanFreq) s.R(4, 5, q);
    for (uint8_t b : {o.UhfAutoRep, o.VhfAutoRep, o.CurTalkPathHold, o.PriZoneA, o.PriZoneB, o.EnSoundEffect,
                      o.DigiMoniCc, o.DigiMoniId, o.DigiMoniSlot, o.LastCallDis, o.GpsTextUsed, o.RecordDelay,
                      o.CallModeDisKind, o.BlueToothOn, o.MicInBlueTooth, o.SpkInBlueTooth, o.WtRecordNote,
                      o.MeasurePeriod, o.BhtMicGain, o.BhtSpkGain, o.ChanNumDisKind, o.MenuDisWorkContact, o.WanderPerod})
        s.B(b);
    s.B(o.OptFlags1), s.B(o.WanderEffectWait), s.B(o.OptFlags2);

    // Alarm.
    const AlertData& a = d.Alert;
    for (int16_t b : {a.AnaKind, a.ToneType, a.Tone_ID, a.Time, a.Tx_Time, a.Rx_Time}) s.B(b);
    s.I2(a.AnaChan);
    s.B(a.Set), s.B(a.Cycle), s.B(a.DigiKind);
    s.I2(a.DigiChan);
    for (int16_t b : {a.Digi_Time, a.Digi_Tx_Time, a.Digi_Rx_Time, a.Digi_Set, a.Digi_Cycle, a.AloneTime,
                      a.AloneProTime, a.AloneAck, a.DigiAlarmRevEn})
        s.B(b);
    s.B(a.AlertContact.Call_Type);
    s.L(4, a.AlertContact.Code);

    // One-touch: quick calls, status texts, keys (all 24 listed).
    for (const QuickCallData& q : d.OneKey.Q_Call) {
        // The quick calls have neither count nor index: position is their number, so an unused one
        // must still write its zero Kind.
        s.B(q.Kind);
        if (q.Kind != 0) s.I2(q.Call_ID);
    }
    s.B(usedCount(d.OneKey.S_Content));
    for (int i = 0; i < 32; ++i) {
        const StatusTextData& st = d.OneKey.S_Content[static_cast<std::size_t>(i)];
        if (st.Valid > 0) s.B(i), s.T(32, text(st.Content));
    }
    s.B(kV10xxHotKeyCount);
    for (int i = 0; i < kV10xxHotKeyCount; ++i) {
        const OneKeyEntry& k = x.OneKeys[static_cast<std::size_t>(i)];
        s.B(i), s.B(k.Kind), s.B(k.MenuType), s.B(k.CallAttr), s.L(2, k.CallList), s.B(k.CallKind), s.B(k.Content_ID);
    }

    // Channels.
    s.L(2, usedCount(d.Channels));
    for (std::size_t i = 0; i < d.Channels.size(); ++i) {
        const CHData& c = d.Channels[i];
        if (c.Valid <= 0) continue;
        s.I2(at(static_cast<int64_t>(i), V10xxDamage::ChannelRow4002, 4002));
        s.R(4, 5, c.RX_Fre), s.B(c.Dup), s.R(4, 5, c.Offset_Fre);
        for (int16_t b : {c.Type, c.Power, c.WN, c.Invert, c.OVIE, c.OacsuSet, c.TalkAround, c.Dec_Type, c.Dec_CTCSS}) s.B(b);
        s.I2(c.Dec_DCS), s.B(c.Enc_Type), s.B(c.Enc_CTCSS), s.I2(c.Enc_DCS), s.I2(c.Define_CTCSS), s.L(2, c.Call_ID);
        for (int16_t b : {c.Own_ID, c.Ptt_ID, c.RepLock, c.SQLCON, c.ScanList, c.GroupID, c.RPGA, c.RPGRCODE_2T,
                          c.RPGRCODE_5T, c.DTMFCode, c.CC, c.Slot, c.TDMA, c.TRUNK, c.BS_Mode, c.EMG_Key, c.Alone, c.EMG_Kind})
            s.B(b);
        s.T(16, text(c.Name));
        s.B(c.R2ToneDecGroup), s.B(c.link_measure), s.B(c.simplex), s.B(c.AprsUpDate), s.B(c.DigiAprsUpDate),
            s.B(c.AprsUpKind), s.B(c.DigiAprsUpNum);
        s.L(2, c.Offset_Fre_Ex);
        s.B(c.CurRoamZone), s.B(c.Response);
        // The later bytes, each 0x5A so a reader that keeps one would show it.
        int ext = (v >= 1003 ? 5 : 0) + (v >= 1004) + (v >= 1013) + (v >= 1016 ? 3 : 0) + (v >= 1021) + (v >= 1025);
        // The count grows with the version on top of the part both models share. TG950 V1028 has 5
        // + 1 + 1 + 3 + 1 + 1 = 12 later bytes, K520RB V1028 has two more, 14, and K520RB V1043
        // has 19. A wrong count shifts the next channel record.
        if (k520) ext += (v >= 1027 ? 2 : 0) + (v >= 1037) + (v >= 1041) + (v >= 1042) + (v >= 1043 ? 2 : 0);
        for (int k = 0; k < ext; ++k) s.B(0x5A);
    }

    // Radio IDs, zones (with the K520RB bytes after them), scan lists, call book.
    s.B(usedCount(d.RadioIds));
    for (std::size_t i = 0; i < d.RadioIds.size(); ++i)
        if (d.RadioIds[i].Valid > 0) s.B(at(static_cast<int64_t>(i), V10xxDamage::RadioIdRow250, 250)), s.L(3, d.RadioIds[i].Code), s.T(26, text(d.RadioIds[i].Name));
    s.B(usedCount(d.Zones));
    for (std::size_t i = 0; i < d.Zones.size(); ++i) {
        const ZoneData& z = d.Zones[i];
        if (z.Valid <= 0) continue;
        // The damaged count of 251 is followed by 251 members, not by the two the sample has: the
        // 249 missing ones go out as 0, so only the size of the list is wrong and the fields after
        // it can still be found.
        const int members = static_cast<int>(at(z.CHs, V10xxDamage::ZoneMembers251, 251));
        s.B(static_cast<int64_t>(i)), s.B(members);
        for (int k = 0; k < members; ++k) s.I2(k < z.CHs ? z.CH_Index[static_cast<std::size_t>(k)] : 0);
        s.I2(z.CurWorkCH), s.I2(z.CurWorkCH_Sub), s.T(16, text(z.ZoneName));
    }
    // These values come after the last zone, one for each zone in use and without an index, so the
    // reader has to match them by order. From the sample that is 22 for zone index 2, then 55 for
    // index 5.
    if (k520 && v >= 1041)
        for (std::size_t i = 0; i < d.Zones.size(); ++i)
            if (d.Zones[i].Valid > 0) s.B(x.ZoneExt[i]);
    s.B(usedCount(d.ScanLists));
    for (std::size_t i = 0; i < d.ScanLists.size(); ++i) {
        const ScanData& sc = d.ScanLists[i];
        if (sc.Valid <= 0) continue;
        const ScanSetData& ss = sc.ScanSet;
        s.B(static_cast<int64_t>(i)), s.T(16, text(sc.Name)), s.B(ss.Scn_Mode), s.B(ss.Scn_PriorityCh);
        s.I2(ss.Scn_PriorityCH1), s.I2(ss.Scn_PriorityCH2);
        s.B(ss.Scn_RevertCh), s.B(ss.Scn_LookBackTimeA), s.B(ss.Scn_LookBackTimeB), s.B(ss.Scn_DropoutDelay),
            s.B(ss.Scn_DwellTime);
        // Fixed values that come from no field of d. They lie between the scan settings and the
        // member count, so a reader that misses the gate takes 7 for the count.
        if (k520 && v >= 1046) s.B(7), s.B(8), s.B(9);
        s.B(sc.CHs);
        for (int k = 0; k < sc.CHs; ++k) s.B(sc.Zone_Index[static_cast<std::size_t>(k)]), s.I2(sc.CH_Index[static_cast<std::size_t>(k)]);
    }
    s.B(usedCount(d.CallBook));
    for (std::size_t i = 0; i < d.CallBook.size(); ++i) {
        const CBData& c = d.CallBook[i];
        // Num is written and then also gives the size of the CallID text after it, so the two must
        // match: the sample has 5 with 12345.
        if (c.Valid > 0) s.B(at(static_cast<int64_t>(i), V10xxDamage::CallBookRow128, 128)), s.B(c.Num), s.F(c.Num, text(c.CallID)), s.T(15, text(c.CBName));
    }

    // Digital contacts, the contact database (its length 4 bytes in K520RB files from V1035),
    // friend marks.
    if (contactsPacked) {
        // A copy, so the repeat can be appended without changing d. Entries not in use are handed
        // to PackedContacts as well.
        std::vector<ContactData> records(d.Contacts.begin(), d.Contacts.end());
        if (damage == V10xxDamage::FirstContactRepeatedLast) {
            // The copy keeps the ID of entry 1 and changes only the name, so a reader that takes
            // the record puts it over the first. This damage has no effect when contactsPacked is
            // false.
            ContactData again = d.Contacts[0];
            again.Name.assignUtf8WithNul("Again");
            records.push_back(again);
        }
        s.PackedContacts(records);
    } else {
        s.L(2, usedCount(d.Contacts));
        for (std::size_t i = 0; i < d.Contacts.size(); ++i) {
            const ContactData& c = d.Contacts[i];
            if (c.Valid <= 0) continue;
            s.I2(static_cast<int64_t>(i)), s.B(c.Call_Type), s.L(4, c.Code), s.B(c.Ring), s.T(16, text(c.Name)),
                s.T(15, text(c.City)), s.T(8, text(c.CallSign)), s.T(16, text(c.Prov)), s.T(16, text(c.Country)),
                s.T(16, text(c.Remarks));
        }
    }
    // Packed into a sink of its own because the length in front takes 3 bytes as PackedContacts
    // writes it, but 4 in the newer K520RB files. There the 3 bytes are dropped and the length is
    // written anew: 503 bytes in rx give a length of 500, then bytes 3 to 502.
    ByteSink rx;
    rx.PackedContacts(d.RxContacts);
    if (k520 && v >= 1035) {
        s.L(4, static_cast<int64_t>(rx.bytes.size() - 3));
        s.bytes.insert(s.bytes.end(), rx.bytes.begin() + 3, rx.bytes.end());
    } else {
        s.bytes.insert(s.bytes.end(), rx.bytes.begin(), rx.bytes.end());
    }
    int marks = 0;
    // Counts marks on entries whether in use or not, as the loop below does, so count and list
    // agree. FriendMarkPastList turns the first marked index into the list's size, one past the
    // last entry.
    for (const ContactData& c : d.RxContacts) marks += c.MyFriend != 0;
    s.L(2, marks);
    for (std::size_t i = 0; i < d.RxContacts.size(); ++i)
        if (d.RxContacts[i].MyFriend)
            s.L(3, at(static_cast<int64_t>(i), V10xxDamage::FriendMarkPastList, static_cast<int64_t>(d.RxContacts.size())));

    // Messages, FM, group lists, encryption codes, auto-repeater offsets, 2-tone decodes.
    s.B(usedCount(d.Messages));
    for (std::size_t i = 0; i < d.Messages.size(); ++i)
        if (d.Messages[i].Valid > 0) s.B(static_cast<int64_t>(i)), s.T(200, text(d.Messages[i].Context));
    s.B(usedCount(d.FM));
    for (std::size_t i = 0; i < d.FM.size(); ++i)
        if (d.FM[i].Valid > 0) s.B(static_cast<int64_t>(i)), s.B(d.FM[i].Scan), s.R(2, 2, d.FM[i].RxFre);
    s.B(usedCount(d.GroupLists));
    for (std::size_t i = 0; i < d.GroupLists.size(); ++i) {
        const GCallData& g = d.GroupLists[i];
        if (g.Valid <= 0) continue;
        s.B(static_cast<int64_t>(i)), s.T(35, text(g.G_Name)), s.B(g.G_Count);
        for (int k = 0; k < g.G_Count; ++k) s.L(2, g.ContactID[static_cast<std::size_t>(k)]);
    }
    int setCodes = 0;
    // Code_N decides what is in use here: 65535 stands for an empty slot, so it cannot be written
    // as a code.
    for (const EMGCode1Data& c : d.EncryptCodes) setCodes += c.Code_N != 65535;
    s.B(setCodes);
    for (std::size_t i = 0; i < d.EncryptCodes.size(); ++i)
        if (d.EncryptCodes[i].Code_N != 65535) s.B(static_cast<int64_t>(i)), s.L(2, d.EncryptCodes[i].Code_N), s.L(2, d.EncryptCodes[i].Code_E);
    int offsets = 0;
    for (const AutoRepEntry& r : d.AutoRepFreqs) offsets += r.Offset != 0;
    s.B(offsets);
    for (std::size_t i = 0; i < d.AutoRepFreqs.size(); ++i)
        if (d.AutoRepFreqs[i].Offset != 0) s.B(static_cast<int64_t>(i)), s.R(3, 5, d.AutoRepFreqs[i].Offset);
    s.B(usedCount(d.TwoToneDecodes));
    for (std::size_t i = 0; i < d.TwoToneDecodes.size(); ++i) {
        const TwoToneDecodeData& c = d.TwoToneDecodes[i];
        if (c.Valid > 0) s.B(static_cast<int64_t>(i)), s.R(2, 1, c.FirstTone), s.R(2, 1, c.SecondTone), s.B(c.Decode_ACK), s.T(16, text(c.ToneShow));
    }

    // Prompt tones (K520RB from V1051 five), GPS example text.
    for (const auto& tone : d.ToneTip.Tone)
        for (const ToneStep& st : tone) s.L(2, st.Freq), s.L(2, st.Time);
    // The tones before these are in the body at any version. These follow directly, without a
    // count, so a reader that missed the gate would take them for the GPS text.
    if (k520 && v >= 1051)
        for (const auto& tone : x.FurtherTones)
            for (const ToneStep& st : tone) s.L(2, st.Freq), s.L(2, st.Time);
    s.T(32, text(d.GpsExampleText));

    // First APRS block; TG950 call signs take up to 32 bytes.
    const APRSData& p = d.Aprs;
    s.B(p.AprsUpDate), s.R(4, 5, p.AprsTxFreq), s.B(p.AprsTxDelay), s.B(p.AprsTxCdt), s.B(p.AprsCtc), s.I2(p.AprsDcs);
    for (int16_t b : {p.AprsTxSpace, p.AprsFixTime, p.AprsBeep, p.FixPoinsion, p.LatiDegree, p.LatiMinInt, p.LatiMinMark,
                      p.LatiKind, p.LongtiDegree, p.LongtiMinInt, p.LongtiMinMark, p.LongtiKind})
        s.B(b);
    const int callSign = k520 ? 6 : 32;
    s.T(callSign, text(p.DestAdd)), s.B(p.DestId), s.T(callSign, text(p.SourceAdd)), s.B(p.SourceId);
    s.T(20, text(p.GateAdd)), s.F(1, text(p.GpsTable)), s.F(1, text(p.GpsIcon)), s.T(60, text(p.AprsTxText));
    s.B(p.AprsTxPower), s.B(p.AprsPrewave);

    // Roaming channels and zones.
    s.L(2, usedCount(d.RoamChannels));
    for (std::size_t i = 0; i < d.RoamChannels.size(); ++i) {
        const WanderCHData& w = d.RoamChannels[i];
        if (w.Valid > 0) s.I2(static_cast<int64_t>(i)), s.R(4, 5, w.RX_Freq), s.R(4, 5, w.TX_Freq), s.B(w.CC), s.B(w.Slot), s.T(16, text(w.WCName));
    }
    s.L(2, usedCount(x.RoamZones));
    for (std::size_t i = 0; i < x.RoamZones.size(); ++i) {
        const RomaZoneData& z = x.RoamZones[i];
        if (z.Valid <= 0) continue;
        // The sample's one roaming zone sits in row 63, so this damage moves it just past that
        // row. The name, count and channel indexes behind it stay as they were.
        s.I2(at(static_cast<int64_t>(i), V10xxDamage::RoamZoneRow64, 64)), s.T(16, text(z.Name)), s.B(z.RomaCH_Count);
        for (int k = 0; k < z.RomaCH_Count; ++k) s.B(z.RomaCH_Index[static_cast<std::size_t>(k)]);
    }

    // Second APRS block and the fields of later versions (filled with 0x33).
    s.B(p.AprsUpKind), s.B(p.DigiAprsUpDate), s.B(p.DigiUpNum), s.B(p.DigiUpAttr), s.L(3, p.DigiUpId);
    for (int16_t c : p.DigiUpChan) s.I2(c);
    s.B(p.AprsRoamSet);
    for (uint8_t b : p.DigiAprsSlot) s.B(b);
    s.B(p.AprsBsEnWait);
    int later = v >= 1014 ? 40 : 0;
    if (k520)
        later += (v >= 1030 ? 225 : 0) + (v >= 1031 ? 68 : 0) + (v >= 1033 ? 5 : 0) + (v >= 1036 ? 9 : 0) + (v >= 1038) +
                 (v >= 1039) + (v >= 1043 ? 32 : 0) + (v >= 1048);
    // For the fields behind them only the number of these bytes matters. TG950 V1028 has 40;
    // K520RB has 40 + 225 = 265 at V1030 and 382 at V1051.
    for (int k = 0; k < later; ++k) s.B(0x33);

    // Second settings, then the further setting bytes group by group as the file orders them.
    const Option2Data& o2 = x.Option2;
    s.B(o2.AutoRepeaterB);
    for (double r : o2.AutoRepFreq) s.R(4, 5, r);
    for (uint8_t b : {o2.BookOwnId, o2.StartChUse, o2.StartZone1, o2.StartZone2, o2.StartCurChan1, o2.StartCurChan2,
                      o2.BsModeCheck, o2.TimeBsCheck, o2.BsCheckTimes, o2.FixRomanStartOp, o2.TxDimWait, o2.DiviDisEn,
                      o2.LastHeardChanSet, o2.ChanNameColour, o2.OutRepNote, o2.RxDimWait, o2.TimeRoamOn})
        s.B(b);
    s.B(o2.CurRoamZone);
    // Writes count settings from FurtherSettings, starting at index first, if the file is of
    // version from or later. In an older file nothing is written, not even a placeholder, so what
    // follows moves up.
    auto run = [&](int from, int first, int count) {
        if (v >= from)
            for (int k = 0; k < count; ++k) s.B(x.FurtherSettings[static_cast<std::size_t>(first + k)]);
    };
    // The order is not that of the versions: at V1018 index 21 stands before 17 and 18, which date
    // from V1015. K520RB files have index 4 from V1005, TG950 files from V1006.
    run(1001, 0, 4), run(k520 ? 1005 : 1006, 4, 1), run(1007, 5, 1), run(1008, 6, 2), run(1009, 8, 4), run(1010, 12, 1);
    run(1011, 13, 4), run(1018, 21, 1), run(1015, 17, 2), run(1016, 19, 1), run(1017, 20, 1), run(1019, 22, 1);
    run(1020, 23, 1), run(1022, 24, 1), run(1023, 25, 1), run(1024, 26, 3), run(1026, 29, 1);
    if (k520) {
        // From index 30 on, the models use the same array for different groups. K520RB V1051 has
        // written indexes 0 to 62 by the end of this branch; TG950 V1028 stops at 34.
        run(1028, 30, 2), run(1034, 32, 1), run(1037, 33, 5), run(1040, 38, 10), run(1041, 48, 1), run(1043, 49, 2);
        run(1044, 51, 2), run(1046, 53, 5), run(1047, 58, 1), run(1049, 59, 2), run(1050, 61, 2);
    } else {
        run(1027, 30, 4), run(1028, 34, 1);
    }

    // Talker alias.
    const TxAliasData& ta = x.TxAlias;
    s.B(ta.SctTxTalkAliasEn), s.B(ta.SctTxTalkAliasKind), s.B(ta.SctRxTalkAliasDis), s.B(ta.SctTalkAliasForm);
    s.T(27, text(ta.ExTxTalkAliasName));
    if (v >= 1002)
        for (int k = 0; k < 5; ++k) s.B(ta.Reserved[static_cast<std::size_t>(k)]);

    // Encryption keys, then (K520RB) the second FM-style list and the zone bars.
    if (v >= 1005)
        for (const V10xxEncryptKey& k : x.EncryptKeys) s.F(v >= 1011 ? 64 : 32, text(k.Key)), s.B(k.Number), s.B(k.Second);
    if (k520 && v >= 1028) {
        int used = 0;
        for (const V10xxSecondFmEntry& e : x.SecondFm) used += e.Used > 0;
        s.B(used);
        for (std::size_t i = 0; i < x.SecondFm.size(); ++i) {
            const V10xxSecondFmEntry& e = x.SecondFm[i];
            if (e.Used <= 0) continue;
            s.B(at(static_cast<int64_t>(i), V10xxDamage::SecondFmRow101, 101)), s.B(e.Byte);
            // The same Value is stored in another form from V1032 on; a gate at the wrong version
            // would misread this entry and those after it.
            if (v >= 1032) {
                s.R(4, 5, e.Value);
            } else {
                s.R(2, 2, e.Value);
            }
        }
        // The texts come in a second pass after the whole list, without an index, in the order of
        // the entries: in the sample Second for index 2, then Ninth for index 9. The reader has to
        // remember which entries it took.
        if (v >= 1032)
            for (const V10xxSecondFmEntry& e : x.SecondFm)
                if (e.Used > 0) s.F(16, text(e.Text));
    }
    if (k520 && v >= 1041) {
        // The number of bars is not in the file: it is 16 from V1041 and 32 from V1045. The
        // sample's bar 31, with Value 500, is therefore written from V1045 only.
        for (std::size_t i = 0; i < (v >= 1045 ? 32u : 16u); ++i) {
            for (uint8_t b : x.ZoneBars[i].Bytes) s.B(b);
            s.L(2, x.ZoneBars[i].Value);
        }
    }
    return s.bytes;
}

// Builds a data set with few entries in use, several of them at the ends of their lists or with
// values too large for a byte. The caller owns it and may change it before writing; the tests also
// compare an import with it.
std::unique_ptr<SiblingData> SampleV10xxData(V10xxModel model) {
    const bool k520 = model == V10xxModel::K520RB;
    auto d = MakeSiblingData(k520 ? kK520RBRxCapacity : kTG950RxCapacity);
    V10xxExtras& x = d->V10xx;
    d->Header.Model.assignUtf8(k520 ? "K520RB" : "TG950");
    d->Header.Band = 10;
    d->Header.Version.assignUtf8("V101");

    FiveToneData& f = d->FiveTone;
    f.UncodeAck = 1, f.UncodeToneSet = 2, f.UncodeToneCount = 5, f.UncodeToneLong = 70, f.FirstDelayAfterStop = 9;
    f.UncodeTones2.assignUtf8WithNul("1234567");
    f.InfoCode[3].CodeType = 1, f.InfoCode[3].ToneCount = 4, f.InfoCode[3].Tones.assignUtf8("4444");
    f.InfoCode[3].ToneShow.assignUtf8("Status 3");
    f.InfoStart.ToneCount = 2, f.InfoStart.Tones.assignUtf8("12"), f.InfoStart.ToneSet = 3, f.InfoStart.ToneLong = 80;
    for (int i = 1; i <= 100; ++i) f.Info[i].ID = static_cast<int16_t>(i), f.Info[i].ToneLong = 70;
    f.Info[7].Valid = 1, f.Info[7].ToneCount = 3, f.Info[7].Tones.assignUtf8("777"), f.Info[7].ToneShow.assignUtf8("Seven");
    x.ByteFromV1029 = 29, x.ByteFromV1045 = 45;

    DTMFData& t = d->DTMF;
    t.EncInfo[15].Length = 3, t.EncInfo[15].Code.assignUtf8("159");
    t.EncStart.Length = 2, t.EncStart.Code.assignUtf8("E1");
    t.ID.assignUtf8("12");
    t.D_Code = 4, t.InterCode = 6;

    TwoToneData& tt = d->TwoTone;
    tt.Tone1 = 1, tt.Beep = 1;
    for (int i = 1; i <= 24; ++i) tt.Inf[i].ID = static_cast<int16_t>(i);
    tt.Inf[5].Valid = 1, tt.Inf[5].FirstTone = 999.9, tt.Inf[5].SecondTone = 1000.5, tt.Inf[5].ToneShow.assignUtf8("Two5");

    OptionData& o = d->Option;
    o.Beep = 1, o.TOT = 6, o.MicLevel = 3, o.OverVoice = 2, o.MaxVol = 8, o.GpsReplyEn = 1, o.DateDisKind = 2;
    o.Start_Char.assignUtf8WithNul("HELLO");
    o.Start_Char2.assignUtf8WithNul("WORLD");
    o.Password_Char.assignUtf8WithNul("1234");
    o.VfoScanFreq = {145.12345f, 146.0f, 430.0f, 440.0f};
    o.UhfAutoRep = 2, o.WanderPerod = 9, o.MeasurePeriod = 5, o.DigiMoniSlot = 1;
    o.OptFlags1 = 0xA5, o.WanderEffectWait = 3, o.OptFlags2 = 0xF3;
    for (int i = 0; i < kV10xxKeyCount; ++i) x.KeyFunction[static_cast<std::size_t>(i)] = static_cast<int16_t>(i + 1);

    AlertData& a = d->Alert;
    a.AnaKind = 1, a.AnaChan = 300, a.DigiChan = 301, a.AloneAck = 1;
    a.AlertContact.Call_Type = 1, a.AlertContact.Code = 123456;

    d->OneKey.Q_Call[1] = {2, 77};
    for (int i = 0; i < 32; ++i) d->OneKey.S_Content[static_cast<std::size_t>(i)] = {0, static_cast<int16_t>(i + 1), {}};
    d->OneKey.S_Content[2].Valid = 1, d->OneKey.S_Content[2].Content.assignUtf8("On my way");
    for (int i = 0; i < kV10xxHotKeyCount; ++i)
        x.OneKeys[static_cast<std::size_t>(i)] = {1, static_cast<int16_t>(i % 13 + 1), 1, 0, 0, 0, 0, 0};
    // 40000 does not fit a signed 16-bit number; read as one it would come back as -25536. The
    // Call_ID of channel 0 uses the same value.
    x.OneKeys[3].CallList = 40000, x.OneKeys[20].Kind = 2;

    for (std::size_t i = 0; i < d->Channels.size(); ++i) d->Channels[i].ID = static_cast<int16_t>(i + 1);
    CHData& c0 = d->Channels[0];
    c0.Valid = 1, c0.RX_Fre = 438.5, c0.Offset_Fre = 146.0125, c0.Dec_DCS = 0x1FF, c0.Call_ID = 40000;
    c0.Name.assignUtf8("Rpt A"), c0.R2ToneDecGroup = 2, c0.link_measure = 1, c0.DigiAprsUpDate = 1;
    c0.Offset_Fre_Ex = -125, c0.CurRoamZone = 4, c0.AprsUpKind = 2;
    // The last channel entry, with a name that fills its 16 characters, so there is no room for an
    // ending zero.
    CHData& vfo = d->Channels[kChannelEntries - 1];
    vfo.Valid = 1, vfo.RX_Fre = 439.975, vfo.Name.assignUtf8("ABCDEFGHIJKLMNOP");

    d->RadioIds[0] = {1, 1, 123456, 0, {}, {}};
    d->RadioIds[0].Name.assignUtf8("Base");
    d->RadioIds[1] = {2, 1, 1234567, 0, {}, {}};
    d->RadioIds[1].Name.assignUtf8("A name of twenty-six chars");

    for (std::size_t i = 0; i < d->Zones.size(); ++i) d->Zones[i].ID = static_cast<int16_t>(i + 1);
    for (std::size_t i : {2u, 5u}) {
        ZoneData& z = d->Zones[i];
        // The fill comes before the two members are set; the other way round it would wipe them.
        // The writer stops after CHs members, so the -1 places are not written.
        z.Valid = 1, z.CHs = 2, z.CH_Index.fill(-1), z.CH_Index[0] = 0, z.CH_Index[1] = 3, z.CurWorkCH_Sub = 5;
        z.ZoneName.assignUtf8(i == 2 ? "Zone two" : "Zone five");
    }
    x.ZoneExt[2] = 22, x.ZoneExt[5] = 55;
    for (std::size_t i = 0; i < d->ScanLists.size(); ++i) {
        d->ScanLists[i].ID = static_cast<int16_t>(i + 1);
        d->ScanLists[i].ScanSet = {0, 0, 0, 0, 0, 20, 30, 31, 31};
    }
    ScanData& sc = d->ScanLists[1];
    sc.Valid = 1, sc.Name.assignUtf8("Scan B"), sc.ScanSet.Scn_PriorityCH1 = 12, sc.CHs = 1;
    sc.CH_Index.fill(-1), sc.Zone_Index[0] = 3, sc.CH_Index[0] = 10;

    for (std::size_t i = 0; i < d->CallBook.size(); ++i) d->CallBook[i].ID = static_cast<int16_t>(i + 1);
    d->CallBook[0].Valid = 1, d->CallBook[0].Num = 5, d->CallBook[0].CallID.assignUtf8("12345"), d->CallBook[0].CBName.assignUtf8("Home");

    auto contact = [](ContactData& e, int32_t id, int32_t code, const char* name) {
        e.ID = id, e.Valid = 1, e.Call_Type = 1, e.Code = code, e.Ring = 2;
        e.Name.assignUtf8(name), e.City.assignUtf8("Oslo"), e.CallSign.assignUtf8("LA1AB");
    };
    for (std::size_t i = 0; i < d->Contacts.size(); ++i) d->Contacts[i].ID = static_cast<int32_t>(i + 1);
    contact(d->Contacts[4], 5, 2001, "Alice");
    contact(d->RxContacts[0], 1, 3001, "Bob");
    d->RxContacts[0].MyFriend = 1;
    // Index 199999 is past 65535, so a position cut to 16 bits would land on 3391. The contact
    // database must hold at least 200000 entries for either model.
    contact(d->RxContacts[199999], 200000, 3002, "Last converted");

    for (std::size_t i = 0; i < d->Messages.size(); ++i) d->Messages[i].ID = static_cast<int16_t>(i + 1);
    d->Messages[3].Valid = 1, d->Messages[3].Context.assignUtf8("Hello there");
    for (std::size_t i = 0; i < d->FM.size(); ++i) d->FM[i].ID = static_cast<int16_t>(i + 1);
    d->FM[kFmVfoEntry].Valid = 1, d->FM[kFmVfoEntry].RxFre = 88.5;
    for (std::size_t i = 0; i < d->GroupLists.size(); ++i) d->GroupLists[i].ID = static_cast<int16_t>(i + 1), d->GroupLists[i].ContactID.fill(-1);
    d->GroupLists[1].Valid = 1, d->GroupLists[1].G_Name.assignUtf8("Group"), d->GroupLists[1].G_Count = 2;
    d->GroupLists[1].ContactID[0] = 4, d->GroupLists[1].ContactID[1] = 7;
    // Has to run over the whole list first, because the writer takes any Code_N other than 65535
    // as a code in use. Entry 5 is then the only one written.
    for (EMGCode1Data& e : d->EncryptCodes) e.Code_N = e.Code_E = 65535;
    d->EncryptCodes[5] = {105, 205};
    d->AutoRepFreqs[1].Offset = 0.6;
    for (std::size_t i = 0; i < d->TwoToneDecodes.size(); ++i) d->TwoToneDecodes[i].ID = static_cast<int16_t>(i);
    d->TwoToneDecodes[4].Valid = 1, d->TwoToneDecodes[4].FirstTone = 1000.0, d->TwoToneDecodes[4].ToneShow.assignUtf8("Dec4");

    d->ToneTip.Tone[0][0] = {1000, 100};
    d->ToneTip.Tone[2][4] = {2500, 50};
    x.FurtherTones[1][2] = {700, 70};
    d->GpsExampleText.assignUtf8("GPS TEXT");

    APRSData& p = d->Aprs;
    p.AprsUpDate = 1, p.AprsTxFreq = 145.0, p.AprsDcs = 0x123, p.LatiDegree = 52, p.LongtiKind = 1;
    p.DestAdd.assignUtf8("APRS"), p.SourceAdd.assignUtf8("LA1AB"), p.SourceId = 9, p.GateAdd.assignUtf8("WIDE1-1");
    p.GpsTable.assignUtf8("/"), p.GpsIcon.assignUtf8(">"), p.AprsTxText.assignUtf8("Beacon"), p.AprsPrewave = 4;
    p.AprsUpKind = 1, p.DigiUpId = 5000, p.DigiUpChan = {1, 2, 3, 4, 5, 6, 7, 8}, p.DigiAprsSlot[7] = 2, p.AprsBsEnWait = 6;

    d->RoamChannels[3].Valid = 1, d->RoamChannels[3].RX_Freq = 439.1, d->RoamChannels[3].TX_Freq = 431.5;
    d->RoamChannels[3].CC = 5, d->RoamChannels[3].Slot = 1, d->RoamChannels[3].WCName.assignUtf8("Roam3");
    for (std::size_t i = 0; i < x.RoamZones.size(); ++i) x.RoamZones[i].ID = static_cast<int16_t>(i + 1), x.RoamZones[i].RomaCH_Index.fill(-1);
    x.RoamZones[63].Valid = 1, x.RoamZones[63].Name.assignUtf8("Far"), x.RoamZones[63].RomaCH_Count = 1, x.RoamZones[63].RomaCH_Index[0] = 3;

    x.Option2.AutoRepeaterB = 2, x.Option2.AutoRepFreq = {145.12345, 146.0, 430.0, 440.0}, x.Option2.TimeRoamOn = 1;
    x.Option2.CurRoamZone = 7;
    // Different values show a group read from the wrong place: index 21 holds 121 and index 17
    // holds 117. The sum must stay within 255, or the cast would wrap.
    for (int i = 0; i < kV10xxFurtherSettingBytes; ++i) x.FurtherSettings[static_cast<std::size_t>(i)] = static_cast<uint8_t>(100 + i);
    // A TG950 body has no place for indexes 35 and up, so an import could not bring values there
    // back. Clearing them has to follow the loop that fills the array.
    if (!k520) std::fill(x.FurtherSettings.begin() + 35, x.FurtherSettings.end(), 0);
    x.TxAlias.SctTxTalkAliasEn = 1, x.TxAlias.SctTalkAliasForm = 2, x.TxAlias.ExTxTalkAliasName.assignUtf8WithNul("ABC");
    for (int k = 0; k < 5; ++k) x.TxAlias.Reserved[static_cast<std::size_t>(k)] = static_cast<uint8_t>(k + 1);
    x.EncryptKeys[0].Key.assignUtf8("0123456789ABCDEF"), x.EncryptKeys[0].Number = 1, x.EncryptKeys[254].Second = 2;
    for (std::size_t i = 0; i < x.SecondFm.size(); ++i) x.SecondFm[i].ID = static_cast<int16_t>(i + 1);
    // Two entries in use with a gap between them and the next: a reader that numbers the later
    // texts 0 and 1, instead of by the entries listed, puts them in the wrong rows.
    x.SecondFm[9] = {10, 1, 3, 12.5, {}}, x.SecondFm[9].Text.assignUtf8("Ninth");
    x.SecondFm[2] = {3, 1, 4, 7.25, {}}, x.SecondFm[2].Text.assignUtf8("Second");
    for (V10xxZoneBar& b : x.ZoneBars) b.Bytes.fill(0), b.Bytes[1] = 255;
    x.ZoneBars[31].Bytes[0] = 1, x.ZoneBars[31].Value = 500;
    return d;
}

}  // namespace vesparin::import::testing
