/*
 * Writes the children of the Option section into the data set through three tables that pair a tag
 * with a function storing that child's value. A child goes to the general settings first, then to
 * the second settings record, then to the talker alias, and the first table that takes it ends the
 * search. Plain fields are overwritten, while the switches of OptFlags1 and OptFlags2 share a byte
 * and are merged into what it holds. The tables are built on first use and stay constant; nothing
 * else is kept between calls.
 */
#include "import/apply/option_rules.h"

#include "model/dataset.h"

namespace vesparin::import {

namespace {

using O = OptionData;

// A switch packed into a flag byte: the byte with the switch's bits cleared, plus the value
// moved to the switch's lowest bit; the sum must fit the byte.
template <uint8_t O::*Byte, unsigned Shift, unsigned Mask>
void flag(O& o, NodeRef n) {
    // The 64-bit type leaves room for the shift: 255 moved up by 7 is 32640, far past a byte, and
    // the check below must still see it whole.
    const int64_t v = ReadInteger(n, 0, 255);
    // The mask drops only this switch's old bits, so the neighbours' bits go into the sum as they
    // were. With the byte at 0x23, KeyVoiceSet = 5 (shift 4, mask 0xF0) leaves 0x03 and adds 0x50,
    // giving 0x53.
    const int64_t updated = (o.*Byte & ~Mask & 0xFF) + (v << Shift);
    // KeyVoiceSet = 16 shifts to 256 and stops here, as does WorkBackPic = 2 with its shift of 7.
    // Cast to a byte unchecked, either would lose its top bit and read as a switch set to 0.
    if (updated > 255) FailNode(n, "flag value does not fit its byte");
    o.*Byte = static_cast<uint8_t>(updated);
}

// Rules for the general settings record. Tags that stand for one slot of an array carry the slot
// in the rule: PF1_S to P2_L each write one entry of KeyFunction, and VfoScanFreq0 to VfoScanFreq3
// write entries 0 to 3 of VfoScanFreq.
const RuleTable<O>& optionRules() {
    // For a packed switch the shift must be the position of the mask's lowest bit, and masks
    // within one byte must not overlap, or setting one switch would clear another. OptFlags1 is
    // fully taken by eight one-bit switches. OptFlags2 uses bits 0 and 1 and the upper four; bits
    // 2 and 3 have no tag of their own, and no mask here clears them.
    static const RuleTable<O> rules{
        {"Beep", Int<&O::Beep>}, {"DSP", Int<&O::DSP>}, {"KeyLock", Int<&O::KeyLock>},
        {"AutoPowerOff", Int<&O::AutoPowerOff>}, {"TOT", Int<&O::TOT>}, {"Language", Int<&O::Language>},
        {"StartDspSet", Int<&O::StartDspSet>}, {"Password", Int<&O::Password>}, {"Step", Int<&O::Step>},
        {"SQL1", Int<&O::SQL1>}, {"SQL2", Int<&O::SQL2>}, {"ScanType", Int<&O::ScanType>},
        {"MicLevel", Int<&O::MicLevel>},
        {"PF1_S", IntAt<&O::KeyFunction, PF1_S>}, {"PF2_S", IntAt<&O::KeyFunction, PF2_S>},
        {"PF3_S", IntAt<&O::KeyFunction, PF3_S>}, {"P1_S", IntAt<&O::KeyFunction, P1_S>},
        {"P2_S", IntAt<&O::KeyFunction, P2_S>}, {"PF1_L", IntAt<&O::KeyFunction, PF1_L>},
        {"PF2_L", IntAt<&O::KeyFunction, PF2_L>}, {"PF3_L", IntAt<&O::KeyFunction, PF3_L>},
        {"P1_L", IntAt<&O::KeyFunction, P1_L>}, {"P2_L", IntAt<&O::KeyFunction, P2_L>},
        {"RMV1", Int<&O::RMV1>}, {"RMV2", Int<&O::RMV2>}, {"STE_Type", Int<&O::STE_Type>},
        {"STE_Freq", Int<&O::STE_Freq>}, {"GroupTalkHold", Int<&O::GroupTalkHold>},
        {"PersonTalkHold", Int<&O::PersonTalkHold>}, {"PreWave", Int<&O::PreWave>},
        {"Preamble", Int<&O::Preamble>}, {"Work_FMCH", Int<&O::Work_FMCH>}, {"FM_VFO", Int<&O::FM_VFO>},
        {"Work_Zone1", Int<&O::Work_Zone1>}, {"Work_Zone2", Int<&O::Work_Zone2>}, {"FM_En", Int<&O::FM_En>},
        {"Record_En", Int<&O::Record_En>}, {"MonType", Int<&O::MonType>}, {"Lightness", Int<&O::Lightness>},
        {"AutoBKLightTime", Int<&O::AutoBKLightTime>}, {"Gps", Int<&O::Gps>}, {"MsgRing", Int<&O::MsgRing>},
        {"FreqDis", Int<&O::FreqDis>}, {"FmMon", Int<&O::FmMon>}, {"MainState", Int<&O::MainState>},
        {"SubMode", Int<&O::SubMode>}, {"TBST", Int<&O::TBST>}, {"CallRing", Int<&O::CallRing>},
        {"TmZone", Int<&O::TmZone>}, {"TalkTips", Int<&O::TalkTips>}, {"OverVoice", Int<&O::OverVoice>},
        {"Start_Char", Text<&O::Start_Char>}, {"Password_Char", Text<&O::Password_Char>},
        {"SqOnVoice", Int<&O::SqOnVoice>}, {"IdleWait", Int<&O::IdleWait>},
        {"MissCallFilter", Int<&O::MissCallFilter>}, {"Boot_Sound", Int<&O::Boot_Sound>},
        {"TalkOverPoint", Int<&O::TalkOverPoint>}, {"MaxVol", Int<&O::MaxVol>},
        {"DigiStunKillEn", Int<&O::DigiStunKillEn>}, {"RemoteMoniEn", Int<&O::RemoteMoniEn>},
        {"GpsReplyEn", Int<&O::GpsReplyEn>}, {"Start_Char2", Text<&O::Start_Char2>},
        {"PfLongTime", Int<&O::PfLongTime>}, {"VolNoteEn", Int<&O::VolNoteEn>},
        {"AutoRepeater", Int<&O::AutoRepeater>}, {"DigiMoni", Int<&O::DigiMoni>},
        {"AnaHoldTime", Int<&O::AnaHoldTime>}, {"DateDisKind", Int<&O::DateDisKind>},
        {"VfoScanFreq0", DoubleAt<&O::VfoScanFreq, 0>}, {"VfoScanFreq1", DoubleAt<&O::VfoScanFreq, 1>},
        {"VfoScanFreq2", DoubleAt<&O::VfoScanFreq, 2>}, {"VfoScanFreq3", DoubleAt<&O::VfoScanFreq, 3>},
        {"UhfAutoRep", Int<&O::UhfAutoRep>}, {"VhfAutoRep", Int<&O::VhfAutoRep>},
        {"CurTalkPathHold", Int<&O::CurTalkPathHold>}, {"PriZoneA", Int<&O::PriZoneA>},
        {"PriZoneB", Int<&O::PriZoneB>}, {"EnSoundEffect", Int<&O::EnSoundEffect>},
        {"DigiMoniCc", Int<&O::DigiMoniCc>}, {"DigiMoniId", Int<&O::DigiMoniId>},
        {"DigiMoniSlot", Int<&O::DigiMoniSlot>}, {"LastCallDis", Int<&O::LastCallDis>},
        {"GpsTextUsed", Int<&O::GpsTextUsed>}, {"RecordDelay", Int<&O::RecordDelay>},
        {"CallModeDisKind", Int<&O::CallModeDisKind>}, {"BlueToothOn", Int<&O::BlueToothOn>},
        {"MicInBlueTooth", Int<&O::MicInBlueTooth>}, {"SpkInBlueTooth", Int<&O::SpkInBlueTooth>},
        {"WtRecordNote", Int<&O::WtRecordNote>}, {"MeasurePeriod", Int<&O::MeasurePeriod>},
        {"BhtMicGain", Int<&O::BhtMicGain>}, {"BhtSpkGain", Int<&O::BhtSpkGain>},
        {"ChanNumDisKind", Int<&O::ChanNumDisKind>}, {"MenuDisWorkContact", Int<&O::MenuDisWorkContact>},
        {"WanderPerod", Int<&O::WanderPerod>},
        {"ForcedLock", flag<&O::OptFlags1, 0, 0x01>}, {"CallSignRedDis", flag<&O::OptFlags1, 1, 0x02>},
        {"DisUnitSet", flag<&O::OptFlags1, 2, 0x04>}, {"Knob_Lock", flag<&O::OptFlags1, 3, 0x08>},
        {"Keyboard_Lock", flag<&O::OptFlags1, 4, 0x10>}, {"SideKey_Lock", flag<&O::OptFlags1, 5, 0x20>},
        {"WorkCharDisColour", flag<&O::OptFlags1, 6, 0x40>}, {"WorkBackPic", flag<&O::OptFlags1, 7, 0x80>},
        {"TxLastCallDis", flag<&O::OptFlags2, 0, 0x01>}, {"SmsFormat", flag<&O::OptFlags2, 1, 0x02>},
        {"KeyVoiceSet", flag<&O::OptFlags2, 4, 0xF0>},
    };
    return rules;
}

// Tags of the second settings record that converters emit under "Option".
const RuleTable<Option2Data>& secondSettingsRules() {
    using T = Option2Data;
    // AutoRepFreq0 to AutoRepFreq3 fill the same Option2 array as the separate AutoRepFreq section
    // does in applyAutoRepRanges, so when a tree has both, the section applied later decides the
    // value.
    static const RuleTable<T> rules{
        {"AutoRepeaterB", Int<&T::AutoRepeaterB>}, {"BookOwnId", Int<&T::BookOwnId>},
        {"AprsDistanceDis", Int<&T::AprsDistanceDis>}, {"StartChUse", Int<&T::StartChUse>},
        {"StartZone1", Int<&T::StartZone1>}, {"StartZone2", Int<&T::StartZone2>},
        {"StartCurChan1", Int<&T::StartCurChan1>}, {"StartCurChan2", Int<&T::StartCurChan2>},
        {"MenuLowPower", Int<&T::MenuLowPower>}, {"BsModeCheck", Int<&T::BsModeCheck>},
        {"TimeBsCheck", Int<&T::TimeBsCheck>}, {"BsCheckTimes", Int<&T::BsCheckTimes>},
        {"FixRomanStartOp", Int<&T::FixRomanStartOp>}, {"TxDimWait", Int<&T::TxDimWait>},
        {"DiviDisEn", Int<&T::DiviDisEn>}, {"LastHeardChanSet", Int<&T::LastHeardChanSet>},
        {"ChanNameColour", Int<&T::ChanNameColour>}, {"OutRepNote", Int<&T::OutRepNote>},
        {"RxDimWait", Int<&T::RxDimWait>}, {"TimeRoamOn", Int<&T::TimeRoamOn>},
        {"CurRoamZone", Int<&T::CurRoamZone>}, {"RoamEffectChanDis", Int<&T::RoamEffectChanDis>},
        {"FixTimeMute", Int<&T::FixTimeMute>}, {"ComVersion", Int<&T::ComVersion>},
        {"OutNoteTimes", Int<&T::OutNoteTimes>}, {"StartTestGps", Int<&T::StartTestGps>},
        {"StartResetEn", Int<&T::StartResetEn>},
        {"AutoRepFreq0", DoubleAt<&T::AutoRepFreq, 0>}, {"AutoRepFreq1", DoubleAt<&T::AutoRepFreq, 1>},
        {"AutoRepFreq2", DoubleAt<&T::AutoRepFreq, 2>}, {"AutoRepFreq3", DoubleAt<&T::AutoRepFreq, 3>},
    };
    return rules;
}

// Rules for the talker alias record, four numbers and one text. They are asked last, so a tag
// reaches them only when both settings tables have turned it down.
const RuleTable<TxAliasData>& talkerAliasRules() {
    using T = TxAliasData;
    static const RuleTable<T> rules{
        {"SctTxTalkAliasEn", Int<&T::SctTxTalkAliasEn>}, {"SctTxTalkAliasKind", Int<&T::SctTxTalkAliasKind>},
        {"SctRxTalkAliasDis", Int<&T::SctRxTalkAliasDis>}, {"SctTalkAliasForm", Int<&T::SctTalkAliasForm>},
        {"ExTxTalkAliasName", Text<&T::ExTxTalkAliasName>},
    };
    return rules;
}

}  // namespace

// Writes Header.Option, Option2 and TxAlias, the parts that the Option row of kSettingsSections
// saves. A further table writing elsewhere in the data set would need its part saved there too, or
// a failed import would leave it changed.
void ApplyOptionSection(DataSet& data, NodeRef section) {
    section.forEachChild([&](NodeRef child) {
        // Apply's result tells whether the table took the child, and || stops at the first that
        // did. No tag stands in two of the tables; if one did, the earlier table would win. The
        // last result is dropped, so a child that no table takes is passed over and does not fail
        // the section.
        optionRules().Apply(data.Header.Option, child) || secondSettingsRules().Apply(data.Option2, child) ||
            talkerAliasRules().Apply(data.TxAlias, child);
    });
}

}  // namespace vesparin::import
