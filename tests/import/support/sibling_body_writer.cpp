/*
 * Builds settings files for the sibling radio models as raw bytes, with a filled data set to put
 * in them. SampleSiblingData gives the data, WriteSiblingBody lays it out through one ByteSink for
 * a given model and version, and WrapSiblingFile adds the version tags and the length. The two
 * K410 models finish their body in writeK410Tail, the other two inside WriteSiblingBody. Fields
 * carry no tags, so the order of the write calls is the format itself, and the version checks
 * decide which fields exist. A Damage value spoils a chosen count, index or length on the way.
 */
#include "sibling_body_writer.h"

#include <climits>
#include <cmath>

namespace vesparin::import::testing {

namespace {
// Narrows each UTF-16 unit to one byte by dropping its upper half, so only characters up to 0xFF
// keep their value.
std::string text(std::u16string_view s) {
    std::string out;
    for (char16_t c : s) out.push_back(static_cast<char>(c));
    return out;
}
template <std::size_t N>
std::string text(const FixedText<N>& t) {
    return text(t.value());
}

// Appends s as 7-bit characters, lowest bit first, with no gaps between them, and closes it with a
// 7-bit zero. An empty text therefore still takes 7 bits. "Bob" (0x42, 0x6F, 0x62) starting at bit
// 0 gives C2 B7 18 00: the top bit of the first byte is already the lowest bit of 'o'.
void packText(std::vector<uint8_t>& out, int& bit, std::string_view s) {
    auto put = [&](unsigned c) {
        for (int i = 0; i < 7; ++i) {
            // bit is the next free position in the last byte, and 0 means that byte is full or
            // none was begun. The caller keeps bit between calls, so the next text goes on in the
            // middle of a byte.
            if (bit == 0) out.push_back(0);
            if (c & (1u << i)) out.back() |= static_cast<uint8_t>(1u << bit);
            bit = (bit + 1) % 8;
        }
    };
    for (char c : s) put(static_cast<unsigned char>(c) & 0x7F);
    put(0);
}
}  // namespace

// Stores v as a whole number with d decimals in n bytes: 438.5 with d = 5 becomes 43850000.
// Rounding matters because the product can fall just short: 4.35 with d = 2 gives
// 434.99999999999994, which has to become 435 and not 434.
void ByteSink::R(int n, int d, double v) { L(n, static_cast<int64_t>(std::llround(v * std::pow(10.0, d)))); }

// Text of at most m characters, with a closing zero only when it is shorter than m. With m = 6,
// "12345" takes six bytes including the zero, and "123456" also takes six but has no zero. Longer
// text is cut at m.
void ByteSink::T(int m, std::string_view s) {
    const std::size_t n = std::min<std::size_t>(s.size(), static_cast<std::size_t>(m));
    bytes.insert(bytes.end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n));
    if (n < static_cast<std::size_t>(m)) B(0);
}

// Text in a field of exactly n bytes, cut or filled up with zeros. The cast to unsigned char keeps
// characters from 0x80 up from turning into negative numbers.
void ByteSink::F(int n, std::string_view s) {
    for (int i = 0; i < n; ++i) B(i < static_cast<int>(s.size()) ? static_cast<unsigned char>(s[static_cast<std::size_t>(i)]) : 0);
}

// Writes the used entries as one block behind its 3-byte length. The block is built apart because
// the length comes first and is known only at the end. It counts the closing byte, so a list
// without used entries gives length 1 and a single zero.
void ByteSink::PackedContacts(const std::vector<ContactData>& entries) {
    std::vector<uint8_t> block;
    for (const ContactData& c : entries) {
        if (c.Valid <= 0) continue;
        const uint32_t code = static_cast<uint32_t>(c.Code), id = static_cast<uint32_t>(c.ID);
        block.push_back(code & 0xFF);
        block.push_back((code >> 8) & 0xFF);
        block.push_back((code >> 16) & 0xFF);
        block.push_back(id & 0xFF);
        block.push_back((id >> 8) & 0xFF);
        // The sixth byte shares three values: bits 16 to 19 of the ID, the call type in bits 4 and
        // 5, and the ring in bits 6 and 7. IDs thus have 20 bits, up to 1048575. Code 1234, ID 5,
        // call type 0 and ring 1 give D2 04 00 05 00 40.
        block.push_back(static_cast<uint8_t>(((id >> 16) & 0x0F) | ((c.Call_Type & 3) << 4) | ((c.Ring & 3) << 6)));
        // Restarting at 0 puts each contact on a byte boundary, while its six texts run together.
        // Six empty texts take 42 bits and so 6 bytes, which makes 12 bytes the shortest entry.
        int bit = 0;
        for (std::string s : {text(c.Name), text(c.City), text(c.CallSign), text(c.Prov), text(c.Country), text(c.Remarks)})
            packText(block, bit, s);
    }
    block.push_back(0);  // the closing byte
    L(3, static_cast<int64_t>(block.size()));
    bytes.insert(bytes.end(), block.begin(), block.end());
}

