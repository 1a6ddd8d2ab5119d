// Sections 1 to 14 of the payload: header, edition byte and the settings records.
#include "datafile/field_table.h"
#include "datafile/payload_sections.h"
#include "model/dataset.h"

namespace vesparin::datafile {
namespace {

namespace gate = versions;

// Section 1.
constexpr Field<InfoData> kHeader[] = {
    Fixed<&InfoData::Model>(8),
    Word<&InfoData::Band>(),
    Fixed<&InfoData::Version>(4),
};

// Section 3. Before V1239 the own ID was a text of at most 6 bytes, taken as the reader
// takes every text (RTrimNul) with one 0 character after it.
using FT = FiveToneData;
constexpr Field<FT> OlderOwnIdText() {
    Field<FT> f = Text<&FT::UncodeTones2>(6);
    f.read = [](PayloadReader& r, FT& x, const Field<FT>& self) {
        const std::u16string read = detail::decodeText(r, self.enc);  // the text and the 0 appended
        x.UncodeTones2.assignWithNul(rtrimNul(std::u16string_view(read).substr(0, read.size() - 1)));
    };
    return f.olderFormOf(gate::kOwnIdText7);
}
constexpr Field<FT> kFiveTone[] = {
    Byte<&FT::UncodeAck>(),   Byte<&FT::UncodeToneSet>(), Byte<&FT::UncodeToneCount>(),
    Byte<&FT::UncodeToneLong>(), Text<&FT::UncodeTones2>(7).gatedBy(gate::kOwnIdText7), OlderOwnIdText(),
    Byte<&FT::EncodeDelay>(), Byte<&FT::EndTM>(), Byte<&FT::LockOutTM>(), Byte<&FT::UncodeResetTime>(),
    Byte<&FT::FirstDelay>(), Byte<&FT::Beep>(), Byte<&FT::ANI_InterChar>(), Byte<&FT::StopTimeCode>(),
    Byte<&FT::StopTime>(), Byte<&FT::DecodeTime>(), Byte<&FT::FirstDelayAfterStop>(),
};

// Section 4: the status codes 1..16; absent ones are at their defaults.
using FTI = FiveToneInfoData;
constexpr Field<FTI> kStatusCodeFields[] = {
    Byte<&FTI::CodeType>(), Byte<&FTI::UncodeAck>(), Byte<&FTI::ToneCount>(),
    Text<&FTI::Tones>(13),  Text<&FTI::ToneShow>(16),
};
constexpr ListSection<FTI> kStatusCodes{
    .firstIndex = 1,
    .stored = [](const FTI& e, int) {
        return !(e.Tones.empty() && e.ToneShow.empty() && e.ToneCount == 0 && e.UncodeAck == 0 && e.CodeType == 0);
    },
    .clear = [](FTI& e, int) {  // Set5ToneCodeDefault
        e.CodeType = e.UncodeAck = e.ToneCount = 0;
        e.Tones.setNulEmpty();
        e.ToneShow.setNulEmpty();
    },
    .fields = kStatusCodeFields,
};

// Section 5: InfoStart and InfoEnd; the tones only when there are any.
using FTC = FiveToneCodeData;
constexpr Field<FTC> kStartEndCode[] = {
    Byte<&FTC::ToneCount>(),
    Text<&FTC::Tones>(40).onlyIfStoredNonZero<&FTC::ToneCount>(),
    Byte<&FTC::ToneSet>().onlyIfStoredNonZero<&FTC::ToneCount>(),
    Byte<&FTC::ToneLong>().onlyIfStoredNonZero<&FTC::ToneCount>(),
};

// Section 6: the call codes 1..100.
constexpr Field<FTC> kCallCodeFields[] = {
    Byte<&FTC::CodeType>(), Byte<&FTC::ToneSet>(), Byte<&FTC::ToneCount>(), Byte<&FTC::ToneLong>(),
    Text<&FTC::Tones>(40),  Text<&FTC::ToneShow>(8),
};
constexpr ListSection<FTC> kCallCodes{
    .firstIndex = 1,
    .stored = [](const FTC& e, int) { return e.Valid > 0; },
    .clear = [](FTC& e, int i) {  // ToneShow is kept
        e.ID = static_cast<int16_t>(i + 1);
        e.Valid = 0;
        e.CodeType = e.ToneSet = e.ToneCount = 0;
        e.ToneLong = 70;
        e.Tones.setBlank();
    },
    .onRead = [](FTC& e, int) { e.Valid = 1; },
    .fields = kCallCodeFields,
};

// Section 7.
constexpr Field<DTMFCodeData> kDtmfCodeFields[] = {
    Byte<&DTMFCodeData::Length>(),
    Text<&DTMFCodeData::Code>(16),
};
constexpr ListSection<DTMFCodeData> kDtmfCodes{
    .stored = [](const DTMFCodeData& e, int) { return e.Length > 0; },
    .clear = [](DTMFCodeData& e, int) { e.Length = 0; },  // Code is kept
    .fields = kDtmfCodeFields,
};
constexpr Field<DTMFCodeData> kDtmfSpecialCode[] = {
    Byte<&DTMFCodeData::Length>(),
    Text<&DTMFCodeData::Code>(16).onlyIfStoredNonZero<&DTMFCodeData::Length>(),
};
using DT = DTMFData;
constexpr Field<DT> kDtmf[] = {
    Byte<&DT::InterCode>(), Byte<&DT::GroupCode>(), Byte<&DT::UncodeAck>(), Byte<&DT::TM>(),
    Byte<&DT::EncodeDelay>(), Byte<&DT::DECTM>(), Fixed<&DT::ID>(3),
    Byte<&DT::Beep>(), Byte<&DT::ENDTM>(), Byte<&DT::LOCKOUTTM>(), Byte<&DT::Speed>(),
    Byte<&DT::PTTID>(), Byte<&DT::D_Code>(),
};

// Section 8. Decode_FirstTone, Decode_SecondTone, Decode_ACK and DecodeType are not stored.
using TT = TwoToneData;
constexpr Field<TT> kTwoTone[] = {
    Byte<&TT::Tone1>(), Byte<&TT::Tone2>(), Byte<&TT::LongTone>(),
    Byte<&TT::Interval>(), Byte<&TT::ResetTime>(), Byte<&TT::Beep>(),
};

// Section 9: the encode codes 1..24.
using TTC = TwoToneCodeData;
constexpr Field<TTC> kTwoToneCodeFields[] = {
    Dec<&TTC::FirstTone>(1, 2), Dec<&TTC::SecondTone>(1, 2), Text<&TTC::ToneShow>(8),
};
constexpr ListSection<TTC> kTwoToneCodes{
    .firstIndex = 1,
    .stored = [](const TTC& e, int) { return e.Valid > 0; },
    .clear = [](TTC& e, int i) {
        e.ID = static_cast<int16_t>(i + 1);
        e.Valid = 0;
        e.FirstTone = e.SecondTone = 0;
        e.ToneShow.setBlank();
    },
    .onRead = [](TTC& e, int) { e.Valid = 1; },
    .fields = kTwoToneCodeFields,
};

// Section 10. AprsUpDate and AprsTxFreq are not stored (sections 30 and 33 carry APRS).
using OD = OptionData;
constexpr Field<OD> kGeneral[] = {
    Byte<&OD::Beep>(), Byte<&OD::DSP>(), Byte<&OD::KeyLock>(), Byte<&OD::AutoPowerOff>(), Byte<&OD::TOT>(),
    Byte<&OD::Language>(), Byte<&OD::StartDspSet>(), Byte<&OD::Password>(), Byte<&OD::Step>(),
    Byte<&OD::SQL1>(), Byte<&OD::SQL2>(), Byte<&OD::PowerSave>(), Byte<&OD::VOX>(), Byte<&OD::VOX_Delay>(),
    Byte<&OD::ScanType>(), Byte<&OD::MicLevel>(),
    Byte<&OD::KeyFunction, PF1_S>(), Byte<&OD::KeyFunction, PF2_S>(), Byte<&OD::KeyFunction, PF3_S>(),
    Byte<&OD::KeyFunction, P1_S>(), Byte<&OD::KeyFunction, P2_S>(), Byte<&OD::KeyFunction, PF1_L>(),
    Byte<&OD::KeyFunction, PF2_L>(), Byte<&OD::KeyFunction, PF3_L>(), Byte<&OD::KeyFunction, P1_L>(),
    Byte<&OD::KeyFunction, P2_L>(),
    Byte<&OD::RMV1>(), Byte<&OD::RMV2>(), Byte<&OD::STE_Type>(), Byte<&OD::STE_Freq>(),
    Byte<&OD::GroupTalkHold>(), Byte<&OD::PersonTalkHold>(), Byte<&OD::PreWave>(), Byte<&OD::Preamble>(),
    Byte<&OD::Work_FMCH>(), Byte<&OD::FM_VFO>(), Byte<&OD::Work_Zone1>(), Byte<&OD::Work_Zone2>(),
    Byte<&OD::FM_En>(), Byte<&OD::Record_En>(), Byte<&OD::FailAlarm>(), Byte<&OD::MonType>(),
    Byte<&OD::Lightness>(), Byte<&OD::AutoBKLightTime>(), Byte<&OD::Gps>(), Byte<&OD::MsgRing>(),
    Byte<&OD::FreqDis>(), Byte<&OD::FmMon>(), Byte<&OD::MainState>(), Byte<&OD::SubMode>(), Byte<&OD::TBST>(),
    Byte<&OD::CallRing>(), Byte<&OD::TmZone>(), Byte<&OD::TalkTips>(), Byte<&OD::OverVoice>(),
    Byte<&OD::VoxHeadset>(),
    Text<&OD::Start_Char>(14),
    Text<&OD::Password_Char>(8),
    Byte<&OD::Voice_Note>(), Byte<&OD::SqOnVoice>(), Byte<&OD::IdleWait>(), Byte<&OD::MissCallFilter>(),
    Byte<&OD::Boot_Sound>(), Byte<&OD::TalkOverPoint>(), Byte<&OD::MaxVol>(),
    Byte<&OD::DigiStunKillEn>(), Byte<&OD::RemoteMoniEn>(), Byte<&OD::GpsReplyEn>(), Byte<&OD::ContactOutSetEn>(),
    Text<&OD::Start_Char2>(14),
    Byte<&OD::PfLongTime>(), Byte<&OD::VolNoteEn>(), Byte<&OD::AutoRepeater>(), Byte<&OD::DigiMoni>(),
    Byte<&OD::ManDownWait>(), Byte<&OD::AnaHoldTime>(), Byte<&OD::DateDisKind>(),
    Dec<&OD::VfoScanFreq, 0>(5, 4), Dec<&OD::VfoScanFreq, 1>(5, 4), Dec<&OD::VfoScanFreq, 2>(5, 4),
    Dec<&OD::VfoScanFreq, 3>(5, 4),
    Byte<&OD::UhfAutoRep>(), Byte<&OD::VhfAutoRep>(), Byte<&OD::CurTalkPathHold>(), Byte<&OD::PriZoneA>(),
    Byte<&OD::PriZoneB>(), Byte<&OD::EnSoundEffect>(), Byte<&OD::MsgOacsuSet>(), Byte<&OD::DigiMoniCc>(),
    Byte<&OD::DigiMoniId>(), Byte<&OD::DigiMoniSlot>(), Byte<&OD::LastCallDis>(), Byte<&OD::EarMaxVol>(),
    Byte<&OD::GpsTextUsed>(), Byte<&OD::RecordDelay>(), Byte<&OD::CallModeDisKind>(),
    Byte<&OD::BlueToothOn>().gatedBy(gate::kBluetooth), Byte<&OD::MicInBlueTooth>().gatedBy(gate::kBluetooth),
    Byte<&OD::SpkInBlueTooth>().gatedBy(gate::kBluetooth),
    Byte<&OD::WtRecordNote>().gatedBy(gate::kBluetooth),
    Byte<&OD::MeasurePeriod>().gatedBy(gate::kMeasurePeriod),
    Byte<&OD::BhtMicGain>().gatedBy(gate::kBluetoothGains),
    Byte<&OD::BhtSpkGain>().gatedBy(gate::kBluetoothGains),
    Byte<&OD::ChanNumDisKind>().gatedBy(gate::kBluetoothGains),
    Byte<&OD::MenuDisWorkContact>().gatedBy(gate::kBluetoothGains),
    Byte<&OD::WanderPerod>().gatedBy(gate::kBluetoothGains),
    Byte<&OD::OptFlags1>().gatedBy(gate::kOptFlags1), Byte<&OD::WanderEffectWait>().gatedBy(gate::kOptFlags1),
    Byte<&OD::OptFlags2>().gatedBy(gate::kOptFlags2),
};

// Section 11. The alarm contact's name, city and ring and the four message texts are not
// stored; CallType and CallCode are the alarm contact's Call_Type and Code.
using AD = AlertData;
constexpr Field<AD> kAlarm[] = {
    Byte<&AD::AnaKind>(), Byte<&AD::ToneType>(), Byte<&AD::Tone_ID>(), Byte<&AD::Time>(), Byte<&AD::Tx_Time>(),
    Byte<&AD::Rx_Time>(), Word<&AD::AnaChan>(), Byte<&AD::Set>(), Byte<&AD::Cycle>(), Byte<&AD::DigiKind>(),
    Word<&AD::DigiChan>(),
    Byte<&AD::Digi_Time>(), Byte<&AD::Digi_Tx_Time>(), Byte<&AD::Digi_Rx_Time>(), Byte<&AD::Digi_Set>(),
    Byte<&AD::Digi_Cycle>(), Byte<&AD::AloneTime>(), Byte<&AD::AloneProTime>(), Byte<&AD::AloneAck>(),
    Byte<&AD::DigiAlarmRevEn>(),
    Byte<&AD::AlertContact, &ContactData::Call_Type>(),
    Long<&AD::AlertContact, &ContactData::Code>(4),
};

// Section 12: the four quick calls, no count.
constexpr Field<QuickCallData> kQuickCall[] = {
    Byte<&QuickCallData::Kind>(),
    Word<&QuickCallData::Call_ID>().onlyIfStoredNonZero<&QuickCallData::Kind>(),
};

// Section 13.
constexpr Field<StatusTextData> kStatusTextFields[] = {Text<&StatusTextData::Content>(32)};
constexpr ListSection<StatusTextData> kStatusTexts{
    .stored = [](const StatusTextData& e, int) { return e.Valid > 0; },
    .clear = [](StatusTextData& e, int i) {
        e.Valid = 0;
        e.ID = static_cast<int16_t>(i + 1);
        e.Content.setBlank();
    },
    .onRead = [](StatusTextData& e, int) { e.Valid = 1; },
    .fields = kStatusTextFields,
};

// Section 14: only keys that differ from their defaults are listed.
constexpr Field<OneKeyEntry> kOneKeyFields[] = {
    Byte<&OneKeyEntry::Kind>(),     Byte<&OneKeyEntry::MenuType>(), Byte<&OneKeyEntry::CallAttr>(),
    Long<&OneKeyEntry::CallList>(2), Byte<&OneKeyEntry::CallKind>(), Byte<&OneKeyEntry::Content_ID>(),
};
constexpr ListSection<OneKeyEntry> kOneKeys{
    .stored = [](const OneKeyEntry& e, int i) {
        return !(e.Kind == 1 && e.MenuType == i % 13 + 1 && e.CallAttr == 1 && e.CallList == 0 && e.CallKind == 0 &&
                 e.Content_ID == 0);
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

template <class T, std::size_t N> std::span<T> entries(IndexedArray<T, 1, N>& a) { return a.items; }
template <class T, std::size_t N> std::span<const T> entries(const IndexedArray<T, 1, N>& a) { return a.items; }

void writeEdition(PayloadWriter& w, const DataSet&, PayloadContext& c) {
    w.File_Set_Byte(PayloadWriter::GetByteValue(c.fileEdition));
}
void readEdition(PayloadReader& r, DataSet&, PayloadContext& c) { c.fileEdition = r.File_Get_Byte(); }
// Files without the byte hold the contacts packed.
void olderEdition(DataSet&, PayloadContext& c) { c.fileEdition = static_cast<int>(gate::kEditionByte.absent); }

void writeDtmf(PayloadWriter& w, const DataSet& d, PayloadContext& c) {
    const DT& x = d.Header.DTMF;
    WriteList<DTMFCodeData>(w, x.EncInfo, kDtmfCodes, c.version);
    for (const DTMFCodeData* code : {&x.EncStart, &x.EncEnd, &x.Kill, &x.Stun})
        WriteFields<DTMFCodeData>(w, *code, kDtmfSpecialCode, c.version);
    WriteFields<DT>(w, x, kDtmf, c.version);
}
void readDtmf(PayloadReader& r, DataSet& d, PayloadContext& c) {
    DT& x = d.Header.DTMF;
    ReadList<DTMFCodeData>(r, x.EncInfo, kDtmfCodes, c.version);
    for (DTMFCodeData* code : {&x.EncStart, &x.EncEnd, &x.Kill, &x.Stun})
        ReadFields<DTMFCodeData>(r, *code, kDtmfSpecialCode, c.version);
    ReadFields<DT>(r, x, kDtmf, c.version);
}

constexpr PayloadSection kSections[] = {
    {1, "header",
     [](PayloadWriter& w, const DataSet& d, PayloadContext& c) { WriteFields<InfoData>(w, d.Header.Info, kHeader, c.version); },
     [](PayloadReader& r, DataSet& d, PayloadContext& c) { ReadFields<InfoData>(r, d.Header.Info, kHeader, c.version); }},
    {2, "edition byte", writeEdition, readEdition, &gate::kEditionByte, olderEdition},
    {3, "five-tone settings",
     [](PayloadWriter& w, const DataSet& d, PayloadContext& c) { WriteFields<FT>(w, d.Header.FiveTone, kFiveTone, c.version); },
     [](PayloadReader& r, DataSet& d, PayloadContext& c) { ReadFields<FT>(r, d.Header.FiveTone, kFiveTone, c.version); }},
    {4, "five-tone status codes",
     [](PayloadWriter& w, const DataSet& d, PayloadContext& c) {
         WriteList<FTI>(w, entries(d.Header.FiveTone.InfoCode), kStatusCodes, c.version);
     },
     [](PayloadReader& r, DataSet& d, PayloadContext& c) {
         ReadList<FTI>(r, entries(d.Header.FiveTone.InfoCode), kStatusCodes, c.version);
     }},
    {5, "five-tone start and end codes",
     [](PayloadWriter& w, const DataSet& d, PayloadContext& c) {
         WriteFields<FTC>(w, d.Header.FiveTone.InfoStart, kStartEndCode, c.version);
         WriteFields<FTC>(w, d.Header.FiveTone.InfoEnd, kStartEndCode, c.version);
     },
     [](PayloadReader& r, DataSet& d, PayloadContext& c) {
         ReadFields<FTC>(r, d.Header.FiveTone.InfoStart, kStartEndCode, c.version);
         ReadFields<FTC>(r, d.Header.FiveTone.InfoEnd, kStartEndCode, c.version);
     }},
    {6, "five-tone call codes",
     [](PayloadWriter& w, const DataSet& d, PayloadContext& c) {
         WriteList<FTC>(w, entries(d.Header.FiveTone.Info), kCallCodes, c.version);
     },
     [](PayloadReader& r, DataSet& d, PayloadContext& c) {
         ReadList<FTC>(r, entries(d.Header.FiveTone.Info), kCallCodes, c.version);
     }},
    {7, "DTMF settings", writeDtmf, readDtmf},
    {8, "two-tone settings",
     [](PayloadWriter& w, const DataSet& d, PayloadContext& c) { WriteFields<TT>(w, d.Header.TwoTone, kTwoTone, c.version); },
     [](PayloadReader& r, DataSet& d, PayloadContext& c) { ReadFields<TT>(r, d.Header.TwoTone, kTwoTone, c.version); }},
    {9, "two-tone encode codes",
     [](PayloadWriter& w, const DataSet& d, PayloadContext& c) {
         WriteList<TTC>(w, entries(d.Header.TwoTone.Inf), kTwoToneCodes, c.version);
     },
     [](PayloadReader& r, DataSet& d, PayloadContext& c) {
         ReadList<TTC>(r, entries(d.Header.TwoTone.Inf), kTwoToneCodes, c.version);
     }},
    {10, "general settings",
     [](PayloadWriter& w, const DataSet& d, PayloadContext& c) { WriteFields<OD>(w, d.Header.Option, kGeneral, c.version); },
     [](PayloadReader& r, DataSet& d, PayloadContext& c) { ReadFields<OD>(r, d.Header.Option, kGeneral, c.version); }},
    {11, "alarm settings",
     [](PayloadWriter& w, const DataSet& d, PayloadContext& c) { WriteFields<AD>(w, d.Header.Alert, kAlarm, c.version); },
     [](PayloadReader& r, DataSet& d, PayloadContext& c) { ReadFields<AD>(r, d.Header.Alert, kAlarm, c.version); }},
    {12, "quick calls",
     [](PayloadWriter& w, const DataSet& d, PayloadContext& c) {
         WriteEach<QuickCallData>(w, d.Header.OneKey.Q_Call, kQuickCall, c.version);
     },
     [](PayloadReader& r, DataSet& d, PayloadContext& c) {
         ReadEach<QuickCallData>(r, d.Header.OneKey.Q_Call, kQuickCall, c.version);
     }},
    {13, "status texts",
     [](PayloadWriter& w, const DataSet& d, PayloadContext& c) {
         WriteList<StatusTextData>(w, d.Header.OneKey.S_Content, kStatusTexts, c.version);
     },
     [](PayloadReader& r, DataSet& d, PayloadContext& c) {
         ReadList<StatusTextData>(r, d.Header.OneKey.S_Content, kStatusTexts, c.version);
     }},
    {14, "one-touch keys",
     [](PayloadWriter& w, const DataSet& d, PayloadContext& c) {
         WriteList<OneKeyEntry>(w, d.Header.OneKey.OneKeys, kOneKeys, c.version);
     },
     [](PayloadReader& r, DataSet& d, PayloadContext& c) {
         ReadList<OneKeyEntry>(r, d.Header.OneKey.OneKeys, kOneKeys, c.version);
     }},
};

}  // namespace

std::span<const PayloadSection> SettingsSections() { return kSections; }

}  // namespace vesparin::datafile
