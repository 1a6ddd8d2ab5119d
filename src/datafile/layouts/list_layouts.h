#pragma once
// The channel and list records as the data file stores them and the sibling bodies carry them
// too. Where the file kinds part, the list takes what differs as its parameter: how its reset
// leaves a text (ClearedText), the first version whose radio-ID names take 26 bytes, the
// contacts' index encoding, the fields a kind adds to a record.
#include <array>
#include <span>

#include "datafile/layouts/layout_parts.h"
#include "datafile/packed_blocks.h"
#include "model/dataset.h"

namespace vesparin::datafile::layouts {

// Channels: the record up to R2ToneDecGroup is the same in every file; each kind follows it
// with its own tail. ID, Valid, Call_ID_Raw, Spare_Link and the reserved members are not stored.
inline constexpr Field<CHData> kChannelToR2ToneDecGroup[] = {
    Dec<&CHData::RX_Fre>(5, 4), Byte<&CHData::Dup>(), Dec<&CHData::Offset_Fre>(5, 4),
    Byte<&CHData::Type>(), Byte<&CHData::Power>(), Byte<&CHData::WN>(), Byte<&CHData::Invert>(),
    Byte<&CHData::OVIE>(), Byte<&CHData::OacsuSet>(), Byte<&CHData::TalkAround>(), Byte<&CHData::Dec_Type>(),
    Byte<&CHData::Dec_CTCSS>(), Word<&CHData::Dec_DCS>(), Byte<&CHData::Enc_Type>(),
    Byte<&CHData::Enc_CTCSS>(), Word<&CHData::Enc_DCS>(), Word<&CHData::Define_CTCSS>(),
    Long<&CHData::Call_ID>(2),
    Byte<&CHData::Own_ID>(), Byte<&CHData::Ptt_ID>(), Byte<&CHData::RepLock>(), Byte<&CHData::SQLCON>(),
    Byte<&CHData::ScanList>(), Byte<&CHData::GroupID>(), Byte<&CHData::RPGA>(), Byte<&CHData::RPGRCODE_2T>(),
    Byte<&CHData::RPGRCODE_5T>(), Byte<&CHData::DTMFCode>(), Byte<&CHData::CC>(), Byte<&CHData::Slot>(),
    Byte<&CHData::TDMA>(), Byte<&CHData::TRUNK>(), Byte<&CHData::BS_Mode>(), Byte<&CHData::EMG_Key>(),
    Byte<&CHData::Alone>(), Byte<&CHData::EMG_Kind>(),
    Text<&CHData::Name>(16).inColumn(8),
    Byte<&CHData::R2ToneDecGroup>(),
};
constexpr ListSection<CHData> ChannelList(std::span<const Field<CHData>> fields,
                                          void (*afterRead)(CHData&) = nullptr) {
    return {
        .count = kLong2,
        .index = kWord,
        .stored = InUse<CHData>,
        .clear = [](CHData& e, int i) {
            ClearNumbered(e, i);
            e.Call_ID_Raw = -1;
            e.Spare_Link = -1;
        },
        .onRead = MarkUsed<CHData>,
        .afterRead = afterRead,
        .fields = fields,
    };
}

// Radio IDs: the name grew from 16 to 26 bytes at a version of each file kind (0: always 26).
// CC is not stored.
template <int WideNamesFrom>
inline constexpr Field<PersonData> kRadioIdFields[] = {
    Long<&PersonData::Code>(3),
    Text<&PersonData::Name>(26).since(WideNamesFrom).inColumn(3),
    Text<&PersonData::Name>(16).before(WideNamesFrom).inColumn(3),
};
template <int WideNamesFrom>
inline constexpr ListSection<PersonData> kRadioIds{
    .stored = InUse<PersonData>,
    .clear = ClearNumbered<PersonData>,  // the other fields are kept
    .onRead = MarkUsed<PersonData>,
    .fields = kRadioIdFields<WideNamesFrom>,
};

inline constexpr Field<ZoneData> kZoneFields[] = {
    Members<&ZoneData::CHs, &ZoneData::CH_Index>(kWord),
    Word<&ZoneData::CurWorkCH>(), Word<&ZoneData::CurWorkCH_Sub>(), Text<&ZoneData::ZoneName>(16).inColumn(3),
};
template <ClearedText C>
inline constexpr ListSection<ZoneData> kZones{
    .stored = InUse<ZoneData>,
    .clear = [](ZoneData& e, int i) {
        ClearNumbered(e, i);
        e.CHs = 0;
        e.CH_Index.fill(-1);
        e.CurWorkCH = 0;
        e.CurWorkCH_Sub = 1;
        ClearText<C>(e.ZoneName);
    },
    .onRead = MarkUsed<ZoneData>,
    .fields = kZoneFields,
};

// Scan lists: the name and settings, then the members, one Zone_Index byte and one CH_Index
// word each; a file kind may put its own fields between the two.
inline constexpr Field<ScanData> kScanListSettings[] = {
    Text<&ScanData::Name>(16).inColumn(1),
    Byte<&ScanData::ScanSet, &ScanSetData::Scn_Mode>(),
    Byte<&ScanData::ScanSet, &ScanSetData::Scn_PriorityCh>(),
    Word<&ScanData::ScanSet, &ScanSetData::Scn_PriorityCH1>(),
    Word<&ScanData::ScanSet, &ScanSetData::Scn_PriorityCH2>(),
    Byte<&ScanData::ScanSet, &ScanSetData::Scn_RevertCh>(),
    Byte<&ScanData::ScanSet, &ScanSetData::Scn_LookBackTimeA>(),
    Byte<&ScanData::ScanSet, &ScanSetData::Scn_LookBackTimeB>(),
    Byte<&ScanData::ScanSet, &ScanSetData::Scn_DropoutDelay>(),
    Byte<&ScanData::ScanSet, &ScanSetData::Scn_DwellTime>(),
};
inline constexpr Field<ScanData> kScanListMembers[] = {
    MemberPairs<&ScanData::CHs, &ScanData::Zone_Index, &ScanData::CH_Index>(kByte, kWord),
};
template <ClearedText C>
constexpr ListSection<ScanData> ScanList(std::span<const Field<ScanData>> fields) {
    return {
        .stored = InUse<ScanData>,
        .clear = [](ScanData& e, int i) {  // Zone_Index is kept
            ClearNumbered(e, i);
            e.CHs = 0;
            e.CH_Index.fill(-1);
            ClearText<C>(e.Name);
            e.ScanSet = ScanSetData{0, 0, 0, 0, 0, 20, 30, 31, 31};
        },
        .onRead = MarkUsed<ScanData>,
        .fields = fields,
    };
}

// The call book: the number, then the name. How a kind stores the number differs.
constexpr std::array<Field<CBData>, 2> CallBookFields(Field<CBData> number) {
    return {number, Text<&CBData::CBName>(15).inColumn(2)};
}
constexpr ListSection<CBData> CallBookList(std::span<const Field<CBData>> fields) {
    return {
        .stored = InUse<CBData>,
        .clear = [](CBData& e, int i) {
            ClearNumbered(e, i);
            e.Num = 0;
            e.CallID.setNulEmpty();
            e.CBName.setNulEmpty();
        },
        .onRead = MarkUsed<CBData>,
        .fields = fields,
    };
}

// Contacts, unpacked form: a 2-byte count, then each entry's index in the kind's encoding.
inline constexpr Field<ContactData> kContactFields[] = {
    Byte<&ContactData::Call_Type>(), Long<&ContactData::Code>(4), Byte<&ContactData::Ring>(),
    Text<&ContactData::Name>(16).inColumn(kContactTextColumns[0]),
    Text<&ContactData::City>(15).inColumn(kContactTextColumns[1]),
    Text<&ContactData::CallSign>(8).inColumn(kContactTextColumns[2]),
    Text<&ContactData::Prov>(16).inColumn(kContactTextColumns[3]),
    Text<&ContactData::Country>(16).inColumn(kContactTextColumns[4]),
    Text<&ContactData::Remarks>(16).inColumn(kContactTextColumns[5]),
};
constexpr ListSection<ContactData> UnpackedContactList(Encoding index) {
    return {
        .count = kLong2,
        .index = index,
        .stored = InUse<ContactData>,
        .clear = ClearContact,
        .onRead = MarkUsed<ContactData>,
        .fields = kContactFields,
    };
}

inline constexpr Field<PreSMSData> kMessageFields[] = {Text<&PreSMSData::Context>(200).inColumn(4)};
inline constexpr ListSection<PreSMSData> kMessages{
    .stored = InUse<PreSMSData>,
    .clear = ClearNumbered<PreSMSData>,  // the other fields are kept
    .onRead = MarkUsed<PreSMSData>,
    .fields = kMessageFields,
};

inline constexpr Field<FMData> kFmFields[] = {Byte<&FMData::Scan>(), Dec<&FMData::RxFre>(2, 2)};
inline constexpr ListSection<FMData> kFmChannels{
    .stored = InUse<FMData>,
    .clear = [](FMData& e, int i) {
        ClearNumbered(e, i);
        e.Scan = 0;
    },
    .onRead = MarkUsed<FMData>,
    .fields = kFmFields,
};

inline constexpr Field<GCallData> kGroupListFields[] = {
    Text<&GCallData::G_Name>(35).inColumn(1),
    Members<&GCallData::G_Count, &GCallData::ContactID>(kLong2),
};
template <ClearedText C>
inline constexpr ListSection<GCallData> kGroupLists{
    .stored = InUse<GCallData>,
    .clear = [](GCallData& e, int i) {
        ClearNumbered(e, i);
        ClearText<C>(e.G_Name);
        e.G_Count = 0;
        e.ContactID.fill(-1);
    },
    .onRead = MarkUsed<GCallData>,
    .fields = kGroupListFields,
};

// Encryption codes: listed unless both codes hold the unset value.
inline constexpr Field<EMGCode1Data> kEncryptCodeFields[] = {
    Long<&EMGCode1Data::Code_N>(2), Long<&EMGCode1Data::Code_E>(2),
};
inline constexpr ListSection<EMGCode1Data> kEncryptCodes{
    .stored = [](const EMGCode1Data& e, int) { return !(e.Code_N == 0xFFFF && e.Code_E == 0xFFFF); },
    .clear = [](EMGCode1Data& e, int) { e.Code_N = e.Code_E = 0xFFFF; },  // SetEncryptCodeDefault
    .fields = kEncryptCodeFields,
};

// 2-tone decode codes; their ID runs 0..15.
inline constexpr Field<TwoToneDecodeData> kTwoToneDecodeFields[] = {
    Dec<&TwoToneDecodeData::FirstTone>(1, 2), Dec<&TwoToneDecodeData::SecondTone>(1, 2),
    Byte<&TwoToneDecodeData::Decode_ACK>(), Text<&TwoToneDecodeData::ToneShow>(16),
};
template <ClearedText C>
inline constexpr ListSection<TwoToneDecodeData> kTwoToneDecodes{
    .stored = InUse<TwoToneDecodeData>,
    .clear = [](TwoToneDecodeData& e, int i) {
        e.ID = static_cast<int16_t>(i);
        e.Valid = 0;
        e.FirstTone = e.SecondTone = 0;
        e.Decode_ACK = 0;
        ClearText<C>(e.ToneShow);
    },
    .onRead = MarkUsed<TwoToneDecodeData>,
    .fields = kTwoToneDecodeFields,
};

}  // namespace vesparin::datafile::layouts