// What follows the roaming channels in a K410RB body.
static void writeK410Tail(ByteSink& s, int v, const SiblingData& d, Damage damage) {
    // A field is present from the version that brought it in onwards. Checks stand in body order,
    // which is not always the order of the versions.
    auto since = [&](int version) { return v >= version; };

    // Roaming zones.
    if (since(1248)) {
        // The number of used zones goes first, and each zone then carries its own index, because
        // unused ones leave no trace in the body.
        int used = 0;
        for (const RomaZoneData& z : d.RoamZones) used += z.Valid > 0;
        s.L(2, used);
        bool first = true;
        for (int i = 0; i < kRoamZoneCount; ++i) {
            const RomaZoneData& z = d.RoamZones[static_cast<std::size_t>(i)];
            if (z.Valid <= 0) continue;
            // The damaged form gives the first stored zone an index one past the last valid one
            // and leaves the rest of the record intact. Without a used zone the damage has no
            // effect.
            s.I2(first && damage == Damage::RoamZoneIndexPastList ? kRoamZoneCount : i);
            first = false;
            s.T(16, text(z.Name)), s.B(z.RomaCH_Count);
            // RomaCH_Count is both the stored count and the loop limit, so it must not exceed the
            // size of RomaCH_Index.
            for (int j = 0; j < z.RomaCH_Count; ++j) s.B(z.RomaCH_Index[static_cast<std::size_t>(j)]);
        }
    }
    // The rest of the APRS settings.
    const APRSData& p = d.Aprs;
    if (since(1240)) {
        s.B(p.AprsUpKind), s.B(p.DigiAprsUpDate), s.B(p.DigiUpNum), s.B(p.DigiUpAttr), s.L(3, p.DigiUpId);
        for (int16_t c : p.DigiUpChan) s.I2(c);
    }
    if (since(1244)) s.B(p.AprsRoamSet);
    // From 1246 the whole slot array is stored. Version 1245 alone has a single slot byte, so the
    // other slots of the data do not reach the body there.
    if (since(1246)) {
        for (uint8_t slot : p.DigiAprsSlot) s.B(slot);
    } else if (since(1245)) {
        s.B(p.DigiAprsSlot[0]);
    }
    if (since(1251)) s.B(p.AprsBsEnWait);
    if (since(1256)) s.B(p.AnaAprsBusy);
    // Pairs of first version and number of filler bytes. Version 1270, for example, takes the rows
    // for 1268 and 1269 and gets 5 + 40 = 45 bytes.
    const std::pair<int, int> aprsFurther[] = {{1268, 5}, {1269, 40}, {1284, 225}, {1285, 68}, {1286, 5},
                                               {1287, 9}, {1288, 1},  {1290, 1},    {1293, 32}, {1296, 1}};
    for (auto [from, n] : aprsFurther)
        if (since(from)) s.Filler(n);
    // Second settings.
    const Option2Data& o = d.Option2;
    if (since(1241)) {
        s.B(o.AutoRepeaterB);
        for (double r : d.AutoRepFreq) s.R(4, 5, r);
    }
    if (since(1242)) s.B(o.BookOwnId);
    if (since(1243)) s.B(o.AprsDistanceDis);
    if (since(1245)) s.B(o.StartChUse), s.B(o.StartZone1), s.B(o.StartZone2), s.B(o.StartCurChan1), s.B(o.StartCurChan2), s.B(o.MenuLowPower);
    if (since(1247)) s.B(o.BsModeCheck), s.B(o.TimeBsCheck);
    if (since(1248)) s.B(o.BsCheckTimes), s.B(o.FixRomanStartOp);
    if (since(1249)) s.B(o.TxDimWait);
    if (since(1251)) s.B(o.DiviDisEn), s.B(o.LastHeardChanSet);
    if (since(1255)) s.B(o.ChanNameColour), s.B(o.OutRepNote), s.B(o.RxDimWait), s.B(o.TimeRoamOn), s.B(o.CurRoamZone);
    if (since(1256)) s.B(o.RoamEffectChanDis), s.B(o.FixTimeMute);
    if (since(1257)) s.B(o.ComVersion);
    const std::pair<int, int> furtherSettings[] = {{1258, 1}, {1259, 1}, {1260, 1}, {1262, 1}, {1263, 1}, {1264, 1},
                                                   {1265, 5}, {1266, 4}, {1267, 16}, {1270, 2}, {1273, 2}, {1274, 1}};
    for (auto [from, n] : furtherSettings)
        if (since(from)) s.Filler(n);
    // This byte stands between two runs of filler, so the tables before and after it cannot be
    // joined into one.
    if (since(1276)) s.B(d.Extra.Bkpic);
    // The order of the rows is the order in the body, not that of the versions. At 1288 this gives
    // 2 + 3 + 1 + 4 = 10 bytes; at 1291 one more byte comes in ahead of the last four.
    const std::pair<int, int> lastFurther[] = {{1277, 2}, {1279, 3}, {1281, 1}, {1291, 1}, {1288, 4}};
    for (auto [from, n] : lastFurther)
        if (since(from)) s.Filler(n);
    // Talker alias.
    if (since(1254)) {
        const TxAliasData& a = d.TxAlias;
        s.B(a.SctTxTalkAliasEn), s.B(a.SctTxTalkAliasKind), s.B(a.SctRxTalkAliasDis), s.B(a.SctTalkAliasForm);
        s.T(27, text(a.ExTxTalkAliasName));
    }
    // Encryption key table: key text, key number, a further byte.
    if (since(1261))
        for (int i = 0; i < 255; ++i) s.F(since(1271) ? 64 : 32, "KEY" + std::to_string(i)), s.B(i), s.B(0xA5);
    // Zone bars: ten bytes and a 2-byte number each.
    const int bars = since(1294) ? 32 : since(1291) ? 16 : 0;
    // There are 16 bars from 1291 to 1293 and 32 from 1294 on; before that the count is 0 and
    // nothing is written. No count is stored, so a reader must derive it from the version.
    for (int i = 0; i < bars; ++i) s.Filler(10), s.L(2, 0xA5A5);
}

