// Sections 29 to 37 of the payload: prompt tones, APRS, roaming, second settings record,
// talker alias, encryption keys and zone bars. Section 37 ends the payload.
#include "datafile/field_table.h"
#include "datafile/layouts/settings_layouts.h"
#include "datafile/payload_sections.h"
#include "model/dataset.h"

namespace vesparin::datafile {
namespace {

namespace gate = versions;

// These three encodings serve the roaming lists: a zone's member count takes one byte, an entry's
// index two, and the number of entries in a list two. Changing a width changes the stored form of
// sections 31 and 32 for writer and reader alike.
constexpr Encoding kByte{Enc::Byte, 1, 0};
constexpr Encoding kWord{Enc::Word, 2, 0};
constexpr Encoding kLong2{Enc::Long, 2, 0};

// Section 29: 3 tones x 5 steps, then the GPS example text.
using layouts::kGpsExampleText;
using layouts::kToneStep;

// Neither the tones nor their steps are counted in the file, so the array sizes in the model are
// part of the format: 3 x 5 = 15 steps are written whatever they hold, and the GPS text follows
// directly.
void writeTones(PayloadWriter& w, const DataSet& d, PayloadContext& c) {
    for (const auto& tone : d.ToneTip.Tone) WriteEach<ToneStep>(w, tone, kToneStep, c.version);
    WriteFields<GpsExampleTextData>(w, d.GpsExampleText, kGpsExampleText, c.version);
}
// Mirrors writeTones step by step. With no count or marker between the parts, the text starts
// wherever the fifteenth step ended, so a change of order or of a step's layout has to be made in
// both functions.
void readTones(PayloadReader& r, DataSet& d, PayloadContext& c) {
    for (auto& tone : d.ToneTip.Tone) ReadEach<ToneStep>(r, tone, kToneStep, c.version);
    ReadFields<GpsExampleTextData>(r, d.GpsExampleText, kGpsExampleText, c.version);
}

// Section 30.
using AP = APRSData;
// The order of the rows is the order in the file. This table and kAprsSecond fill the same record,
// DataSet::APRS, but name different members, so reading section 33 does not overwrite what section
// 30 brought in. The last two rows share one gate and are therefore present or absent together.
constexpr Field<AP> kAprsFirst[] = {
    Byte<&AP::AprsUpDate>(), Dec<&AP::AprsTxFreq>(5, 4),
    Byte<&AP::AprsTxDelay>(), Byte<&AP::AprsTxCdt>(), Byte<&AP::AprsCtc>(), Word<&AP::AprsDcs>(),
    Byte<&AP::AprsTxSpace>(), Byte<&AP::AprsFixTime>(), Byte<&AP::AprsBeep>(), Byte<&AP::FixPoinsion>(),
    Byte<&AP::LatiDegree>(), Byte<&AP::LatiMinInt>(), Byte<&AP::LatiMinMark>(), Byte<&AP::LatiKind>(),
    Byte<&AP::LongtiDegree>(), Byte<&AP::LongtiMinInt>(), Byte<&AP::LongtiMinMark>(), Byte<&AP::LongtiKind>(),
    Text<&AP::DestAdd>(6), Byte<&AP::DestId>(), Text<&AP::SourceAdd>(6), Byte<&AP::SourceId>(),
    Text<&AP::GateAdd>(20), Fixed<&AP::GpsTable>(1), Fixed<&AP::GpsIcon>(1), Text<&AP::AprsTxText>(60),
    Byte<&AP::AprsTxPower>().gatedBy(gate::kAprsTxPower),
    Byte<&AP::AprsPrewave>().gatedBy(gate::kAprsTxPower),
};

// Section 31.
constexpr Field<WanderCHData> kRoamChannelFields[] = {
    Dec<&WanderCHData::RX_Freq>(5, 4), Dec<&WanderCHData::TX_Freq>(5, 4),
    Byte<&WanderCHData::CC>().gatedBy(gate::kRoamChannelCc),
    Byte<&WanderCHData::Slot>().gatedBy(gate::kRoamChannelSlot),
    Text<&WanderCHData::WCName>(16).gatedBy(gate::kRoamChannelName).inColumn(5),
};
// Valid is not among the stored fields: an entry's presence in the list stands for it. An entry is
// written when Valid is above 0 and comes back with Valid 1, so a value of 2 would not survive
// saving and reading. Because clearing touches Valid alone, code that uses these entries has to
// test it before it trusts a frequency or name.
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
    Text<&RomaZoneData::Name>(16).inColumn(1),
    Members<&RomaZoneData::RomaCH_Count, &RomaZoneData::RomaCH_Index>(kByte),
};
// As with the roaming channels, presence in the list stands for Valid. The ID is not stored
// either, so within this section it comes from the clear step alone.
constexpr ListSection<RomaZoneData> kRoamZones{
    .count = kLong2,
    .index = kWord,
    .stored = [](const RomaZoneData& e, int) { return e.Valid > 0; },
    .clear = [](RomaZoneData& e, int i) {  // Name is kept
        // The ID counts from 1 while the index counts from 0: index 0 gets ID 1, index 9 gets ID
        // 10. The cast is there because i + 1 is an int.
        e.ID = static_cast<int16_t>(i + 1);
        e.Valid = 0;
        // Count and members are reset together, so a cleared zone claims no members.
        e.RomaCH_Count = 0;
        // An unused place holds -1, since 0 could be taken for the first channel's index.
        e.RomaCH_Index.fill(-1);
    },
    .onRead = [](RomaZoneData& e, int) { e.Valid = 1; },
    .fields = kRoamZoneFields,
};

// Section 33. Below V1240 it holds nothing; V1245 held one slot byte, the first slot.
constexpr Field<AP> kAprsSecond[] = {
    Byte<&AP::AprsUpKind>().gatedBy(gate::kDigitalAprs),
    Byte<&AP::DigiAprsUpDate>().gatedBy(gate::kDigitalAprs),
    Byte<&AP::DigiUpNum>().gatedBy(gate::kDigitalAprsOnes),
    Byte<&AP::DigiUpAttr>().gatedBy(gate::kDigitalAprs),
    Long<&AP::DigiUpId>(3).gatedBy(gate::kDigitalAprsOnes),
    Word<&AP::DigiUpChan, 0>().gatedBy(gate::kDigitalAprs),
    Word<&AP::DigiUpChan, 1>().gatedBy(gate::kDigitalAprs),
    Word<&AP::DigiUpChan, 2>().gatedBy(gate::kDigitalAprs),
    Word<&AP::DigiUpChan, 3>().gatedBy(gate::kDigitalAprs),
    Word<&AP::DigiUpChan, 4>().gatedBy(gate::kDigitalAprs),
    Word<&AP::DigiUpChan, 5>().gatedBy(gate::kDigitalAprs),
    Word<&AP::DigiUpChan, 6>().gatedBy(gate::kDigitalAprs),
    Word<&AP::DigiUpChan, 7>().gatedBy(gate::kDigitalAprs),
    Byte<&AP::AprsRoamSet>().gatedBy(gate::kAprsRoamSet),
    Byte<&AP::DigiAprsSlot, 0>().gatedBy(gate::kAprsSlots8),
    Byte<&AP::DigiAprsSlot, 0>().gatedBy(gate::kAprsSlotByte).olderFormOf(gate::kAprsSlots8),
    Byte<&AP::DigiAprsSlot, 1>().gatedBy(gate::kAprsSlots8),
    Byte<&AP::DigiAprsSlot, 2>().gatedBy(gate::kAprsSlots8),
    Byte<&AP::DigiAprsSlot, 3>().gatedBy(gate::kAprsSlots8),
    Byte<&AP::DigiAprsSlot, 4>().gatedBy(gate::kAprsSlots8),
    Byte<&AP::DigiAprsSlot, 5>().gatedBy(gate::kAprsSlots8),
    Byte<&AP::DigiAprsSlot, 6>().gatedBy(gate::kAprsSlots8),
    Byte<&AP::DigiAprsSlot, 7>().gatedBy(gate::kAprsSlots8),
    Byte<&AP::AprsBsEnWait>().gatedBy(gate::kAprsBsEnWait),
    Byte<&AP::AnaAprsBusy>().gatedBy(gate::kAnaAprsBusy),
};

// Section 34. The file's names of the record's ExtraSet members, in order: BtHoldTime,
// BtLinkDelay, SpareByte61, BtPttHold, VhfAutoRep2, UhfAutoRep2, CurVhfAutoRep, CurUhfAutoRep,
// BtPttSleepTime, GpsMode, SteTime (1..11), CallSignColour; ExtraFreq are AutoRepFreqB0..3;
// then GpsUpDate, GeoFence, EncryptType, WeatherAlarm, MenuSetForbid, ContactsForbid,
// ZoneForbid, FmBandSel (ExtraSet12..19) and SmsFormat2.
using O2 = Option2Data;
// The rows stand in file order, which is not grouped by gate, so they must not be sorted by
// version. MenuLowPower, for example, has the same gate as StartZone2, but the two StartCurChan
// bytes stand between them: a file that meets kStartChannel and not kStartCurChan has MenuLowPower
// directly after StartZone2, while one that meets both has it two bytes later. A field moved to
// another row would shift the bytes of the fields it passes.
constexpr Field<O2> kOption2[] = {
    Byte<&O2::AutoRepeaterB>().gatedBy(gate::kAutoRepeater),
    Dec<&O2::AutoRepFreq, 0>(5, 4).gatedBy(gate::kAutoRepeater),
    Dec<&O2::AutoRepFreq, 1>(5, 4).gatedBy(gate::kAutoRepeater),
    Dec<&O2::AutoRepFreq, 2>(5, 4).gatedBy(gate::kAutoRepeater),
    Dec<&O2::AutoRepFreq, 3>(5, 4).gatedBy(gate::kAutoRepeater),
    Byte<&O2::BookOwnId>().gatedBy(gate::kBookOwnId),
    Byte<&O2::AprsDistanceDis>().gatedBy(gate::kAprsDistanceDis),
    Byte<&O2::StartChUse>().gatedBy(gate::kStartChannel),
    Byte<&O2::StartZone1>().gatedBy(gate::kStartChannel),
    Byte<&O2::StartZone2>().gatedBy(gate::kStartChannel),
    Byte<&O2::StartCurChan1>().gatedBy(gate::kStartCurChan),
    Byte<&O2::StartCurChan2>().gatedBy(gate::kStartCurChan),
    Byte<&O2::MenuLowPower>().gatedBy(gate::kStartChannel),
    Byte<&O2::BsModeCheck>().gatedBy(gate::kBsCheck), Byte<&O2::TimeBsCheck>().gatedBy(gate::kBsCheck),
    Byte<&O2::BsCheckTimes>().gatedBy(gate::kBsCheckTimes),
    Byte<&O2::FixRomanStartOp>().gatedBy(gate::kBsCheckTimes),
    Byte<&O2::TxDimWait>().gatedBy(gate::kTxDimWait),
    Byte<&O2::DiviDisEn>().gatedBy(gate::kDiviDisEn), Byte<&O2::LastHeardChanSet>().gatedBy(gate::kDiviDisEn),
    Byte<&O2::ChanNameColour>().gatedBy(gate::kChanNameColour),
    Byte<&O2::OutRepNote>().gatedBy(gate::kChanNameColour),
    Byte<&O2::RxDimWait>().gatedBy(gate::kChanNameColour),
    Byte<&O2::TimeRoamOn>().gatedBy(gate::kChanNameColour),
    Byte<&O2::CurRoamZone>().gatedBy(gate::kChanNameColour),
    Byte<&O2::RoamEffectChanDis>().gatedBy(gate::kRoamEffectChanDis),
    Byte<&O2::FixTimeMute>().gatedBy(gate::kRoamEffectChanDis),
    Byte<&O2::ComVersion>().gatedBy(gate::kComVersion),
    Byte<&O2::OutNoteTimes>().gatedBy(gate::kOutNoteTimes),
    Byte<&O2::StartTestGps>().gatedBy(gate::kStartTestGps),
    Byte<&O2::StartResetEn>().gatedBy(gate::kStartResetEn),
    Byte<&O2::ExtraSet1>().gatedBy(gate::kBtHoldTime), Byte<&O2::ExtraSet2>().gatedBy(gate::kBtLinkDelay),
    Byte<&O2::ExtraSet3>().gatedBy(gate::kSpareByte61),
    Byte<&O2::ExtraSet4>().gatedBy(gate::kBtPttHold), Byte<&O2::ExtraSet5>().gatedBy(gate::kBtPttHold),
    Byte<&O2::ExtraSet6>().gatedBy(gate::kBtPttHold), Byte<&O2::ExtraSet7>().gatedBy(gate::kBtPttHold),
    Byte<&O2::ExtraSet8>().gatedBy(gate::kBtPttHold),
    Byte<&O2::ExtraSet9>().gatedBy(gate::kBtPttSleepTime),
    Byte<&O2::ExtraSet10>().gatedBy(gate::kBtPttSleepTime),
    Byte<&O2::ExtraSet11>().gatedBy(gate::kBtPttSleepTime),
    Byte<&O2::CallSignColourSet>().gatedBy(gate::kBtPttSleepTime),
    Dec<&O2::ExtraFreq, 0>(5, 4).gatedBy(gate::kAutoRepFreqB),
    Dec<&O2::ExtraFreq, 1>(5, 4).gatedBy(gate::kAutoRepFreqB),
    Dec<&O2::ExtraFreq, 2>(5, 4).gatedBy(gate::kAutoRepFreqB),
    Dec<&O2::ExtraFreq, 3>(5, 4).gatedBy(gate::kAutoRepFreqB),
    Byte<&O2::ExtraSet12>().gatedBy(gate::kGpsUpDate), Byte<&O2::ExtraSet13>().gatedBy(gate::kGpsUpDate),
    Byte<&O2::ExtraSet14>().gatedBy(gate::kEncryptType), Byte<&O2::ExtraSet15>().gatedBy(gate::kEncryptType),
    Byte<&O2::ExtraSet16>().gatedBy(gate::kMenuSetForbid),
    Byte<&O2::ExtraSet17>().gatedBy(gate::kMenuSetForbid),
    Byte<&O2::ExtraSet18>().gatedBy(gate::kMenuSetForbid),
    Byte<&O2::ExtraSet19>().gatedBy(gate::kMenuSetForbid),
    Byte<&O2::SmsFormatSet>().gatedBy(gate::kSmsFormat2),
};

// Writing needs nothing beyond the table; the section has its own pair of functions because
// reading has a step more.
void writeOption2(PayloadWriter& w, const DataSet& d, PayloadContext& c) {
    WriteFields<O2>(w, d.Option2, kOption2, c.version);
}
// Reads the stored fields and then corrects the members whose value for older files has to be
// computed. The first correction takes c.rxLimits, so the context must hold the limits before
// section 34 is read.
void readOption2(PayloadReader& r, DataSet& d, PayloadContext& c) {
    // This comes before the corrections below, so that whatever it leaves in the absent members is
    // replaced by them and not the other way round.
    ReadFields<O2>(r, d.Option2, kOption2, c.version);
    // The defaults of these two gates are not one constant each.
    if (!gate::Holds(c.version, gate::kAutoRepeater))
        gate::SetOlderAutoRepeaterDefaults(d.Option2, c.rxLimits);
    // The two gates are tested independently: a file that fails both gets both corrections, and
    // one that fails a single gate gets just that one.
    if (!gate::Holds(c.version, gate::kStartCurChan)) gate::SetOlderStartChannelDefaults(d.Option2);
}

// Section 35; files older than the talker alias hold none of it.
using TA = TxAliasData;
// Each row has the same gate, so the record is stored whole or not at all. The section itself is
// not gated, unlike 31 and 32: it is still read for an older file, takes no bytes from it and
// leaves the members to the rows' handling of absent fields.
constexpr Field<TA> kTalkerAlias[] = {
    Byte<&TA::SctTxTalkAliasEn>().gatedBy(gate::kTalkerAlias),
    Byte<&TA::SctTxTalkAliasKind>().gatedBy(gate::kTalkerAlias),
    Byte<&TA::SctRxTalkAliasDis>().gatedBy(gate::kTalkerAlias),
    Byte<&TA::SctTalkAliasForm>().gatedBy(gate::kTalkerAlias),
    Text<&TA::ExTxTalkAliasName>(27).gatedBy(gate::kTalkerAlias),
};

// Section 36: all 255 keys, no count; before V1269 a key text had 32 bytes.
constexpr Field<EMGCodeData> kEncryptKey[] = {
    Fixed<&EMGCodeData::Key_Text>(64).gatedBy(gate::kKeyText64).inColumn(2),
    Fixed<&EMGCodeData::Key_Text>(32).olderFormOf(gate::kKeyText64).inColumn(2),
    Byte<&EMGCodeData::Key_ID>(), Byte<&EMGCodeData::Key_Len>(),
};

// Section 37: all 16 entries, no count; before V1268 an entry was its on/off byte alone. The
// number has 2 bytes while the editor allows up to 100000; a larger number is stored as 65535,
// the nearest the field holds.
using ZB = ZoneBarsData;
// With both gates met an entry has 12 bytes: the on/off byte, the zone, eight bytes of position
// and two for the number, which makes 16 x 12 = 192 for the section. With neither met it has one
// byte, so the section has 16. The on/off byte comes first and is ungated, which lets it be read
// in either form.
constexpr Field<ZB> kZoneBar[] = {
    Byte<&ZB::ZB_On>(), Byte<&ZB::ZB_Zone>().gatedBy(gate::kZoneBarZone),
    Byte<&ZB::ZB_LatiDegree>().gatedBy(gate::kZoneBarEntry),
    Byte<&ZB::ZB_LatiMinInt>().gatedBy(gate::kZoneBarEntry),
    Byte<&ZB::ZB_LatiMinMark>().gatedBy(gate::kZoneBarEntry),
    Byte<&ZB::ZB_LatiKind>().gatedBy(gate::kZoneBarEntry),
    Byte<&ZB::ZB_LongtiDegree>().gatedBy(gate::kZoneBarEntry),
    Byte<&ZB::ZB_LongtiMinInt>().gatedBy(gate::kZoneBarEntry),
    Byte<&ZB::ZB_LongtiMinMark>().gatedBy(gate::kZoneBarEntry),
    Byte<&ZB::ZB_LongtiKind>().gatedBy(gate::kZoneBarEntry),
    Long<&ZB::ZB_Number>(2).gatedBy(gate::kZoneBarEntry),
};

// Builds a section that is one record of the data set. The member and its field table are template
// arguments, so the lambdas need no captures and can stand as plain functions in the section
// table. Fields is taken by reference and must therefore name an object with static storage, as
// the constexpr tables here do. One member may serve several sections: DataSet::APRS is used for
// 30 and 33 with a different table each time.
template <class Rec, Rec DataSet::*Member, const auto& Fields>
constexpr PayloadSection recordSection(int number, std::string_view name) {
    // Only number, name, writer and reader are given; with no gate and no handler for older files,
    // differences between versions have to be expressed in the field table.
    return {number, name,
            [](PayloadWriter& w, const DataSet& d, PayloadContext& c) {
                // Writer and reader use the same Fields, so one edit to the table changes both
                // directions together.
                WriteFields<Rec>(w, d.*Member, Fields, c.version);
            },
            [](PayloadReader& r, DataSet& d, PayloadContext& c) {
                ReadFields<Rec>(r, d.*Member, Fields, c.version);
            }};
}

// Builds a section that stores all N records of an array without a count or indexes, used or not.
// N is thus part of the file format: raising it would make the reader take bytes of the next
// section from existing files.
template <class Rec, std::size_t N, std::array<Rec, N> DataSet::*List, const auto& Fields>
constexpr PayloadSection tableSection(int number, std::string_view name) {
    // For the encryption keys, a record with the 64-byte text has 64 + 1 + 1 = 66 bytes, so 255
    // keys take 16830; with the older 32-byte text it is 34 bytes, or 8670 in all. The version
    // alone tells the two apart, as the section holds no length.
    return {number, name,
            [](PayloadWriter& w, const DataSet& d, PayloadContext& c) { WriteEach<Rec>(w, d.*List, Fields, c.version); },
            [](PayloadReader& r, DataSet& d, PayloadContext& c) { ReadEach<Rec>(r, d.*List, Fields, c.version); }};
}

// A list that older files lack: those leave every entry cleared and unused.
template <class Rec, std::size_t N, std::array<Rec, N> DataSet::*List, const ListSection<Rec>& S>
constexpr PayloadSection listSection(int number, std::string_view name, const versions::VersionGate& since) {
    // The section keeps the address of the gate, not a copy, so the argument has to be an object
    // that outlives the section table. The constants in versions do; a temporary would leave a
    // dangling pointer. The last function is the counterpart for files below that gate: it reads
    // nothing and runs the list's own clear step, which for roaming channels means that Valid
    // becomes 0 and the other fields stay.
    return {number,
            name,
            [](PayloadWriter& w, const DataSet& d, PayloadContext& c) { WriteList<Rec>(w, d.*List, S, c.version); },
            [](PayloadReader& r, DataSet& d, PayloadContext& c) { ReadList<Rec>(r, d.*List, S, c.version); },
            &since,
            [](DataSet& d, PayloadContext&) { ClearList<Rec>(d.*List, S); }};
}

// The entries stand in payload order, and each number is also the one TitleOfSection looks up, so
// a number must agree with the section's place and its title. Each reader and writer chooses its
// fields by c.version, which must be set before the first of them runs. Sections 31 and 32 alone
// carry a gate for the whole section; the others settle version differences field by field.
const PayloadSection kSections[] = {
    {29, "prompt tones and GPS text", writeTones, readTones},
    recordSection<AP, &DataSet::APRS, kAprsFirst>(30, "APRS settings, first part"),
    listSection<WanderCHData, kRoamChannelCount, &DataSet::RoamChannels, kRoamChannels>(31, "roaming channels",
                                                                                       gate::kRoamChannels),
    listSection<RomaZoneData, kRoamZoneCount, &DataSet::RoamZones, kRoamZones>(32, "roaming zones",
                                                                             gate::kRoamZones),
    recordSection<AP, &DataSet::APRS, kAprsSecond>(33, "APRS settings, second part"),
    {34, "second settings record", writeOption2, readOption2},
    recordSection<TA, &DataSet::TxAlias, kTalkerAlias>(35, "talker alias"),
    tableSection<EMGCodeData, kEncryptKeyCount, &DataSet::EncryptKeys, kEncryptKey>(36, "encryption keys"),
    tableSection<ZB, kZoneBarCount, &DataSet::ZoneBars, kZoneBar>(37, "zone bars"),
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run and callers need not
// copy it.
std::span<const PayloadSection> ClosingSections() { return kSections; }

}  // namespace vesparin::datafile
