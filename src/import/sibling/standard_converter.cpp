/*
 * Writes a SiblingData into a StandardTree as sections, items and leaves. ConvertSiblingToStandard
 * calls one emitting function after another; each opens its section through the shared TreeEmitter
 * and hangs nodes under the index it gets back. Tables of Leaf entries name the members that are
 * copied straight across, and a ConvertProfile supplies what differs between models: flags that
 * widen records and callbacks that run at set places in the sequence. The source data is only
 * read. A member count too large for its list throws StandardTreeError, which leaves the tree
 * partly filled.
 */
#include "import/sibling/standard_converter.h"

#include "import/sibling/standard_leaves.h"
#include "import/standard/standard_numbers.h"

namespace vesparin::import {

int32_t TreeEmitter::addDouble(int32_t parent, NodeTag tag, double value) {
    return add(parent, tag, StandardDoubleText(value));
}
// Kept apart from addDouble because a float passed there would be widened silently and show digits
// it never had: 0.1f as a double is about 0.10000000149.
int32_t TreeEmitter::addSingle(int32_t parent, NodeTag tag, float value) {
    return add(parent, tag, StandardSingleText(value));
}

// The spacing inside these texts is uneven and belongs to the data: the texts of 1 and 3 differ in
// nothing but the blanks of "400 - 480MHz". An index outside 1 to 8, such as 0 or a negative one,
// gets the default text and is not refused. The views point at literals, so they stay valid.
std::string_view SiblingBandText(int16_t band) {
    switch (band) {
        case 1: return "UHF {Rx(400 - 480MHz) Tx(430-440MHz)} VHF {Rx(136-174MHz) Tx(144-146 MHz)}";
        case 2: return "UHF {Rx(400-480MHz) Tx(420-450MHz)} VHF {Rx(136-174MHz) Tx(144-148 MHz)}";
        case 3: return "UHF {Rx(400-480MHz) Tx(430-440MHz)} VHF {Rx(136-174MHz) Tx(144-146 MHz)}";
        case 4:
            return "UHF {Rx(400-480MHz) Tx(420-450MHz)} MHF{Rx(222-225MHz) Tx(222-225MHz)} VHF{Rx(136-174MHz) Tx(144-148 MHz)}";
        case 5: return "UHF{434 - 438 MHz} VHF{144 - 146 MHz}";
        case 6: return "UHF{403 - 470 MHz} VHF{136 - 174 MHz}";
        case 7: return "UHF{400 - 520 MHz} VHF{136 - 174 MHz}";
        case 8: return "UHF{400-520MHz} MHF{222-225MHz} VHF{136-174MHz}";
        default: return "UHF{400 - 480 MHz} VHF{136 - 174 MHz}";
    }
}

// Positions 0 to 4 are the _S tags and 5 to 9 the _L tags of the same five keys in the same order,
// so 2 is PF3_S and 7 is PF3_L. An index outside the table gives an empty view.
std::string_view SiblingPfKeyTag(int index) {
    static constexpr std::string_view kTags[] = {"PF1_S", "PF2_S", "PF3_S", "P1_S", "P2_S",
                                                 "PF1_L", "PF2_L", "PF3_L", "P1_L", "P2_L"};
    return index >= 0 && index < 10 ? kTags[index] : std::string_view{};
}

namespace {

using namespace sibling_leaves;

// Guards the loops that index a fixed member list by a count taken from the data. A count equal to
// the capacity passes and one more throws. Zero and negative counts pass as well; the loops then
// run no times, though the count itself is still written.
void memberCountFits(int16_t count, int capacity) {
    if (count > capacity) throw StandardTreeError("member count above the list's capacity");
}

// ---- signalling blocks ----

using FT = FiveToneData;
constexpr Leaf<FT> kFiveToneBytes[] = {
    VESPARIN_NUM(FT, UncodeAck), VESPARIN_NUM(FT, UncodeToneSet), VESPARIN_NUM(FT, UncodeToneCount),
    VESPARIN_NUM(FT, UncodeToneLong), VESPARIN_NUM(FT, EncodeDelay), VESPARIN_NUM(FT, EndTM),
    VESPARIN_NUM(FT, LockOutTM), VESPARIN_NUM(FT, UncodeResetTime), VESPARIN_NUM(FT, FirstDelay),
    VESPARIN_NUM(FT, Beep), VESPARIN_NUM(FT, ANI_InterChar), VESPARIN_NUM(FT, StopTimeCode),
    VESPARIN_NUM(FT, StopTime), VESPARIN_NUM(FT, DecodeTime), VESPARIN_NUM(FT, FirstDelayAfterStop),
};
using FI = FiveToneInfoData;
// For the sixteen InfoCode items, which are of another record type than InfoStart, InfoEnd and
// Info and so need a table of their own.
constexpr Leaf<FI> kInfoCodeLeaves[] = {
    VESPARIN_NUM(FI, CodeType), VESPARIN_NUM(FI, UncodeAck), VESPARIN_NUM(FI, ToneCount),
    VESPARIN_TXT(FI, Tones), VESPARIN_TXT(FI, ToneShow),
};
using FC = FiveToneCodeData;
// InfoStart and InfoEnd carry only their tones in the file.
constexpr Leaf<FC> kInfoEdgeLeaves[] = {
    VESPARIN_NUM(FC, ToneSet), VESPARIN_NUM(FC, ToneCount), VESPARIN_NUM(FC, ToneLong), VESPARIN_TXT(FC, Tones),
};
// Holds the four members of kInfoEdgeLeaves and adds ID, Valid, CodeType and ToneShow. Info items
// use it for every model, InfoStart and InfoEnd only under wholeRecords.
constexpr Leaf<FC> kInfoLeaves[] = {
    VESPARIN_NUM(FC, ID), VESPARIN_NUM(FC, Valid), VESPARIN_NUM(FC, CodeType), VESPARIN_NUM(FC, ToneSet),
    VESPARIN_NUM(FC, ToneCount), VESPARIN_NUM(FC, ToneLong), VESPARIN_TXT(FC, Tones), VESPARIN_TXT(FC, ToneShow),
};

// InfoCode and Info are numbered from 1, with the item number equal to the array index, so element
// 0 of either is not written. Their items are written without a look at Valid, which means the
// section has 16 and 100 of them however few are in use.
void fiveTone(TreeEmitter& e, const SiblingData& d, const ConvertProfile& p) {
    const int32_t s = e.section("5Tone");
    const FT& f = d.FiveTone;
    leaves<FT>(e, s, f, kFiveToneBytes);
    // The profile picks both the member and the tag here: K240RBE writes UncodeTones2, VE-SPR
    // writes UncodeTones.
    p.ownId(e, s, d);
    for (int i = 1; i <= 16; ++i) leaves<FI>(e, e.add(s, "InfoCode", i), f.InfoCode[i], kInfoCodeLeaves);
    // The two tables are arrays of different lengths, which a conditional cannot mix; making one
    // of them a span lets the other convert to it.
    const std::span<const Leaf<FC>> edge = p.wholeRecords ? std::span<const Leaf<FC>>(kInfoLeaves) : kInfoEdgeLeaves;
    leaves<FC>(e, e.add(s, "InfoStart", ""), f.InfoStart, edge);
    leaves<FC>(e, e.add(s, "InfoEnd", ""), f.InfoEnd, edge);
    for (int i = 1; i <= 100; ++i) leaves<FC>(e, e.add(s, "Info", i), f.Info[i], kInfoLeaves);
    if (!p.wholeRecords) return;
    const int32_t tones = e.add(s, "DefineTS", "");
    // The codes share one tag and carry no number, so a code's position in DefineTS survives only
    // as its order under this node.
    for (int16_t code : f.DefineTS) e.add(tones, "Code", code);
}

constexpr Leaf<DTMFCodeData> kDtmfCodeLeaves[] = {VESPARIN_NUM(DTMFCodeData, Length), VESPARIN_TXT(DTMFCodeData, Code)};
using DT = DTMFData;
constexpr Leaf<DT> kDtmfLeaves[] = {
    VESPARIN_NUM(DT, InterCode), VESPARIN_NUM(DT, GroupCode), VESPARIN_NUM(DT, UncodeAck), VESPARIN_NUM(DT, TM),
    VESPARIN_NUM(DT, EncodeDelay), VESPARIN_NUM(DT, DECTM), VESPARIN_TXT(DT, ID), VESPARIN_NUM(DT, Beep),
    VESPARIN_NUM(DT, ENDTM), VESPARIN_NUM(DT, LOCKOUTTM), VESPARIN_NUM(DT, Speed), VESPARIN_NUM(DT, PTTID),
    VESPARIN_NUM(DT, D_Code),
};

// EncInfo is numbered from 0, unlike the five-tone and two-tone items that start at 1. The scalar
// settings come after the code items in the section.
void dtmf(TreeEmitter& e, const SiblingData& d) {
    const int32_t s = e.section("DTMF");
    const DT& t = d.DTMF;
    for (int i = 0; i < 16; ++i) leaves<DTMFCodeData>(e, e.add(s, "EncInfo", i), t.EncInfo[i], kDtmfCodeLeaves);
    // Pointers into d.DTMF, so the four single codes can share one loop without being copied.
    // Their items have an empty value because there is no number to give.
    const std::pair<const char*, const DTMFCodeData*> edges[] = {
        {"EncStart", &t.EncStart}, {"EncEnd", &t.EncEnd}, {"Kill", &t.Kill}, {"Stun", &t.Stun}};
    for (const auto& [tag, code] : edges) leaves<DTMFCodeData>(e, e.add(s, tag, ""), *code, kDtmfCodeLeaves);
    leaves<DT>(e, s, t, kDtmfLeaves);
}

using TT = TwoToneData;
// The decode tones, acknowledgement and type are not in the file.
constexpr Leaf<TT> kTwoToneLeaves[] = {
    VESPARIN_NUM(TT, Tone1), VESPARIN_NUM(TT, Tone2), VESPARIN_NUM(TT, LongTone),
    VESPARIN_NUM(TT, Interval), VESPARIN_NUM(TT, ResetTime), VESPARIN_NUM(TT, Beep),
};
using TC = TwoToneCodeData;
constexpr Leaf<TC> kTwoToneCodeLeaves[] = {
    VESPARIN_NUM(TC, ID), VESPARIN_NUM(TC, Valid), VESPARIN_DBL(TC, FirstTone), VESPARIN_DBL(TC, SecondTone),
    VESPARIN_TXT(TC, ToneShow),
};

// The decode members stand outside the leaf table because they are written under wholeRecords
// alone, and on both sides of the table: tones and acknowledgement before it, type after it. Inf
// is read from 1 to 24; element 0 is skipped.
void twoTone(TreeEmitter& e, const SiblingData& d, const ConvertProfile& p) {
    const int32_t s = e.section("2Tone");
    if (p.wholeRecords) {
        e.addDouble(s, "Decode_FirstTone", d.TwoTone.Decode_FirstTone);
        e.addDouble(s, "Decode_SecondTone", d.TwoTone.Decode_SecondTone);
        e.add(s, "Decode_ACK", d.TwoTone.Decode_ACK);
    }
    leaves<TT>(e, s, d.TwoTone, kTwoToneLeaves);
    if (p.wholeRecords) e.add(s, "DecodeType", d.TwoTone.DecodeType);
    for (int i = 1; i <= 24; ++i) leaves<TC>(e, e.add(s, "Inf", i), d.TwoTone.Inf[i], kTwoToneCodeLeaves);
}

// ---- settings ----

using O = OptionData;
// The settings are cut into several tables because other nodes are emitted between them; joining
// tables would move those nodes within the section.
constexpr Leaf<O> kOptionHead[] = {
    VESPARIN_NUM(O, Beep), VESPARIN_NUM(O, DSP), VESPARIN_NUM(O, KeyLock), VESPARIN_NUM(O, AutoPowerOff),
    VESPARIN_NUM(O, TOT), VESPARIN_NUM(O, Language), VESPARIN_NUM(O, StartDspSet), VESPARIN_NUM(O, Password),
    VESPARIN_NUM(O, Step), VESPARIN_NUM(O, SQL1), VESPARIN_NUM(O, SQL2), VESPARIN_NUM(O, PowerSave),
    VESPARIN_NUM(O, VOX), VESPARIN_NUM(O, VOX_Delay), VESPARIN_NUM(O, ScanType), VESPARIN_NUM(O, MicLevel),
};
// Ends with AutoRepeater, since the profile's optionAfterAutoRepeater callback runs directly after
// this table.
constexpr Leaf<O> kOptionAfterKeys[] = {
    VESPARIN_NUM(O, RMV1), VESPARIN_NUM(O, RMV2), VESPARIN_NUM(O, STE_Type), VESPARIN_NUM(O, STE_Freq),
    VESPARIN_NUM(O, GroupTalkHold), VESPARIN_NUM(O, PersonTalkHold), VESPARIN_NUM(O, PreWave),
    VESPARIN_NUM(O, Preamble), VESPARIN_NUM(O, Work_FMCH), VESPARIN_NUM(O, FM_VFO), VESPARIN_NUM(O, Work_Zone1),
    VESPARIN_NUM(O, Work_Zone2), VESPARIN_NUM(O, FM_En), VESPARIN_NUM(O, Record_En), VESPARIN_NUM(O, FailAlarm),
    VESPARIN_NUM(O, MonType), VESPARIN_NUM(O, Lightness), VESPARIN_NUM(O, AutoBKLightTime), VESPARIN_NUM(O, Gps),
    VESPARIN_NUM(O, MsgRing), VESPARIN_NUM(O, FreqDis), VESPARIN_NUM(O, FmMon), VESPARIN_NUM(O, MainState),
    VESPARIN_NUM(O, SubMode), VESPARIN_NUM(O, TBST), VESPARIN_NUM(O, CallRing), VESPARIN_NUM(O, TmZone),
    VESPARIN_NUM(O, TalkTips), VESPARIN_NUM(O, OverVoice), VESPARIN_NUM(O, VoxHeadset),
    VESPARIN_TXT(O, Start_Char), VESPARIN_TXT(O, Password_Char),
    VESPARIN_NUM(O, Voice_Note), VESPARIN_NUM(O, SqOnVoice), VESPARIN_NUM(O, IdleWait),
    VESPARIN_NUM(O, MissCallFilter), VESPARIN_NUM(O, Boot_Sound), VESPARIN_NUM(O, TalkOverPoint),
    VESPARIN_NUM(O, MaxVol), VESPARIN_NUM(O, DigiStunKillEn), VESPARIN_NUM(O, RemoteMoniEn),
    VESPARIN_NUM(O, GpsReplyEn), VESPARIN_NUM(O, ContactOutSetEn), VESPARIN_TXT(O, Start_Char2),
    VESPARIN_NUM(O, PfLongTime), VESPARIN_NUM(O, VolNoteEn), VESPARIN_NUM(O, AutoRepeater),
};
// DigiMoni, the settings' APRS fields (whole records only), then the rest.
constexpr Leaf<O> kOptionMiddle[] = {
    VESPARIN_NUM(O, DigiMoni), VESPARIN_NUM(O, ManDownWait), VESPARIN_NUM(O, AnaHoldTime),
    VESPARIN_NUM(O, DateDisKind),
};
constexpr Leaf<O> kOptionAfterScan[] = {
    VESPARIN_NUM(O, UhfAutoRep), VESPARIN_NUM(O, VhfAutoRep), VESPARIN_NUM(O, CurTalkPathHold),
    VESPARIN_NUM(O, PriZoneA), VESPARIN_NUM(O, PriZoneB), VESPARIN_NUM(O, EnSoundEffect),
    VESPARIN_NUM(O, MsgOacsuSet), VESPARIN_NUM(O, DigiMoniCc), VESPARIN_NUM(O, DigiMoniId),
    VESPARIN_NUM(O, DigiMoniSlot), VESPARIN_NUM(O, LastCallDis), VESPARIN_NUM(O, EarMaxVol),
    VESPARIN_NUM(O, GpsTextUsed), VESPARIN_NUM(O, RecordDelay), VESPARIN_NUM(O, CallModeDisKind),
};

// Lays out the Option section in one fixed sequence in which fixed tables alternate with the key
// functions, the two profile callbacks and the scan frequencies. A setting that one model alone
// has belongs in a callback, so that the other models' sections stay as they are.
void option(TreeEmitter& e, const SiblingData& d, const ConvertProfile& p) {
    const int32_t s = e.section("Option");
    const O& o = d.Option;
    leaves<O>(e, s, o, kOptionHead);
    // SiblingPfKeyTag knows ten positions, so kOptionKeyCount has to stay within ten; beyond that
    // the tag would be empty.
    for (int i = 0; i < kOptionKeyCount; ++i) e.add(s, SiblingPfKeyTag(i), o.KeyFunction[static_cast<std::size_t>(i)]);
    leaves<O>(e, s, o, kOptionAfterKeys);
    p.optionAfterAutoRepeater(e, s, d);
    // The split relies on DigiMoni being the first entry of kOptionMiddle. An entry put before it
    // would be emitted here in its place, and DigiMoni would move behind the two APRS settings.
    leaves<O>(e, s, o, std::span<const Leaf<O>>(kOptionMiddle).first(1));  // DigiMoni
    if (p.wholeRecords) {
        e.add(s, "AprsUpDate", o.AprsUpDate);
        e.addDouble(s, "AprsTxFreq", o.AprsTxFreq);
    }
    leaves<O>(e, s, o, std::span<const Leaf<O>>(kOptionMiddle).subspan(1));
    // Gives the tags VfoScanFreq0 to VfoScanFreq3, with the single-precision text form.
    for (int i = 0; i < 4; ++i) e.addSingle(s, "VfoScanFreq" + std::to_string(i), o.VfoScanFreq[static_cast<std::size_t>(i)]);
    leaves<O>(e, s, o, kOptionAfterScan);
    p.optionAfterCallMode(e, s, d);
}

using A = AlertData;
constexpr Leaf<A> kAlertLeaves[] = {
    VESPARIN_NUM(A, AnaKind), VESPARIN_NUM(A, ToneType), VESPARIN_NUM(A, Tone_ID), VESPARIN_NUM(A, Time),
    VESPARIN_NUM(A, Tx_Time), VESPARIN_NUM(A, Rx_Time), VESPARIN_NUM(A, AnaChan), VESPARIN_NUM(A, Set),
    VESPARIN_NUM(A, Cycle), VESPARIN_NUM(A, DigiKind), VESPARIN_NUM(A, DigiChan), VESPARIN_NUM(A, Digi_Time),
    VESPARIN_NUM(A, Digi_Tx_Time), VESPARIN_NUM(A, Digi_Rx_Time), VESPARIN_NUM(A, Digi_Set),
    VESPARIN_NUM(A, Digi_Cycle), VESPARIN_NUM(A, AloneTime), VESPARIN_NUM(A, AloneProTime),
    VESPARIN_NUM(A, AloneAck), VESPARIN_NUM(A, DigiAlarmRevEn),
};

// The call's code and type sit in the nested AlertContact, not in AlertData itself, so they are
// added by hand after the table, under tags that differ from the member names.
void alert(TreeEmitter& e, const SiblingData& d) {
    const int32_t s = e.section("Alert");
    leaves<A>(e, s, d.Alert, kAlertLeaves);
    e.add(s, "CallCode", d.Alert.AlertContact.Code);
    e.add(s, "CallType", d.Alert.AlertContact.Call_Type);
}

constexpr Leaf<QuickCallData> kQuickCallLeaves[] = {VESPARIN_NUM(QuickCallData, Kind), VESPARIN_NUM(QuickCallData, Call_ID)};
constexpr Leaf<StatusTextData> kStatusLeaves[] = {
    VESPARIN_NUM(StatusTextData, Valid), VESPARIN_NUM(StatusTextData, ID), VESPARIN_TXT(StatusTextData, Content)};
using HK = OneKeyEntry;
constexpr Leaf<HK> kHotKeyLeaves[] = {
    VESPARIN_NUM(HK, Kind), VESPARIN_NUM(HK, MenuType), VESPARIN_NUM(HK, CallAttr),
    VESPARIN_NUM(HK, CallList), VESPARIN_NUM(HK, CallKind), VESPARIN_NUM(HK, Content_ID),
};

}  // namespace

// Defined outside the unnamed namespace, which is closed and reopened around it, so that a hotKeys
// callback in another source file can write its items with the same leaves.
void EmitHotKey(TreeEmitter& e, int32_t item, const OneKeyEntry& key) { leaves<HK>(e, item, key, kHotKeyLeaves); }

namespace {

// The 4 quick calls and 32 status texts are written for each model. A hotKeys callback then
// replaces the loop over the 18 OneKeys; it does not add to it, so it must write the hot keys it
// wants by itself.
void oneKey(TreeEmitter& e, const SiblingData& d, const ConvertProfile& p) {
    const int32_t s = e.section("OneKey");
    const OneKeyData& k = d.OneKey;
    for (int i = 0; i < 4; ++i) leaves<QuickCallData>(e, e.add(s, "Q_Call", i), k.Q_Call[static_cast<std::size_t>(i)], kQuickCallLeaves);
    for (int i = 0; i < 32; ++i) leaves<StatusTextData>(e, e.add(s, "S_Content", i), k.S_Content[static_cast<std::size_t>(i)], kStatusLeaves);
    if (p.hotKeys) {
        p.hotKeys(e, s, d);
        return;
    }
    for (int i = 0; i < 18; ++i) EmitHotKey(e, e.add(s, "OneKeys", i), k.OneKeys[static_cast<std::size_t>(i)]);
}

// ---- lists ----

// A list section: one item per entry in use (a negative flag counts as not in use).
template <class R, class Emit>
void usedItems(TreeEmitter& e, std::string_view section, std::string_view item, std::span<const R> list, Emit emit) {
    // The section is opened before the loop, so a list with nothing in use still leaves its empty
    // section in the tree.
    const int32_t s = e.section(section);
    // The item number is the position in the list and not a running count, so gaps are kept: with
    // entries 0 and 3 in use, the items are numbered 0 and 3. References between lists by position
    // therefore still hold.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Valid > 0) emit(e.add(s, item, static_cast<int64_t>(i)), list[i]);
}

// Members that not every model's file carries, such as rec_only, are missing here on purpose of
// the split: the profile's channelTail adds them after these leaves.
constexpr Leaf<CHData> kChannelLeaves[] = {
    VESPARIN_NUM(CHData, ID), VESPARIN_NUM(CHData, Valid), VESPARIN_DBL(CHData, RX_Fre), VESPARIN_NUM(CHData, Dup),
    VESPARIN_DBL(CHData, Offset_Fre), VESPARIN_NUM(CHData, Type), VESPARIN_NUM(CHData, Power),
    VESPARIN_NUM(CHData, WN), VESPARIN_NUM(CHData, Invert), VESPARIN_NUM(CHData, OVIE),
    VESPARIN_NUM(CHData, OacsuSet), VESPARIN_NUM(CHData, TalkAround), VESPARIN_NUM(CHData, Dec_Type),
    VESPARIN_NUM(CHData, Dec_CTCSS), VESPARIN_NUM(CHData, Dec_DCS), VESPARIN_NUM(CHData, Enc_Type),
    VESPARIN_NUM(CHData, Enc_CTCSS), VESPARIN_NUM(CHData, Enc_DCS), VESPARIN_NUM(CHData, Define_CTCSS),
    VESPARIN_NUM(CHData, Call_ID), VESPARIN_NUM(CHData, Own_ID), VESPARIN_NUM(CHData, Ptt_ID),
    VESPARIN_NUM(CHData, RepLock), VESPARIN_NUM(CHData, SQLCON), VESPARIN_NUM(CHData, ScanList),
    VESPARIN_NUM(CHData, GroupID), VESPARIN_NUM(CHData, RPGA), VESPARIN_NUM(CHData, RPGRCODE_2T),
    VESPARIN_NUM(CHData, RPGRCODE_5T), VESPARIN_NUM(CHData, DTMFCode), VESPARIN_NUM(CHData, CC),
    VESPARIN_NUM(CHData, Slot), VESPARIN_NUM(CHData, TDMA), VESPARIN_NUM(CHData, TRUNK),
    VESPARIN_NUM(CHData, BS_Mode), VESPARIN_NUM(CHData, EMG_Key), VESPARIN_NUM(CHData, Alone),
    VESPARIN_NUM(CHData, EMG_Kind), VESPARIN_TXT(CHData, Name), VESPARIN_NUM(CHData, R2ToneDecGroup),
    VESPARIN_NUM(CHData, link_measure), VESPARIN_NUM(CHData, simplex),
};

void zoneItem(TreeEmitter& e, int32_t item, const ZoneData& z) {
    e.add(item, "ID", z.ID);
    e.add(item, "Valid", z.Valid);
    // Checked before the loop below, which would otherwise read past the end of CH_Index. The
    // count becomes the value of the CHs node and the members its children: CHs = 3 gives a node
    // of value 3 with CH_Index[0] to CH_Index[2] beneath it.
    memberCountFits(z.CHs, kZoneMemberSlots);
    const int32_t chs = e.add(item, "CHs", z.CHs);
    for (int j = 0; j < z.CHs; ++j) e.add(chs, "CH_Index", z.CH_Index[static_cast<std::size_t>(j)]);
    e.add(item, "CurWorkCH", z.CurWorkCH);
    e.add(item, "CurWorkCH_Sub", z.CurWorkCH_Sub);
    e.addText(item, "ZoneName", z.ZoneName);
}

using SS = ScanSetData;
constexpr Leaf<SS> kScanSetLeaves[] = {
    VESPARIN_NUM(SS, Scn_Mode), VESPARIN_NUM(SS, Scn_PriorityCh), VESPARIN_NUM(SS, Scn_PriorityCH1),
    VESPARIN_NUM(SS, Scn_PriorityCH2), VESPARIN_NUM(SS, Scn_RevertCh), VESPARIN_NUM(SS, Scn_LookBackTimeA),
    VESPARIN_NUM(SS, Scn_LookBackTimeB), VESPARIN_NUM(SS, Scn_DropoutDelay), VESPARIN_NUM(SS, Scn_DwellTime),
};

// Same shape as a zone, but each member is two leaves. They alternate under CHs as CH_Index,
// Zone_Index, CH_Index, Zone_Index and carry no member number, so a channel and its zone are
// paired by order alone.
void scanItem(TreeEmitter& e, int32_t item, const ScanData& s) {
    e.add(item, "ID", s.ID);
    e.add(item, "Valid", s.Valid);
    e.addText(item, "Name", s.Name);
    leaves<SS>(e, e.add(item, "ScanSet", ""), s.ScanSet, kScanSetLeaves);
    memberCountFits(s.CHs, kScanMemberSlots);
    const int32_t chs = e.add(item, "CHs", s.CHs);
    for (int j = 0; j < s.CHs; ++j) {
        e.add(chs, "CH_Index", s.CH_Index[static_cast<std::size_t>(j)]);
        e.add(chs, "Zone_Index", s.Zone_Index[static_cast<std::size_t>(j)]);
    }
}

constexpr Leaf<CBData> kCallBookLeaves[] = {
    VESPARIN_NUM(CBData, ID), VESPARIN_NUM(CBData, Valid), VESPARIN_TXT(CBData, CallID), VESPARIN_NUM(CBData, Num),
    VESPARIN_TXT(CBData, CBName),
};
using K = ContactData;
// A contact's leaves, of a ContactData or of a packed database entry (PackedContactEntry).
template <class C>
constexpr Leaf<C> kContactLeavesOf[] = {
    VESPARIN_NUM(C, ID), VESPARIN_NUM(C, Valid), VESPARIN_NUM(C, Call_Type), VESPARIN_TXT(C, Name),
    VESPARIN_TXT(C, City), VESPARIN_NUM(C, Code), VESPARIN_NUM(C, Ring), VESPARIN_TXT(C, CallSign),
    VESPARIN_TXT(C, Prov), VESPARIN_TXT(C, Country), VESPARIN_TXT(C, Remarks), VESPARIN_NUM(C, MyFriend),
};
constexpr auto& kContactLeaves = kContactLeavesOf<K>;
// The contact database may hold hundreds of thousands of entries: its tags are interned once.
template <class C>
const auto& rxContactLeaves() {
    // One static for each record type C, built at the first contact of that type and used again
    // for the later ones.
    static const InternedLeaves<C, std::size(kContactLeavesOf<C>)> leaves(kContactLeavesOf<C>);
    return leaves;
}
constexpr Leaf<PreSMSData> kMessageLeaves[] = {
    VESPARIN_NUM(PreSMSData, ID), VESPARIN_NUM(PreSMSData, Valid), VESPARIN_TXT(PreSMSData, Context)};
constexpr Leaf<FMData> kFmLeaves[] = {
    VESPARIN_NUM(FMData, ID), VESPARIN_NUM(FMData, Valid), VESPARIN_NUM(FMData, Scan), VESPARIN_DBL(FMData, RxFre)};

// The member count is the parent node here too: the ContactID leaves hang under G_Count, not under
// the item.
void groupItem(TreeEmitter& e, int32_t item, const GCallData& g) {
    e.add(item, "ID", g.ID);
    e.add(item, "Valid", g.Valid);
    e.addText(item, "G_Name", g.G_Name);
    memberCountFits(g.G_Count, kGroupMemberSlots);
    const int32_t count = e.add(item, "G_Count", g.G_Count);
    for (int j = 0; j < g.G_Count; ++j) e.add(count, "ContactID", g.ContactID[static_cast<std::size_t>(j)]);
}

using TD = TwoToneDecodeData;
constexpr Leaf<TD> kDecodeLeaves[] = {
    VESPARIN_NUM(TD, ID), VESPARIN_NUM(TD, Valid), VESPARIN_DBL(TD, FirstTone), VESPARIN_DBL(TD, SecondTone),
    VESPARIN_NUM(TD, Decode_ACK), VESPARIN_TXT(TD, ToneShow),
};

template <class R>
auto leavesOf(std::span<const Leaf<R>> list) {
    // The closure copies the span, which is a pointer and a length, not the table. The tables
    // passed to it are constants at namespace scope, so they outlive it.
    return [list](TreeEmitter& e, int32_t item, const R& r) { leaves<R>(e, item, r, list); };
}

// Writes the list sections in a fixed order. Most go through usedItems and drop entries not in
// use; EMG_Codes and AutoRepFreqs have no such test and write each position.
void lists(TreeEmitter& e, const SiblingData& d, const ConvertProfile& p) {
    usedItems<CHData>(e, "Channel", "CH", std::span<const CHData>(d.Channels), [&](int32_t item, const CHData& ch) {
        leaves<CHData>(e, item, ch, kChannelLeaves);
        p.channelTail(e, item, ch);
    });
    // usedItems calls its emitter with an item and a record, while leavesOf also wants the
    // TreeEmitter; this binds e to bridge the two. It holds e by reference, which is enough
    // because usedItems is done with it before returning.
    auto with = [&](auto list) { return [&e, list](int32_t item, const auto& r) { leavesOf(list)(e, item, r); }; };
    usedItems<PersonData>(e, "Person", "PC", std::span<const PersonData>(d.RadioIds), [&](int32_t item, const PersonData& r) {
        e.add(item, "ID", r.ID);
        e.add(item, "Valid", r.Valid);
        e.add(item, "Code", r.Code);
        // CC goes between Code and Name, which is why this record is written by hand and not from
        // a leaf table.
        if (p.wholeRecords) e.add(item, "CC", r.CC);
        e.addText(item, "Name", r.Name);
    });
    usedItems<ZoneData>(e, "Zones", "Zone", std::span<const ZoneData>(d.Zones), [&](int32_t item, const ZoneData& z) { zoneItem(e, item, z); });
    usedItems<ScanData>(e, "Scans", "Scan", std::span<const ScanData>(d.ScanLists), [&](int32_t item, const ScanData& s) { scanItem(e, item, s); });
    usedItems<CBData>(e, "CBs", "CB", std::span<const CBData>(d.CallBook), with(std::span<const Leaf<CBData>>(kCallBookLeaves)));
    usedItems<K>(e, "Contacts", "Contact", std::span<const K>(d.Contacts), with(std::span<const Leaf<K>>(kContactLeaves)));
    const int32_t rx = e.section("RX_Contacts");
    // Built once outside the loop, as with the interned leaf tags, because the loop may run a very
    // large number of times.
    const NodeTag rxItem("RX_Contact");
    // The visited record may be a ContactData or a packed entry, so the lambda is generic and
    // picks the leaf table by the record's own type. Contacts past the rxContactsEmitted bound are
    // left out here; ImportSiblingBody counts those and tells the user.
    ForEachRxContactInUse(d, 0, p.rxContactsEmitted, [&](std::size_t i, const auto& c) {
        rxContactLeaves<std::remove_cvref_t<decltype(c)>>().emit(e, e.add(rx, rxItem, static_cast<int64_t>(i)), c);
    });
    usedItems<PreSMSData>(e, "PreSMSs", "PreSMS", std::span<const PreSMSData>(d.Messages), with(std::span<const Leaf<PreSMSData>>(kMessageLeaves)));
    usedItems<FMData>(e, "FMDadas", "FM", std::span<const FMData>(d.FM), with(std::span<const Leaf<FMData>>(kFmLeaves)));
    usedItems<GCallData>(e, "GCall_List", "GCall", std::span<const GCallData>(d.GroupLists), [&](int32_t item, const GCallData& g) { groupItem(e, item, g); });

    const int32_t codes = e.section("EMG_Codes");
    for (std::size_t i = 0; i < d.EncryptCodes.size(); ++i) {
        const int32_t item = e.add(codes, "EMG_Code", static_cast<int64_t>(i));
        e.add(item, "Code_N", d.EncryptCodes[i].Code_N);
        e.add(item, "Code_E", d.EncryptCodes[i].Code_E);
    }
    const int32_t offsets = e.section("AutoRepFreqs");
    for (std::size_t i = 0; i < d.AutoRepFreqs.size(); ++i) {
        // The tag is the position itself, "0", "1" and so on. The signalling leaves are added to
        // the section and not under the offset's node, so they belong to the offset they follow.
        e.addDouble(offsets, std::to_string(i), d.AutoRepFreqs[i].Offset);
        if (p.autoRepSignalling) p.autoRepSignalling(e, offsets, d.AutoRepFreqs[i]);
    }
    usedItems<TD>(e, "Tone2_Decodes", "Tone2_Decode", std::span<const TD>(d.TwoToneDecodes), with(std::span<const Leaf<TD>>(kDecodeLeaves)));
}

// Three tones of five steps give 15 items. The item value is the step, 0 to 4, and starts again
// for each tone, so tag and value together identify an item.
void promptTones(TreeEmitter& e, const SiblingData& d) {
    const int32_t s = e.section("Opt_ToneTip");
    static constexpr std::string_view kTones[] = {"S", "E", "O"};
    for (std::size_t t = 0; t < 3; ++t)
        for (int step = 0; step < 5; ++step) {
            const int32_t item = e.add(s, kTones[t], step);
            e.add(item, "Freq", d.ToneTip.Tone[t][static_cast<std::size_t>(step)].Freq);
            e.add(item, "Time", d.ToneTip.Tone[t][static_cast<std::size_t>(step)].Time);
        }
}

// ---- the model switches ----

using X = SiblingExtras;
// After the call mode: CallSignRedDis, two general settings, then the rest.
constexpr Leaf<O> kK240OptionAfterCallSign[] = {VESPARIN_NUM(O, MeasurePeriod), VESPARIN_NUM(O, MenuDisWorkContact)};
// These come from SiblingExtras while the table above reads OptionData, so the two cannot be
// merged although they end up in the same section.
constexpr Leaf<X> kK240AfterCallMode[] = {
    VESPARIN_NUM(X, KeyVoiceSet), VESPARIN_NUM(X, DisUnitSet), VESPARIN_NUM(X, Knob_Lock),
    VESPARIN_NUM(X, Keyboard_Lock), VESPARIN_NUM(X, SideKey_Lock), VESPARIN_NUM(X, TxLastCallDis),
    VESPARIN_NUM(X, ForcedLock), VESPARIN_NUM(X, SmsFormat), VESPARIN_NUM(X, StartChUse),
    VESPARIN_NUM(X, StartZone1), VESPARIN_NUM(X, StartZone2), VESPARIN_NUM(X, StartCurChan1),
    VESPARIN_NUM(X, StartCurChan2), VESPARIN_NUM(X, LastHeardChanSet),
};

using AP = SiblingAprsData;
// Read from Aprs2; the VE-SPR profile fills its APRS section from Aprs, a different record with
// its own table.
constexpr Leaf<AP> kK240Aprs[] = {
    VESPARIN_NUM(AP, AprsTxSpace), VESPARIN_NUM(AP, AprsFixTime), VESPARIN_NUM(AP, AprsTxPower),
    VESPARIN_NUM(AP, FixPoinsion), VESPARIN_NUM(AP, LatiDegree), VESPARIN_NUM(AP, LatiMinInt),
    VESPARIN_NUM(AP, LatiMinMark), VESPARIN_NUM(AP, LatiKind), VESPARIN_NUM(AP, LongtiDegree),
    VESPARIN_NUM(AP, LongtiMinInt), VESPARIN_NUM(AP, LongtiMinMark), VESPARIN_NUM(AP, LongtiKind),
    VESPARIN_NUM(AP, DigiUpAttr), VESPARIN_NUM(AP, DigiAprsSlot), VESPARIN_NUM(AP, DigiUpId),
};

// The callbacks capture nothing and work from their arguments alone, so this one constant can
// serve any number of imports and be copied for the older layout below. Members not named here
// keep the defaults of ConvertProfile.
const ConvertProfile kK240{
    .wholeRecords = false,
    .ownId = [](TreeEmitter& e, int32_t s, const SiblingData& d) { e.addText(s, "UncodeTones2", d.FiveTone.UncodeTones2); },
    .optionAfterAutoRepeater =
        [](TreeEmitter& e, int32_t s, const SiblingData& d) {
            e.add(s, "AutoRepeaterB", d.Extra.AutoRepeaterB);
            e.add(s, "BookOwnId", d.Extra.BookOwnId);
        },
    .optionAfterCallMode =
        [](TreeEmitter& e, int32_t s, const SiblingData& d) {
            e.add(s, "CallSignRedDis", d.Extra.CallSignRedDis);
            leaves<O>(e, s, d.Option, kK240OptionAfterCallSign);
            leaves<X>(e, s, d.Extra, kK240AfterCallMode);
        },
    .channelTail =
        [](TreeEmitter& e, int32_t item, const CHData& ch) {
            e.add(item, "DigiAprsUpDate", ch.DigiAprsUpDate);
            e.add(item, "DigiAprsUpNum", ch.DigiAprsUpNum);
            e.add(item, "rec_only", ch.rec_only);
        },
    .autoRepSignalling = nullptr,
    .tail =
        [](TreeEmitter& e, const SiblingData& d) {
            // This section, AutoRepFreq, is not the AutoRepFreqs section that lists() writes: one
            // holds the plain values of d.AutoRepFreq, the other the offsets of d.AutoRepFreqs.
            // VE-SPR puts the values of d.AutoRepFreq into its Option section instead.
            const int32_t ranges = e.section("AutoRepFreq");
            for (std::size_t i = 0; i < d.AutoRepFreq.size(); ++i) e.addDouble(ranges, std::to_string(i), d.AutoRepFreq[i]);
            const int32_t aprs = e.section("APRS");
            leaves<AP>(e, aprs, d.Aprs2, kK240Aprs);
            for (int i = 0; i < 8; ++i) e.add(aprs, "DigiUpChan" + std::to_string(i), d.Aprs2.DigiUpChan[static_cast<std::size_t>(i)]);
        },
};

// Each entry is a tag, a shift and a mask applied after the shift. With OptFlags1 = 0x85,
// ForcedLock and DisUnitSet are 1, the four other single bits are 0, and AutoRepeaterB is (0x85 >>
// 6) & 3 = 2. The K240RBE profile writes the same seven tags from separate members.
constexpr FlagBits kVeFlags1[] = {{"ForcedLock", 0, 1},   {"CallSignRedDis", 1, 1}, {"DisUnitSet", 2, 1},
                                  {"Knob_Lock", 3, 1},    {"Keyboard_Lock", 4, 1},  {"SideKey_Lock", 5, 1},
                                  {"AutoRepeaterB", 6, 3}};

}  // namespace

// Follows the rule of usedItems: the section always appears, entries with Valid of zero or less
// are skipped, and the item number is the position in the list.
void EmitRoamChannels(TreeEmitter& e, const SiblingData& d) {
    const int32_t roam = e.section("Wander_CHs");
    for (std::size_t i = 0; i < d.RoamChannels.size(); ++i)
        if (d.RoamChannels[i].Valid > 0)
            leaves<W>(e, e.add(roam, "Wander_CH", static_cast<int64_t>(i)), d.RoamChannels[i], kRoamLeaves);
}

// Returns the section's index so that a caller can hang further leaves in it; the VE-SPR tail
// needs none and ignores it.
int32_t EmitAprsSection(TreeEmitter& e, const APRSData& aprs) {
    const int32_t s = e.section("APRS");
    leaves<AD>(e, s, aprs, kAprsHead);
    return s;
}

namespace {

// optionAfterAutoRepeater and channelTail are empty functions and not null, because the converter
// calls them without a test. Of the members it calls, bandText, option, hotKeys and
// autoRepSignalling are the ones it tests first and that may be null.
const ConvertProfile kVeSpr{
    .wholeRecords = false,
    .ownId = [](TreeEmitter& e, int32_t s, const SiblingData& d) { e.addText(s, "UncodeTones", d.FiveTone.UncodeTones); },
    .optionAfterAutoRepeater = [](TreeEmitter&, int32_t, const SiblingData&) {},
    .optionAfterCallMode =
        [](TreeEmitter& e, int32_t s, const SiblingData& d) {
            leaves<O>(e, s, d.Option, kBluetoothToRoamPeriod);
            for (const FlagBits& f : kVeFlags1) e.add(s, f.tag, (d.Option.OptFlags1 >> f.shift) & f.mask);
            for (const FlagBits& f : kCallDisplayBits) e.add(s, f.tag, (d.Option.OptFlags2 >> f.shift) & f.mask);
            // The frequencies become leaves of the Option section, tagged AutoRepFreq0,
            // AutoRepFreq1 and so on.
            for (std::size_t i = 0; i < d.AutoRepFreq.size(); ++i)
                e.addDouble(s, "AutoRepFreq" + std::to_string(i), d.AutoRepFreq[i]);
            e.add(s, "ResetEn", d.Extra.ResetEn);
            e.add(s, "TimeTotForbid", d.Extra.TimeTotForbid);
        },
    .channelTail = [](TreeEmitter&, int32_t, const CHData&) {},
    .autoRepSignalling =
        [](TreeEmitter& e, int32_t s, const AutoRepEntry& r) {
            e.add(s, "DeCdtSet", r.DeCdtSet);
            e.add(s, "DeCtcSet", r.DeCtcSet);
            e.add(s, "DeDcsCode", r.DeDcsCode);
            e.add(s, "EnCdtSet", r.EnCdtSet);
            e.add(s, "EnCtcSet", r.EnCtcSet);
            e.add(s, "EnDcsCode", r.EnDcsCode);
        },
    .tail =
        [](TreeEmitter& e, const SiblingData& d) {
            EmitRoamChannels(e, d);
            EmitAprsSection(e, d.Aprs);
        },
};

}  // namespace

// Must stay below kK240 in this file, since objects at namespace scope are initialised in the
// order of their definitions and this one copies it. The flag adds the full InfoStart and InfoEnd,
// DefineTS, the two-tone decode members, two APRS settings and the CC of each radio ID; the
// callbacks are shared.
const ConvertProfile kOldK240 = [] {
    ConvertProfile p = kK240;
    p.wholeRecords = true;
    return p;
}();

// These return references to constants that last as long as the program, so a SiblingFileModel may
// hold on to them.
const ConvertProfile& K240RBConversion() { return kK240; }
const ConvertProfile& OldK240RBConversion() { return kOldK240; }
const ConvertProfile& VE_SPRConversion() { return kVeSpr; }

// The profile must have its tail, ownId and channelTail set, as they are called without a test. A
// StandardTreeError from any step passes through to the caller, and the tree is then incomplete.
void ConvertSiblingToStandard(const SiblingData& d, const ConvertProfile& p, StandardTree& tree) {
    tree.Init();
    TreeEmitter e(tree);
    e.section("Model", d.Header.Model.utf8());
    e.section("Band", p.bandText ? p.bandText(d.Header.Band) : SiblingBandText(d.Header.Band));
    e.section("Version", d.Header.Version.utf8());
    fiveTone(e, d, p);
    dtmf(e, d);
    twoTone(e, d, p);
    // A profile's own option function takes over the whole section. The two callbacks inside
    // option() are then not run from here, and the wholeRecords settings are left to that function
    // as well.
    if (p.option) {
        p.option(e, d);
    } else {
        option(e, d, p);
    }
    alert(e, d);
    oneKey(e, d, p);
    lists(e, d, p);
    promptTones(e, d);
    e.section("GpsExampleText", d.GpsExampleText.utf8());
    // Runs last, so the sections that a model adds follow the common ones.
    p.tail(e, d);
}

}  // namespace vesparin::import