// Returns the body without the file frame. contactsPacked has a say only in versions that carry
// the packing flag. The model and v together choose the layout, and d may hold values that this
// layout leaves out.
std::vector<uint8_t> WriteSiblingBody(Sibling model, int v, const SiblingData& d, bool contactsPacked, Damage damage) {
    const bool k240 = model == Sibling::K240RB;
    const bool ve = model == Sibling::VE_SPR;
    const bool k410 = !k240 && !ve;
    // The two K410 models share their layout except for one threshold in the 5-tone part.
    const bool k410ii = model == Sibling::K410RBII;
    ByteSink s;
    auto since = [&](int version) { return v >= version; };
    // Counts with the same Valid > 0 test that the writing loops use. If the two tests differed,
    // the stored count would not match the entries behind it and a reader would lose its place.
    auto usedCount = [](const auto& list) {
        int n = 0;
        for (const auto& e : list) n += e.Valid > 0;
        return n;
    };

    // Header.
    s.F(8, text(d.Header.Model));
    s.I2(d.Header.Band);
    s.F(4, text(d.Header.Version));
    // K240RB has a packing flag from 1242 and the K410 models from 1253. INT_MAX keeps the flag
    // out of VE_SPR bodies at any real version.
    const int packingFlagFrom = k240 ? 1242 : k410 ? 1253 : INT_MAX;
    // Without a flag byte a reader could not tell the forms apart, so bodies without it hold
    // packed contacts whatever the caller asked for.
    const bool packedContacts = !since(packingFlagFrom) || contactsPacked;
    if (since(packingFlagFrom)) s.B(packedContacts ? 1 : 0);


    // 5-tone.
    const FiveToneData& f = d.FiveTone;
    s.B(f.UncodeAck), s.B(f.UncodeToneSet), s.B(f.UncodeToneCount), s.B(f.UncodeToneLong);
    // The later layouts take up to seven tones from UncodeTones2 in place of up to six from
    // UncodeTones. VE_SPR stays with the short form.
    if ((k240 && since(1235)) || (k410 && since(1239))) {
        s.T(7, text(f.UncodeTones2));
    } else {
        s.T(6, text(f.UncodeTones));
    }
    s.B(f.EncodeDelay), s.B(f.EndTM), s.B(f.LockOutTM), s.B(f.UncodeResetTime);
    for (int16_t x : {f.FirstDelay, f.Beep, f.ANI_InterChar, f.StopTimeCode, f.StopTime, f.DecodeTime, f.FirstDelayAfterStop})
        s.B(x);
    // This list is stored whole, used or not, with indexes from 1 to 16.
    s.B(16);
    for (int i = 1; i <= 16; ++i) {
        const FiveToneInfoData& c = f.InfoCode[i];
        s.B(i), s.B(c.CodeType), s.B(c.UncodeAck), s.B(c.ToneCount);
        s.T(13, text(c.Tones)), s.T(16, text(c.ToneShow));
    }
    for (const FiveToneCodeData* c : {&f.InfoStart, &f.InfoEnd}) {
        s.B(c->ToneCount);
        // A tone count of 0 ends the record after that one byte, so a reader must not expect text,
        // tone set or length behind it.
        if (c->ToneCount != 0) s.T(40, text(c->Tones)), s.B(c->ToneSet), s.B(c->ToneLong);
    }
    // The count covers the whole array while the loop starts at 1, so entry 0 has to stay unused
    // for the two to agree.
    s.B(usedCount(f.Info));
    for (int i = 1; i <= 100; ++i) {
        const FiveToneCodeData& c = f.Info[i];
        if (c.Valid <= 0) continue;
        s.B(i), s.B(c.CodeType), s.B(c.ToneSet), s.B(c.ToneCount), s.B(c.ToneLong);
        s.T(40, text(c.Tones)), s.T(8, text(c.ToneShow));
    }
    if (k410 && since(1283)) s.B(d.Extra.FiveToneExtra1);
    // The second extra byte begins at 1294 for K410RB but at 1295 for K410RBII, so a K410RBII body
    // of version 1294 lacks it.
    if (k410 && since(k410ii ? 1295 : 1294)) s.B(d.Extra.FiveToneExtra2);

    // DTMF.
    const DTMFData& t = d.DTMF;
    // DTMF codes are taken as used by their length, not by a Valid mark, hence the separate count
    // here.
    int codes = 0;
    for (const DTMFCodeData& c : t.EncInfo) codes += c.Length != 0;
    s.B(codes);
    for (int i = 0; i < 16; ++i)
        if (t.EncInfo[static_cast<std::size_t>(i)].Length != 0)
            s.B(i), s.B(t.EncInfo[static_cast<std::size_t>(i)].Length), s.T(16, text(t.EncInfo[static_cast<std::size_t>(i)].Code));
    for (const DTMFCodeData* c : {&t.EncStart, &t.EncEnd, &t.Kill, &t.Stun}) {
        s.B(c->Length);
        if (c->Length != 0) s.T(16, text(c->Code));
    }
    for (int16_t x : {t.InterCode, t.GroupCode, t.UncodeAck, t.TM, t.EncodeDelay, t.DECTM}) s.B(x);
    s.F(3, text(t.ID));
    for (int16_t x : {t.Beep, t.ENDTM, t.LOCKOUTTM, t.Speed, t.PTTID, t.D_Code}) s.B(x);

    // 2-tone.
    const TwoToneData& two = d.TwoTone;
    for (uint8_t x : {two.Tone1, two.Tone2, two.LongTone, two.Interval, two.ResetTime, two.Beep}) s.B(x);
    s.B(usedCount(two.Inf));
    for (int i = 1; i <= 24; ++i)
        if (two.Inf[i].Valid > 0)
            s.B(i), s.R(2, 1, two.Inf[i].FirstTone), s.R(2, 1, two.Inf[i].SecondTone), s.T(8, text(two.Inf[i].ToneShow));

    // Settings.
    const OptionData& o = d.Option;
    // These 16-bit values are stored as one byte each, in exactly this order, which a reader has
    // to follow.
    for (int16_t x : {o.Beep, o.DSP, o.KeyLock, o.AutoPowerOff, o.TOT, o.Language, o.StartDspSet, o.Password, o.Step,
                      o.SQL1, o.SQL2, o.PowerSave, o.VOX, o.VOX_Delay, o.ScanType, o.MicLevel})
        s.B(x);
    for (int16_t x : o.KeyFunction) s.B(x);
    for (int16_t x : {o.RMV1, o.RMV2, o.STE_Type, o.STE_Freq, o.GroupTalkHold, o.PersonTalkHold, o.PreWave, o.Preamble,
                      o.Work_FMCH, o.FM_VFO, o.Work_Zone1, o.Work_Zone2, o.FM_En, o.Record_En, o.FailAlarm, o.MonType,
                      o.Lightness, o.AutoBKLightTime, o.Gps, o.MsgRing, o.FreqDis, o.FmMon, o.MainState, o.SubMode,
                      o.TBST, o.CallRing, o.TmZone, o.TalkTips, o.OverVoice, o.VoxHeadset})
        s.B(x);
    s.T(14, text(o.Start_Char)), s.T(8, text(o.Password_Char));
    for (int16_t x : {o.Voice_Note, o.SqOnVoice, o.IdleWait, o.MissCallFilter, o.Boot_Sound, o.TalkOverPoint, o.MaxVol}) s.B(x);
    for (uint8_t x : {o.DigiStunKillEn, o.RemoteMoniEn, o.GpsReplyEn, o.ContactOutSetEn}) s.B(x);
    s.T(14, text(o.Start_Char2));
    s.B(o.PfLongTime), s.B(o.VolNoteEn), s.B(o.AutoRepeater);
    if (k240 && since(1239)) s.B(d.Extra.AutoRepeaterB);
    s.B(o.DigiMoni), s.B(o.ManDownWait), s.B(o.AnaHoldTime), s.B(o.DateDisKind);
    // The values are floats, too coarse for five decimals at some frequencies: 433.92 is held as
    // about 433.9200134 and would be stored as 43392001.
    for (float x : o.VfoScanFreq) s.R(4, 5, x);
    for (uint8_t x : {o.UhfAutoRep, o.VhfAutoRep, o.CurTalkPathHold, o.PriZoneA, o.PriZoneB, o.EnSoundEffect,
                      o.MsgOacsuSet, o.DigiMoniCc, o.DigiMoniId, o.DigiMoniSlot, o.LastCallDis, o.EarMaxVol,
                      o.GpsTextUsed, o.RecordDelay, o.CallModeDisKind})
        s.B(x);
    // K240RB has at most one byte here. Its MeasurePeriod and MenuDisWorkContact come near the end
    // of the body instead.
    if (k240) {
        if (since(1240)) s.B(d.Extra.BookOwnId);
    } else {
        if (since(1232)) s.B(o.BlueToothOn), s.B(o.MicInBlueTooth), s.B(o.SpkInBlueTooth), s.B(o.WtRecordNote);
        if (since(1235)) s.B(o.MeasurePeriod);
        if (since(1236)) s.B(o.BhtMicGain), s.B(o.BhtSpkGain), s.B(o.ChanNumDisKind), s.B(o.MenuDisWorkContact), s.B(o.WanderPerod);
        // VE_SPR gets both flag bytes together at 1237. The K410 models get WanderEffectWait next
        // to the first one and the second flag byte a version later.
        if (ve && since(1237)) s.B(o.OptFlags1), s.B(o.OptFlags2);
        if (k410 && since(1237)) s.B(o.OptFlags1), s.B(o.WanderEffectWait);
        if (k410 && since(1238)) s.B(o.OptFlags2);
    }

    // Alarm.
    const AlertData& a = d.Alert;
    for (int16_t x : {a.AnaKind, a.ToneType, a.Tone_ID, a.Time, a.Tx_Time, a.Rx_Time}) s.B(x);
    s.I2(a.AnaChan);
    s.B(a.Set), s.B(a.Cycle), s.B(a.DigiKind);
    s.I2(a.DigiChan);
    for (int16_t x : {a.Digi_Time, a.Digi_Tx_Time, a.Digi_Rx_Time, a.Digi_Set, a.Digi_Cycle, a.AloneTime, a.AloneProTime,
                      a.AloneAck, a.DigiAlarmRevEn, a.AlertContact.Call_Type})
        s.B(x);
    s.L(4, a.AlertContact.Code);

    // One-touch.
    const OneKeyData& k = d.OneKey;
    for (const QuickCallData& q : k.Q_Call) {
        s.B(q.Kind);
        // A quick call of kind 0 is a single byte without a call number.
        if (q.Kind != 0) s.I2(q.Call_ID);
    }
    s.B(usedCount(k.S_Content));
    for (int i = 0; i < 32; ++i)
        if (k.S_Content[static_cast<std::size_t>(i)].Valid > 0) s.B(i), s.T(32, text(k.S_Content[static_cast<std::size_t>(i)].Content));
    s.B(18);
    for (int i = 0; i < 18; ++i) {
        const OneKeyEntry& h = k.OneKeys[static_cast<std::size_t>(i)];
        s.B(i), s.B(h.Kind), s.B(h.MenuType), s.B(h.CallAttr), s.L(2, h.CallList), s.B(h.CallKind), s.B(h.Content_ID);
    }

    // Channels.
    s.L(2, usedCount(d.Channels));
    bool firstChannel = true;
    for (int i = 0; i < kChannelEntries; ++i) {
        const CHData& c = d.Channels[static_cast<std::size_t>(i)];
        if (c.Valid <= 0) continue;
        // Only the first used channel gets the index past the list when damaged, and its other
        // fields stay as they are.
        s.I2(firstChannel && damage == Damage::ChannelIndexPastList ? kChannelEntries : i);
        firstChannel = false;
        s.R(4, 5, c.RX_Fre), s.B(c.Dup), s.R(4, 5, c.Offset_Fre);
        for (int16_t x : {c.Type, c.Power, c.WN, c.Invert, c.OVIE, c.OacsuSet, c.TalkAround, c.Dec_Type, c.Dec_CTCSS}) s.B(x);
        s.I2(c.Dec_DCS), s.B(c.Enc_Type), s.B(c.Enc_CTCSS), s.I2(c.Enc_DCS), s.I2(c.Define_CTCSS), s.L(2, c.Call_ID);
        for (int16_t x : {c.Own_ID, c.Ptt_ID, c.RepLock, c.SQLCON, c.ScanList, c.GroupID, c.RPGA, c.RPGRCODE_2T,
                          c.RPGRCODE_5T, c.DTMFCode, c.CC, c.Slot, c.TDMA, c.TRUNK, c.BS_Mode, c.EMG_Key, c.Alone, c.EMG_Kind})
            s.B(x);
        s.T(16, text(c.Name)), s.B(c.R2ToneDecGroup);
        // The same field came in at different versions: link_measure at 1235 for K240RB and 1237
        // for the others, simplex at 1238 for the K410 models and 1237 for the others.
        if (since(k240 ? 1235 : 1237)) s.B(c.link_measure);
        if (since(k410 ? 1238 : 1237)) s.B(c.simplex);
        if (!k410 && since(1241)) s.B(c.DigiAprsUpDate), s.B(c.DigiAprsUpNum);
        if (k240 && since(1244)) s.B(c.rec_only);
        if (k410) {
            if (since(1242)) s.B(c.AprsUpDate), s.B(c.DigiAprsUpDate), s.B(c.AprsUpKind), s.B(c.DigiAprsUpNum);
            // The offset can be negative. The cast turns it into its 16-bit pattern, so -125 is
            // stored as 65411 (0xFF83).
            if (since(1245)) s.L(2, static_cast<uint16_t>(c.Offset_Fre_Ex));
            if (since(1250)) s.B(c.CurRoamZone);
            if (since(1252)) s.B(c.Response);
            if (since(1258)) s.B(c.roam_forbid);
            if (since(1272)) s.B(c.set_tdma_item_en);
            if (since(1273)) s.B(c.NormalEmgCode);
            // One filler byte per listed version, so a version listed twice brings two. Version
            // 1282 gets six of them, and 1293 all eleven.
            for (int from : {1275, 1275, 1278, 1280, 1282, 1282, 1288, 1289, 1291, 1292, 1293})
                if (since(from)) s.Filler(1);
        }
    }

    // Radio IDs, zones, scan lists, call book.
    s.B(usedCount(d.RadioIds));
    for (int i = 0; i < kRadioIdCount; ++i)
        if (d.RadioIds[static_cast<std::size_t>(i)].Valid > 0)
            s.B(i), s.L(3, d.RadioIds[static_cast<std::size_t>(i)].Code),
                s.T(k410 && since(1255) ? 26 : 16, text(d.RadioIds[static_cast<std::size_t>(i)].Name));
    s.B(usedCount(d.Zones));
    for (int i = 0; i < kZoneCount; ++i) {
        const ZoneData& z = d.Zones[static_cast<std::size_t>(i)];
        if (z.Valid <= 0) continue;
        // The damaged zone really holds the 251 members it claims, so the fields behind it stay in
        // step and the count itself is what is out of range. This applies to each used zone.
        if (damage == Damage::ZoneMembersPastList) {
            s.B(i), s.B(251);
            for (int j = 0; j < 251; ++j) s.I2(0);
        } else {
            s.B(i), s.B(z.CHs);
            for (int j = 0; j < z.CHs; ++j) s.I2(z.CH_Index[static_cast<std::size_t>(j)]);
        }
        // 0x8000 is 32768, one more than a signed 16-bit number can hold.
        s.I2(damage == Damage::WordOverflow ? 0x8000 : z.CurWorkCH), s.I2(z.CurWorkCH_Sub), s.T(16, text(z.ZoneName));
    }
    if (k410 && since(1291))
        for (const ZoneData& z : d.Zones)
            if (z.Valid == 1) s.Filler(1);
    s.B(usedCount(d.ScanLists));
    for (int i = 0; i < kScanListCount; ++i) {
        const ScanData& c = d.ScanLists[static_cast<std::size_t>(i)];
        if (c.Valid <= 0) continue;
        const ScanSetData& ss = c.ScanSet;
        s.B(i), s.T(16, text(c.Name)), s.B(ss.Scn_Mode), s.B(ss.Scn_PriorityCh), s.I2(ss.Scn_PriorityCH1),
            s.I2(ss.Scn_PriorityCH2);
        for (uint8_t x : {ss.Scn_RevertCh, ss.Scn_LookBackTimeA, ss.Scn_LookBackTimeB, ss.Scn_DropoutDelay, ss.Scn_DwellTime}) s.B(x);
        const int members = damage == Damage::ScanMembersPastList ? 51 : c.CHs;
        s.B(members);
        // The remainder keeps the reads inside the 50 entries when 51 members are written; member
        // 50 repeats entry 0.
        for (int j = 0; j < members; ++j)
            s.B(c.Zone_Index[static_cast<std::size_t>(j % 50)]), s.I2(c.CH_Index[static_cast<std::size_t>(j % 50)]);
    }
    s.B(usedCount(d.CallBook));
    for (int i = 0; i < kCallBookCount; ++i) {
        const CBData& c = d.CallBook[static_cast<std::size_t>(i)];
        if (c.Valid <= 0) continue;
        // Num sets the width of the number field, which has no closing zero. A number longer than
        // Num is cut, and a shorter one is filled up with zeros.
        const std::string number = text(c.CallID).substr(0, static_cast<std::size_t>(c.Num));
        s.B(i), s.B(c.Num), s.F(c.Num, number), s.T(15, text(c.CBName));
    }

    // Contacts and the contact database.
    if (packedContacts) {
        // Packed entries are known by their ID alone, while the plain form below stores the
        // position in the array. The sample contact at position 4 with ID 5 is thus stored as 5
        // here and as 4 there.
        s.PackedContacts(std::vector<ContactData>(d.Contacts.begin(), d.Contacts.end()));
    } else {
        s.L(2, usedCount(d.Contacts));
        for (int i = 0; i < kContactCount; ++i) {
            const ContactData& c = d.Contacts[static_cast<std::size_t>(i)];
            if (c.Valid <= 0) continue;
            s.I2(i), s.B(c.Call_Type), s.L(4, c.Code), s.B(c.Ring), s.T(16, text(c.Name)), s.T(15, text(c.City)),
                s.T(8, text(c.CallSign)), s.T(16, text(c.Prov)), s.T(16, text(c.Country)), s.T(16, text(c.Remarks));
        }
    }
    // Claims a block of 16777215 bytes and ends the body right there, so the length points far
    // past the end. The contacts before it are intact.
    if (damage == Damage::PackedLengthPastBody) {
        s.L(3, 0xFFFFFF);
        return s.bytes;
    }
    // The database is packed in each version, whatever the packing flag says about the contacts
    // above.
    s.PackedContacts(d.RxContacts);
    if (since(k240 ? 1234 : 1236)) {
        int marks = 0;
        for (const ContactData& c : d.RxContacts) marks += c.MyFriend != 0;
        // The extra mark is counted too, so the list is whole and only its last index, equal to
        // the size of the database, points past the end.
        const bool pastList = damage == Damage::FriendMarkPastList;
        s.L(2, marks + (pastList ? 1 : 0));
        for (std::size_t i = 0; i < d.RxContacts.size(); ++i)
            if (d.RxContacts[i].MyFriend) s.L(3, static_cast<int64_t>(i));
        if (pastList) s.L(3, static_cast<int64_t>(d.RxContacts.size()));
    }

    // Messages, FM, group lists, codes, offsets, 2-tone decodes, prompt tones, GPS text.
    s.B(usedCount(d.Messages));
    for (int i = 0; i < kMessageCount; ++i)
        if (d.Messages[static_cast<std::size_t>(i)].Valid > 0) s.B(i), s.T(200, text(d.Messages[static_cast<std::size_t>(i)].Context));
    s.B(usedCount(d.FM));
    for (int i = 0; i < kFmEntries; ++i)
        if (d.FM[static_cast<std::size_t>(i)].Valid > 0)
            s.B(i), s.B(d.FM[static_cast<std::size_t>(i)].Scan), s.R(2, 2, d.FM[static_cast<std::size_t>(i)].RxFre);
    s.B(usedCount(d.GroupLists));
    for (int i = 0; i < kGroupListCount; ++i) {
        const GCallData& g = d.GroupLists[static_cast<std::size_t>(i)];
        if (g.Valid <= 0) continue;
        // Works like the scan list damage: 65 members are claimed and written, and the remainder
        // by 64 keeps the reads inside the array.
        const int members = damage == Damage::GroupMembersPastList ? 65 : g.G_Count;
        s.B(i), s.T(35, text(g.G_Name)), s.B(members);
        for (int j = 0; j < members; ++j) s.L(2, g.ContactID[static_cast<std::size_t>(j % 64)]);
    }
    s.B(kEncryptCodeCount);
    for (int i = 0; i < kEncryptCodeCount; ++i)
        s.B(i), s.L(2, d.EncryptCodes[static_cast<std::size_t>(i)].Code_N), s.L(2, d.EncryptCodes[static_cast<std::size_t>(i)].Code_E);
    s.B(kAutoRepFreqCount);
    for (int i = 0; i < kAutoRepFreqCount; ++i) {
        const AutoRepEntry& r = d.AutoRepFreqs[static_cast<std::size_t>(i)];
        // Three bytes with five decimals reach up to 167.77215; an offset of 5.0 is stored as
        // 500000.
        s.B(i), s.R(3, 5, r.Offset);
        if (ve && since(1239)) s.B(r.DeCdtSet), s.B(r.DeCtcSet), s.I2(r.DeDcsCode), s.B(r.EnCdtSet), s.B(r.EnCtcSet), s.I2(r.EnDcsCode);
    }
    s.B(usedCount(d.TwoToneDecodes));
    for (int i = 0; i < kTwoToneDecodeCount; ++i) {
        const TwoToneDecodeData& c = d.TwoToneDecodes[static_cast<std::size_t>(i)];
        if (c.Valid > 0) s.B(i), s.R(2, 1, c.FirstTone), s.R(2, 1, c.SecondTone), s.B(c.Decode_ACK), s.T(16, text(c.ToneShow));
    }
    // The tone table has no count and no indexes. Each step takes four bytes, silent ones
    // included, so its size is fixed.
    for (const auto& tone : d.ToneTip.Tone)
        for (const ToneStep& step : tone) s.L(2, step.Freq), s.L(2, step.Time);
    if (k410 && since(1295)) s.Filler(2 * 5 * 4);
    s.T(32, text(d.GpsExampleText));

    // K240RB and VE_SPR store this same block from 1241, but at different places in their tails.
    // The K410 models take their APRS values from d.Aprs instead.
    auto siblingAprs = [&] {
        const SiblingAprsData& p = d.Aprs2;
        s.B(p.AprsTxSpace), s.B(p.AprsFixTime), s.B(p.AprsTxPower), s.B(p.FixPoinsion);
        for (int16_t x : {p.LatiDegree, p.LatiMinInt, p.LatiMinMark, p.LatiKind, p.LongtiDegree, p.LongtiMinInt,
                          p.LongtiMinMark, p.LongtiKind})
            s.B(x);
        s.B(p.DigiUpAttr), s.B(p.DigiAprsSlot), s.L(3, p.DigiUpId);
        for (int16_t x : p.DigiUpChan) s.I2(x);
    };
    const SiblingExtras& x = d.Extra;
    if (k240) {
        // The repeater frequencies came in at 1238 yet stand ahead of the fields from 1232, so
        // these lines must not be sorted by version.
        if (since(1238))
            for (double r : d.AutoRepFreq) s.R(4, 5, r);
        if (since(1232)) s.B(x.CallSignRedDis);
        if (since(1233)) s.B(o.MeasurePeriod);
        if (since(1234)) s.B(o.MenuDisWorkContact);
        if (since(1235)) s.B(x.KeyVoiceSet), s.B(x.DisUnitSet), s.B(x.Knob_Lock), s.B(x.Keyboard_Lock), s.B(x.SideKey_Lock), s.B(x.TxLastCallDis);
        if (since(1236)) s.B(x.ForcedLock), s.B(x.SmsFormat);
        if (since(1241)) siblingAprs();
        if (since(1241)) s.B(x.StartChUse), s.B(x.StartZone1), s.B(x.StartZone2), s.B(x.StartCurChan1), s.B(x.StartCurChan2);
        if (since(1243)) s.B(x.LastHeardChanSet);
    } else {
        const APRSData& p = d.Aprs;
        s.B(p.AprsUpDate), s.R(4, 5, p.AprsTxFreq), s.B(p.AprsTxDelay), s.B(p.AprsTxCdt), s.B(p.AprsCtc), s.I2(p.AprsDcs);
        for (int16_t y : {p.AprsTxSpace, p.AprsFixTime, p.AprsBeep, p.FixPoinsion, p.LatiDegree, p.LatiMinInt, p.LatiMinMark,
                          p.LatiKind, p.LongtiDegree, p.LongtiMinInt, p.LongtiMinMark, p.LongtiKind})
            s.B(y);
        s.T(6, text(p.DestAdd)), s.B(p.DestId), s.T(6, text(p.SourceAdd)), s.B(p.SourceId), s.T(20, text(p.GateAdd));
        s.F(1, text(p.GpsTable)), s.F(1, text(p.GpsIcon)), s.T(60, text(p.AprsTxText));
        if (since(1233)) s.B(p.AprsTxPower), s.B(p.AprsPrewave);
        if (since(1233)) {
            // Roaming channel records grow with the version: index and two frequencies make 10
            // bytes at 1233, two more bytes follow from 1234, and the name from 1236.
            s.L(2, usedCount(d.RoamChannels));
            for (int i = 0; i < kRoamChannelCount; ++i) {
                const WanderCHData& w = d.RoamChannels[static_cast<std::size_t>(i)];
                if (w.Valid <= 0) continue;
                s.I2(i), s.R(4, 5, w.RX_Freq), s.R(4, 5, w.TX_Freq);
                if (since(1234)) s.B(w.CC), s.B(w.Slot);
                if (since(1236)) s.T(16, text(w.WCName));
            }
        }
        // The K410 bodies end with their own tail, so what follows this block belongs to VE_SPR
        // alone.
        if (k410) {
            writeK410Tail(s, v, d, damage);
            return s.bytes;
        }
        if (since(1237))
            for (double r : d.AutoRepFreq) s.R(4, 5, r);
        if (since(1238)) s.B(x.ResetEn);
        if (since(1239)) s.B(x.TimeTotForbid);
        if (since(1240)) s.B(x.FurtherBytes[0]);
        if (since(1242)) s.B(x.FurtherBytes[1]), s.B(x.FurtherBytes[2]);
        if (since(1243)) s.B(x.FurtherBytes[3]);
        // This block dates from 1241 but closes the body, behind the bytes added at 1242 and 1243.
        if (since(1241)) siblingAprs();
    }
    return s.bytes;
}

