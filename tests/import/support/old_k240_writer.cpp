/*
 * Builds the bytes of a data file in memory from a SiblingData, appending little-endian fields to
 * one buffer. The header part comes first in both layouts and ends with the alert and one-key
 * settings; the lists follow, and opt.counted chooses how. Without it, whole lists go out entry by
 * entry, including unused ones, with call records, message lists and legacy lists taken from
 * image. With it, a table of counts precedes lists reduced to their used entries, and a tail of
 * further settings closes the body. Nothing stores offsets for the lists, so the order of the
 * calls is itself the format.
 */
#include "old_k240_writer.h"

#include <bit>
#include <cstring>
#include <string>

#include "sibling_body_writer.h"

namespace vesparin::import::testing {

namespace {

// Append-only buffer behind all the record functions. Callers chain its methods with the comma
// operator, which evaluates left to right, so the fields land in the order they are written.
struct Out {
    std::vector<uint8_t> b;
    // Keeps only the low eight bits, so -1 becomes FF and wider values are cut without notice. The
    // wider writers rely on this to split a number into bytes.
    void u8(int64_t v) { b.push_back(static_cast<uint8_t>(v)); }
    void i16(int64_t v) { u8(v), u8(v >> 8); }
    // Low half first: 0x12345678 becomes 78 56 34 12. The 64-bit parameter lets unsigned bit
    // patterns from f32 and f64 pass through unchanged.
    void i32(int64_t v) { i16(v), i16(v >> 16); }
    void f32(float v) { i32(std::bit_cast<uint32_t>(v)); }
    // Writes the bit pattern, low 32 bits first, so 1.0 becomes six zero bytes, then F0 3F.
    void f64(double v) {
        const auto bits = std::bit_cast<uint64_t>(v);
        i32(static_cast<int64_t>(bits & 0xFFFFFFFF)), i32(static_cast<int64_t>(bits >> 32));
    }
    void zeros(std::size_t n) { b.insert(b.end(), n, 0); }
    template <std::size_t N>
    void text(const FixedText<N>& t) {  // exactly N bytes
        for (std::size_t i = 0; i < N; ++i) u8(t.chars[i]);
    }
    template <std::size_t N>
    void textCut(const FixedText<N>& t, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) u8(i < N ? t.chars[i] : 0);
    }
};

// A fixed-size record: 198 bytes plus the length of Name. The looped fields share one type because
// a braced list in a range-for cannot mix element types; a field of another width needs its own
// statement in the right place.
void channel(Out& o, const CHData& c) {
    o.i16(c.ID), o.i16(c.Valid), o.f64(c.RX_Fre), o.i16(c.Dup), o.f64(c.Offset_Fre);
    for (int16_t x : {c.Type, c.Power, c.WN, c.Invert, c.OVIE, c.OacsuSet, c.TalkAround, c.Dec_Type, c.Dec_CTCSS,
                      c.Dec_DCS, c.Enc_Type, c.Enc_CTCSS, c.Enc_DCS, c.Define_CTCSS})
        o.i16(x);
    o.i32(c.Call_ID);
    for (int16_t x : {c.Own_ID, c.Ptt_ID, c.RepLock, c.SQLCON, c.ScanList, c.GroupID, c.RPGA, c.RPGRCODE_2T,
                      c.RPGRCODE_5T, c.DTMFCode, c.CC, c.Slot, c.TDMA, c.TRUNK, c.BS_Mode, c.EMG_Key, c.Alone})
        o.i16(x);
    // The two -1 values put six FF bytes between Name and R2ToneDecGroup; they are constants, not
    // taken from the channel.
    o.zeros(2), o.i16(c.EMG_Kind), o.text(c.Name), o.i32(-1), o.i16(-1), o.i16(c.R2ToneDecGroup);
    o.u8(c.link_measure), o.u8(c.simplex), o.u8(c.DigiAprsUpDate), o.u8(c.DigiAprsUpNum), o.u8(c.rec_only);
    o.zeros(93);
}
// Always 37 bytes, since the name is forced to 16 whatever its size in PersonData.
void radioId(Out& o, const PersonData& p) { o.i16(p.ID), o.i16(p.Valid), o.i32(p.Code), o.i16(p.CC), o.textCut(p.Name, 16), o.zeros(11); }
void zone(Out& o, const ZoneData& z) {
    o.i16(z.ID), o.i16(z.Valid), o.i16(z.CHs);
    for (int16_t x : z.CH_Index) o.i16(x);
    o.i16(z.CurWorkCH), o.i16(z.CurWorkCH_Sub), o.zeros(10), o.text(z.ZoneName), o.zeros(75);
}
// Does not depend on the options: scanPriorityNew changes only a flag byte in the header, not this
// record.
void scan(Out& o, const ScanData& s) {
    const ScanSetData& t = s.ScanSet;
    o.i16(s.ID), o.i16(s.Valid), o.text(s.Name), o.zeros(1), o.u8(t.Scn_Mode), o.u8(t.Scn_PriorityCh);
    o.i16(t.Scn_PriorityCH1), o.i16(t.Scn_PriorityCH2);
    for (uint8_t x : {t.Scn_RevertCh, t.Scn_LookBackTimeA, t.Scn_LookBackTimeB, t.Scn_DropoutDelay, t.Scn_DwellTime}) o.u8(x);
    o.i16(s.CHs);
    for (int16_t x : s.Zone_Index) o.i16(x);
    for (int16_t x : s.CH_Index) o.i16(x);
    o.zeros(64);
}
void callBook(Out& o, const CBData& c) { o.i16(c.ID), o.i16(c.Valid), o.text(c.CallID), o.i16(c.Num), o.text(c.CBName), o.zeros(17); }
// Full form of a contact, used for both contact lists when they are not packed and for the alert
// contact inside the header.
void contact(Out& o, const ContactData& c) {
    o.i32(c.ID), o.i16(c.Valid), o.i16(c.Call_Type), o.text(c.Name), o.zeros(2), o.text(c.City), o.zeros(1);
    o.i32(c.Code), o.i16(c.Ring), o.text(c.CallSign), o.zeros(1), o.text(c.Prov), o.zeros(1), o.text(c.Country);
    o.zeros(1), o.text(c.Remarks), o.zeros(1), o.u8(c.MyFriend);
}
void message(Out& o, const PreSMSData& m) { o.i16(m.ID), o.i16(m.Valid), o.zeros(46), o.text(m.Context), o.zeros(56); }
void fm(Out& o, const FMData& f) { o.i16(f.ID), o.i16(f.Valid), o.i16(f.Scan), o.f64(f.RxFre), o.zeros(16); }
// The new group layout writes the full name and the whole ContactID array, regardless of G_Count.
void group(Out& o, const GCallData& g) {
    o.i16(g.ID), o.i16(g.Valid), o.text(g.G_Name), o.i16(g.G_Count);
    for (int32_t x : g.ContactID) o.i32(x);
}
// The old layout is a fixed 82 bytes: a 20-byte name and 14 contact slots. With G_Count 3, three
// IDs are followed by eleven zeros, so leftover IDs beyond the count never reach the file.
void oldGroup(Out& o, const GCallData& g) {
    o.i16(g.ID), o.i16(g.Valid), o.textCut(g.G_Name, 20), o.i16(g.G_Count);
    for (int i = 0; i < 14; ++i) o.i32(i < g.G_Count ? g.ContactID[static_cast<std::size_t>(i)] : 0);
}
void decode(Out& o, const TwoToneDecodeData& t) {
    o.i16(t.ID), o.i16(t.Valid), o.f64(t.FirstTone), o.f64(t.SecondTone), o.u8(t.Decode_ACK), o.text(t.ToneShow), o.zeros(16);
}
void fiveToneCode(Out& o, const FiveToneCodeData& c) {
    o.i16(c.ID), o.i16(c.Valid), o.u8(c.CodeType), o.u8(c.ToneSet), o.u8(c.ToneCount), o.u8(c.ToneLong);
    o.text(c.Tones), o.text(c.ToneShow), o.zeros(16);
}
// Carries no ID or Valid field, so a code is identified only by its position.
void dtmfCode(Out& o, const DTMFCodeData& c) { o.text(c.Code), o.i16(c.Length); }

// Writes the settings that precede the lists, the same way for both layouts apart from the
// optional 400 zero bytes after the version and the five flag bytes.
void header(Out& o, const SiblingData& d, const OldLayoutOptions& opt) {
    o.text(d.Header.Model), o.i16(d.Header.Band), o.text(d.Header.Version);
    if (opt.wholeFileHeader) o.zeros(400);
    const FiveToneData& f = d.FiveTone;
    o.zeros(1), o.u8(f.UncodeAck), o.u8(f.UncodeToneSet), o.u8(f.UncodeToneCount), o.u8(f.UncodeToneLong), o.text(f.UncodeTones);
    o.u8(f.EncodeDelay), o.u8(f.EndTM), o.u8(f.LockOutTM), o.u8(f.UncodeResetTime);
    for (int16_t x : {f.FirstDelay, f.Beep, f.ANI_InterChar, f.StopTimeCode, f.StopTime, f.DecodeTime, f.FirstDelayAfterStop}) o.i16(x);
    o.text(f.UncodeTones2), o.zeros(9);
    // These entries have no ID, Valid, ToneSet or ToneLong, which is why they do not go through
    // fiveToneCode.
    for (const FiveToneInfoData& c : f.InfoCode) o.u8(c.CodeType), o.u8(c.UncodeAck), o.u8(c.ToneCount), o.text(c.Tones), o.text(c.ToneShow), o.zeros(16);
    fiveToneCode(o, f.InfoStart), fiveToneCode(o, f.InfoEnd);
    for (const FiveToneCodeData& c : f.Info) fiveToneCode(o, c);
    for (int16_t x : f.DefineTS) o.i16(x);

    const DTMFData& t = d.DTMF;
    for (const DTMFCodeData& c : t.EncInfo) dtmfCode(o, c);
    for (const DTMFCodeData* c : {&t.EncStart, &t.EncEnd, &t.Kill, &t.Stun}) dtmfCode(o, *c);
    for (int16_t x : {t.InterCode, t.GroupCode, t.UncodeAck, t.TM, t.EncodeDelay, t.DECTM}) o.i16(x);
    o.text(t.ID);
    for (int16_t x : {t.Beep, t.ENDTM, t.LOCKOUTTM, t.Speed, t.PTTID, t.D_Code}) o.i16(x);
    o.zeros(12);

    const TwoToneData& two = d.TwoTone;
    o.f64(two.Decode_FirstTone), o.f64(two.Decode_SecondTone);
    for (uint8_t x : {two.Decode_ACK, two.Tone1, two.Tone2, two.LongTone, two.Interval, two.ResetTime, two.Beep, two.DecodeType}) o.u8(x);
    o.zeros(16);
    for (const TwoToneCodeData& c : two.Inf) o.i16(c.ID), o.i16(c.Valid), o.f64(c.FirstTone), o.f64(c.SecondTone), o.text(c.ToneShow), o.zeros(16);

    const OptionData& p = d.Option;
    const SiblingExtras& x = d.Extra;
    // Start of the option part, remembered so its length can be checked once the flags are
    // written.
    const std::size_t optionAt = o.b.size();
    for (int16_t v : {p.Beep, p.DSP, p.KeyLock, p.AutoPowerOff, p.TOT, p.Language, p.StartDspSet, p.Password, p.Step,
                      p.SQL1, p.SQL2, p.PowerSave, p.VOX, p.VOX_Delay, p.ScanType, p.MicLevel})
        o.i16(v);
    for (int16_t v : p.KeyFunction) o.i16(v);
    for (int16_t v : {p.RMV1, p.RMV2, p.STE_Type, p.STE_Freq, p.GroupTalkHold, p.PersonTalkHold, p.PreWave, p.Preamble,
                      p.Work_FMCH, p.FM_VFO, p.Work_Zone1, p.Work_Zone2, p.FM_En, p.Record_En, p.FailAlarm, p.MonType,
                      p.Lightness, p.AutoBKLightTime, p.Gps, p.MsgRing, p.FreqDis, p.FmMon, p.MainState, p.SubMode,
                      p.TBST, p.CallRing, p.TmZone, p.TalkTips, p.OverVoice, p.VoxHeadset})
        o.i16(v);
    o.text(p.Start_Char), o.zeros(2), o.text(p.Password_Char), o.zeros(2);
    for (int16_t v : {p.Voice_Note, p.SqOnVoice, p.IdleWait, p.MissCallFilter, p.Boot_Sound, p.TalkOverPoint, p.MaxVol}) o.i16(v);
    o.u8(p.DigiStunKillEn), o.zeros(1), o.u8(p.RemoteMoniEn), o.u8(p.GpsReplyEn), o.u8(p.ContactOutSetEn);
    o.text(p.Start_Char2), o.zeros(2);
    o.u8(p.PfLongTime), o.u8(p.VolNoteEn), o.u8(p.AutoRepeater), o.u8(p.DigiMoni), o.u8(p.AprsUpDate), o.f64(p.AprsTxFreq);
    o.u8(p.ManDownWait), o.u8(p.AnaHoldTime), o.u8(p.DateDisKind);
    for (float v : p.VfoScanFreq) o.f32(v);
    // Some values come from d.Extra and sit between option fields; the sequence fixes their
    // positions, so the two sources cannot be grouped.
    for (uint8_t v : {p.UhfAutoRep, p.VhfAutoRep, p.CurTalkPathHold, p.PriZoneA, p.PriZoneB, p.EnSoundEffect,
                      p.MsgOacsuSet, p.DigiMoniCc, p.DigiMoniId, p.DigiMoniSlot, p.LastCallDis, p.EarMaxVol,
                      p.GpsTextUsed, p.RecordDelay, p.CallModeDisKind, x.CallSignRedDis, p.MeasurePeriod,
                      p.MenuDisWorkContact, x.KeyVoiceSet, x.DisUnitSet, x.Knob_Lock, x.Keyboard_Lock,
                      x.SideKey_Lock, x.TxLastCallDis, x.ForcedLock, x.SmsFormat, x.AutoRepeaterB, x.BookOwnId})
        o.u8(v);
    o.zeros(2);
    // The flags fill the last five bytes of the option part, offsets 235 to 239. They describe the
    // choices that the counted branch of WriteOldK240File acts on for contacts and groups.
    o.u8(opt.scanPriorityNew), o.u8(opt.groupsNewLayout), o.u8(opt.contactsPacked), o.u8(opt.rxPacked), o.u8(opt.counted);
    // Catches a field added, dropped or written with the wrong width, which would shift everything
    // after it.
    if (o.b.size() - optionAt != 240) throw std::logic_error("option part size");

    const AlertData& a = d.Alert;
    for (int16_t v : {a.AnaKind, a.ToneType, a.Tone_ID, a.Time, a.Tx_Time, a.Rx_Time, a.AnaChan, a.Set, a.Cycle,
                      a.DigiKind, a.DigiChan, a.Digi_Time, a.Digi_Tx_Time, a.Digi_Rx_Time, a.Digi_Set, a.Digi_Cycle,
                      a.AloneTime, a.AloneProTime, a.AloneAck, a.DigiAlarmRevEn})
        o.i16(v);
    contact(o, a.AlertContact);
    for (const auto& text : a.AlertText) o.text(text);

    const OneKeyData& k = d.OneKey;
    for (const QuickCallData& q : k.Q_Call) o.i16(q.Kind), o.i16(q.Call_ID);
    for (const StatusTextData& s : k.S_Content) o.i16(s.Valid), o.i16(s.ID), o.text(s.Content);
    for (const OneKeyEntry& h : k.OneKeys)
        o.i16(h.Kind), o.i16(h.MenuType), o.i16(h.CallAttr), o.i32(h.CallList), o.i16(h.CallKind), o.i16(h.Content_ID), o.zeros(4);
}

// Writes the entries with Valid above 0 in list order, leaving no gap for the others. The test
// must match usedCount, or the count table would disagree with the records.
template <class List, class Write>
void used(Out& o, const List& list, Write write) {
    for (const auto& e : list)
        if (e.Valid > 0) write(o, e);
}
// Valid values 1, 0, 2 give 2, the number of records that used() writes for that list.
template <class List>
int usedCount(const List& list) {
    int n = 0;
    for (const auto& e : list) n += e.Valid > 0;
    return n;
}

// Swaps the sink's 3-byte length for a 4-byte one: a 10-byte block goes out as 0A 00 00 00 and
// then the ten bytes.
void packedBlock(Out& o, const std::vector<ContactData>& list) {
    ByteSink s;
    s.PackedContacts(list);  // 3-byte length, then the block
    const std::vector<uint8_t> block(s.bytes.begin() + 3, s.bytes.end());
    o.i32(static_cast<int64_t>(block.size()));
    o.b.insert(o.b.end(), block.begin(), block.end());
}

}  // namespace

