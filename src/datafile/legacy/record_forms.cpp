/*
 * Defines the byte layout of each legacy record as a table of fields, which WriteForm and ReadForm
 * walk from first to last. One table serves both directions, so the two cannot drift apart. The
 * tables hold no offsets: a field's place follows from the sizes of those before it, and its size
 * from the type declared in the model. Reordering a table or changing a member's type therefore
 * changes the file format. Entries with a byte array of free length do not fit a table and have a
 * writer and reader of their own at the end.
 */
#include "datafile/legacy/record_forms.h"

// One table per record type: the members in declaration order, which is the file form.
// Where the layout's byte count is larger than the record the model declares, the extra
// bytes are reserved padding at the record's end (Pad); where it is smaller, the reserved
// tail is stored only in part (BinPrefix).

namespace vesparin::datafile::legacy {

// Opens a full specialisation of FormOf for one record type. The array inside each body has to
// stay static, because the returned span only points at it and is used after the function has
// returned.
#define FORM(T) template <> std::span<const Field<T>> FormOf<T>()

// The first record of the file, which the loader also reads on its own to recognise the format. A
// change of size here would move everything behind it.
FORM(InfoData) {
    using R = InfoData;
    static constexpr Field<R> t[] = {Bin<&R::Model>(), Bin<&R::Band>(), Bin<&R::Version>()};
    return t;
}

FORM(FiveToneInfoData) {
    using R = FiveToneInfoData;
    static constexpr Field<R> t[] = {Bin<&R::CodeType>(), Bin<&R::UncodeAck>(), Bin<&R::ToneCount>(),
                                     Bin<&R::Tones>(),    Bin<&R::ToneShow>(),  Bin<&R::Reserved>()};
    return t;
}

// ToneCount does not shorten Tones: Bin moves the whole member whatever the count says. Records of
// this type thus keep one size, which lets a reader step through them without looking inside.
FORM(FiveToneCodeData) {
    using R = FiveToneCodeData;
    static constexpr Field<R> t[] = {Bin<&R::ID>(),        Bin<&R::Valid>(),     Bin<&R::CodeType>(),
                                     Bin<&R::ToneSet>(),   Bin<&R::ToneCount>(), Bin<&R::ToneLong>(),
                                     Bin<&R::Tones>(),     Bin<&R::ToneShow>(),  Bin<&R::Reserved>()};
    return t;
}

// Holds the own ID twice, in UncodeTones and in UncodeTones2. For counted files the loader fills
// the second from the first when it is empty, so both must stay in the table.
FORM(FiveToneData) {
    using R = FiveToneData;
    static constexpr Field<R> t[] = {
        Bin<&R::Reserved1>(),     Bin<&R::UncodeAck>(),     Bin<&R::UncodeToneSet>(),
        Bin<&R::UncodeToneCount>(), Bin<&R::UncodeToneLong>(), Bin<&R::UncodeTones>(),
        Bin<&R::EncodeDelay>(),   Bin<&R::EndTM>(),         Bin<&R::LockOutTM>(),
        Bin<&R::UncodeResetTime>(), Bin<&R::FirstDelay>(),  Bin<&R::Beep>(),
        Bin<&R::ANI_InterChar>(), Bin<&R::StopTimeCode>(),  Bin<&R::StopTime>(),
        Bin<&R::DecodeTime>(),    Bin<&R::FirstDelayAfterStop>(), Bin<&R::UncodeTones2>(),
        Bin<&R::Reserved19>(),    Bin<&R::InfoCode>(),      Bin<&R::InfoStart>(),
        Bin<&R::InfoEnd>(),       Bin<&R::Info>(),          Bin<&R::DefineTS>()};
    return t;
}

// Length comes after the code it belongs to and cannot size it; Code takes its full width in the
// file.
FORM(DTMFCodeData) {
    using R = DTMFCodeData;
    static constexpr Field<R> t[] = {Bin<&R::Code>(), Bin<&R::Length>()};
    return t;
}

FORM(DTMFData) {
    using R = DTMFData;
    static constexpr Field<R> t[] = {
        Bin<&R::EncInfo>(),   Bin<&R::EncStart>(),    Bin<&R::EncEnd>(),     Bin<&R::Kill>(),
        Bin<&R::Stun>(),      Bin<&R::InterCode>(),   Bin<&R::GroupCode>(),  Bin<&R::UncodeAck>(),
        Bin<&R::TM>(),        Bin<&R::EncodeDelay>(), Bin<&R::DECTM>(),      Bin<&R::ID>(),
        Bin<&R::Beep>(),      Bin<&R::ENDTM>(),       Bin<&R::LOCKOUTTM>(),  Bin<&R::Speed>(),
        Bin<&R::PTTID>(),     Bin<&R::D_Code>(),      Bin<&R::Reserved19>()};
    return t;
}

FORM(TwoToneCodeData) {
    using R = TwoToneCodeData;
    static constexpr Field<R> t[] = {Bin<&R::ID>(),         Bin<&R::Valid>(),    Bin<&R::FirstTone>(),
                                     Bin<&R::SecondTone>(), Bin<&R::ToneShow>(), Bin<&R::Reserved>()};
    return t;
}

FORM(TwoToneData) {
    using R = TwoToneData;
    static constexpr Field<R> t[] = {
        Bin<&R::Decode_FirstTone>(), Bin<&R::Decode_SecondTone>(), Bin<&R::Decode_ACK>(), Bin<&R::Tone1>(),
        Bin<&R::Tone2>(),            Bin<&R::LongTone>(),          Bin<&R::Interval>(),   Bin<&R::ResetTime>(),
        Bin<&R::Beep>(),             Bin<&R::DecodeType>(),        Bin<&R::Reserved11>(), Bin<&R::Inf>()};
    return t;
}

// Reserved116 at the end is not spare room: its bytes 1 to 5 carry the format flags that the
// loader reads before the lists. It needs a real Bin entry. A Pad would write zeros and drop the
// flags on reading, so a file with a count table would be taken for one with whole lists and its
// counts read as channel data.
FORM(OptionData) {
    using R = OptionData;
    static constexpr Field<R> t[] = {
        Bin<&R::Beep>(), Bin<&R::DSP>(), Bin<&R::KeyLock>(), Bin<&R::AutoPowerOff>(), Bin<&R::TOT>(),
        Bin<&R::Language>(), Bin<&R::StartDspSet>(), Bin<&R::Password>(), Bin<&R::Step>(), Bin<&R::SQL1>(),
        Bin<&R::SQL2>(), Bin<&R::PowerSave>(), Bin<&R::VOX>(), Bin<&R::VOX_Delay>(), Bin<&R::ScanType>(),
        Bin<&R::MicLevel>(), Bin<&R::KeyFunction>(), Bin<&R::RMV1>(), Bin<&R::RMV2>(), Bin<&R::STE_Type>(),
        Bin<&R::STE_Freq>(), Bin<&R::GroupTalkHold>(), Bin<&R::PersonTalkHold>(), Bin<&R::PreWave>(),
        Bin<&R::Preamble>(), Bin<&R::Work_FMCH>(), Bin<&R::FM_VFO>(), Bin<&R::Work_Zone1>(),
        Bin<&R::Work_Zone2>(), Bin<&R::FM_En>(), Bin<&R::Record_En>(), Bin<&R::FailAlarm>(),
        Bin<&R::MonType>(), Bin<&R::Lightness>(), Bin<&R::AutoBKLightTime>(), Bin<&R::Gps>(),
        Bin<&R::MsgRing>(), Bin<&R::FreqDis>(), Bin<&R::FmMon>(), Bin<&R::MainState>(), Bin<&R::SubMode>(),
        Bin<&R::TBST>(), Bin<&R::CallRing>(), Bin<&R::TmZone>(), Bin<&R::TalkTips>(), Bin<&R::OverVoice>(),
        Bin<&R::VoxHeadset>(), Bin<&R::Start_Char>(), Bin<&R::Reserved58>(), Bin<&R::Password_Char>(),
        Bin<&R::Reserved60>(), Bin<&R::Voice_Note>(), Bin<&R::SqOnVoice>(), Bin<&R::IdleWait>(),
        Bin<&R::MissCallFilter>(), Bin<&R::Boot_Sound>(), Bin<&R::TalkOverPoint>(), Bin<&R::MaxVol>(),
        Bin<&R::DigiStunKillEn>(), Bin<&R::Reserved69>(), Bin<&R::RemoteMoniEn>(), Bin<&R::GpsReplyEn>(),
        Bin<&R::ContactOutSetEn>(), Bin<&R::Start_Char2>(), Bin<&R::Reserved74>(), Bin<&R::PfLongTime>(),
        Bin<&R::VolNoteEn>(), Bin<&R::AutoRepeater>(), Bin<&R::DigiMoni>(), Bin<&R::AprsUpDate>(),
        Bin<&R::AprsTxFreq>(), Bin<&R::ManDownWait>(), Bin<&R::AnaHoldTime>(), Bin<&R::DateDisKind>(),
        Bin<&R::VfoScanFreq>(), Bin<&R::UhfAutoRep>(), Bin<&R::VhfAutoRep>(), Bin<&R::CurTalkPathHold>(),
        Bin<&R::PriZoneA>(), Bin<&R::PriZoneB>(), Bin<&R::EnSoundEffect>(), Bin<&R::MsgOacsuSet>(),
        Bin<&R::DigiMoniCc>(), Bin<&R::DigiMoniId>(), Bin<&R::DigiMoniSlot>(), Bin<&R::LastCallDis>(),
        Bin<&R::EarMaxVol>(), Bin<&R::GpsTextUsed>(), Bin<&R::RecordDelay>(), Bin<&R::CallModeDisKind>(),
        Bin<&R::BlueToothOn>(), Bin<&R::MicInBlueTooth>(), Bin<&R::SpkInBlueTooth>(), Bin<&R::WtRecordNote>(),
        Bin<&R::MeasurePeriod>(), Bin<&R::BhtMicGain>(), Bin<&R::BhtSpkGain>(), Bin<&R::ChanNumDisKind>(),
        Bin<&R::MenuDisWorkContact>(), Bin<&R::WanderPerod>(), Bin<&R::OptFlags1>(),
        Bin<&R::WanderEffectWait>(), Bin<&R::OptFlags2>(), Bin<&R::Reserved116>()};
    return t;
}

FORM(ContactData) {
    using R = ContactData;
    // The numbers given to inColumn are not byte positions and do not affect the layout. Writing a
    // text passes its number to SetPlaceColumn first, so that City, for example, reports column 4
    // and CallSign column 6; reading ignores them.
    static constexpr Field<R> t[] = {
        Bin<&R::ID>(),         Bin<&R::Valid>(),      Bin<&R::Call_Type>(),  Bin<&R::Name>().inColumn(3),
        Bin<&R::Reserved5>(),  Bin<&R::City>().inColumn(4),       Bin<&R::Reserved7>(),  Bin<&R::Code>(),
        Bin<&R::Ring>(),       Bin<&R::CallSign>().inColumn(6),   Bin<&R::Reserved11>(), Bin<&R::Prov>().inColumn(7),
        Bin<&R::Reserved13>(), Bin<&R::Country>().inColumn(8),    Bin<&R::Reserved15>(), Bin<&R::Remarks>().inColumn(9),
        Bin<&R::Reserved17>(), Bin<&R::MyFriend>(),   Bin<&R::Reserved19>()};
    return t;
}

FORM(AlertData) {
    using R = AlertData;
    static constexpr Field<R> t[] = {
        Bin<&R::AnaKind>(),      Bin<&R::ToneType>(),     Bin<&R::Tone_ID>(),      Bin<&R::Time>(),
        Bin<&R::Tx_Time>(),      Bin<&R::Rx_Time>(),      Bin<&R::AnaChan>(),      Bin<&R::Set>(),
        Bin<&R::Cycle>(),        Bin<&R::DigiKind>(),     Bin<&R::DigiChan>(),     Bin<&R::Digi_Time>(),
        Bin<&R::Digi_Tx_Time>(), Bin<&R::Digi_Rx_Time>(), Bin<&R::Digi_Set>(),     Bin<&R::Digi_Cycle>(),
        Bin<&R::AloneTime>(),    Bin<&R::AloneProTime>(), Bin<&R::AloneAck>(),     Bin<&R::DigiAlarmRevEn>(),
        Bin<&R::AlertContact>(), Bin<&R::AlertText>()};
    return t;
}

FORM(QuickCallData) {
    using R = QuickCallData;
    static constexpr Field<R> t[] = {Bin<&R::Kind>(), Bin<&R::Call_ID>()};
    return t;
}

// Valid comes before ID here, the reverse of the list records. Bringing it into line with them
// would swap the two values in existing files.
FORM(StatusTextData) {
    using R = StatusTextData;
    static constexpr Field<R> t[] = {Bin<&R::Valid>(), Bin<&R::ID>(), Bin<&R::Content>()};
    return t;
}

FORM(OneKeyEntry) {
    using R = OneKeyEntry;
    static constexpr Field<R> t[] = {Bin<&R::Kind>(),     Bin<&R::MenuType>(),   Bin<&R::CallAttr>(),
                                     Bin<&R::CallList>(), Bin<&R::CallKind>(),   Bin<&R::Content_ID>(),
                                     Bin<&R::Reserved7>(), Bin<&R::Reserved8>()};
    return t;
}

// The last header record. The count table, or in whole-list files the first channel, starts at the
// very next byte, so a wrong size here first shows up there.
FORM(OneKeyData) {
    using R = OneKeyData;
    static constexpr Field<R> t[] = {Bin<&R::Q_Call>(), Bin<&R::S_Content>(), Bin<&R::OneKeys>()};
    return t;
}

// In a whole-list file the unused channels are stored too. One byte more in this table would move
// all later lists by one byte for each slot, for example 1000 bytes for 1000 slots.
FORM(CHData) {
    using R = CHData;
    static constexpr Field<R> t[] = {
        Bin<&R::ID>(), Bin<&R::Valid>(), Bin<&R::RX_Fre>(), Bin<&R::Dup>(), Bin<&R::Offset_Fre>(),
        Bin<&R::Type>(), Bin<&R::Power>(), Bin<&R::WN>(), Bin<&R::Invert>(), Bin<&R::OVIE>(),
        Bin<&R::OacsuSet>(), Bin<&R::TalkAround>(), Bin<&R::Dec_Type>(), Bin<&R::Dec_CTCSS>(),
        Bin<&R::Dec_DCS>(), Bin<&R::Enc_Type>(), Bin<&R::Enc_CTCSS>(), Bin<&R::Enc_DCS>(),
        Bin<&R::Define_CTCSS>(), Bin<&R::Call_ID>(), Bin<&R::Own_ID>(), Bin<&R::Ptt_ID>(),
        Bin<&R::RepLock>(), Bin<&R::SQLCON>(), Bin<&R::ScanList>(), Bin<&R::GroupID>(), Bin<&R::RPGA>(),
        Bin<&R::RPGRCODE_2T>(), Bin<&R::RPGRCODE_5T>(), Bin<&R::DTMFCode>(), Bin<&R::CC>(), Bin<&R::Slot>(),
        Bin<&R::TDMA>(), Bin<&R::TRUNK>(), Bin<&R::BS_Mode>(), Bin<&R::EMG_Key>(), Bin<&R::Alone>(),
        Bin<&R::Reserved38>(), Bin<&R::EMG_Kind>(), Bin<&R::Name>().inColumn(8), Bin<&R::Call_ID_Raw>(),
        Bin<&R::Spare_Link>(), Bin<&R::R2ToneDecGroup>(), Bin<&R::link_measure>(), Bin<&R::simplex>(),
        Bin<&R::AprsUpKind>(), Bin<&R::AprsUpDate>(), Bin<&R::DigiAprsUpDate>(), Bin<&R::DigiAprsUpNum>(),
        Bin<&R::Offset_Fre_Ex>(), Bin<&R::CurRoamZone>(), Bin<&R::Response>(), Bin<&R::roam_forbid>(),
        Bin<&R::set_tdma_item_en>(), Bin<&R::NormalEmgCode>(), Bin<&R::rec_only>(), Bin<&R::Reserved57>()};
    return t;
}

FORM(PersonData) {
    using R = PersonData;
    static constexpr Field<R> t[] = {Bin<&R::ID>(), Bin<&R::Valid>(), Bin<&R::Code>(),
                                     Bin<&R::CC>(), Bin<&R::Name>().inColumn(3),  Bin<&R::Reserved6>()};
    return t;
}

// The ten bytes at the end have no member in the model. Reading skips them and writing puts zeros
// there, so whatever a file held in them is not kept when it is loaded and saved.
FORM(ZoneData) {
    using R = ZoneData;
    static constexpr Field<R> t[] = {Bin<&R::ID>(),        Bin<&R::Valid>(),         Bin<&R::CHs>(),
                                     Bin<&R::CH_Index>(),  Bin<&R::CurWorkCH>(),     Bin<&R::CurWorkCH_Sub>(),
                                     Bin<&R::ZoneName>().inColumn(3),  Bin<&R::Reserved8>(),     Bin<&R::Reserved9>(),
                                     Pad<R, 10>()};
    return t;
}

// Stored inside ScanData, between its name and its member count. The two numbered priority
// channels are raised by one after reading when a counted file uses the older numbering.
FORM(ScanSetData) {
    using R = ScanSetData;
    static constexpr Field<R> t[] = {
        Bin<&R::Scn_Mode>(),          Bin<&R::Scn_PriorityCh>(),    Bin<&R::Scn_PriorityCH1>(),
        Bin<&R::Scn_PriorityCH2>(),   Bin<&R::Scn_RevertCh>(),      Bin<&R::Scn_LookBackTimeA>(),
        Bin<&R::Scn_LookBackTimeB>(), Bin<&R::Scn_DropoutDelay>(),  Bin<&R::Scn_DwellTime>()};
    return t;
}

FORM(ScanData) {
    using R = ScanData;
    static constexpr Field<R> t[] = {Bin<&R::ID>(),        Bin<&R::Valid>(),      Bin<&R::Name>().inColumn(1),
                                     Bin<&R::Reserved4>(), Bin<&R::ScanSet>(),    Bin<&R::CHs>(),
                                     Bin<&R::Zone_Index>(), Bin<&R::CH_Index>(),  Bin<&R::Reserved9>()};
    return t;
}

// CallID is filled with blanks to its full width on writing. Num gives the digit count separately,
// and the list reader refuses one larger than that width.
FORM(CBData) {
    using R = CBData;
    static constexpr Field<R> t[] = {Bin<&R::ID>(),     Bin<&R::Valid>(),     Bin<&R::CallID>().inColumn(1), Bin<&R::Num>(),
                                     Bin<&R::CBName>().inColumn(2), Bin<&R::Reserved6>(), Bin<&R::Reserved7>()};
    return t;
}

// One table serves all three call record lists, so a change here affects each of them.
FORM(CallRecordData) {
    using R = CallRecordData;
    static constexpr Field<R> t[] = {
        Bin<&R::ID>(),       Bin<&R::Valid>(),     Bin<&R::CR_Number>(), Bin<&R::Reserved4>(),
        Bin<&R::CR_Year>(),  Bin<&R::CR_Month>(),  Bin<&R::CR_Day>(),    Bin<&R::CR_Hour>(),
        Bin<&R::CR_Minute>(), Bin<&R::CR_Second>(), Bin<&R::CR_Duration>(), Bin<&R::Reserved12>()};
    return t;
}

// Used for the three message lists. The 38 bytes of padding belong to each record, not to the end
// of a list.
FORM(PreSMSData) {
    using R = PreSMSData;
    static constexpr Field<R> t[] = {Bin<&R::ID>(),         Bin<&R::Valid>(),   Bin<&R::SMS_Choice1>(),
                                     Bin<&R::SMS_Choice2>(), Bin<&R::SMS_Number>(), Bin<&R::Context>().inColumn(4),
                                     Bin<&R::Reserved7>(),   Pad<R, 38>()};
    return t;
}

// The padding is part of the distance between records: without it the second record would be read
// 16 bytes too early, the third 32, and so on.
FORM(FMData) {
    using R = FMData;
    static constexpr Field<R> t[] = {Bin<&R::ID>(), Bin<&R::Valid>(), Bin<&R::Scan>(), Bin<&R::RxFre>(),
                                     Pad<R, 16>()};
    return t;
}

FORM(LegacyEntryData) {
    using R = LegacyEntryData;
    static constexpr Field<R> t[] = {Bin<&R::ID>(), Bin<&R::Valid>(), Bin<&R::Longs>(), Bin<&R::Ints>(),
                                     Bin<&R::Reserved>()};
    return t;
}

// Names the same members as GCallData, but the two types have separate limits for their member
// slots, and the array size comes from the type. Reading a list with the wrong one of the two
// would put the cursor in the wrong place for all that follows.
FORM(OldGCallData) {
    using R = OldGCallData;
    static constexpr Field<R> t[] = {Bin<&R::ID>(), Bin<&R::Valid>(), Bin<&R::G_Name>().inColumn(1), Bin<&R::G_Count>(),
                                     Bin<&R::ContactID>()};
    return t;
}

// Read only when the file is counted and its group list flag is 1; otherwise the records have the
// older form above.
FORM(GCallData) {
    using R = GCallData;
    static constexpr Field<R> t[] = {Bin<&R::ID>(), Bin<&R::Valid>(), Bin<&R::G_Name>().inColumn(1), Bin<&R::G_Count>(),
                                     Bin<&R::ContactID>()};
    return t;
}

FORM(EMGCode1Data) {
    using R = EMGCode1Data;
    static constexpr Field<R> t[] = {Bin<&R::Code_N>(), Bin<&R::Code_E>()};
    return t;
}

FORM(TwoToneDecodeData) {
    using R = TwoToneDecodeData;
    static constexpr Field<R> t[] = {Bin<&R::ID>(),         Bin<&R::Valid>(),    Bin<&R::FirstTone>(),
                                     Bin<&R::SecondTone>(), Bin<&R::Decode_ACK>(), Bin<&R::ToneShow>(),
                                     Bin<&R::Reserved>()};
    return t;
}

FORM(ToneStep) {
    using R = ToneStep;
    static constexpr Field<R> t[] = {Bin<&R::Freq>(), Bin<&R::Time>()};
    return t;
}

FORM(ToneTipData) {
    using R = ToneTipData;
    static constexpr Field<R> t[] = {Bin<&R::Tone>()};
    return t;
}

// Only the first 35 bytes of Reserved58 are in the file. Reading leaves the rest of the array as
// it was, and writing drops it, so a setting placed beyond index 34 would not survive saving. The
// record is read from counted files only.
FORM(Option2Data) {
    using R = Option2Data;
    static constexpr Field<R> t[] = {
        Bin<&R::AutoRepFreq>(), Bin<&R::AutoRepeaterB>(), Bin<&R::BookOwnId>(), Bin<&R::AprsDistanceDis>(),
        Bin<&R::StartChUse>(), Bin<&R::StartZone1>(), Bin<&R::StartZone2>(), Bin<&R::StartCurChan1>(),
        Bin<&R::StartCurChan2>(), Bin<&R::MenuLowPower>(), Bin<&R::BsModeCheck>(), Bin<&R::TimeBsCheck>(),
        Bin<&R::BsCheckTimes>(), Bin<&R::FixRomanStartOp>(), Bin<&R::TxDimWait>(), Bin<&R::DiviDisEn>(),
        Bin<&R::LastHeardChanSet>(), Bin<&R::ChanNameColour>(), Bin<&R::OutRepNote>(), Bin<&R::RxDimWait>(),
        Bin<&R::TimeRoamOn>(), Bin<&R::CurRoamZone>(), Bin<&R::RoamEffectChanDis>(), Bin<&R::FixTimeMute>(),
        Bin<&R::ComVersion>(), Bin<&R::OutNoteTimes>(), Bin<&R::StartTestGps>(), Bin<&R::StartResetEn>(),
        Bin<&R::ExtraSet1>(), Bin<&R::ExtraSet2>(), Bin<&R::ExtraSet3>(), Bin<&R::ExtraSet4>(),
        Bin<&R::ExtraSet5>(), Bin<&R::ExtraSet6>(), Bin<&R::ExtraSet7>(), Bin<&R::ExtraSet8>(),
        Bin<&R::ExtraSet9>(), Bin<&R::ExtraSet10>(), Bin<&R::ExtraSet11>(), Bin<&R::CallSignColourSet>(),
        Bin<&R::Reserved44>(), Bin<&R::ExtraFreq>(), Bin<&R::ExtraSet12>(), Bin<&R::ExtraSet13>(),
        Bin<&R::ExtraSet14>(), Bin<&R::ExtraSet15>(), Bin<&R::ExtraSet16>(), Bin<&R::ExtraSet17>(),
        Bin<&R::ExtraSet18>(), Bin<&R::ExtraSet19>(), Bin<&R::SmsFormatSet>(), BinPrefix<35, &R::Reserved58>()};
    return t;
}

#undef FORM

// Writes 12 bytes of description and then the data: three bytes of content take 15 bytes in the
// file, an empty entry takes 12. The size varies by entry, so positions in this list cannot be
// computed from an index.
void WriteLegacyBytesEntry(PayloadWriter& w, const LegacyBytesEntry& entry) {
    w.File_Set_Long(entry.Valid, 2);
    w.File_Set_Long(1, 2);  // one dimension
    w.File_Set_Long(static_cast<int64_t>(entry.Bytes.size()), 4);
    w.File_Set_Long(0, 4);  // lower bound
    w.File_Set_Bytes(entry.Bytes);
}

// Reads the same sequence that WriteLegacyBytesEntry puts out and leaves the cursor on the first
// byte after the data, where the next entry begins.
LegacyBytesEntry ReadLegacyBytesEntry(PayloadReader& r) {
    LegacyBytesEntry entry;
    entry.Valid = static_cast<int16_t>(r.File_Get_Long(2));
    const int64_t dims = r.File_Get_Long(2);
    const int64_t count = r.File_Get_Long(4);
    // The value is dropped, but the call must stay: it moves the cursor over these four bytes to
    // the first element.
    r.File_Get_Long(4);  // lower bound: the elements are kept from index 0
    if (dims < 0 || dims > 1) throw PayloadError("byte array of more than one dimension");
    // Refuses a damaged count before memory is reserved for it. The sign is tested first, since a
    // negative count would become a huge number in the cast; a count equal to the remaining bytes
    // is valid.
    if (count < 0 || static_cast<uint64_t>(count) > r.remaining()) throw PayloadError("byte array past the end");
    // This is only a view into the reader's bytes, so the entry takes a copy that can outlive the
    // file buffer.
    const auto bytes = form::take(r, static_cast<std::size_t>(count));
    entry.Bytes.assign(bytes.begin(), bytes.end());
    return entry;
}

}  // namespace vesparin::datafile::legacy