// Frames a body as tag, 4-byte length, body and the same tag again. Version 1294 gives the five
// bytes "V1294", and the file is 14 bytes longer than the body. The length covers the body only,
// and version has to be the one the body was written for.
std::vector<uint8_t> WrapSiblingFile(int version, const std::vector<uint8_t>& body) {
    ByteSink s;
    const std::string v = 'V' + std::to_string(version);
    s.F(5, v);
    s.L(4, static_cast<int64_t>(body.size()));
    s.bytes.insert(s.bytes.end(), body.begin(), body.end());
    s.F(5, v);
    return s.bytes;
}

}  // namespace vesparin::import::testing

namespace vesparin::import::testing {

// Fills a data set for the model with a few entries per list, often at scattered positions, so a
// reader that ignores the stored indexes puts them in the wrong place. Fields that the model or
// version does not store may be set as well.
std::unique_ptr<SiblingData> SampleSiblingData(Sibling model) {
    const bool k240 = model == Sibling::K240RB;
    const bool k410 = model == Sibling::K410RB || model == Sibling::K410RBII;
    const std::size_t capacity = k240                         ? 200000
                                 : model == Sibling::VE_SPR    ? 160000
                                 : model == Sibling::K410RB    ? 200000
                                                               : 500000;
    auto d = MakeSiblingData(capacity);
    auto t = [](auto& field, std::string_view s) { field.assignUtf8WithNul(s); };
    // Indexed by the enum value, so the names must stay in the order of the Sibling enumerators.
    const std::string_view models[] = {"K240RBE", "VE-SPR", "K410RB", "K410RBII"};
    t(d->Header.Model, models[static_cast<int>(model)]);
    d->Header.Band = 3;
    t(d->Header.Version, "V101");

    FiveToneData& f = d->FiveTone;
    f.UncodeAck = 2, f.UncodeToneSet = 3, f.UncodeToneCount = 5, f.UncodeToneLong = 40;
    // Both texts are set because the body stores one or the other depending on the version; one
    // sample then serves versions on either side of the change.
    t(f.UncodeTones, "12345");
    t(f.UncodeTones2, "1234567");
    f.EncodeDelay = 4, f.EndTM = 6, f.LockOutTM = 7, f.UncodeResetTime = 8;
    f.FirstDelay = 5, f.Beep = 1, f.DecodeTime = 9;
    f.InfoCode[2].CodeType = 1, f.InfoCode[2].ToneCount = 3;
    t(f.InfoCode[2].Tones, "123");
    t(f.InfoCode[2].ToneShow, "ABC");
    f.InfoStart.ToneCount = 2, f.InfoStart.ToneSet = 4, f.InfoStart.ToneLong = 50;
    t(f.InfoStart.Tones, "12");
    f.Info[7] = {7, 1, 2, 3, 3, 60, {}, {}, {}};
    t(f.Info[7].Tones, "777");
    t(f.Info[7].ToneShow, "S7");

    DTMFData& dt = d->DTMF;
    dt.EncInfo[3].Length = 3;
    t(dt.EncInfo[3].Code, "123");
    dt.EncStart.Length = 2;
    t(dt.EncStart.Code, "E1");
    dt.InterCode = 10, dt.GroupCode = 11, dt.Speed = 2, dt.D_Code = 3;
    t(dt.ID, "101");

    TwoToneData& two = d->TwoTone;
    two.Tone1 = 10, two.Tone2 = 11, two.Beep = 1;
    two.Inf[5].Valid = 1, two.Inf[5].ID = 5, two.Inf[5].FirstTone = 1000.5, two.Inf[5].SecondTone = 1200.3;
    t(two.Inf[5].ToneShow, "2T5");

    OptionData& o = d->Option;
    o.Beep = 1, o.TOT = 6, o.KeyFunction[9] = 7, o.Work_Zone1 = 2, o.MaxVol = 8, o.AutoRepeater = 1, o.DigiMoni = 1;
    t(o.Start_Char, "HELLO");
    t(o.Password_Char, "1234");
    t(o.Start_Char2, "WORLD");
    // These four values are exact as floats, so they survive the scaling to five decimals
    // unchanged: 136.125 becomes 13612500.
    o.VfoScanFreq = {400.5f, 470.0f, 136.125f, 174.0f};
    o.UhfAutoRep = 2, o.CallModeDisKind = 1, o.MeasurePeriod = 6, o.MenuDisWorkContact = 1;
    if (!k240) {
        o.BlueToothOn = 1, o.WanderPerod = 3, o.ChanNumDisKind = 2;
        o.OptFlags1 = 0xC5, o.OptFlags2 = 0xF2;
    }
    if (k410) {
        // The K410 models have passed through the block above too, so the flag values set there
        // are replaced here.
        o.OptFlags1 = 0xA5, o.OptFlags2 = 0xF3, o.WanderEffectWait = 4;
        d->Extra.FiveToneExtra1 = 1, d->Extra.FiveToneExtra2 = 2, d->Extra.Bkpic = 3;
        Option2Data& o2 = d->Option2;
        o2.AutoRepeaterB = 1, o2.BookOwnId = 1, o2.AprsDistanceDis = 2, o2.StartChUse = 1, o2.StartCurChan1 = 7;
        o2.StartCurChan2 = 8, o2.MenuLowPower = 1, o2.BsCheckTimes = 3, o2.LastHeardChanSet = 1, o2.CurRoamZone = 2;
        o2.FixTimeMute = 1, o2.ComVersion = 5;
        TxAliasData& alias = d->TxAlias;
        alias.SctTxTalkAliasEn = 1, alias.SctTalkAliasForm = 2;
        t(alias.ExTxTalkAliasName, "ABC");
        RomaZoneData& rz = d->RoamZones[2];
        rz.ID = 3, rz.Valid = 1, rz.RomaCH_Count = 2, rz.RomaCH_Index[0] = 3, rz.RomaCH_Index[1] = 9;
        t(rz.Name, "Roam zone");
    }
    SiblingExtras& x = d->Extra;
    if (k240) {
        x.AutoRepeaterB = 2, x.BookOwnId = 1, x.CallSignRedDis = 1, x.KeyVoiceSet = 5, x.ForcedLock = 1, x.SmsFormat = 1;
        x.Knob_Lock = 1, x.StartZone1 = 4, x.StartCurChan2 = 9, x.LastHeardChanSet = 1;
    } else {
        x.ResetEn = 1, x.TimeTotForbid = 2, x.FurtherBytes = {1, 2, 3, 4};
    }

    AlertData& a = d->Alert;
    a.AnaKind = 1, a.AnaChan = 300, a.DigiChan = 301, a.AloneTime = 20;
    a.AlertContact.Call_Type = 1, a.AlertContact.Code = 123456;

    OneKeyData& k = d->OneKey;
    k.Q_Call[1] = {2, 5};
    k.S_Content[4].Valid = 1, k.S_Content[4].ID = 5;
    t(k.S_Content[4].Content, "On my way");
    // The menu type runs from 1 to 13 and then starts again, so key 12 gets 13, key 13 gets 1 and
    // key 17 gets 5.
    for (int i = 0; i < 18; ++i) k.OneKeys[static_cast<std::size_t>(i)] = {1, static_cast<int16_t>(i % 13 + 1), 1, 0, 0, 0, 0, 0};
    // 40000 does not fit a signed 16-bit number, so it comes back right only if the two bytes are
    // read as unsigned.
    k.OneKeys[3] = {2, 4, 2, 40000, 2, 1, 0, 0};

    // Marks entry i as used, with an ID one above its position. std::ref is needed because the
    // deduced return type would otherwise be a copy, and later changes to the result would not
    // reach d.
    auto channel = [&](int i, double rx, std::string_view name) {
        CHData& c = d->Channels[static_cast<std::size_t>(i)];
        c.ID = static_cast<int16_t>(i + 1), c.Valid = 1, c.RX_Fre = rx;
        t(c.Name, name);
        return std::ref(c);
    };
    CHData& c0 = channel(0, 438.5, "Rpt A");
    c0.Dup = 1, c0.Offset_Fre = 7.6, c0.Type = 1, c0.Dec_Type = 1, c0.Dec_CTCSS = 12, c0.Call_ID = 40000;
    c0.Own_ID = 1, c0.Dec_DCS = 0x213, c0.CC = 3, c0.Slot = 1, c0.link_measure = 1, c0.simplex = 1;
    // Set for VE_SPR as well, although the writer stores rec_only for K240RB alone.
    c0.DigiAprsUpDate = 1, c0.DigiAprsUpNum = 2, c0.rec_only = !k410;
    if (k410) {
        c0.AprsUpKind = 2, c0.AprsUpDate = 3, c0.Offset_Fre_Ex = -125, c0.CurRoamZone = 4, c0.Response = 1;
        c0.roam_forbid = 1, c0.set_tdma_item_en = 2, c0.NormalEmgCode = 32;
    }
    channel(5, 145.5, "Simplex");
    channel(kVfoBEntry, 439.975, "VFO B");

    d->RadioIds[1] = {2, 1, 1234567, 0, {}, {}};
    t(d->RadioIds[1].Name, "Me");

    ZoneData& z = d->Zones[0];
    // The members are zero-based positions and match the channels filled above at 0 and 5.
    z.ID = 1, z.Valid = 1, z.CHs = 2, z.CH_Index[0] = 0, z.CH_Index[1] = 5, z.CurWorkCH = 0, z.CurWorkCH_Sub = 5;
    t(z.ZoneName, "Zone A");

    ScanData& sc = d->ScanLists[2];
    sc.ID = 3, sc.Valid = 1, sc.CHs = 2, sc.CH_Index[0] = 0, sc.CH_Index[1] = 5, sc.Zone_Index[1] = 1;
    sc.ScanSet = {1, 1, 2, 7, 0, 20, 30, 31, 31};
    t(sc.Name, "Scan");

    CBData& cb = d->CallBook[0];
    cb.ID = 1, cb.Valid = 1, cb.Num = 5;
    t(cb.CallID, "12345");
    t(cb.CBName, "Home");

    // Gives each contact the same place, call sign and remark texts, so entries differ by name,
    // ID, code and call type. The reference wrapper returned lets the caller set one more field
    // through get().
    auto contact = [&](ContactData& c, int id, int callType, int code, std::string_view name) {
        c.ID = id, c.Valid = 1, c.Call_Type = static_cast<int16_t>(callType), c.Code = code;
        t(c.Name, name);
        t(c.City, "Oslo");
        t(c.CallSign, "LA1A");
        t(c.Prov, "Viken");
        t(c.Country, "Norway");
        t(c.Remarks, "note");
        return std::ref(c);
    };
    contact(d->Contacts[0], 1, 1, 9, "Group 9");
    contact(d->Contacts[4], 5, 0, 1234, "Ann").get().Ring = 1;
    contact(d->RxContacts[0], 1, 0, 2000001, "Bob").get().MyFriend = 1;
    const int last = static_cast<int>(d->RxContacts.size());
    // The last entry is used while those between it and the first are not, so the gap has to be
    // skipped when writing. An ID of 200000 (0x30D40) also needs the upper four ID bits of the
    // packed form.
    contact(d->RxContacts[static_cast<std::size_t>(last - 1)], last, 0, 2000002, "Last");

    d->Messages[3].ID = 4, d->Messages[3].Valid = 1;
    t(d->Messages[3].Context, "Hello there");
    d->FM[0] = {1, 1, 1, 88.5};
    d->FM[kFmVfoEntry] = {101, 1, 0, 100.1};

    GCallData& g = d->GroupLists[1];
    // The members 0 and 4 are the positions of the two contacts filled above, not their IDs 1 and
    // 5.
    g.ID = 2, g.Valid = 1, g.G_Count = 2, g.ContactID[0] = 0, g.ContactID[1] = 4;
    t(g.G_Name, "RX Group");

    for (int i = 0; i < kEncryptCodeCount; ++i) d->EncryptCodes[static_cast<std::size_t>(i)] = {i + 100, i + 200};
    d->AutoRepFreqs[0].Offset = 0.6;
    // The tone settings behind the offset reach the body for VE_SPR from 1239 only; in other
    // layouts just the 5.0 is stored.
    d->AutoRepFreqs[1] = {5.0, 23, 24, 12, 13, 1, 2};

    TwoToneDecodeData& dec = d->TwoToneDecodes[2];
    dec.ID = 2, dec.Valid = 1, dec.FirstTone = 1000.0, dec.SecondTone = 1500.0, dec.Decode_ACK = 1;
    t(dec.ToneShow, "Dec");

    d->ToneTip.Tone[0][0] = {1000, 100};
    d->ToneTip.Tone[2][4] = {2000, 50};
    t(d->GpsExampleText, "GPS TEXT");
    d->AutoRepFreq = {144.0, 146.0, 430.0, 440.0};

    APRSData& ap = d->Aprs;
    ap.AprsUpDate = 1, ap.AprsTxFreq = 144.39, ap.AprsCtc = 5, ap.AprsDcs = 0x23, ap.LatiDegree = 59, ap.AprsTxPower = 1;
    t(ap.DestAdd, "APRS");
    t(ap.GpsTable, "/");
    t(ap.GpsIcon, ">");
    t(ap.AprsTxText, "Hi");
    SiblingAprsData& a2 = d->Aprs2;
    a2.AprsTxSpace = 3, a2.AprsFixTime = 2, a2.AprsTxPower = 1, a2.LatiDegree = 52, a2.LongtiDegree = 13, a2.DigiUpId = 777;
    // Slot 0 is changed after the fill, so it has to stay in this order; the result is 7 followed
    // by 4002 in the remaining slots.
    a2.DigiUpChan.fill(4002);
    a2.DigiUpChan[0] = 7;
    if (k410) {
        ap.AprsUpKind = 1, ap.DigiAprsUpDate = 1, ap.DigiUpNum = 3, ap.DigiUpId = 4321, ap.DigiUpAttr = 1;
        ap.DigiUpChan = {1, 2, 3, 4, 5, 6, 7, 8};
        // The alternating slots make a layout with one slot byte differ visibly from one that
        // stores them all.
        ap.AprsRoamSet = 1, ap.DigiAprsSlot = {1, 2, 1, 2, 1, 2, 1, 2}, ap.AprsBsEnWait = 3, ap.AnaAprsBusy = 1;
    }

    WanderCHData& w = d->RoamChannels[3];
    w.Valid = 1, w.RX_Freq = 439.1, w.TX_Freq = 431.5, w.CC = 1, w.Slot = 1;
    t(w.WCName, "Roam3");
    return d;
}

}  // namespace vesparin::import::testing
