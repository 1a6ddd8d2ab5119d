// The sections every sibling body shares, in file order; the profile fills in the rest.
#include "import/sibling/body_reader.h"

#include <algorithm>

#include "datafile/file_refusal.h"
#include "model/packed_contact.h"
#include "platform/notifier.h"

namespace vesparin::import {

using namespace datafile;

namespace body {

void ClearContact(ContactData& e, int index) {
    // The empty texts are copied from one cleared entry: the contact lists hold up to 500000
    // entries, and a copy is far cheaper than six text resets each.
    static const ContactData kCleared = [] {
        ContactData c{};
        for (auto* text : {&c.Name, &c.Prov, &c.Country, &c.Remarks}) text->setNulEmpty();
        c.City.setNulEmpty();
        c.CallSign.setNulEmpty();
        return c;
    }();
    e.ID = index + 1;
    e.Valid = 0;
    e.Call_Type = 0;
    e.Code = index + 1;
    e.Ring = 0;
    e.Name = kCleared.Name;
    e.City = kCleared.City;
    e.CallSign = kCleared.CallSign;
    e.Prov = kCleared.Prov;
    e.Country = kCleared.Country;
    e.Remarks = kCleared.Remarks;
}

void ReadPackedContactBlock(PayloadReader& r, std::span<ContactData> entries, int lengthWidth,
                            std::optional<std::size_t> recordCap) {
    const int64_t length = r.File_Get_Long(lengthWidth);  // a 4-byte length below 0 fails here too
    if (static_cast<uint64_t>(length) > r.remaining()) throw PayloadError("packed block past the body");
    const std::size_t start = r.pos();
    // The block's last byte closes it and is never part of a record (an empty block has none).
    const auto records = r.bytes().subspan(start, length > 0 ? static_cast<std::size_t>(length) - 1 : 0);
    int32_t pos = 0;
    const std::size_t cap = recordCap.value_or(entries.size());
    for (std::size_t k = 0; k < cap; ++k) {
        std::optional<ContactData> c = GetContacts_Compression(records, pos);
        if (!c) break;
        if (c->ID < 1 || c->ID > static_cast<int32_t>(entries.size())) throw PayloadError("contact number out of range");
        entries[static_cast<std::size_t>(c->ID - 1)] = *c;
        if (static_cast<std::size_t>(pos) == records.size()) break;
    }
    r.setPos(start + static_cast<std::size_t>(length));
}

}  // namespace body

namespace {

using SD = SiblingData;
using body::ReadFieldsOf;

// A counted list: count, then per record its index and fields (and the model's extra
// fields); every entry is reset first. An index outside the list fails.
template <class Rec>
void readList(BodyContext& ctx, std::span<Rec> entries, const ListSection<Rec>& s,
              std::span<const Field<Rec>> extra = {}, std::span<const Field<Rec>> last = {}) {
    ClearList(entries, s);
    const int64_t n = detail::decodeNumber(ctx.r, s.count);
    for (int64_t k = 0; k < n; ++k) {
        const int64_t at = detail::decodeNumber(ctx.r, s.index) - s.firstIndex;
        if (at < 0 || at >= static_cast<int64_t>(entries.size())) throw PayloadError("list index out of range");
        Rec& e = entries[static_cast<std::size_t>(at)];
        if (s.onRead) s.onRead(e, static_cast<int>(at));
        ReadFieldsOf(ctx, e, s.fields);
        ReadFieldsOf(ctx, e, extra);
        ReadFieldsOf(ctx, e, last);
    }
}

constexpr Encoding kB{Enc::Byte, 1, 0};
constexpr Encoding kI2{Enc::Word, 2, 0};
constexpr Encoding kL2{Enc::Long, 2, 0};

template <class Rec> void markUsed(Rec& e, int) { e.Valid = 1; }

// Header. The contact packing flag follows it in the profile's step.
constexpr Field<SD> kHeader[] = {
    Fixed<&SD::Header, &InfoData::Model>(8),
    Word<&SD::Header, &InfoData::Band>(),
    Fixed<&SD::Header, &InfoData::Version>(4),
};

// 5-tone block.
using FT = FiveToneData;
constexpr Field<SD> kFiveToneA[] = {
    Byte<&SD::FiveTone, &FT::UncodeAck>(), Byte<&SD::FiveTone, &FT::UncodeToneSet>(),
    Byte<&SD::FiveTone, &FT::UncodeToneCount>(), Byte<&SD::FiveTone, &FT::UncodeToneLong>(),
};
constexpr Field<SD> kFiveToneB[] = {
    Byte<&SD::FiveTone, &FT::EncodeDelay>(), Byte<&SD::FiveTone, &FT::EndTM>(),
    Byte<&SD::FiveTone, &FT::LockOutTM>(), Byte<&SD::FiveTone, &FT::UncodeResetTime>(),
    Byte<&SD::FiveTone, &FT::FirstDelay>(), Byte<&SD::FiveTone, &FT::Beep>(),
    Byte<&SD::FiveTone, &FT::ANI_InterChar>(), Byte<&SD::FiveTone, &FT::StopTimeCode>(),
    Byte<&SD::FiveTone, &FT::StopTime>(), Byte<&SD::FiveTone, &FT::DecodeTime>(),
    Byte<&SD::FiveTone, &FT::FirstDelayAfterStop>(),
};
constexpr Field<FiveToneInfoData> kInfoCodeFields[] = {
    Byte<&FiveToneInfoData::CodeType>(), Byte<&FiveToneInfoData::UncodeAck>(), Byte<&FiveToneInfoData::ToneCount>(),
    Text<&FiveToneInfoData::Tones>(13), Text<&FiveToneInfoData::ToneShow>(16),
};
constexpr ListSection<FiveToneInfoData> kInfoCodes{
    .firstIndex = 1,
    .clear = [](FiveToneInfoData& e, int) {
        e.CodeType = e.UncodeAck = e.ToneCount = 0;
        e.Tones.setNulEmpty();
        e.ToneShow.setNulEmpty();
    },
    .fields = kInfoCodeFields,
};
using FC = FiveToneCodeData;
// InfoStart and InfoEnd: the tones, tone set and tone length only when the count is not 0.
constexpr Field<FC> kInfoEdgeFields[] = {
    Byte<&FC::ToneCount>(),
    Text<&FC::Tones>(40).onlyIfStoredNonZero<&FC::ToneCount>(),
    Byte<&FC::ToneSet>().onlyIfStoredNonZero<&FC::ToneCount>(),
    Byte<&FC::ToneLong>().onlyIfStoredNonZero<&FC::ToneCount>(),
};
constexpr Field<FC> kInfoFields[] = {
    Byte<&FC::CodeType>(), Byte<&FC::ToneSet>(), Byte<&FC::ToneCount>(), Byte<&FC::ToneLong>(),
    Text<&FC::Tones>(40), Text<&FC::ToneShow>(8),
};
constexpr ListSection<FC> kInfos{
    .firstIndex = 1,
    .clear = [](FC& e, int i) {
        e.ID = static_cast<int16_t>(i + 1);
        e.Valid = 0;
        e.CodeType = e.ToneSet = e.ToneCount = 0;
        e.ToneLong = 70;
        e.Tones.setNulEmpty();
    },
    .onRead = markUsed<FC>,
    .fields = kInfoFields,
};

}  // namespace

void body::ReadHeader(BodyContext& ctx) { ReadFieldsOf<SD>(ctx, ctx.data, kHeader); }

void body::ReadFiveTone(BodyContext& ctx, std::span<const Field<SD>> ownId) {
    FT& f = ctx.data.FiveTone;
    ReadFieldsOf<SD>(ctx, ctx.data, kFiveToneA);
    ReadFieldsOf(ctx, ctx.data, ownId);
    ReadFieldsOf<SD>(ctx, ctx.data, kFiveToneB);
    readList<FiveToneInfoData>(ctx, f.InfoCode.items, kInfoCodes);
    ReadFieldsOf<FC>(ctx, f.InfoStart, kInfoEdgeFields);
    ReadFieldsOf<FC>(ctx, f.InfoEnd, kInfoEdgeFields);
    readList<FC>(ctx, f.Info.items, kInfos);
}

namespace {

// DTMF block.
constexpr Field<DTMFCodeData> kDtmfCodeFields[] = {
    Byte<&DTMFCodeData::Length>(), Text<&DTMFCodeData::Code>(16),
};
constexpr Field<DTMFCodeData> kDtmfEdgeFields[] = {
    Byte<&DTMFCodeData::Length>(), Text<&DTMFCodeData::Code>(16).onlyIfStoredNonZero<&DTMFCodeData::Length>(),
};
constexpr ListSection<DTMFCodeData> kDtmfCodes{
    .clear = [](DTMFCodeData& e, int) { e.Length = 0; },
    .fields = kDtmfCodeFields,
};
using DT = DTMFData;
constexpr Field<SD> kDtmfSettings[] = {
    Byte<&SD::DTMF, &DT::InterCode>(), Byte<&SD::DTMF, &DT::GroupCode>(), Byte<&SD::DTMF, &DT::UncodeAck>(),
    Byte<&SD::DTMF, &DT::TM>(), Byte<&SD::DTMF, &DT::EncodeDelay>(), Byte<&SD::DTMF, &DT::DECTM>(),
    Fixed<&SD::DTMF, &DT::ID>(3),
    Byte<&SD::DTMF, &DT::Beep>(), Byte<&SD::DTMF, &DT::ENDTM>(), Byte<&SD::DTMF, &DT::LOCKOUTTM>(),
    Byte<&SD::DTMF, &DT::Speed>(), Byte<&SD::DTMF, &DT::PTTID>(), Byte<&SD::DTMF, &DT::D_Code>(),
};

void readDtmf(BodyContext& ctx) {
    DT& d = ctx.data.DTMF;
    readList<DTMFCodeData>(ctx, d.EncInfo, kDtmfCodes);
    for (DTMFCodeData* c : {&d.EncStart, &d.EncEnd, &d.Kill, &d.Stun}) ReadFieldsOf<DTMFCodeData>(ctx, *c, kDtmfEdgeFields);
    ReadFieldsOf<SD>(ctx, ctx.data, kDtmfSettings);
}

// 2-tone block.
using TT = TwoToneData;
constexpr Field<SD> kTwoToneSettings[] = {
    Byte<&SD::TwoTone, &TT::Tone1>(), Byte<&SD::TwoTone, &TT::Tone2>(), Byte<&SD::TwoTone, &TT::LongTone>(),
    Byte<&SD::TwoTone, &TT::Interval>(), Byte<&SD::TwoTone, &TT::ResetTime>(), Byte<&SD::TwoTone, &TT::Beep>(),
};
constexpr Field<TwoToneCodeData> kTwoToneCodeFields[] = {
    Dec<&TwoToneCodeData::FirstTone>(1, 2), Dec<&TwoToneCodeData::SecondTone>(1, 2),
    Text<&TwoToneCodeData::ToneShow>(8),
};
constexpr ListSection<TwoToneCodeData> kTwoToneCodes{
    .firstIndex = 1,
    .clear = [](TwoToneCodeData& e, int i) {
        e.ID = static_cast<int16_t>(i + 1);
        e.Valid = 0;
        e.FirstTone = e.SecondTone = 0;
        e.ToneShow.setNulEmpty();
    },
    .onRead = markUsed<TwoToneCodeData>,
    .fields = kTwoToneCodeFields,
};

// Settings: the shared head (up to AutoRepeater) and middle (DigiMoni to CallModeDisKind).
using O = OptionData;
#define VESPARIN_OPT(field) Byte<&SD::Option, &O::field>()
#define VESPARIN_KEY(i) Byte<&SD::Option, &O::KeyFunction, i>()
constexpr Field<SD> kOptionHead[] = {
    VESPARIN_OPT(Beep), VESPARIN_OPT(DSP), VESPARIN_OPT(KeyLock), VESPARIN_OPT(AutoPowerOff), VESPARIN_OPT(TOT),
    VESPARIN_OPT(Language), VESPARIN_OPT(StartDspSet), VESPARIN_OPT(Password), VESPARIN_OPT(Step),
    VESPARIN_OPT(SQL1), VESPARIN_OPT(SQL2), VESPARIN_OPT(PowerSave), VESPARIN_OPT(VOX), VESPARIN_OPT(VOX_Delay),
    VESPARIN_OPT(ScanType), VESPARIN_OPT(MicLevel),
    VESPARIN_KEY(0), VESPARIN_KEY(1), VESPARIN_KEY(2), VESPARIN_KEY(3), VESPARIN_KEY(4),
    VESPARIN_KEY(5), VESPARIN_KEY(6), VESPARIN_KEY(7), VESPARIN_KEY(8), VESPARIN_KEY(9),
    VESPARIN_OPT(RMV1), VESPARIN_OPT(RMV2), VESPARIN_OPT(STE_Type), VESPARIN_OPT(STE_Freq),
    VESPARIN_OPT(GroupTalkHold), VESPARIN_OPT(PersonTalkHold), VESPARIN_OPT(PreWave), VESPARIN_OPT(Preamble),
    VESPARIN_OPT(Work_FMCH), VESPARIN_OPT(FM_VFO), VESPARIN_OPT(Work_Zone1), VESPARIN_OPT(Work_Zone2),
    VESPARIN_OPT(FM_En), VESPARIN_OPT(Record_En), VESPARIN_OPT(FailAlarm), VESPARIN_OPT(MonType),
    VESPARIN_OPT(Lightness), VESPARIN_OPT(AutoBKLightTime), VESPARIN_OPT(Gps), VESPARIN_OPT(MsgRing),
    VESPARIN_OPT(FreqDis), VESPARIN_OPT(FmMon), VESPARIN_OPT(MainState), VESPARIN_OPT(SubMode),
    VESPARIN_OPT(TBST), VESPARIN_OPT(CallRing), VESPARIN_OPT(TmZone), VESPARIN_OPT(TalkTips),
    VESPARIN_OPT(OverVoice), VESPARIN_OPT(VoxHeadset),
    Text<&SD::Option, &O::Start_Char>(14), Text<&SD::Option, &O::Password_Char>(8),
    VESPARIN_OPT(Voice_Note), VESPARIN_OPT(SqOnVoice), VESPARIN_OPT(IdleWait), VESPARIN_OPT(MissCallFilter),
    VESPARIN_OPT(Boot_Sound), VESPARIN_OPT(TalkOverPoint), VESPARIN_OPT(MaxVol),
    VESPARIN_OPT(DigiStunKillEn), VESPARIN_OPT(RemoteMoniEn), VESPARIN_OPT(GpsReplyEn), VESPARIN_OPT(ContactOutSetEn),
    Text<&SD::Option, &O::Start_Char2>(14),
    VESPARIN_OPT(PfLongTime), VESPARIN_OPT(VolNoteEn), VESPARIN_OPT(AutoRepeater),
};
constexpr Field<SD> kOptionMiddle[] = {
    VESPARIN_OPT(DigiMoni), VESPARIN_OPT(ManDownWait), VESPARIN_OPT(AnaHoldTime), VESPARIN_OPT(DateDisKind),
    Dec<&SD::Option, &O::VfoScanFreq, 0>(5, 4), Dec<&SD::Option, &O::VfoScanFreq, 1>(5, 4),
    Dec<&SD::Option, &O::VfoScanFreq, 2>(5, 4), Dec<&SD::Option, &O::VfoScanFreq, 3>(5, 4),
    VESPARIN_OPT(UhfAutoRep), VESPARIN_OPT(VhfAutoRep), VESPARIN_OPT(CurTalkPathHold), VESPARIN_OPT(PriZoneA),
    VESPARIN_OPT(PriZoneB), VESPARIN_OPT(EnSoundEffect), VESPARIN_OPT(MsgOacsuSet), VESPARIN_OPT(DigiMoniCc),
    VESPARIN_OPT(DigiMoniId), VESPARIN_OPT(DigiMoniSlot), VESPARIN_OPT(LastCallDis), VESPARIN_OPT(EarMaxVol),
    VESPARIN_OPT(GpsTextUsed), VESPARIN_OPT(RecordDelay), VESPARIN_OPT(CallModeDisKind),
};
#undef VESPARIN_OPT
#undef VESPARIN_KEY

// Alarm block.
using A = AlertData;
#define VESPARIN_ALERT(field) Byte<&SD::Alert, &A::field>()
constexpr Field<SD> kAlert[] = {
    VESPARIN_ALERT(AnaKind), VESPARIN_ALERT(ToneType), VESPARIN_ALERT(Tone_ID), VESPARIN_ALERT(Time),
    VESPARIN_ALERT(Tx_Time), VESPARIN_ALERT(Rx_Time), Word<&SD::Alert, &A::AnaChan>(),
    VESPARIN_ALERT(Set), VESPARIN_ALERT(Cycle), VESPARIN_ALERT(DigiKind), Word<&SD::Alert, &A::DigiChan>(),
    VESPARIN_ALERT(Digi_Time), VESPARIN_ALERT(Digi_Tx_Time), VESPARIN_ALERT(Digi_Rx_Time), VESPARIN_ALERT(Digi_Set),
    VESPARIN_ALERT(Digi_Cycle), VESPARIN_ALERT(AloneTime), VESPARIN_ALERT(AloneProTime), VESPARIN_ALERT(AloneAck),
    VESPARIN_ALERT(DigiAlarmRevEn),
    Byte<&SD::Alert, &A::AlertContact, &ContactData::Call_Type>(),
    Long<&SD::Alert, &A::AlertContact, &ContactData::Code>(4),
};
#undef VESPARIN_ALERT

// One-touch block.
constexpr Field<QuickCallData> kQuickCallFields[] = {
    Byte<&QuickCallData::Kind>(), Word<&QuickCallData::Call_ID>().onlyIfStoredNonZero<&QuickCallData::Kind>(),
};
constexpr Field<StatusTextData> kStatusTextFields[] = {Text<&StatusTextData::Content>(32)};
constexpr ListSection<StatusTextData> kStatusTexts{
    .clear = [](StatusTextData& e, int i) {
        e.Valid = 0;
        e.ID = static_cast<int16_t>(i + 1);
        e.Content.setNulEmpty();
    },
    .onRead = markUsed<StatusTextData>,
    .fields = kStatusTextFields,
};
constexpr Field<OneKeyEntry> kHotKeyFields[] = {
    Byte<&OneKeyEntry::Kind>(), Byte<&OneKeyEntry::MenuType>(), Byte<&OneKeyEntry::CallAttr>(),
    Long<&OneKeyEntry::CallList>(2), Byte<&OneKeyEntry::CallKind>(), Byte<&OneKeyEntry::Content_ID>(),
};
constexpr ListSection<OneKeyEntry> kHotKeys{
    .clear = [](OneKeyEntry& e, int i) {
        e.Kind = 1;
        e.MenuType = static_cast<int16_t>(i % 13 + 1);
        e.CallAttr = 1;
        e.CallList = 0;
        e.CallKind = 0;
        e.Content_ID = 0;
    },
    .fields = kHotKeyFields,
};

void readOneKey(BodyContext& ctx, std::span<OneKeyEntry> hotKeys) {
    OneKeyData& k = ctx.data.OneKey;
    for (QuickCallData& q : k.Q_Call) ReadFieldsOf<QuickCallData>(ctx, q, kQuickCallFields);
    readList<StatusTextData>(ctx, k.S_Content, kStatusTexts);
    readList<OneKeyEntry>(ctx, hotKeys, kHotKeys);
}

// Channels: the shared record up to R2ToneDecGroup; the model's tail follows.
using CH = CHData;
constexpr Field<CH> kChannelFields[] = {
    Dec<&CH::RX_Fre>(5, 4), Byte<&CH::Dup>(), Dec<&CH::Offset_Fre>(5, 4),
    Byte<&CH::Type>(), Byte<&CH::Power>(), Byte<&CH::WN>(), Byte<&CH::Invert>(), Byte<&CH::OVIE>(),
    Byte<&CH::OacsuSet>(), Byte<&CH::TalkAround>(), Byte<&CH::Dec_Type>(), Byte<&CH::Dec_CTCSS>(),
    Word<&CH::Dec_DCS>(), Byte<&CH::Enc_Type>(), Byte<&CH::Enc_CTCSS>(), Word<&CH::Enc_DCS>(),
    Word<&CH::Define_CTCSS>(), Long<&CH::Call_ID>(2),
    Byte<&CH::Own_ID>(), Byte<&CH::Ptt_ID>(), Byte<&CH::RepLock>(), Byte<&CH::SQLCON>(), Byte<&CH::ScanList>(),
    Byte<&CH::GroupID>(), Byte<&CH::RPGA>(), Byte<&CH::RPGRCODE_2T>(), Byte<&CH::RPGRCODE_5T>(),
    Byte<&CH::DTMFCode>(), Byte<&CH::CC>(), Byte<&CH::Slot>(), Byte<&CH::TDMA>(), Byte<&CH::TRUNK>(),
    Byte<&CH::BS_Mode>(), Byte<&CH::EMG_Key>(), Byte<&CH::Alone>(), Byte<&CH::EMG_Kind>(),
    Text<&CH::Name>(16), Byte<&CH::R2ToneDecGroup>(),
};
constexpr ListSection<CH> kChannels{
    .count = kL2,
    .index = kI2,
    .clear = [](CH& e, int i) {
        e.ID = static_cast<int16_t>(i + 1);
        e.Valid = 0;
        e.Call_ID_Raw = -1;
        e.Spare_Link = -1;
    },
    .onRead = markUsed<CH>,
    .fields = kChannelFields,
};

// Names grew from 16 to 26 bytes in V1255 files.
constexpr Field<PersonData> kPersonFields[] = {
    Long<&PersonData::Code>(3), Text<&PersonData::Name>(26).since(1255), Text<&PersonData::Name>(16).before(1255),
};
constexpr ListSection<PersonData> kPersons{
    .clear = [](PersonData& e, int i) {
        e.ID = static_cast<int16_t>(i + 1);
        e.Valid = 0;
    },
    .onRead = markUsed<PersonData>,
    .fields = kPersonFields,
};

constexpr Field<ZoneData> kZoneFields[] = {
    Members<&ZoneData::CHs, &ZoneData::CH_Index>(kI2),
    Word<&ZoneData::CurWorkCH>(), Word<&ZoneData::CurWorkCH_Sub>(), Text<&ZoneData::ZoneName>(16),
};
constexpr ListSection<ZoneData> kZones{
    .clear = [](ZoneData& e, int i) {
        e.ID = static_cast<int16_t>(i + 1);
        e.Valid = 0;
        e.CHs = 0;
        e.CH_Index.fill(-1);
        e.CurWorkCH = 0;
        e.CurWorkCH_Sub = 1;
        e.ZoneName.setNulEmpty();
    },
    .onRead = markUsed<ZoneData>,
    .fields = kZoneFields,
};

using SC = ScanData;
using SS = ScanSetData;
constexpr Field<SC> kScanFields[] = {
    Text<&SC::Name>(16),
    Byte<&SC::ScanSet, &SS::Scn_Mode>(), Byte<&SC::ScanSet, &SS::Scn_PriorityCh>(),
    Word<&SC::ScanSet, &SS::Scn_PriorityCH1>(), Word<&SC::ScanSet, &SS::Scn_PriorityCH2>(),
    Byte<&SC::ScanSet, &SS::Scn_RevertCh>(), Byte<&SC::ScanSet, &SS::Scn_LookBackTimeA>(),
    Byte<&SC::ScanSet, &SS::Scn_LookBackTimeB>(), Byte<&SC::ScanSet, &SS::Scn_DropoutDelay>(),
    Byte<&SC::ScanSet, &SS::Scn_DwellTime>(),
};
constexpr Field<SC> kScanMembers[] = {MemberPairs<&SC::CHs, &SC::Zone_Index, &SC::CH_Index>(kB, kI2)};
constexpr ListSection<SC> kScans{
    .clear = [](SC& e, int i) {
        e.ID = static_cast<int16_t>(i + 1);
        e.Valid = 0;
        e.CHs = 0;
        e.CH_Index.fill(-1);
        e.Name.setNulEmpty();
        e.ScanSet = {0, 0, 0, 0, 0, 20, 30, 31, 31};
    },
    .onRead = markUsed<SC>,
    .fields = kScanFields,
};

// The number's digit count, then that many bytes. A count of 0 holds no bytes; a count above
// the field keeps the first 14 digits and is cut to 14 with them, so the body stays in step.
constexpr Field<CBData> callBookNumber() {
    Field<CBData> f;
    f.read = [](PayloadReader& r, CBData& e, const Field<CBData>&) {
        const int n = r.File_Get_Byte();
        if (n == 0) {
            e.CallID.setNulEmpty();
        } else {
            e.CallID.assign(r.File_Get_Byte_Data_Str(n, 0));
        }
        e.Num = static_cast<int16_t>(std::min<int>(n, FixedText<14>::width));
    };
    f.setAbsent = [](CBData&, const Field<CBData>&) {};
    return f;
}
constexpr Field<CBData> kCallBookFields[] = {callBookNumber(), Text<&CBData::CBName>(15)};
constexpr ListSection<CBData> kCallBook{
    .clear = [](CBData& e, int i) {
        e.ID = static_cast<int16_t>(i + 1);
        e.Valid = 0;
        e.CallID.setNulEmpty();
        e.Num = 0;
        e.CBName.setNulEmpty();
    },
    .onRead = markUsed<CBData>,
    .fields = kCallBookFields,
};

using K = ContactData;
constexpr Field<K> kContactFields[] = {
    Byte<&K::Call_Type>(), Long<&K::Code>(4), Byte<&K::Ring>(),
    Text<&K::Name>(16), Text<&K::City>(15), Text<&K::CallSign>(8), Text<&K::Prov>(16),
    Text<&K::Country>(16), Text<&K::Remarks>(16),
};
constexpr ListSection<K> kContacts{
    .count = kL2,
    .index = kI2,
    .clear = body::ClearContact,
    .onRead = markUsed<K>,
    .fields = kContactFields,
};

void readContacts(BodyContext& ctx, std::optional<std::size_t> recordCap) {
    std::span<K> list = ctx.data.Contacts;
    if (ctx.data.Extra.ContactsPacked == 1) {
        ClearList(list, kContacts);
        body::ReadPackedContactBlock(ctx.r, list, 3, recordCap);
    } else {
        readList<K>(ctx, list, kContacts);
    }
}

void readRxContacts(BodyContext& ctx, int lengthWidth, bool friendMarks) {
    std::span<K> list = ctx.data.RxContacts;
    ClearList(list, kContacts);
    body::ReadPackedContactBlock(ctx.r, list, lengthWidth);
    for (K& c : list) c.MyFriend = 0;
    if (!friendMarks) return;
    const int64_t marks = ctx.r.File_Get_Long(2);
    for (int64_t k = 0; k < marks; ++k) {
        const int64_t at = ctx.r.File_Get_Long(3);
        if (at >= static_cast<int64_t>(list.size())) throw PayloadError("friend mark outside the contact database");
        list[static_cast<std::size_t>(at)].MyFriend = 1;
    }
}

constexpr Field<PreSMSData> kMessageFields[] = {Text<&PreSMSData::Context>(200)};
constexpr ListSection<PreSMSData> kMessages{
    .clear = [](PreSMSData& e, int i) {
        e.ID = static_cast<int16_t>(i + 1);
        e.Valid = 0;
    },
    .onRead = markUsed<PreSMSData>,
    .fields = kMessageFields,
};

constexpr Field<FMData> kFmFields[] = {Byte<&FMData::Scan>(), Dec<&FMData::RxFre>(2, 2)};
constexpr ListSection<FMData> kFm{
    .clear = [](FMData& e, int i) {
        e.ID = static_cast<int16_t>(i + 1);
        e.Valid = 0;
        e.Scan = 0;
    },
    .onRead = markUsed<FMData>,
    .fields = kFmFields,
};

constexpr Field<GCallData> kGroupFields[] = {
    Text<&GCallData::G_Name>(35), Members<&GCallData::G_Count, &GCallData::ContactID>(kL2),
};
constexpr ListSection<GCallData> kGroups{
    .clear = [](GCallData& e, int i) {
        e.ID = static_cast<int16_t>(i + 1);
        e.Valid = 0;
        e.G_Name.setNulEmpty();
        e.G_Count = 0;
        e.ContactID.fill(-1);
    },
    .onRead = markUsed<GCallData>,
    .fields = kGroupFields,
};

constexpr Field<EMGCode1Data> kEncryptFields[] = {Long<&EMGCode1Data::Code_N>(2), Long<&EMGCode1Data::Code_E>(2)};
constexpr ListSection<EMGCode1Data> kEncryptCodes{
    .clear = [](EMGCode1Data& e, int) { e.Code_N = e.Code_E = 65535; },
    .fields = kEncryptFields,
};

constexpr Field<AutoRepEntry> kAutoRepFields[] = {Dec<&AutoRepEntry::Offset>(5, 3)};
constexpr ListSection<AutoRepEntry> kAutoReps{
    .clear = [](AutoRepEntry& e, int) { e.Offset = 0.0; },
    .fields = kAutoRepFields,
};

using TD = TwoToneDecodeData;
constexpr Field<TD> kDecodeFields[] = {
    Dec<&TD::FirstTone>(1, 2), Dec<&TD::SecondTone>(1, 2), Byte<&TD::Decode_ACK>(), Text<&TD::ToneShow>(16),
};
constexpr ListSection<TD> kDecodes{
    .clear = [](TD& e, int i) {
        e.ID = static_cast<int16_t>(i);
        e.Valid = 0;
        e.FirstTone = e.SecondTone = 0;
        e.Decode_ACK = 0;
        e.ToneShow.setNulEmpty();
    },
    .onRead = markUsed<TD>,
    .fields = kDecodeFields,
};

constexpr Field<ToneStep> kToneStepFields[] = {Long<&ToneStep::Freq>(2), Long<&ToneStep::Time>(2)};
constexpr Field<SD> kGpsText[] = {Text<&SD::GpsExampleText>(32)};

}  // namespace

void body::ReadDtmfAndTwoTone(BodyContext& ctx) {
    readDtmf(ctx);
    ReadFieldsOf<SD>(ctx, ctx.data, kTwoToneSettings);
    readList<TwoToneCodeData>(ctx, ctx.data.TwoTone.Inf.items, kTwoToneCodes);
}
void body::ReadAlert(BodyContext& ctx) { ReadFieldsOf<SD>(ctx, ctx.data, kAlert); }
void body::ReadOneKey(BodyContext& ctx, std::span<OneKeyEntry> hotKeys) { readOneKey(ctx, hotKeys); }
void body::ReadChannels(BodyContext& ctx, std::span<const Field<CHData>> tail) {
    readList<CH>(ctx, ctx.data.Channels, kChannels, tail);
}
void body::ReadZones(BodyContext& ctx) { readList<ZoneData>(ctx, ctx.data.Zones, kZones); }
void body::ReadScanLists(BodyContext& ctx, std::span<const Field<ScanData>> beforeMembers) {
    readList<SC>(ctx, ctx.data.ScanLists, kScans, beforeMembers, kScanMembers);
}
void body::ReadCallBook(BodyContext& ctx) { readList<CBData>(ctx, ctx.data.CallBook, kCallBook); }
void body::ReadContacts(BodyContext& ctx, std::optional<std::size_t> recordCap) { readContacts(ctx, recordCap); }
void body::ReadRxContacts(BodyContext& ctx, int lengthWidth) { readRxContacts(ctx, lengthWidth, true); }
void body::ReadMessagesToTwoToneDecodes(BodyContext& ctx, std::span<const Field<AutoRepEntry>> autoRepSignalling) {
    SD& d = ctx.data;
    readList<PreSMSData>(ctx, d.Messages, kMessages);
    readList<FMData>(ctx, d.FM, kFm);
    readList<GCallData>(ctx, d.GroupLists, kGroups);
    readList<EMGCode1Data>(ctx, d.EncryptCodes, kEncryptCodes);
    readList<AutoRepEntry>(ctx, d.AutoRepFreqs, kAutoReps, autoRepSignalling);
    readList<TD>(ctx, d.TwoToneDecodes, kDecodes);
}

namespace {

void readBody(BodyContext& ctx, const BodyProfile& p) {
    SD& d = ctx.data;
    body::ReadHeader(ctx);
    d.Extra.ContactsPacked = 1;
    if (p.packingFlagFrom > 0 && ctx.version >= p.packingFlagFrom) d.Extra.ContactsPacked = ctx.r.File_Get_Byte();
    body::ReadFiveTone(ctx, p.fiveToneOwnId);
    ReadFieldsOf(ctx, d, p.fiveToneTail);
    body::ReadDtmfAndTwoTone(ctx);
    ReadFieldsOf<SD>(ctx, d, kOptionHead);
    ReadFieldsOf(ctx, d, p.optionAfterAutoRepeater);
    ReadFieldsOf<SD>(ctx, d, kOptionMiddle);
    ReadFieldsOf(ctx, d, p.optionAfterCallMode);
    body::ReadAlert(ctx);
    body::ReadOneKey(ctx, d.OneKey.OneKeys);
    body::ReadChannels(ctx, p.channelTail);
    readList<PersonData>(ctx, d.RadioIds, kPersons);
    body::ReadZones(ctx);
    for (BodyStep step : p.afterZones) step(ctx);
    body::ReadScanLists(ctx, {});
    body::ReadCallBook(ctx);
    body::ReadContacts(ctx);
    readRxContacts(ctx, 3, ctx.version >= p.friendMarksFrom);
    body::ReadMessagesToTwoToneDecodes(ctx, p.autoRepSignalling);
    for (auto& tone : d.ToneTip.Tone)
        for (ToneStep& step : tone) ReadFieldsOf<ToneStep>(ctx, step, kToneStepFields);
    for (BodyStep step : p.afterPromptTones) step(ctx);
    ReadFieldsOf<SD>(ctx, d, kGpsText);
    for (BodyStep step : p.tail) step(ctx);
}

}  // namespace

bool body::WalkBody(std::span<const uint8_t> bodyBytes, int version, const BandRxLimits& rxLimits, SiblingData& data,
                    const std::function<void(BodyContext&)>& walk) {
    try {
        PayloadReader r(bodyBytes);
        BodyContext ctx{r, data, version, rxLimits};
        walk(ctx);
        if (!r.atEnd()) throw PayloadError("bytes after the last section");
        return true;
    } catch (const PayloadError& e) {
        // The fixed technical text first, then what was wrong.
        platform::notify("Get_FileData_Ver_Error\r\n" + datafile::FileRefusalReason(datafile::FileRefusal::CutShort, e.what()));
        return false;
    }
}

bool LoadSiblingBody(std::span<const uint8_t> bodyBytes, int version, const BodyProfile& profile,
                     const BandRxLimits& rxLimits, SiblingData& data) {
    return body::WalkBody(bodyBytes, version, rxLimits, data, [&](BodyContext& ctx) { readBody(ctx, profile); });
}

}  // namespace vesparin::import
