/*
 * Fills a data set with random values drawn from a seed, and finds the first address where two
 * images differ. FillFullDataSet fills the lists first, drops repeated members, and then hands a
 * single generator to one block filler after another. Each value therefore depends on the seed and
 * on the draws before it, so adding, removing or moving a draw changes what the later fields get.
 * The fillers keep each draw inside a range chosen for its field, and where a count and a text
 * belong together the count is drawn first and sets the length.
 */
#include "full_data.h"

#include <cstring>
#include <random>
#include <string>

#include "../lists/random_lists.h"
#include "model/member_cleanup.h"

namespace vesparin::test {

namespace {

// Holds the only random state of the fillers. They take it by reference, because a copy would
// repeat the same numbers in the next block.
class FillRandom {
public:
    explicit FillRandom(uint32_t seed) : gen_(seed) {}
    // Both ends are included, and lo must not exceed hi. The standard fixes the output of mt19937
    // but not that of the distribution, so the same seed can give other data with another standard
    // library.
    int64_t in(int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(gen_); }
    // The length is drawn first, then one character at a time. A minLength of 0 can give an empty
    // text, and equal limits give a fixed length. The alphabet must not be empty, since the index
    // runs from 0 to size - 1.
    std::u16string text(int minLength, int maxLength, const char16_t* alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-/") {
        const int size = static_cast<int>(std::char_traits<char16_t>::length(alphabet));
        std::u16string s;
        for (int64_t n = in(minLength, maxLength); n > 0; --n) s += alphabet[in(0, size - 1)];
        return s;
    }
    std::u16string hex(int n) { return text(n, n, u"0123456789ABCDEF"); }
    // MHz in 10 Hz steps, below 671 MHz (what the frequency words hold).
    double mhz(int64_t lowUnits, int64_t highUnits) { return static_cast<double>(in(lowUnits, highUnits)) / 100000.0; }

private:
    std::mt19937 gen_;
};

// The pointer arrays let one range serve many fields. A new field belongs in the array whose range
// it can hold, or gets a draw of its own.
void fillOption(OptionData& o, FillRandom& r) {
    // Byte settings, then the ones the radio keeps fewer bits of.
    int16_t* words[] = {&o.Beep, &o.DSP, &o.KeyLock, &o.AutoPowerOff, &o.TOT, &o.Language, &o.StartDspSet,
                        &o.Password, &o.Step, &o.SQL1, &o.SQL2, &o.PowerSave, &o.VOX, &o.VOX_Delay, &o.ScanType,
                        &o.MicLevel, &o.RMV1, &o.RMV2, &o.STE_Type, &o.STE_Freq, &o.GroupTalkHold,
                        &o.PersonTalkHold, &o.PreWave, &o.Preamble, &o.Work_FMCH, &o.FM_VFO, &o.Work_Zone1,
                        &o.Work_Zone2, &o.Record_En, &o.FailAlarm, &o.MonType, &o.Lightness, &o.AutoBKLightTime,
                        &o.Gps, &o.FreqDis, &o.FmMon, &o.MainState, &o.SubMode, &o.TBST, &o.TmZone, &o.TalkTips,
                        &o.OverVoice, &o.VoxHeadset, &o.Voice_Note, &o.SqOnVoice, &o.IdleWait, &o.MissCallFilter};
    // The fields are 16 bits wide, but the draws stay within what one byte holds.
    for (int16_t* w : words) *w = static_cast<int16_t>(r.in(0, 255));
    for (int16_t& k : o.KeyFunction) k = static_cast<int16_t>(r.in(0, 255));
    o.FM_En = 0;  // the radio's to set
    o.MsgRing = r.in(0, 1), o.CallRing = r.in(0, 1), o.Boot_Sound = r.in(0, 1), o.TalkOverPoint = r.in(0, 1);
    o.MaxVol = r.in(0, 15);
    uint8_t* bits[] = {&o.DigiStunKillEn, &o.RemoteMoniEn, &o.GpsReplyEn, &o.ContactOutSetEn, &o.DigiMoniCc,
                       &o.DigiMoniId, &o.DigiMoniSlot, &o.GpsTextUsed, &o.EnSoundEffect, &o.CurTalkPathHold,
                       &o.MsgOacsuSet};
    for (uint8_t* b : bits) *b = static_cast<uint8_t>(r.in(0, 1));
    uint8_t* bytes[] = {&o.PfLongTime, &o.VolNoteEn, &o.AutoRepeater, &o.DigiMoni, &o.ManDownWait, &o.AnaHoldTime,
                        &o.DateDisKind, &o.RecordDelay, &o.CallModeDisKind, &o.BlueToothOn, &o.MicInBlueTooth,
                        &o.SpkInBlueTooth, &o.WtRecordNote, &o.MeasurePeriod, &o.BhtMicGain, &o.BhtSpkGain,
                        &o.ChanNumDisKind, &o.MenuDisWorkContact, &o.WanderPerod, &o.WanderEffectWait};
    for (uint8_t* b : bytes) *b = static_cast<uint8_t>(r.in(0, 255));
    o.LastCallDis = r.in(0, 3), o.EarMaxVol = r.in(0, 15);
    o.UhfAutoRep = r.in(0, 250), o.VhfAutoRep = r.in(0, 250), o.PriZoneA = r.in(0, 250), o.PriZoneB = r.in(0, 250);
    // Eighths are binary fractions, so no draw is rounded: 1 gives 0.125 and 5000 gives 625.0.
    for (float& f : o.VfoScanFreq) f = static_cast<float>(r.in(1, 5000)) / 8.0f;  // exact in single precision
    // The masks clear bits after the draw: 0xFF becomes 0xFD here and 0xF1 on the next line. A bit
    // that does not travel would otherwise differ after a round trip.
    o.OptFlags1 = static_cast<uint8_t>(r.in(0, 255) & ~0x02);  // CallSignRedDis does not travel
    o.OptFlags2 = static_cast<uint8_t>(r.in(0, 255) & ~0x0E);  // nor SmsFormat; bits 2-3 carry nothing
    o.Start_Char.assign(r.text(0, 14));
    o.Start_Char2.assign(r.text(0, 14));
    o.Password_Char.assign(r.text(0, 8, u"0123456789"));
}

void fillOption2(Option2Data& o, FillRandom& r) {
    // The upper limit is the largest 26-bit number, 67108863 units or 671.08863 MHz.
    for (double& f : o.AutoRepFreq) f = r.mhz(0, 0x03FFFFFF);
    uint8_t* bytes[] = {&o.AutoRepeaterB, &o.StartZone1, &o.StartZone2, &o.CurRoamZone, &o.BsModeCheck,
                        &o.TimeBsCheck, &o.BsCheckTimes, &o.FixRomanStartOp, &o.TxDimWait, &o.DiviDisEn,
                        &o.LastHeardChanSet, &o.ChanNameColour, &o.OutRepNote, &o.RxDimWait, &o.TimeRoamOn,
                        &o.RoamEffectChanDis, &o.FixTimeMute, &o.ComVersion, &o.OutNoteTimes, &o.StartTestGps,
                        &o.StartResetEn, &o.ExtraSet1, &o.ExtraSet2, &o.ExtraSet3, &o.ExtraSet4, &o.ExtraSet9,
                        &o.ExtraSet10, &o.ExtraSet12, &o.ExtraSet13, &o.ExtraSet14, &o.ExtraSet15, &o.ExtraSet16,
                        &o.ExtraSet17, &o.ExtraSet18, &o.ExtraSet19, &o.CallSignColourSet, &o.SmsFormatSet};
    for (uint8_t* b : bytes) *b = static_cast<uint8_t>(r.in(0, 255));
    o.BookOwnId = r.in(0, 1), o.AprsDistanceDis = r.in(0, 1), o.StartChUse = r.in(0, 1);
    o.StartCurChan1 = r.in(0, 250), o.StartCurChan2 = r.in(0, 250);
    o.ExtraSet5 = r.in(0, 250), o.ExtraSet6 = r.in(0, 250);
    o.ExtraSet11 = r.in(1, 100);  // squelch tail time
    // Initialisers in braces are evaluated from left to right, so these four draws have a fixed
    // order. As function arguments they would not.
    o.ExtraFreq = {r.mhz(100, 26000000), r.mhz(100, 26000000), r.mhz(100, 48100000), r.mhz(100, 48100000)};
}

void fillAprs(APRSData& a, FillRandom& r) {
    // The highest frequency is 99999999 units, the largest number of eight digits, which is
    // 999.99999 MHz.
    a.AprsUpDate = r.in(0, 255), a.AprsTxFreq = r.mhz(0, 99999999);
    int16_t* words[] = {&a.AprsTxDelay, &a.AprsTxCdt, &a.AprsCtc, &a.AprsTxSpace, &a.AprsFixTime, &a.AprsBeep,
                        &a.LatiDegree, &a.LatiMinInt, &a.LatiMinMark, &a.LatiKind, &a.LongtiDegree, &a.LongtiMinInt,
                        &a.LongtiMinMark, &a.LongtiKind, &a.DestId, &a.SourceId};
    for (int16_t* w : words) *w = static_cast<int16_t>(r.in(0, 255));
    a.AprsDcs = r.in(0, 0x7FFF), a.FixPoinsion = r.in(0, 1);
    a.DestAdd.assign(r.text(6, 6)), a.SourceAdd.assign(r.text(6, 6)), a.GateAdd.assign(r.text(0, 20));
    a.GpsTable.assign(r.text(1, 1)), a.GpsIcon.assign(r.text(1, 1)), a.AprsTxText.assign(r.text(0, 60));
    a.AprsTxPower = r.in(0, 3), a.AprsPrewave = r.in(0, 255), a.AprsUpKind = r.in(0, 1);
    a.DigiAprsUpDate = r.in(0, 3), a.DigiUpNum = r.in(0, 8);
    for (int16_t& c : a.DigiUpChan) c = r.in(0, 4002);
    a.DigiUpId = static_cast<int32_t>(r.in(0, 99999999));
    a.DigiUpAttr = r.in(0, 3), a.AprsRoamSet = r.in(0, 1);
    for (uint8_t& s : a.DigiAprsSlot) s = r.in(0, 3);
    a.AprsBsEnWait = r.in(0, 15), a.AnaAprsBusy = r.in(0, 255);
}

void fillSignalling(DataSet& d, FillRandom& r) {
    FiveToneData& f = d.Header.FiveTone;
    f.Reserved1 = r.in(0, 255), f.UncodeAck = r.in(0, 255), f.UncodeToneSet = r.in(0, 15);
    f.UncodeToneCount = r.in(0, 7);
    // The text gets exactly as many digits as UncodeToneCount says, so the count has to be drawn
    // before it. A count of 0 gives an empty text.
    f.UncodeTones2.assign(r.text(f.UncodeToneCount, f.UncodeToneCount, u"0123456789"));
    f.UncodeToneLong = r.in(30, 100), f.EncodeDelay = r.in(0, 255), f.EndTM = r.in(0, 255);
    f.LockOutTM = r.in(0, 255), f.UncodeResetTime = r.in(0, 255);
    // The braced list works only while its pointers all have the same type, so a field that is not
    // int16_t needs its own statement.
    for (int16_t* w : {&f.FirstDelay, &f.Beep, &f.ANI_InterChar, &f.StopTimeCode, &f.StopTime, &f.DecodeTime,
                       &f.FirstDelayAfterStop})
        *w = static_cast<int16_t>(r.in(0, 255));
    for (int16_t& t : f.DefineTS) t = static_cast<int16_t>(r.in(0, 32767));
    for (FiveToneInfoData& c : f.InfoCode) {
        c.CodeType = r.in(0, 254), c.UncodeAck = r.in(0, 254), c.ToneCount = r.in(0, 13);
        // Tones has exactly ToneCount hex digits, and a count of 0 leaves it empty.
        c.Tones.assign(r.hex(c.ToneCount)), c.ToneShow.assign(r.text(0, 7));
    }
    // Shared by the numbered codes and by the start and end codes, so all of them follow the same
    // limits. Valid is 1 even when the count comes out as 0.
    auto fillCode = [&](FiveToneCodeData& c) {
        c.Valid = 1, c.ToneSet = r.in(0, 15), c.ToneCount = r.in(0, 40), c.ToneLong = r.in(30, 100);
        c.Tones.assign(r.hex(c.ToneCount)), c.ToneShow.assign(r.text(0, 7));
    };
    for (FiveToneCodeData& c : f.Info) fillCode(c);
    fillCode(f.InfoStart), fillCode(f.InfoEnd);

    TwoToneData& t = d.Header.TwoTone;
    t.Tone1 = r.in(0, 255), t.Tone2 = r.in(0, 255), t.LongTone = r.in(0, 255), t.Interval = r.in(0, 255);
    t.ResetTime = r.in(0, 255), t.Beep = r.in(0, 255), t.DecodeType = r.in(0, 255);
    // Tones are drawn as whole tenths: 12345 becomes 1234.5, and the largest is 6553.5. Counted in
    // tenths, each value fits 16 bits.
    for (TwoToneCodeData& c : t.Inf)
        c.Valid = 1, c.FirstTone = r.in(0, 65535) / 10.0, c.SecondTone = r.in(0, 65535) / 10.0,
        c.ToneShow.assign(r.text(0, 8));
    for (TwoToneDecodeData& c : d.TwoToneDecodes)
        c.Valid = 1, c.FirstTone = r.in(0, 65535) / 10.0, c.SecondTone = r.in(0, 65535) / 10.0,
        c.Decode_ACK = r.in(0, 255), c.ToneShow.assign(r.text(0, 16));

    DTMFData& m = d.Header.DTMF;
    // GroupCode is either 255 or 10 to 15. The second draw happens only when the first gives 0, so
    // the number of draws here depends on the seed.
    m.InterCode = r.in(10, 15), m.GroupCode = r.in(0, 1) ? 255 : r.in(10, 15), m.UncodeAck = r.in(0, 2);
    m.TM = r.in(0, 255), m.EncodeDelay = r.in(0, 250), m.DECTM = r.in(0, 255), m.ID.assign(r.text(3, 3, u"0123456789"));
    for (int16_t* w : {&m.Beep, &m.ENDTM, &m.LOCKOUTTM, &m.Speed, &m.PTTID, &m.D_Code}) *w = static_cast<int16_t>(r.in(0, 255));
    // Length comes first and Code gets that many hex digits, from none up to 16.
    auto fillDtmf = [&](DTMFCodeData& c) { c.Length = r.in(0, 16), c.Code.assign(r.hex(c.Length)); };
    for (DTMFCodeData& c : m.EncInfo) fillDtmf(c);
    fillDtmf(m.EncStart), fillDtmf(m.EncEnd), fillDtmf(m.Kill), fillDtmf(m.Stun);
}

void fillAlarmAndKeys(DataSet& d, FillRandom& r) {
    AlertData& a = d.Header.Alert;
    for (int16_t* w : {&a.AnaKind, &a.ToneType, &a.Tone_ID, &a.Time, &a.Tx_Time, &a.Rx_Time, &a.Set, &a.Cycle,
                       &a.DigiKind, &a.Digi_Time, &a.Digi_Tx_Time, &a.Digi_Rx_Time, &a.Digi_Set, &a.Digi_Cycle,
                       &a.AloneTime, &a.AloneProTime, &a.AloneAck, &a.DigiAlarmRevEn})
        *w = static_cast<int16_t>(r.in(0, 255));
    a.AnaChan = r.in(0, 3999), a.DigiChan = r.in(0, 3999);
    a.AlertContact.Call_Type = r.in(0, 2), a.AlertContact.Name.assign(r.text(0, 16));
    a.AlertContact.City.assign(r.text(0, 15)), a.AlertContact.Code = r.in(0, 99999999), a.AlertContact.Ring = r.in(0, 15);

    OneKeyData& k = d.Header.OneKey;
    const int limits[] = {0, 16, 24, 100};
    // Kind picks the limit for Call_ID: kind 1 allows 0 to 16, kind 3 allows 0 to 100. Kind 0 has
    // no call and stores 0 without a draw. A wider range for Kind needs more entries in limits.
    for (QuickCallData& q : k.Q_Call) q.Kind = r.in(0, 3), q.Call_ID = q.Kind ? r.in(0, limits[q.Kind]) : 0;
    for (StatusTextData& s : k.S_Content) s.Valid = 1, s.Content.assign(r.text(1, 31));
    for (OneKeyEntry& e : k.OneKeys) {
        e.Kind = r.in(0, 255), e.MenuType = r.in(0, 255), e.CallAttr = r.in(0, 2), e.CallKind = r.in(0, 6);
        e.CallList = static_cast<int32_t>(r.in(0, kContactCount));
        // What the key's content names only travels for message and status keys.
        e.Content_ID = e.CallKind == 4 ? r.in(0, 100) : e.CallKind == 6 ? r.in(0, 32) : 0;
    }
}

void fillRoaming(DataSet& d, FillRandom& r) {
    for (WanderCHData& w : d.RoamChannels)
        w.Valid = 1, w.RX_Freq = r.mhz(13600000, 48000000), w.TX_Freq = r.mhz(13600000, 48000000),
        w.CC = r.in(0, 255), w.Slot = r.in(0, 255), w.WCName.assign(r.text(0, 16));
    for (RomaZoneData& z : d.RoamZones) {
        // The count cannot exceed the member slots, so the loop below stays inside RomaCH_Index.
        // Slots past the count are left as they were, and as members are drawn independently, a
        // zone can name one channel twice.
        z.Valid = 1, z.Name.assign(r.text(0, 16)), z.RomaCH_Count = r.in(0, kRoamZoneMemberSlots);
        for (int j = 0; j < z.RomaCH_Count; ++j) z.RomaCH_Index[j] = r.in(0, kRoamChannelCount - 1);
    }
}

// Serves both the contact list and the contact database. The caller passes the code and call type,
// so it decides whether codes are unique. Names have at least four characters and are never empty,
// while the other texts can be.
void fillContact(ContactData& c, int32_t id, int16_t callType, FillRandom& r) {
    c.Valid = 1, c.Call_Type = callType, c.Code = id, c.Ring = r.in(0, 15);
    c.Name.assign(r.text(4, 16)), c.City.assign(r.text(0, 15)), c.CallSign.assign(r.text(0, 8));
    c.Prov.assign(r.text(0, 16)), c.Country.assign(r.text(0, 16)), c.Remarks.assign(r.text(0, 16));
}

}  // namespace

void FillFullDataSet(DataSet& data, uint32_t seed, size_t dbCount) {
    FillRandomLists(data, seed, 1.0);
    RemoveDuplicateMembers(data);  // a read removes repeated zone and scan members
    // The changed seed keeps this generator from starting at the same number that was passed to
    // FillRandomLists.
    FillRandom r(seed ^ 0x5A5A5A5A);
    fillOption(data.Header.Option, r);
    fillOption2(data.Option2, r);
    // Times are multiples of ten up to 655350, so the count of tens fits 16 bits.
    for (auto& tone : data.ToneTip.Tone)
        for (ToneStep& s : tone) s.Freq = r.in(0, 65535), s.Time = r.in(0, 65535) * 10;
    data.GpsExampleText.assign(r.text(0, 32));
    data.TxAlias.SctTxTalkAliasEn = r.in(0, 255), data.TxAlias.SctTxTalkAliasKind = r.in(0, 255);
    data.TxAlias.ExTxTalkAliasName.assign(r.text(0, 27));
    data.TxAlias.SctRxTalkAliasDis = r.in(0, 255), data.TxAlias.SctTalkAliasForm = r.in(0, 255);
    fillAprs(data.APRS, r);
    fillSignalling(data, r);
    fillAlarmAndKeys(data, r);
    fillRoaming(data, r);
    // Codes run from 1 without repeats and the call types cycle through 0, 1 and 2: entry 4 gets
    // code 5 and type 1.
    for (int j = 0; j < kContactCount; ++j) fillContact(data.Contacts[j], 1 + j, static_cast<int16_t>(j % 3), r);
    for (size_t k = 0; k < data.ContactDb.size(); ++k) {
        ContactData& c = data.ContactDb[k];
        // Entries from dbCount on are only marked unused, and their other fields stay as they
        // were. A dbCount above the database size simply fills every entry.
        if (k >= dbCount) {
            c.Valid = 0;
            continue;
        }
        // The remainder is taken before the addition, so entry 3 gets 1000021 and no code exceeds
        // 15999999. As 7 shares no factor with 15000000, codes repeat only after 15000000 entries.
        // They stop rising at entry 2142858, which wraps to 1000006.
        fillContact(c, static_cast<int32_t>(1000000 + k * 7 % 15000000), 0, r);
        c.MyFriend = r.in(0, 1);
    }
}

// Pages are visited in rising order, so the result is the lowest differing address. The signed
// 64-bit result keeps -1 apart from every 32-bit address.
int64_t FirstDifference(const CommImage& a, const CommImage& b) {
    std::vector<uint8_t> pa(CommImage::kPageSize), pb(CommImage::kPageSize);
    for (uint32_t page = 0; page < CommImage::kPages; ++page) {
        const uint32_t at = page * CommImage::kPageSize;
        // A page allocated in just one image is still read from both. It counts as a difference
        // only if the bytes differ, not because it exists.
        if (!a.pageAllocated(at) && !b.pageAllocated(at)) continue;
        a.read(at, pa);
        b.read(at, pb);
        // The whole-page comparison spares the byte loop on equal pages. Once it fails, the loop
        // is certain to find a byte and return.
        if (pa != pb)
            for (uint32_t i = 0; i < CommImage::kPageSize; ++i)
                if (pa[i] != pb[i]) return at + i;
    }
    return -1;
}

}  // namespace vesparin::test
