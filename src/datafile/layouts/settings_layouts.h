#pragma once
// The settings records as the data file stores them and the sibling bodies carry them too:
// header, 5-tone, DTMF, 2-tone, general settings, alarm, one-touch, prompt tones and the GPS
// example text. A record that a file kind interrupts with its own fields is split into the
// parts around them; where the kinds' resets part, the list takes the ClearedText.
#include "datafile/layouts/layout_parts.h"
#include "model/dataset.h"

namespace vesparin::datafile::layouts {

inline constexpr Field<InfoData> kHeader[] = {
    Fixed<&InfoData::Model>(8),
    Word<&InfoData::Band>(),
    Fixed<&InfoData::Version>(4),
};

// The 5-tone settings before and after the own ID, whose form depends on the file.
inline constexpr Field<FiveToneData> kFiveToneBeforeOwnId[] = {
    Byte<&FiveToneData::UncodeAck>(), Byte<&FiveToneData::UncodeToneSet>(),
    Byte<&FiveToneData::UncodeToneCount>(), Byte<&FiveToneData::UncodeToneLong>(),
};
inline constexpr Field<FiveToneData> kFiveToneAfterOwnId[] = {
    Byte<&FiveToneData::EncodeDelay>(), Byte<&FiveToneData::EndTM>(), Byte<&FiveToneData::LockOutTM>(),
    Byte<&FiveToneData::UncodeResetTime>(), Byte<&FiveToneData::FirstDelay>(), Byte<&FiveToneData::Beep>(),
    Byte<&FiveToneData::ANI_InterChar>(), Byte<&FiveToneData::StopTimeCode>(),
    Byte<&FiveToneData::StopTime>(), Byte<&FiveToneData::DecodeTime>(),
    Byte<&FiveToneData::FirstDelayAfterStop>(),
};

// The 5-tone status codes 1..16; the writer leaves out those at their defaults.
inline constexpr Field<FiveToneInfoData> kStatusCodeFields[] = {
    Byte<&FiveToneInfoData::CodeType>(), Byte<&FiveToneInfoData::UncodeAck>(),
    Byte<&FiveToneInfoData::ToneCount>(), Text<&FiveToneInfoData::Tones>(13),
    Text<&FiveToneInfoData::ToneShow>(16),
};
inline constexpr ListSection<FiveToneInfoData> kStatusCodes{
    .firstIndex = 1,
    .stored = [](const FiveToneInfoData& e, int) {
        return !(e.Tones.empty() && e.ToneShow.empty() && e.ToneCount == 0 && e.UncodeAck == 0 &&
                 e.CodeType == 0);
    },
    .clear = [](FiveToneInfoData& e, int) {  // Set5ToneCodeDefault
        e.CodeType = e.UncodeAck = e.ToneCount = 0;
        e.Tones.setNulEmpty();
        e.ToneShow.setNulEmpty();
    },
    .fields = kStatusCodeFields,
};

// InfoStart and InfoEnd: the tones, tone set and tone length only when there are any.
inline constexpr Field<FiveToneCodeData> kStartEndCode[] = {
    Byte<&FiveToneCodeData::ToneCount>(),
    Text<&FiveToneCodeData::Tones>(40).onlyIfStoredNonZero<&FiveToneCodeData::ToneCount>(),
    Byte<&FiveToneCodeData::ToneSet>().onlyIfStoredNonZero<&FiveToneCodeData::ToneCount>(),
    Byte<&FiveToneCodeData::ToneLong>().onlyIfStoredNonZero<&FiveToneCodeData::ToneCount>(),
};

// The 5-tone call codes 1..100.
inline constexpr Field<FiveToneCodeData> kCallCodeFields[] = {
    Byte<&FiveToneCodeData::CodeType>(), Byte<&FiveToneCodeData::ToneSet>(),
    Byte<&FiveToneCodeData::ToneCount>(), Byte<&FiveToneCodeData::ToneLong>(),
    Text<&FiveToneCodeData::Tones>(40), Text<&FiveToneCodeData::ToneShow>(8),
};
template <ClearedText C>
inline constexpr ListSection<FiveToneCodeData> kCallCodes{
    .firstIndex = 1,
    .stored = InUse<FiveToneCodeData>,
    .clear = [](FiveToneCodeData& e, int i) {  // ToneShow is kept
        ClearNumbered(e, i);
        e.CodeType = e.ToneSet = e.ToneCount = 0;
        e.ToneLong = 70;
        ClearText<C>(e.Tones);
    },
    .onRead = MarkUsed<FiveToneCodeData>,
    .fields = kCallCodeFields,
};

// DTMF: the encode codes, the four special codes (start, end, kill, stun), the settings.
inline constexpr Field<DTMFCodeData> kDtmfCodeFields[] = {
    Byte<&DTMFCodeData::Length>(),
    Text<&DTMFCodeData::Code>(16),
};
inline constexpr ListSection<DTMFCodeData> kDtmfCodes{
    .stored = [](const DTMFCodeData& e, int) { return e.Length > 0; },
    .clear = [](DTMFCodeData& e, int) { e.Length = 0; },  // Code is kept
    .fields = kDtmfCodeFields,
};
inline constexpr Field<DTMFCodeData> kDtmfSpecialCode[] = {
    Byte<&DTMFCodeData::Length>(),
    Text<&DTMFCodeData::Code>(16).onlyIfStoredNonZero<&DTMFCodeData::Length>(),
};
inline constexpr Field<DTMFData> kDtmf[] = {
    Byte<&DTMFData::InterCode>(), Byte<&DTMFData::GroupCode>(), Byte<&DTMFData::UncodeAck>(),
    Byte<&DTMFData::TM>(), Byte<&DTMFData::EncodeDelay>(), Byte<&DTMFData::DECTM>(), Fixed<&DTMFData::ID>(3),
    Byte<&DTMFData::Beep>(), Byte<&DTMFData::ENDTM>(), Byte<&DTMFData::LOCKOUTTM>(), Byte<&DTMFData::Speed>(),
    Byte<&DTMFData::PTTID>(), Byte<&DTMFData::D_Code>(),
};

// 2-tone settings (Decode_FirstTone, Decode_SecondTone, Decode_ACK and DecodeType are not
// stored) and the encode codes 1..24.
inline constexpr Field<TwoToneData> kTwoTone[] = {
    Byte<&TwoToneData::Tone1>(), Byte<&TwoToneData::Tone2>(), Byte<&TwoToneData::LongTone>(),
    Byte<&TwoToneData::Interval>(), Byte<&TwoToneData::ResetTime>(), Byte<&TwoToneData::Beep>(),
};
inline constexpr Field<TwoToneCodeData> kTwoToneCodeFields[] = {
    Dec<&TwoToneCodeData::FirstTone>(1, 2), Dec<&TwoToneCodeData::SecondTone>(1, 2),
    Text<&TwoToneCodeData::ToneShow>(8),
};
template <ClearedText C>
inline constexpr ListSection<TwoToneCodeData> kTwoToneCodes{
    .firstIndex = 1,
    .stored = InUse<TwoToneCodeData>,
    .clear = [](TwoToneCodeData& e, int i) {
        ClearNumbered(e, i);
        e.FirstTone = e.SecondTone = 0;
        ClearText<C>(e.ToneShow);
    },
    .onRead = MarkUsed<TwoToneCodeData>,
    .fields = kTwoToneCodeFields,
};

// General settings, up to AutoRepeater and from DigiMoni to CallModeDisKind; a file kind
// adds its own fields after each part.
inline constexpr Field<OptionData> kGeneralToAutoRepeater[] = {
    Byte<&OptionData::Beep>(), Byte<&OptionData::DSP>(), Byte<&OptionData::KeyLock>(),
    Byte<&OptionData::AutoPowerOff>(), Byte<&OptionData::TOT>(), Byte<&OptionData::Language>(),
    Byte<&OptionData::StartDspSet>(), Byte<&OptionData::Password>(), Byte<&OptionData::Step>(),
    Byte<&OptionData::SQL1>(), Byte<&OptionData::SQL2>(), Byte<&OptionData::PowerSave>(),
    Byte<&OptionData::VOX>(), Byte<&OptionData::VOX_Delay>(), Byte<&OptionData::ScanType>(),
    Byte<&OptionData::MicLevel>(),
    Byte<&OptionData::KeyFunction, PF1_S>(), Byte<&OptionData::KeyFunction, PF2_S>(),
    Byte<&OptionData::KeyFunction, PF3_S>(), Byte<&OptionData::KeyFunction, P1_S>(),
    Byte<&OptionData::KeyFunction, P2_S>(), Byte<&OptionData::KeyFunction, PF1_L>(),
    Byte<&OptionData::KeyFunction, PF2_L>(), Byte<&OptionData::KeyFunction, PF3_L>(),
    Byte<&OptionData::KeyFunction, P1_L>(), Byte<&OptionData::KeyFunction, P2_L>(),
    Byte<&OptionData::RMV1>(), Byte<&OptionData::RMV2>(), Byte<&OptionData::STE_Type>(),
    Byte<&OptionData::STE_Freq>(), Byte<&OptionData::GroupTalkHold>(), Byte<&OptionData::PersonTalkHold>(),
    Byte<&OptionData::PreWave>(), Byte<&OptionData::Preamble>(), Byte<&OptionData::Work_FMCH>(),
    Byte<&OptionData::FM_VFO>(), Byte<&OptionData::Work_Zone1>(), Byte<&OptionData::Work_Zone2>(),
    Byte<&OptionData::FM_En>(), Byte<&OptionData::Record_En>(), Byte<&OptionData::FailAlarm>(),
    Byte<&OptionData::MonType>(), Byte<&OptionData::Lightness>(), Byte<&OptionData::AutoBKLightTime>(),
    Byte<&OptionData::Gps>(), Byte<&OptionData::MsgRing>(), Byte<&OptionData::FreqDis>(),
    Byte<&OptionData::FmMon>(), Byte<&OptionData::MainState>(), Byte<&OptionData::SubMode>(),
    Byte<&OptionData::TBST>(),
    Byte<&OptionData::CallRing>(), Byte<&OptionData::TmZone>(), Byte<&OptionData::TalkTips>(),
    Byte<&OptionData::OverVoice>(), Byte<&OptionData::VoxHeadset>(),
    Text<&OptionData::Start_Char>(14),
    Text<&OptionData::Password_Char>(8),
    Byte<&OptionData::Voice_Note>(), Byte<&OptionData::SqOnVoice>(), Byte<&OptionData::IdleWait>(),
    Byte<&OptionData::MissCallFilter>(), Byte<&OptionData::Boot_Sound>(), Byte<&OptionData::TalkOverPoint>(),
    Byte<&OptionData::MaxVol>(), Byte<&OptionData::DigiStunKillEn>(), Byte<&OptionData::RemoteMoniEn>(),
    Byte<&OptionData::GpsReplyEn>(), Byte<&OptionData::ContactOutSetEn>(),
    Text<&OptionData::Start_Char2>(14),
    Byte<&OptionData::PfLongTime>(), Byte<&OptionData::VolNoteEn>(), Byte<&OptionData::AutoRepeater>(),
};
inline constexpr Field<OptionData> kGeneralDigiMoniToCallMode[] = {
    Byte<&OptionData::DigiMoni>(), Byte<&OptionData::ManDownWait>(), Byte<&OptionData::AnaHoldTime>(),
    Byte<&OptionData::DateDisKind>(),
    Dec<&OptionData::VfoScanFreq, 0>(5, 4), Dec<&OptionData::VfoScanFreq, 1>(5, 4),
    Dec<&OptionData::VfoScanFreq, 2>(5, 4), Dec<&OptionData::VfoScanFreq, 3>(5, 4),
    Byte<&OptionData::UhfAutoRep>(), Byte<&OptionData::VhfAutoRep>(), Byte<&OptionData::CurTalkPathHold>(),
    Byte<&OptionData::PriZoneA>(), Byte<&OptionData::PriZoneB>(), Byte<&OptionData::EnSoundEffect>(),
    Byte<&OptionData::MsgOacsuSet>(), Byte<&OptionData::DigiMoniCc>(), Byte<&OptionData::DigiMoniId>(),
    Byte<&OptionData::DigiMoniSlot>(), Byte<&OptionData::LastCallDis>(), Byte<&OptionData::EarMaxVol>(),
    Byte<&OptionData::GpsTextUsed>(), Byte<&OptionData::RecordDelay>(), Byte<&OptionData::CallModeDisKind>(),
};

// The alarm: the alarm contact's name, city and ring and the four message texts are not
// stored; CallType and CallCode are the alarm contact's Call_Type and Code.
inline constexpr Field<AlertData> kAlarm[] = {
    Byte<&AlertData::AnaKind>(), Byte<&AlertData::ToneType>(), Byte<&AlertData::Tone_ID>(),
    Byte<&AlertData::Time>(), Byte<&AlertData::Tx_Time>(), Byte<&AlertData::Rx_Time>(),
    Word<&AlertData::AnaChan>(), Byte<&AlertData::Set>(), Byte<&AlertData::Cycle>(),
    Byte<&AlertData::DigiKind>(), Word<&AlertData::DigiChan>(),
    Byte<&AlertData::Digi_Time>(), Byte<&AlertData::Digi_Tx_Time>(), Byte<&AlertData::Digi_Rx_Time>(),
    Byte<&AlertData::Digi_Set>(), Byte<&AlertData::Digi_Cycle>(), Byte<&AlertData::AloneTime>(),
    Byte<&AlertData::AloneProTime>(), Byte<&AlertData::AloneAck>(), Byte<&AlertData::DigiAlarmRevEn>(),
    Byte<&AlertData::AlertContact, &ContactData::Call_Type>(),
    Long<&AlertData::AlertContact, &ContactData::Code>(4),
};

// One-touch: the four quick calls (no count), the status texts, the keys (the writer lists
// only keys that differ from their defaults).
inline constexpr Field<QuickCallData> kQuickCall[] = {
    Byte<&QuickCallData::Kind>(),
    Word<&QuickCallData::Call_ID>().onlyIfStoredNonZero<&QuickCallData::Kind>(),
};
inline constexpr Field<StatusTextData> kStatusTextFields[] = {Text<&StatusTextData::Content>(32)};
template <ClearedText C>
inline constexpr ListSection<StatusTextData> kStatusTexts{
    .stored = InUse<StatusTextData>,
    .clear = [](StatusTextData& e, int i) {
        ClearNumbered(e, i);
        ClearText<C>(e.Content);
    },
    .onRead = MarkUsed<StatusTextData>,
    .fields = kStatusTextFields,
};
inline constexpr Field<OneKeyEntry> kOneKeyFields[] = {
    Byte<&OneKeyEntry::Kind>(),      Byte<&OneKeyEntry::MenuType>(), Byte<&OneKeyEntry::CallAttr>(),
    Long<&OneKeyEntry::CallList>(2), Byte<&OneKeyEntry::CallKind>(), Byte<&OneKeyEntry::Content_ID>(),
};
inline constexpr ListSection<OneKeyEntry> kOneKeys{
    .stored = [](const OneKeyEntry& e, int i) {
        return !(e.Kind == 1 && e.MenuType == i % 13 + 1 && e.CallAttr == 1 && e.CallList == 0 &&
                 e.CallKind == 0 && e.Content_ID == 0);
    },
    .clear = [](OneKeyEntry& e, int i) {  // SetOneKeyCallDefault
        e.Kind = 1;
        e.MenuType = static_cast<int16_t>(i % 13 + 1);
        e.CallAttr = 1;
        e.CallList = 0;
        e.CallKind = 0;
        e.Content_ID = 0;
    },
    .fields = kOneKeyFields,
};

// One step of a prompt tone; the GPS example text after the tones.
inline constexpr Field<ToneStep> kToneStep[] = {Long<&ToneStep::Freq>(2), Long<&ToneStep::Time>(2)};
inline constexpr Field<GpsExampleTextData> kGpsExampleText[] = {
    SelfField<GpsExampleTextData>({Enc::Text, 32, 0}),
};

}  // namespace vesparin::datafile::layouts
