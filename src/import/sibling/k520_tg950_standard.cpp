/*
 * Describes how a loaded K520RB or TG950 configuration becomes nodes of the Standard tree. The
 * shared converter works from a ConvertProfile, and the constant near the end fills one with this
 * family's functions for the settings, one-touch keys, channel tail and closing sections. The
 * emitting functions add nodes under a parent number and read the SiblingData without changing it.
 * Many node names are the struct members' own spelling, so those member names are part of the
 * tree's format.
 */
#include "import/sibling/k520_tg950_standard.h"

#include <string>

namespace vesparin::import {

// The position in kBands is the band number, so a reordering would relabel existing files. Number
// 14 gives the first text with an MHF part. The view points at a literal and needs no owner.
std::string_view V10xxBandText(int16_t band) {
    static constexpr std::string_view kBands[] = {
        "UHF{400 - 480 MHz} VHF{136 - 174 MHz}",
        "UHF{400 - 480 MHz} VHF{144 - 146 MHz}",
        "UHF{430 - 440 MHz} VHF{136 - 174 MHz}",
        "UHF{430 - 440 MHz} VHF{144 - 146 MHz}",
        "UHF{440 - 480 MHz} VHF{136 - 174 MHz}",
        "UHF{440 - 480 MHz} VHF{144 - 146 MHz}",
        "UHF{446 - 447 MHz} VHF{136 - 174 MHz}",
        "UHF{446 - 447 MHz} VHF{144 - 146 MHz}",
        "UHF{400 - 470 MHz} VHF{136 - 174 MHz}",
        "UHF{430 - 432 MHz} VHF{144 - 146 MHz}",
        "UHF{Rx(400 - 480 MHz) Tx(430 - 450 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}",
        "UHF{400 - 520 MHz} VHF{136 - 174 MHz}",
        "UHF{400 - 490 MHz} VHF{136 - 174 MHz}",
        "UHF{403 - 470 MHz} VHF{136 - 174 MHz}",
        "UHF{400 - 520 MHz} MHF{220 - 225 MHz} VHF{136 - 174 MHz}",
        "UHF{430 - 440 MHz} MHF{222 - 225 MHz} VHF{144 - 148 MHz}",
    };
    // The 16 is the number of entries in kBands and has to change with it.
    return band >= 0 && band < 16 ? kBands[band] : std::string_view("");
}

// Short and long presses list the keys in the same order, so a key's long tag lies ten places
// after its short one: PF1_S is 0 and PF1_L is 10. The KeyFunction array that option walks is laid
// out the same way.
std::string_view V10xxPfKeyTag(int index) {
    static constexpr std::string_view kTags[] = {
        "PF1_S", "PF2_S", "PF3_S", "PF4_S", "PF5_S", "PF6_S", "PA_S", "PB_S", "PC_S", "PD_S",
        "PF1_L", "PF2_L", "PF3_L", "PF4_L", "PF5_L", "PF6_L", "PA_L", "PB_L", "PC_L", "PD_L",
    };
    return index >= 0 && index < kV10xxKeyCount ? kTags[index] : std::string_view{};
}

namespace {

// Adds a field under node s with the member's spelling as the node name, so renaming a member
// renames its node. It needs e and s in scope and yields what e.add returns, which roamZones uses
// as a parent.
#define VESPARIN_NODE(rec, field) e.add(s, #field, rec.field)

// One section is put together from several records: Option, the key functions, Option2, a further
// setting byte and the talker alias record. The nodes come out in the order of the statements.
void option(TreeEmitter& e, const SiblingData& d) {
    const int32_t s = e.section("Option");
    const OptionData& o = d.Option;
    const V10xxExtras& x = d.V10xx;
    VESPARIN_NODE(o, Beep); VESPARIN_NODE(o, DSP); VESPARIN_NODE(o, KeyLock); VESPARIN_NODE(o, AutoPowerOff);
    VESPARIN_NODE(o, TOT); VESPARIN_NODE(o, Language); VESPARIN_NODE(o, StartDspSet); VESPARIN_NODE(o, Password);
    VESPARIN_NODE(o, Step); VESPARIN_NODE(o, SQL1); VESPARIN_NODE(o, SQL2); VESPARIN_NODE(o, ScanType);
    VESPARIN_NODE(o, MicLevel);
    for (int i = 0; i < kV10xxKeyCount; ++i) e.add(s, V10xxPfKeyTag(i), x.KeyFunction[static_cast<std::size_t>(i)]);
    VESPARIN_NODE(o, RMV1); VESPARIN_NODE(o, RMV2); VESPARIN_NODE(o, STE_Type); VESPARIN_NODE(o, STE_Freq);
    VESPARIN_NODE(o, GroupTalkHold); VESPARIN_NODE(o, PersonTalkHold); VESPARIN_NODE(o, PreWave);
    VESPARIN_NODE(o, Preamble); VESPARIN_NODE(o, Work_FMCH); VESPARIN_NODE(o, FM_VFO); VESPARIN_NODE(o, Work_Zone1);
    VESPARIN_NODE(o, Work_Zone2); VESPARIN_NODE(o, FM_En); VESPARIN_NODE(o, Record_En); VESPARIN_NODE(o, MonType);
    VESPARIN_NODE(o, Lightness); VESPARIN_NODE(o, AutoBKLightTime); VESPARIN_NODE(o, Gps); VESPARIN_NODE(o, MsgRing);
    VESPARIN_NODE(o, FreqDis); VESPARIN_NODE(o, FmMon); VESPARIN_NODE(o, MainState); VESPARIN_NODE(o, SubMode);
    VESPARIN_NODE(o, TBST); VESPARIN_NODE(o, CallRing); VESPARIN_NODE(o, TmZone); VESPARIN_NODE(o, TalkTips);
    VESPARIN_NODE(o, OverVoice);
    e.addText(s, "Start_Char", o.Start_Char);
    e.addText(s, "Password_Char", o.Password_Char);
    VESPARIN_NODE(o, SqOnVoice); VESPARIN_NODE(o, IdleWait); VESPARIN_NODE(o, MissCallFilter);
    VESPARIN_NODE(o, Boot_Sound); VESPARIN_NODE(o, TalkOverPoint); VESPARIN_NODE(o, MaxVol);
    VESPARIN_NODE(o, DigiStunKillEn); VESPARIN_NODE(o, RemoteMoniEn); VESPARIN_NODE(o, GpsReplyEn);
    e.addText(s, "Start_Char2", o.Start_Char2);
    VESPARIN_NODE(o, PfLongTime); VESPARIN_NODE(o, VolNoteEn); VESPARIN_NODE(o, AutoRepeater);
    VESPARIN_NODE(o, DigiMoni); VESPARIN_NODE(o, AnaHoldTime); VESPARIN_NODE(o, DateDisKind);
    for (int i = 0; i < 4; ++i) e.addSingle(s, "VfoScanFreq" + std::to_string(i), o.VfoScanFreq[static_cast<std::size_t>(i)]);
    VESPARIN_NODE(o, UhfAutoRep); VESPARIN_NODE(o, VhfAutoRep); VESPARIN_NODE(o, CurTalkPathHold);
    VESPARIN_NODE(o, PriZoneA); VESPARIN_NODE(o, PriZoneB); VESPARIN_NODE(o, EnSoundEffect);
    VESPARIN_NODE(o, DigiMoniCc); VESPARIN_NODE(o, DigiMoniId); VESPARIN_NODE(o, DigiMoniSlot);
    VESPARIN_NODE(o, LastCallDis); VESPARIN_NODE(o, GpsTextUsed); VESPARIN_NODE(o, RecordDelay);
    VESPARIN_NODE(o, CallModeDisKind); VESPARIN_NODE(o, BlueToothOn); VESPARIN_NODE(o, MicInBlueTooth);
    VESPARIN_NODE(o, SpkInBlueTooth); VESPARIN_NODE(o, WtRecordNote); VESPARIN_NODE(o, MeasurePeriod);
    VESPARIN_NODE(o, BhtMicGain); VESPARIN_NODE(o, BhtSpkGain); VESPARIN_NODE(o, ChanNumDisKind);
    VESPARIN_NODE(o, MenuDisWorkContact); VESPARIN_NODE(o, WanderPerod);
    // The position in this table is the bit number in OptFlags1. A value of 0x05 gives 1 for
    // ForcedLock and DisUnitSet and 0 for the other six.
    static constexpr std::string_view kFlags1[] = {"ForcedLock", "CallSignRedDis", "DisUnitSet", "Knob_Lock",
                                                   "Keyboard_Lock", "SideKey_Lock", "WorkCharDisColour", "WorkBackPic"};
    for (int bit = 0; bit < 8; ++bit) e.add(s, kFlags1[bit], (o.OptFlags1 >> bit) & 1);
    VESPARIN_NODE(o, WanderEffectWait);
    // OptFlags2 holds three values: bit 0, bit 1 and, from bit 4 up, KeyVoiceSet. 0x32 gives
    // TxLastCallDis 0, SmsFormat 1 and KeyVoiceSet 3; bits 2 and 3 reach no node.
    e.add(s, "TxLastCallDis", o.OptFlags2 & 1);
    e.add(s, "SmsFormat", (o.OptFlags2 >> 1) & 1);
    e.add(s, "KeyVoiceSet", o.OptFlags2 >> 4);
    const Option2Data& o2 = x.Option2;
    VESPARIN_NODE(o2, AutoRepeaterB);
    for (int i = 0; i < 4; ++i) e.addDouble(s, "AutoRepFreq" + std::to_string(i), o2.AutoRepFreq[static_cast<std::size_t>(i)]);
    VESPARIN_NODE(o2, BookOwnId); VESPARIN_NODE(o2, StartChUse); VESPARIN_NODE(o2, StartZone1);
    VESPARIN_NODE(o2, StartZone2); VESPARIN_NODE(o2, StartCurChan1); VESPARIN_NODE(o2, StartCurChan2);
    VESPARIN_NODE(o2, BsModeCheck); VESPARIN_NODE(o2, TimeBsCheck); VESPARIN_NODE(o2, BsCheckTimes);
    VESPARIN_NODE(o2, FixRomanStartOp); VESPARIN_NODE(o2, TxDimWait); VESPARIN_NODE(o2, DiviDisEn);
    VESPARIN_NODE(o2, LastHeardChanSet); VESPARIN_NODE(o2, ChanNameColour); VESPARIN_NODE(o2, OutRepNote);
    VESPARIN_NODE(o2, RxDimWait); VESPARIN_NODE(o2, TimeRoamOn); VESPARIN_NODE(o2, CurRoamZone);
    // Byte 21 lies within the first 35 bytes that a TG950 file fills, so files of both models can
    // supply it.
    e.add(s, "bkpic", x.FurtherSettings[kV10xxBkpicByte]);
    const TxAliasData& a = x.TxAlias;
    VESPARIN_NODE(a, SctTxTalkAliasEn); VESPARIN_NODE(a, SctTxTalkAliasKind); VESPARIN_NODE(a, SctRxTalkAliasDis);
    VESPARIN_NODE(a, SctTalkAliasForm);
    e.addWholeText(s, "ExTxTalkAliasName", a.ExTxTalkAliasName);
}

void channelTail(TreeEmitter& e, int32_t s, const CHData& ch) {
    VESPARIN_NODE(ch, AprsUpKind); VESPARIN_NODE(ch, AprsUpDate); VESPARIN_NODE(ch, DigiAprsUpDate);
    VESPARIN_NODE(ch, DigiAprsUpNum); VESPARIN_NODE(ch, Offset_Fre_Ex); VESPARIN_NODE(ch, CurRoamZone);
    VESPARIN_NODE(ch, Response);
}

void roamZones(TreeEmitter& e, const SiblingData& d) {
    const int32_t section = e.section("RomaZones");
    const auto& zones = d.V10xx.RoamZones;
    for (std::size_t i = 0; i < zones.size(); ++i) {
        const RomaZoneData& z = zones[i];
        // Unused zones leave no node, but a used one keeps its array position: with zones 0 and 2
        // in use the node values are 0 and 2, not 0 and 1.
        if (z.Valid <= 0) continue;
        const int32_t s = e.add(section, "RomaZone", static_cast<int64_t>(i));
        VESPARIN_NODE(z, ID); VESPARIN_NODE(z, Valid);
        e.addText(s, "Name", z.Name);
        // Stops before the loop below could index past RomaCH_Index. The zone's ID, Valid and Name
        // are in the tree by then, so the tree is incomplete after the throw.
        if (z.RomaCH_Count > kRoamZoneMemberSlots) throw StandardTreeError("member count above the list's capacity");
        // Members hang below the count node, not below the zone; a count of 0 gives a count node
        // without children.
        const int32_t count = VESPARIN_NODE(z, RomaCH_Count);
        for (int j = 0; j < z.RomaCH_Count; ++j) e.add(count, "RomaCH_Index", z.RomaCH_Index[static_cast<std::size_t>(j)]);
    }
}

void aprs(TreeEmitter& e, const APRSData& r) {
    // The further fields go under the node that EmitAprsSection returns, so they share one section
    // with the common APRS fields.
    const int32_t s = EmitAprsSection(e, r);
    VESPARIN_NODE(r, AprsUpKind); VESPARIN_NODE(r, DigiAprsUpDate); VESPARIN_NODE(r, DigiUpNum);
    for (int i = 0; i < 8; ++i) e.add(s, "DigiUpChan" + std::to_string(i), r.DigiUpChan[static_cast<std::size_t>(i)]);
    VESPARIN_NODE(r, DigiUpId); VESPARIN_NODE(r, DigiUpAttr); VESPARIN_NODE(r, AprsRoamSet); VESPARIN_NODE(r, AprsBsEnWait);
    for (int i = 0; i < 8; ++i) e.add(s, "DigiAprsSlot" + std::to_string(i), r.DigiAprsSlot[static_cast<std::size_t>(i)]);
}

#undef VESPARIN_NODE

// The initialisers must keep the order in which ConvertProfile declares its members. The two
// option hooks that do nothing add no nodes to the settings; this family's settings come from
// option.
const ConvertProfile kV10xx{
    .wholeRecords = true,
    .ownId = [](TreeEmitter& e, int32_t s, const SiblingData& d) { e.addText(s, "UncodeTones2", d.FiveTone.UncodeTones2); },
    .optionAfterAutoRepeater = [](TreeEmitter&, int32_t, const SiblingData&) {},
    .optionAfterCallMode = [](TreeEmitter&, int32_t, const SiblingData&) {},
    .channelTail = channelTail,
    .autoRepSignalling = nullptr,
    .tail =
        [](TreeEmitter& e, const SiblingData& d) {
            EmitRoamChannels(e, d);
            roamZones(e, d);
            aprs(e, d.Aprs);
        },
    .bandText = V10xxBandText,
    .option = option,
    .hotKeys =
        [](TreeEmitter& e, int32_t s, const SiblingData& d) {
            // The node value is the key's position, and unused keys are emitted too, so the tree
            // holds 24 OneKeys nodes.
            for (std::size_t i = 0; i < d.V10xx.OneKeys.size(); ++i)
                EmitHotKey(e, e.add(s, "OneKeys", static_cast<int64_t>(i)), d.V10xx.OneKeys[i]);
        },
};

}  // namespace

const ConvertProfile& V10xxConversion() { return kV10xx; }

}  // namespace vesparin::import
