// Sections 29 to 37 of the payload: prompt tones, APRS, roaming, second settings record,
// talker alias, encryption keys and zone bars. Section 37 ends the payload.
#include "datafile/field_table.h"
#include "datafile/payload_sections.h"
#include "model/dataset.h"

namespace vesparin::datafile {
namespace {

constexpr Encoding kByte{Enc::Byte, 1, 0};
constexpr Encoding kWord{Enc::Word, 2, 0};
constexpr Encoding kLong2{Enc::Long, 2, 0};

// Section 29: 3 tones x 5 steps, then the GPS example text.
constexpr Field<ToneStep> kToneStep[] = {Long<&ToneStep::Freq>(2), Long<&ToneStep::Time>(2)};
constexpr Field<GpsExampleTextData> kGpsText[] = {SelfField<GpsExampleTextData>({Enc::Text, 32, 0})};

void writeTones(PayloadWriter& w, const DataSet& d, PayloadContext&) {
    for (const auto& tone : d.ToneTip.Tone) WriteEach<ToneStep>(w, tone, kToneStep);
    WriteFields<GpsExampleTextData>(w, d.GpsExampleText, kGpsText);
}
void readTones(PayloadReader& r, DataSet& d, PayloadContext& c) {
    for (auto& tone : d.ToneTip.Tone) ReadEach<ToneStep>(r, tone, kToneStep, c.version);
    ReadFields<GpsExampleTextData>(r, d.GpsExampleText, kGpsText, c.version);
}

// Section 30.
using AP = APRSData;
constexpr Field<AP> kAprsFirst[] = {
    Byte<&AP::AprsUpDate>(), Dec<&AP::AprsTxFreq>(5, 4),
    Byte<&AP::AprsTxDelay>(), Byte<&AP::AprsTxCdt>(), Byte<&AP::AprsCtc>(), Word<&AP::AprsDcs>(),
    Byte<&AP::AprsTxSpace>(), Byte<&AP::AprsFixTime>(), Byte<&AP::AprsBeep>(), Byte<&AP::FixPoinsion>(),
    Byte<&AP::LatiDegree>(), Byte<&AP::LatiMinInt>(), Byte<&AP::LatiMinMark>(), Byte<&AP::LatiKind>(),
    Byte<&AP::LongtiDegree>(), Byte<&AP::LongtiMinInt>(), Byte<&AP::LongtiMinMark>(), Byte<&AP::LongtiKind>(),
    Text<&AP::DestAdd>(6), Byte<&AP::DestId>(), Text<&AP::SourceAdd>(6), Byte<&AP::SourceId>(),
    Text<&AP::GateAdd>(20), Fixed<&AP::GpsTable>(1), Fixed<&AP::GpsIcon>(1), Text<&AP::AprsTxText>(60),
    Byte<&AP::AprsTxPower>(), Byte<&AP::AprsPrewave>(),
};

// Section 31.
constexpr Field<WanderCHData> kRoamChannelFields[] = {
    Dec<&WanderCHData::RX_Freq>(5, 4), Dec<&WanderCHData::TX_Freq>(5, 4),
    Byte<&WanderCHData::CC>(), Byte<&WanderCHData::Slot>(), Text<&WanderCHData::WCName>(16),
};
constexpr ListSection<WanderCHData> kRoamChannels{
    .count = kLong2,
    .index = kWord,
    .stored = [](const WanderCHData& e, int) { return e.Valid > 0; },
    .clear = [](WanderCHData& e, int) { e.Valid = 0; },  // the other fields are kept
    .onRead = [](WanderCHData& e, int) { e.Valid = 1; },
    .fields = kRoamChannelFields,
};

// Section 32.
constexpr Field<RomaZoneData> kRoamZoneFields[] = {
    Text<&RomaZoneData::Name>(16),
    Members<&RomaZoneData::RomaCH_Count, &RomaZoneData::RomaCH_Index>(kByte),
};
constexpr ListSection<RomaZoneData> kRoamZones{
    .count = kLong2,
    .index = kWord,
    .stored = [](const RomaZoneData& e, int) { return e.Valid > 0; },
    .clear = [](RomaZoneData& e, int i) {  // Name is kept
        e.ID = static_cast<int16_t>(i + 1);
        e.Valid = 0;
        e.RomaCH_Count = 0;
        e.RomaCH_Index.fill(-1);
    },
    .onRead = [](RomaZoneData& e, int) { e.Valid = 1; },
    .fields = kRoamZoneFields,
};

// Section 33.
constexpr Field<AP> kAprsSecond[] = {
    Byte<&AP::AprsUpKind>(), Byte<&AP::DigiAprsUpDate>(), Byte<&AP::DigiUpNum>(), Byte<&AP::DigiUpAttr>(),
    Long<&AP::DigiUpId>(3),
    Word<&AP::DigiUpChan, 0>(), Word<&AP::DigiUpChan, 1>(), Word<&AP::DigiUpChan, 2>(), Word<&AP::DigiUpChan, 3>(),
    Word<&AP::DigiUpChan, 4>(), Word<&AP::DigiUpChan, 5>(), Word<&AP::DigiUpChan, 6>(), Word<&AP::DigiUpChan, 7>(),
    Byte<&AP::AprsRoamSet>(),
    Byte<&AP::DigiAprsSlot, 0>(), Byte<&AP::DigiAprsSlot, 1>(), Byte<&AP::DigiAprsSlot, 2>(),
    Byte<&AP::DigiAprsSlot, 3>(), Byte<&AP::DigiAprsSlot, 4>(), Byte<&AP::DigiAprsSlot, 5>(),
    Byte<&AP::DigiAprsSlot, 6>(), Byte<&AP::DigiAprsSlot, 7>(),
    Byte<&AP::AprsBsEnWait>(), Byte<&AP::AnaAprsBusy>(),
};

// Section 34. The file's names of the record's ExtraSet members, in order: BtHoldTime,
// BtLinkDelay, SpareByte61, BtPttHold, VhfAutoRep2, UhfAutoRep2, CurVhfAutoRep, CurUhfAutoRep,
// BtPttSleepTime, GpsMode, SteTime (1..11), CallSignColour; ExtraFreq are AutoRepFreqB0..3;
// then GpsUpDate, GeoFence, EncryptType, WeatherAlarm, MenuSetForbid, ContactsForbid,
// ZoneForbid, FmBandSel (ExtraSet12..19) and SmsFormat2.
using O2 = Option2Data;
constexpr Field<O2> kOption2[] = {
    Byte<&O2::AutoRepeaterB>(),
    Dec<&O2::AutoRepFreq, 0>(5, 4), Dec<&O2::AutoRepFreq, 1>(5, 4), Dec<&O2::AutoRepFreq, 2>(5, 4),
    Dec<&O2::AutoRepFreq, 3>(5, 4),
    Byte<&O2::BookOwnId>(), Byte<&O2::AprsDistanceDis>(), Byte<&O2::StartChUse>(), Byte<&O2::StartZone1>(),
    Byte<&O2::StartZone2>(), Byte<&O2::StartCurChan1>(), Byte<&O2::StartCurChan2>(), Byte<&O2::MenuLowPower>(),
    Byte<&O2::BsModeCheck>(), Byte<&O2::TimeBsCheck>(), Byte<&O2::BsCheckTimes>(), Byte<&O2::FixRomanStartOp>(),
    Byte<&O2::TxDimWait>(), Byte<&O2::DiviDisEn>(), Byte<&O2::LastHeardChanSet>(), Byte<&O2::ChanNameColour>(),
    Byte<&O2::OutRepNote>(), Byte<&O2::RxDimWait>(), Byte<&O2::TimeRoamOn>(), Byte<&O2::CurRoamZone>(),
    Byte<&O2::RoamEffectChanDis>(), Byte<&O2::FixTimeMute>(), Byte<&O2::ComVersion>(), Byte<&O2::OutNoteTimes>(),
    Byte<&O2::StartTestGps>(), Byte<&O2::StartResetEn>(),
    Byte<&O2::ExtraSet1>(), Byte<&O2::ExtraSet2>(), Byte<&O2::ExtraSet3>(), Byte<&O2::ExtraSet4>(),
    Byte<&O2::ExtraSet5>(), Byte<&O2::ExtraSet6>(), Byte<&O2::ExtraSet7>(), Byte<&O2::ExtraSet8>(),
    Byte<&O2::ExtraSet9>(), Byte<&O2::ExtraSet10>(), Byte<&O2::ExtraSet11>(), Byte<&O2::CallSignColourSet>(),
    Dec<&O2::ExtraFreq, 0>(5, 4), Dec<&O2::ExtraFreq, 1>(5, 4), Dec<&O2::ExtraFreq, 2>(5, 4),
    Dec<&O2::ExtraFreq, 3>(5, 4),
    Byte<&O2::ExtraSet12>(), Byte<&O2::ExtraSet13>(), Byte<&O2::ExtraSet14>(), Byte<&O2::ExtraSet15>(),
    Byte<&O2::ExtraSet16>(), Byte<&O2::ExtraSet17>(), Byte<&O2::ExtraSet18>(), Byte<&O2::ExtraSet19>(),
    Byte<&O2::SmsFormatSet>(),
};

// Section 35.
using TA = TxAliasData;
constexpr Field<TA> kTalkerAlias[] = {
    Byte<&TA::SctTxTalkAliasEn>(), Byte<&TA::SctTxTalkAliasKind>(), Byte<&TA::SctRxTalkAliasDis>(),
    Byte<&TA::SctTalkAliasForm>(), Text<&TA::ExTxTalkAliasName>(27),
};

// Section 36: all 255 keys, no count.
constexpr Field<EMGCodeData> kEncryptKey[] = {
    Fixed<&EMGCodeData::Key_Text>(64), Byte<&EMGCodeData::Key_ID>(), Byte<&EMGCodeData::Key_Len>(),
};

// Section 37: all 16 entries, no count. The number has 2 bytes while the editor allows up
// to 100000; a larger number is stored as 65535, the nearest the field holds.
using ZB = ZoneBarsData;
constexpr Field<ZB> kZoneBar[] = {
    Byte<&ZB::ZB_On>(), Byte<&ZB::ZB_Zone>(),
    Byte<&ZB::ZB_LatiDegree>(), Byte<&ZB::ZB_LatiMinInt>(), Byte<&ZB::ZB_LatiMinMark>(), Byte<&ZB::ZB_LatiKind>(),
    Byte<&ZB::ZB_LongtiDegree>(), Byte<&ZB::ZB_LongtiMinInt>(), Byte<&ZB::ZB_LongtiMinMark>(),
    Byte<&ZB::ZB_LongtiKind>(),
    Long<&ZB::ZB_Number>(2),
};

template <class Rec, Rec DataSet::*Member, const auto& Fields>
constexpr PayloadSection recordSection(int number, std::string_view name) {
    return {number, name, [](PayloadWriter& w, const DataSet& d, PayloadContext&) { WriteFields<Rec>(w, d.*Member, Fields); },
            [](PayloadReader& r, DataSet& d, PayloadContext& c) { ReadFields<Rec>(r, d.*Member, Fields, c.version); }};
}

template <class Rec, std::size_t N, std::array<Rec, N> DataSet::*List, const auto& Fields>
constexpr PayloadSection tableSection(int number, std::string_view name) {
    return {number, name, [](PayloadWriter& w, const DataSet& d, PayloadContext&) { WriteEach<Rec>(w, d.*List, Fields); },
            [](PayloadReader& r, DataSet& d, PayloadContext& c) { ReadEach<Rec>(r, d.*List, Fields, c.version); }};
}

template <class Rec, std::size_t N, std::array<Rec, N> DataSet::*List, const ListSection<Rec>& S>
constexpr PayloadSection listSection(int number, std::string_view name) {
    return {number, name, [](PayloadWriter& w, const DataSet& d, PayloadContext&) { WriteList<Rec>(w, d.*List, S); },
            [](PayloadReader& r, DataSet& d, PayloadContext& c) { ReadList<Rec>(r, d.*List, S, c.version); }};
}

const PayloadSection kSections[] = {
    {29, "prompt tones and GPS text", writeTones, readTones},
    recordSection<AP, &DataSet::APRS, kAprsFirst>(30, "APRS settings, first part"),
    listSection<WanderCHData, kRoamChannelCount, &DataSet::RoamChannels, kRoamChannels>(31, "roaming channels"),
    listSection<RomaZoneData, kRoamZoneCount, &DataSet::RoamZones, kRoamZones>(32, "roaming zones"),
    recordSection<AP, &DataSet::APRS, kAprsSecond>(33, "APRS settings, second part"),
    recordSection<O2, &DataSet::Option2, kOption2>(34, "second settings record"),
    recordSection<TA, &DataSet::TxAlias, kTalkerAlias>(35, "talker alias"),
    tableSection<EMGCodeData, kEncryptKeyCount, &DataSet::EncryptKeys, kEncryptKey>(36, "encryption keys"),
    tableSection<ZB, kZoneBarCount, &DataSet::ZoneBars, kZoneBar>(37, "zone bars"),
};

}  // namespace

std::span<const PayloadSection> ClosingSections() { return kSections; }

}  // namespace vesparin::datafile