// image is read only when opt.counted is false and must not be null then; the counted layout
// ignores it.
std::vector<uint8_t> WriteOldK240File(const SiblingData& d, const OldLayoutOptions& opt, const DataSet* image) {
    Out o;
    header(o, d, opt);
    // Fixed layout: an entry's place is its index, so nothing is filtered. channelOrder and the
    // packing and group choices have no effect on the lists here.
    if (!opt.counted) {
        for (const CHData& c : d.Channels) channel(o, c);
        for (const PersonData& p : d.RadioIds) radioId(o, p);
        for (const ZoneData& z : d.Zones) zone(o, z);
        for (const ScanData& s : d.ScanLists) scan(o, s);
        for (const CBData& c : d.CallBook) callBook(o, c);
        for (const ContactData& c : d.Contacts) contact(o, c);
        for (const ContactData& c : d.RxContacts) contact(o, c);
        for (const auto& list : image->CallRecords)
            for (const CallRecordData& c : list) {
                o.i16(c.ID), o.i16(c.Valid), o.i32(c.CR_Number), o.zeros(4);
                for (int16_t x : {c.CR_Year, c.CR_Month, c.CR_Day, c.CR_Hour, c.CR_Minute, c.CR_Second}) o.i16(x);
                o.i32(c.CR_Duration), o.zeros(16);
            }
        for (const auto& list : image->MessageLists)
            for (const PreSMSData& m : list) message(o, m);
        for (const PreSMSData& m : d.Messages) message(o, m);
        for (const FMData& f : d.FM) fm(o, f);
        for (const LegacyEntryData& e : image->LegacyListA) {
            o.i32(e.ID), o.i16(e.Valid);
            for (int32_t x : e.Longs) o.i32(x);
            for (int16_t x : e.Ints) o.i16(x);
            o.zeros(16);
        }
        for (std::size_t i = 0; i < image->LegacyListB.size(); ++i) {
            o.i16(image->LegacyListB[i].Valid);
            // Entry 3 takes 15 bytes instead of 4. Its value 3 equals the number of bytes at the
            // end, so a reader has to handle an entry of varying length.
            if (i == 3) {  // one entry with a byte list
                o.i16(1), o.i32(3), o.i32(0), o.u8(7), o.u8(8), o.u8(9);
            } else {
                o.i16(0);
            }
        }
        for (const GCallData& g : d.GroupLists) oldGroup(o, g);
        for (const EMGCode1Data& c : d.EncryptCodes) o.i32(c.Code_N), o.i32(c.Code_E);
        for (const AutoRepEntry& r : d.AutoRepFreqs) o.f64(r.Offset);
        for (const TwoToneDecodeData& t : d.TwoToneDecodes) decode(o, t);
        // The fixed layout ends here, without the tone tips, GPS text, friend marks or APRS
        // settings that close the counted one.
        return o.b;
    }

    // The table takes 400 bytes; slots not assigned below stay 0. Slot numbers are not
    // consecutive: messages, FM and groups use 13, 14 and 16.
    std::array<int32_t, 100> counts{};
    counts[0] = opt.channelOrder.empty() ? usedCount(d.Channels) : static_cast<int32_t>(opt.channelOrder.size());
    counts[1] = usedCount(d.RadioIds), counts[2] = usedCount(d.Zones), counts[3] = usedCount(d.ScanLists);
    counts[4] = usedCount(d.CallBook), counts[5] = usedCount(d.Contacts), counts[6] = usedCount(d.RxContacts);
    counts[13] = usedCount(d.Messages), counts[14] = usedCount(d.FM), counts[16] = usedCount(d.GroupLists);
    for (int32_t c : counts) o.i32(c);
    if (opt.channelOrder.empty()) {
        used(o, d.Channels, channel);
    } else {
        // Writes exactly the listed channels in that order, even ones with Valid 0 or repeated
        // indexes, which is why slot 0 holds the size of channelOrder. Each index must lie within
        // d.Channels.
        for (int i : opt.channelOrder) channel(o, d.Channels[static_cast<std::size_t>(i)]);
    }
    used(o, d.RadioIds, radioId);
    used(o, d.Zones, zone);
    used(o, d.ScanLists, scan);
    used(o, d.CallBook, callBook);
    if (opt.contactsPacked) {
        // Copied because packedBlock takes a vector. Slot 5 still holds the used count, although
        // the block brings its own length.
        packedBlock(o, std::vector<ContactData>(d.Contacts.begin(), d.Contacts.end()));
    } else {
        used(o, d.Contacts, contact);
    }
    if (opt.rxPacked) {
        packedBlock(o, d.RxContacts);
    } else {
        used(o, d.RxContacts, contact);
    }
    used(o, d.Messages, message);
    used(o, d.FM, fm);
    if (opt.groupsNewLayout) {
        used(o, d.GroupLists, group);
    } else {
        used(o, d.GroupLists, oldGroup);
    }
    // No count slot is set for these three lists, so they are written whole, as in the fixed
    // layout.
    for (const EMGCode1Data& c : d.EncryptCodes) o.i32(c.Code_N), o.i32(c.Code_E);
    for (const AutoRepEntry& r : d.AutoRepFreqs) o.f64(r.Offset);
    for (const TwoToneDecodeData& t : d.TwoToneDecodes) decode(o, t);
    for (const auto& tone : d.ToneTip.Tone)
        for (const ToneStep& s : tone) o.i32(s.Freq), o.i32(s.Time);
    o.text(d.GpsExampleText);
    // Friend marks are a count followed by positions in d.RxContacts, unused entries included.
    // Marks on entries 0 and 4 give 2, 0, 4. Both loops must apply the same test.
    int marks = 0;
    for (const ContactData& c : d.RxContacts) marks += c.MyFriend != 0;
    o.i32(marks);
    for (std::size_t i = 0; i < d.RxContacts.size(); ++i)
        if (d.RxContacts[i].MyFriend) o.i32(static_cast<int64_t>(i));
    for (double r : d.AutoRepFreq) o.f64(r);
    const SiblingAprsData& p = d.Aprs2;
    for (int16_t x : {p.AprsTxSpace, p.AprsFixTime, p.FixPoinsion, p.LatiDegree, p.LatiMinInt, p.LatiMinMark, p.LatiKind,
                      p.LongtiDegree, p.LongtiMinInt, p.LongtiMinMark, p.LongtiKind})
        o.i16(x);
    o.u8(p.AprsTxPower);
    for (int16_t x : p.DigiUpChan) o.i16(x);
    o.i32(p.DigiUpId), o.u8(p.DigiUpAttr), o.u8(p.DigiAprsSlot), o.zeros(100);
    const SiblingExtras& x = d.Extra;
    for (uint8_t v : {x.StartChUse, x.StartZone1, x.StartZone2, x.StartCurChan1, x.StartCurChan2, x.LastHeardChanSet}) o.u8(v);
    o.zeros(100);
    return o.b;
}

}  // namespace vesparin::import::testing
