// The two sibling bodies this program reads: what K240RB and VE-SPR files hold beyond the
// sections they share, with the file version from which each field is present and its value
// in older files.
#include <array>

#include "import/sibling/body_profile.h"
#include "datafile/place_titles.h"
#include "import/sibling/body_reader.h"
#include "model/identity/model_identity.h"

namespace vesparin::import {

namespace {

using namespace datafile;
using SD = SiblingData;
using O = OptionData;
using X = SiblingExtras;


// Files older than the auto-repeater ranges take them from the own band set's receive limits.
void rangesFromBandLimits(BodyContext& ctx) {
    // The four values follow the order of AutoRepFreq: VHF low, VHF high, UHF low, UHF high. The
    // receive limits must already be in ctx when this runs.
    const BandRxLimits& l = ctx.rxLimits;
    ctx.data.AutoRepFreq = {l.RxLow[kBandVhf], l.RxHigh[kBandVhf], l.RxLow[kBandUhf], l.RxHigh[kBandUhf]};
}


// The APRS record of K240RB files and the second APRS record of VE-SPR files.
using AP = SiblingAprsData;
// Each byte made with this exists from V1241. A V1240 file gets the second argument instead, for
// example 23 for LatiDegree and 113 for LongtiDegree.
#define VESPARIN_APRS(field, absent) Byte<&SD::Aprs2, &AP::field>().since(1241).orElse(absent)
// One element of the DigiUpChan array; i is a template argument, so each of the eight elements
// needs its own table entry.
#define VESPARIN_UPCHAN(i) Word<&SD::Aprs2, &AP::DigiUpChan, i>().since(1241).orElse(4002)
// The entries stand in body order, which is not the member order of SiblingAprsData: AprsTxPower
// comes third here but after the Longti members in the struct. Sorting the table to match the
// struct would assign bytes to the wrong fields.
constexpr Field<SD> kSiblingAprs[] = {
    VESPARIN_APRS(AprsTxSpace, 0), VESPARIN_APRS(AprsFixTime, 0), VESPARIN_APRS(AprsTxPower, 0),
    VESPARIN_APRS(FixPoinsion, 0), VESPARIN_APRS(LatiDegree, 23), VESPARIN_APRS(LatiMinInt, 0),
    VESPARIN_APRS(LatiMinMark, 0), VESPARIN_APRS(LatiKind, 0), VESPARIN_APRS(LongtiDegree, 113),
    VESPARIN_APRS(LongtiMinInt, 0), VESPARIN_APRS(LongtiMinMark, 0), VESPARIN_APRS(LongtiKind, 0),
    VESPARIN_APRS(DigiUpAttr, 0), VESPARIN_APRS(DigiAprsSlot, 0),
    Long<&SD::Aprs2, &AP::DigiUpId>(3).since(1241).orElse(1),
    VESPARIN_UPCHAN(0), VESPARIN_UPCHAN(1), VESPARIN_UPCHAN(2), VESPARIN_UPCHAN(3),
    VESPARIN_UPCHAN(4), VESPARIN_UPCHAN(5), VESPARIN_UPCHAN(6), VESPARIN_UPCHAN(7),
};
#undef VESPARIN_APRS
#undef VESPARIN_UPCHAN

// Shared by both tails: K240RB runs it before the start channel settings, VE-SPR as its last step.
// The version limits sit in the table, so no check is needed here.
void readSiblingAprs(BodyContext& ctx) {
    SetPlace(titles::kAprs);
    body::ReadFieldsOf<SD>(ctx, ctx.data, kSiblingAprs);
}

// ---- K240RB ----

// The own ID: 7 characters from V1235.
constexpr Field<SD> kK240OwnId[] = {
    Text<&SD::FiveTone, &FiveToneData::UncodeTones2>(7).since(1235),
    body::OlderOwnId().before(1235),
};
constexpr Field<SD> kK240AfterAutoRepeater[] = {Byte<&SD::Extra, &X::AutoRepeaterB>().since(1239)};
constexpr Field<SD> kK240AfterCallMode[] = {Byte<&SD::Extra, &X::BookOwnId>().since(1240)};
// Bytes at the end of a channel, each with its own first version. A V1240 file has the first two
// of these five, a V1241 file four, and only from V1244 is rec_only there as well.
constexpr Field<CHData> kK240ChannelTail[] = {
    Byte<&CHData::link_measure>().since(1235), Byte<&CHData::simplex>().since(1237),
    Byte<&CHData::DigiAprsUpDate>().since(1241), Byte<&CHData::DigiAprsUpNum>().since(1241),
    Byte<&CHData::rec_only>().since(1244),
};
// The second and third parts of the K240RB settings.
constexpr Field<SD> kK240OptionLater[] = {
    Byte<&SD::Extra, &X::CallSignRedDis>().since(1232),
    Byte<&SD::Option, &O::MeasurePeriod>().since(1233).orElse(5),
    Byte<&SD::Option, &O::MenuDisWorkContact>().since(1234),
    Byte<&SD::Extra, &X::KeyVoiceSet>().since(1235), Byte<&SD::Extra, &X::DisUnitSet>().since(1235),
    Byte<&SD::Extra, &X::Knob_Lock>().since(1235), Byte<&SD::Extra, &X::Keyboard_Lock>().since(1235),
    Byte<&SD::Extra, &X::SideKey_Lock>().since(1235), Byte<&SD::Extra, &X::TxLastCallDis>().since(1235),
    Byte<&SD::Extra, &X::ForcedLock>().since(1236), Byte<&SD::Extra, &X::SmsFormat>().since(1236),
};
// The first five bytes arrive together in V1241 and the last in V1243, so a V1242 file gives five
// of the six.
constexpr Field<SD> kK240StartChannel[] = {
    Byte<&SD::Extra, &X::StartChUse>().since(1241), Byte<&SD::Extra, &X::StartZone1>().since(1241),
    Byte<&SD::Extra, &X::StartZone2>().since(1241), Byte<&SD::Extra, &X::StartCurChan1>().since(1241),
    Byte<&SD::Extra, &X::StartCurChan2>().since(1241), Byte<&SD::Extra, &X::LastHeardChanSet>().since(1243),
};
// The steps follow the order of the sections in the body. The second step sets no place of its
// own: it relies on ReadAutoRepRanges having set the general settings title, which happens even
// when that function returns early.
constexpr BodyStep kK240Tail[] = {
    [](BodyContext& ctx) { body::ReadAutoRepRanges(ctx, 1238); },
    [](BodyContext& ctx) { body::ReadFieldsOf<SD>(ctx, ctx.data, kK240OptionLater); },
    readSiblingAprs,
    [](BodyContext& ctx) {
        // readSiblingAprs left the place at the APRS title, so it is set back before more settings
        // are read.
        SetPlace(titles::kGeneralSettings);
        body::ReadFieldsOf<SD>(ctx, ctx.data, kK240StartChannel);
    },
};

// ---- VE-SPR ----

constexpr Field<SD> kVeOwnId[] = {Text<&SD::FiveTone, &FiveToneData::UncodeTones>(6)};
// Some of these fields also occur in the K240RB tables but start at other versions: MeasurePeriod
// is present from V1235 here and from V1233 there, MenuDisWorkContact from V1236 here and V1234
// there. The tables therefore cannot be merged.
constexpr Field<SD> kVeAfterCallMode[] = {
    Byte<&SD::Option, &O::BlueToothOn>().since(1232), Byte<&SD::Option, &O::MicInBlueTooth>().since(1232),
    Byte<&SD::Option, &O::SpkInBlueTooth>().since(1232), Byte<&SD::Option, &O::WtRecordNote>().since(1232),
    Byte<&SD::Option, &O::MeasurePeriod>().since(1235).orElse(5),
    Byte<&SD::Option, &O::BhtMicGain>().since(1236), Byte<&SD::Option, &O::BhtSpkGain>().since(1236),
    Byte<&SD::Option, &O::ChanNumDisKind>().since(1236), Byte<&SD::Option, &O::MenuDisWorkContact>().since(1236),
    Byte<&SD::Option, &O::WanderPerod>().since(1236),
    Byte<&SD::Option, &O::OptFlags1>().since(1237), Byte<&SD::Option, &O::OptFlags2>().since(1237),
};
// Differs from the K240RB tail in two ways: link_measure starts at V1237 instead of V1235, and
// there is no rec_only.
constexpr Field<CHData> kVeChannelTail[] = {
    Byte<&CHData::link_measure>().since(1237), Byte<&CHData::simplex>().since(1237),
    Byte<&CHData::DigiAprsUpDate>().since(1241), Byte<&CHData::DigiAprsUpNum>().since(1241),
};
// The decode settings come before the encode settings, the reverse of their order in AutoRepEntry.
// All six appear together in V1239.
constexpr Field<AutoRepEntry> kVeAutoRepSignalling[] = {
    Byte<&AutoRepEntry::DeCdtSet>().since(1239), Byte<&AutoRepEntry::DeCtcSet>().since(1239),
    Word<&AutoRepEntry::DeDcsCode>().since(1239), Byte<&AutoRepEntry::EnCdtSet>().since(1239),
    Byte<&AutoRepEntry::EnCtcSet>().since(1239), Word<&AutoRepEntry::EnDcsCode>().since(1239),
};

// FurtherBytes fills up over several versions: element 0 from V1240, elements 1 and 2 from V1242,
// element 3 from V1243. A V1241 file therefore sets only element 0 from its body.
constexpr Field<SD> kVeSecondSettings[] = {
    Byte<&SD::Extra, &X::ResetEn>().since(1238), Byte<&SD::Extra, &X::TimeTotForbid>().since(1239),
    Byte<&SD::Extra, &X::FurtherBytes, 0>().since(1240), Byte<&SD::Extra, &X::FurtherBytes, 1>().since(1242),
    Byte<&SD::Extra, &X::FurtherBytes, 2>().since(1242), Byte<&SD::Extra, &X::FurtherBytes, 3>().since(1243),
};
// The VE-SPR APRS record and the roaming channels come first, then the ranges with the second
// settings, and last the APRS record that K240RB files also have.
constexpr BodyStep kVeTail[] = {
    body::ReadAprsHead,
    body::ReadRoamChannels,
    [](BodyContext& ctx) {
        body::ReadAutoRepRanges(ctx, 1237);
        body::ReadFieldsOf<SD>(ctx, ctx.data, kVeSecondSettings);
    },
    readSiblingAprs,
};

}  // namespace

namespace body {

// Both tails call this with their own first version. For a V1237 file, VE-SPR (1237) reads the
// ranges from the body, while K240RB (1238) takes them from the band limits.
void ReadAutoRepRanges(BodyContext& ctx, int presentFrom) {
    SetPlace(titles::kGeneralSettings);
    // An older body has no bytes for the ranges, so this path must leave the reader where it is;
    // reading here would shift all later fields.
    if (ctx.version < presentFrom) {
        rangesFromBandLimits(ctx);
        return;
    }
    // Four values in the order of AutoRepFreq, written through the reference.
    for (double& f : ctx.data.AutoRepFreq) f = ctx.r.File_Get_Real(4, 5);
}

using AD = APRSData;
#define VESPARIN_APRS(field) Byte<&SD::Aprs, &AD::field>()
// The main VE-SPR APRS record. It is not tied to a version except for its last two bytes,
// AprsTxPower and AprsPrewave, which start at V1233.
constexpr Field<SD> kVeAprs[] = {
    VESPARIN_APRS(AprsUpDate), Dec<&SD::Aprs, &AD::AprsTxFreq>(5, 4), VESPARIN_APRS(AprsTxDelay),
    VESPARIN_APRS(AprsTxCdt), VESPARIN_APRS(AprsCtc), Word<&SD::Aprs, &AD::AprsDcs>(),
    VESPARIN_APRS(AprsTxSpace), VESPARIN_APRS(AprsFixTime), VESPARIN_APRS(AprsBeep), VESPARIN_APRS(FixPoinsion),
    VESPARIN_APRS(LatiDegree), VESPARIN_APRS(LatiMinInt), VESPARIN_APRS(LatiMinMark), VESPARIN_APRS(LatiKind),
    VESPARIN_APRS(LongtiDegree), VESPARIN_APRS(LongtiMinInt), VESPARIN_APRS(LongtiMinMark), VESPARIN_APRS(LongtiKind),
    Text<&SD::Aprs, &AD::DestAdd>(6), VESPARIN_APRS(DestId), Text<&SD::Aprs, &AD::SourceAdd>(6),
    VESPARIN_APRS(SourceId), Text<&SD::Aprs, &AD::GateAdd>(20), Fixed<&SD::Aprs, &AD::GpsTable>(1),
    Fixed<&SD::Aprs, &AD::GpsIcon>(1), Text<&SD::Aprs, &AD::AprsTxText>(60),
    VESPARIN_APRS(AprsTxPower).since(1233), VESPARIN_APRS(AprsPrewave).since(1233),
};
#undef VESPARIN_APRS

// The list itself starts at V1233, so the substitutes 16 for CC and 2 for Slot matter only for
// V1233 files. Names follow from V1236.
constexpr Field<WanderCHData> kRoamFields[] = {
    Dec<&WanderCHData::RX_Freq>(5, 4), Dec<&WanderCHData::TX_Freq>(5, 4),
    Byte<&WanderCHData::CC>().since(1234).orElse(16), Byte<&WanderCHData::Slot>().since(1234).orElse(2),
    Text<&WanderCHData::WCName>(16).since(1236),
};

// Reads a sparse list: a count, then for each channel in use its index and its fields.
void ReadRoamChannels(BodyContext& ctx) {
    SetPlace(titles::List(kListRoamChannels));
    auto& list = ctx.data.RoamChannels;
    // Cleared before the version check, so a file older than V1233 ends with no roaming channel in
    // use.
    for (WanderCHData& w : list) w.Valid = 0;
    if (ctx.version < 1233) return;
    const int64_t n = ctx.r.File_Get_Long(2);
    for (int64_t k = 0; k < n; ++k) {
        // The stored index counts from 0 and is used as it is, unlike the contact numbers of a
        // packed block, which count from 1. When an index occurs twice, its fields are read into
        // the same entry again.
        const int64_t at = ctx.r.File_Get_Int(2);
        // Set before the range check, so that a failure is placed at the entry that caused it.
        SetPlaceEntry(static_cast<int32_t>(at));
        if (at >= static_cast<int64_t>(list.size())) throw PayloadError("roaming channel index out of range");
        WanderCHData& w = list[static_cast<std::size_t>(at)];
        // The table has no field for Valid; being listed is what marks a channel as in use.
        w.Valid = 1;
        ReadFieldsOf<WanderCHData>(ctx, w, kRoamFields);
    }
}


void ReadAprsHead(BodyContext& ctx) {
    SetPlace(titles::kAprs);
    ReadFieldsOf<SD>(ctx, ctx.data, kVeAprs);
}

}  // namespace body

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference. autoRepSignalling is empty because the signalling fields are defined for VE-SPR only.
const BodyProfile& K240RBProfile() {
    static const BodyProfile profile{
        .model = "K240RBE",
        .rxCapacity = 200000,
        .packingFlagFrom = 1242,
        .friendMarksFrom = 1234,
        .fiveToneOwnId = kK240OwnId,
        .optionAfterAutoRepeater = kK240AfterAutoRepeater,
        .optionAfterCallMode = kK240AfterCallMode,
        .channelTail = kK240ChannelTail,
        .autoRepSignalling = {},
        .tail = kK240Tail,
    };
    return profile;
}

// Nothing is read after the auto-repeater setting here, hence the empty table; the other tables
// are the VE-SPR ones.
const BodyProfile& VE_SPRProfile() {
    static const BodyProfile profile{
        .model = "VE-SPR",
        .rxCapacity = 160000,
        .packingFlagFrom = 0,
        .friendMarksFrom = 1236,
        .fiveToneOwnId = kVeOwnId,
        .optionAfterAutoRepeater = {},
        .optionAfterCallMode = kVeAfterCallMode,
        .channelTail = kVeChannelTail,
        .autoRepSignalling = kVeAutoRepSignalling,
        .tail = kVeTail,
    };
    return profile;
}

}  // namespace vesparin::import
