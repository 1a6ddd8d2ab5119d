// The K520RB and TG950 body walk. TG950 files end at V1028, so a field present only from a
// later version needs no model switch; the model is asked only where the two part at or
// below V1028 (the 5-tone bytes, the channel tail, the further setting bytes, the APRS call
// signs and the blocks after the encryption keys).
#include "import/sibling/k520_tg950_body.h"

#include <algorithm>

#include "datafile/layouts/list_layouts.h"
#include "datafile/layouts/settings_layouts.h"
#include "import/sibling/body_reader.h"

namespace vesparin::import {

namespace {

using namespace datafile;
using SD = SiblingData;
using X = V10xxExtras;
using body::ReadFieldsOf;

using namespace layouts;
using body::SkipBytes;  // bytes the body carries and nothing reads

// Unlike the K410RB table this one has no version split: the 7-byte text is read in every version.
constexpr Field<SD> kOwnId[] = {Text<&SD::FiveTone, &FiveToneData::UncodeTones2>(7)};
// readBody uses this table for K520RB bodies only. V1028 has neither byte, V1029 to V1044 the
// first one, and V1045 onwards both.
constexpr Field<SD> kFiveToneBytes[] = {
    Byte<&SD::V10xx, &X::ByteFromV1029>().since(1029), Byte<&SD::V10xx, &X::ByteFromV1045>().since(1045),
};

// General settings block.
using O = OptionData;
#define VESPARIN_OPT(field) Byte<&SD::Option, &O::field>()
// The index is a template argument and has to be a constant, so the table spells out keys 0 to 19.
// They go to V10xx, while the settings around them go to Option.
#define VESPARIN_KEY(i) Byte<&SD::V10xx, &X::KeyFunction, i>()
// No entry has a version condition, so each body of either model gives the same run of fields. The
// values carry no tags in the file: an entry added, dropped or moved here would put a wrong value
// into all the fields after it, without any error at this point.
constexpr Field<SD> kOption[] = {
    VESPARIN_OPT(Beep), VESPARIN_OPT(DSP), VESPARIN_OPT(KeyLock), VESPARIN_OPT(AutoPowerOff), VESPARIN_OPT(TOT),
    VESPARIN_OPT(Language), VESPARIN_OPT(StartDspSet), VESPARIN_OPT(Password), VESPARIN_OPT(Step),
    VESPARIN_OPT(SQL1), VESPARIN_OPT(SQL2), VESPARIN_OPT(ScanType), VESPARIN_OPT(MicLevel),
    VESPARIN_KEY(0), VESPARIN_KEY(1), VESPARIN_KEY(2), VESPARIN_KEY(3), VESPARIN_KEY(4),
    VESPARIN_KEY(5), VESPARIN_KEY(6), VESPARIN_KEY(7), VESPARIN_KEY(8), VESPARIN_KEY(9),
    VESPARIN_KEY(10), VESPARIN_KEY(11), VESPARIN_KEY(12), VESPARIN_KEY(13), VESPARIN_KEY(14),
    VESPARIN_KEY(15), VESPARIN_KEY(16), VESPARIN_KEY(17), VESPARIN_KEY(18), VESPARIN_KEY(19),
    VESPARIN_OPT(RMV1), VESPARIN_OPT(RMV2), VESPARIN_OPT(STE_Type), VESPARIN_OPT(STE_Freq),
    VESPARIN_OPT(GroupTalkHold), VESPARIN_OPT(PersonTalkHold), VESPARIN_OPT(PreWave), VESPARIN_OPT(Preamble),
    VESPARIN_OPT(Work_FMCH), VESPARIN_OPT(FM_VFO), VESPARIN_OPT(Work_Zone1), VESPARIN_OPT(Work_Zone2),
    VESPARIN_OPT(FM_En), VESPARIN_OPT(Record_En), VESPARIN_OPT(MonType), VESPARIN_OPT(Lightness),
    VESPARIN_OPT(AutoBKLightTime), VESPARIN_OPT(Gps), VESPARIN_OPT(MsgRing), VESPARIN_OPT(FreqDis),
    VESPARIN_OPT(FmMon), VESPARIN_OPT(MainState), VESPARIN_OPT(SubMode), VESPARIN_OPT(TBST),
    VESPARIN_OPT(CallRing), VESPARIN_OPT(TmZone), VESPARIN_OPT(TalkTips), VESPARIN_OPT(OverVoice),
    Text<&SD::Option, &O::Start_Char>(14), Text<&SD::Option, &O::Password_Char>(8),
    VESPARIN_OPT(SqOnVoice), VESPARIN_OPT(IdleWait), VESPARIN_OPT(MissCallFilter), VESPARIN_OPT(Boot_Sound),
    VESPARIN_OPT(TalkOverPoint), VESPARIN_OPT(MaxVol),
    VESPARIN_OPT(DigiStunKillEn), VESPARIN_OPT(RemoteMoniEn), VESPARIN_OPT(GpsReplyEn),
    Text<&SD::Option, &O::Start_Char2>(14),
    VESPARIN_OPT(PfLongTime), VESPARIN_OPT(VolNoteEn), VESPARIN_OPT(AutoRepeater), VESPARIN_OPT(DigiMoni),
    VESPARIN_OPT(AnaHoldTime), VESPARIN_OPT(DateDisKind),
    Dec<&SD::Option, &O::VfoScanFreq, 0>(5, 4), Dec<&SD::Option, &O::VfoScanFreq, 1>(5, 4),
    Dec<&SD::Option, &O::VfoScanFreq, 2>(5, 4), Dec<&SD::Option, &O::VfoScanFreq, 3>(5, 4),
    VESPARIN_OPT(UhfAutoRep), VESPARIN_OPT(VhfAutoRep), VESPARIN_OPT(CurTalkPathHold), VESPARIN_OPT(PriZoneA),
    VESPARIN_OPT(PriZoneB), VESPARIN_OPT(EnSoundEffect), VESPARIN_OPT(DigiMoniCc), VESPARIN_OPT(DigiMoniId),
    VESPARIN_OPT(DigiMoniSlot), VESPARIN_OPT(LastCallDis), VESPARIN_OPT(GpsTextUsed), VESPARIN_OPT(RecordDelay),
    VESPARIN_OPT(CallModeDisKind), VESPARIN_OPT(BlueToothOn), VESPARIN_OPT(MicInBlueTooth),
    VESPARIN_OPT(SpkInBlueTooth), VESPARIN_OPT(WtRecordNote), VESPARIN_OPT(MeasurePeriod),
    VESPARIN_OPT(BhtMicGain), VESPARIN_OPT(BhtSpkGain), VESPARIN_OPT(ChanNumDisKind),
    VESPARIN_OPT(MenuDisWorkContact), VESPARIN_OPT(WanderPerod),
    VESPARIN_OPT(OptFlags1), VESPARIN_OPT(WanderEffectWait), VESPARIN_OPT(OptFlags2),
};
#undef VESPARIN_OPT
#undef VESPARIN_KEY

// Channels after R2ToneDecGroup. A report switch above 1 is stored as 1.
constexpr Field<CHData> digiAprsUpDate() {
    // Begins as an empty field and not as Byte, so both callbacks have to be filled in by hand.
    Field<CHData> f;
    f.read = [](PayloadReader& r, CHData& ch, const Field<CHData>&) {
        ch.DigiAprsUpDate = std::min<uint8_t>(r.File_Get_Byte(), 1);
    };
    // The field has no starting version and is thus present in every body, which leaves nothing to
    // do for an absent value.
    f.setAbsent = [](CHData&, const Field<CHData>&) {};
    return f;
}
// The part of the channel tail that both models share, kept in one macro so that the two tables
// cannot drift apart. Its skipped bytes come to 12 for each channel from V1025.
#define VESPARIN_CHANNEL_TAIL                                                                              \
    Byte<&CHData::link_measure>(), Byte<&CHData::simplex>(), Byte<&CHData::AprsUpDate>(), digiAprsUpDate(), \
        Byte<&CHData::AprsUpKind>(), Byte<&CHData::DigiAprsUpNum>(), SWord<&CHData::Offset_Fre_Ex>(),       \
        Byte<&CHData::CurRoamZone>(), Byte<&CHData::Response>(), SkipBytes<CHData>(5).since(1003),          \
        SkipBytes<CHData>(1).since(1004), SkipBytes<CHData>(1).since(1013),                                 \
        SkipBytes<CHData>(3).since(1016), SkipBytes<CHData>(1).since(1021),                                 \
        SkipBytes<CHData>(1).since(1025)
// A TG950 record ends with the shared part, also at V1027 and V1028, where a K520RB record goes
// on.
constexpr Field<CHData> kTG950ChannelTail[] = {VESPARIN_CHANNEL_TAIL};
// The split is needed from V1027 on: there a K520RB record is two bytes longer than a TG950 one,
// so with this table a V1027 TG950 body would be out of step from its second channel. From V1043
// the extra bytes come to 7 for each channel.
constexpr Field<CHData> kK520ChannelTail[] = {
    VESPARIN_CHANNEL_TAIL,
    SkipBytes<CHData>(2).since(1027), SkipBytes<CHData>(1).since(1037), SkipBytes<CHData>(1).since(1041),
    SkipBytes<CHData>(1).since(1042), SkipBytes<CHData>(2).since(1043),
};
#undef VESPARIN_CHANNEL_TAIL

// Radio IDs: names of up to 26 bytes in every version.
constexpr int kWideRadioIdNamesFrom = 0;

// Zones: from V1041 a K520RB body follows the zone records with one byte per zone in use.
void readZoneExt(BodyContext& ctx) {
    // Runs straight after ReadZones because the Valid marks decide which zones own a byte. Each
    // byte is stored at the zone's own index: with zones 0 and 2 in use, two bytes are read into
    // ZoneExt[0] and ZoneExt[2], and ZoneExt[1] stays 0.
    SD& d = ctx.data;
    d.V10xx.ZoneExt.fill(0);
    // Also covers TG950 without asking for the model, since those files end at V1028.
    if (ctx.version < 1041) return;
    for (std::size_t i = 0; i < d.Zones.size(); ++i)
        if (d.Zones[i].Valid == 1) d.V10xx.ZoneExt[i] = ctx.r.File_Get_Byte();
}

// Scan lists: K520RB records from V1046 carry three scan-setting bytes before the members.
constexpr Field<ScanData> kScanExt[] = {SkipBytes<ScanData>(3).since(1046)};

// Prompt tones: three (K520RB from V1051 five) tones of five steps, then the GPS example text.
void readToneTips(BodyContext& ctx) {
    SD& d = ctx.data;
    for (auto& tone : d.ToneTip.Tone)
        for (ToneStep& step : tone) ReadFieldsOf<ToneStep>(ctx, step, kToneStep);
    // The further tones lie between the first three and the GPS text, so they have to be read
    // before that text even though they are stored apart from the others.
    for (auto& tone : d.V10xx.FurtherTones)
        for (ToneStep& step : tone) {
            // Emptied before the version test, so that a body older than V1051 does not leave
            // tones from earlier contents.
            step = {};
            if (ctx.version >= 1051) ReadFieldsOf<ToneStep>(ctx, step, kToneStep);
        }
    ReadFieldsOf<GpsExampleTextData>(ctx, d.GpsExampleText, kGpsExampleText);
}

// First APRS block. TG950 call-sign texts take up to 32 bytes; the record keeps 6 characters.
using AD = APRSData;
#define VESPARIN_APRS(field) Byte<&SD::Aprs, &AD::field>()
// Only the width of the two call signs differs between the models, so it is the macro's one
// parameter.
#define VESPARIN_APRS_FIRST(callSignBytes)                                                                     \
    VESPARIN_APRS(AprsUpDate), Dec<&SD::Aprs, &AD::AprsTxFreq>(5, 4), VESPARIN_APRS(AprsTxDelay),              \
        VESPARIN_APRS(AprsTxCdt), VESPARIN_APRS(AprsCtc), Word<&SD::Aprs, &AD::AprsDcs>(),                     \
        VESPARIN_APRS(AprsTxSpace), VESPARIN_APRS(AprsFixTime), VESPARIN_APRS(AprsBeep),                       \
        VESPARIN_APRS(FixPoinsion), VESPARIN_APRS(LatiDegree), VESPARIN_APRS(LatiMinInt),                      \
        VESPARIN_APRS(LatiMinMark), VESPARIN_APRS(LatiKind), VESPARIN_APRS(LongtiDegree),                      \
        VESPARIN_APRS(LongtiMinInt), VESPARIN_APRS(LongtiMinMark), VESPARIN_APRS(LongtiKind),                  \
        Text<&SD::Aprs, &AD::DestAdd>(callSignBytes), VESPARIN_APRS(DestId),                                   \
        Text<&SD::Aprs, &AD::SourceAdd>(callSignBytes), VESPARIN_APRS(SourceId),                               \
        Text<&SD::Aprs, &AD::GateAdd>(20), Fixed<&SD::Aprs, &AD::GpsTable>(1), Fixed<&SD::Aprs, &AD::GpsIcon>(1), \
        Text<&SD::Aprs, &AD::AprsTxText>(60), VESPARIN_APRS(AprsTxPower), VESPARIN_APRS(AprsPrewave)
constexpr Field<SD> kK520AprsFirst[] = {VESPARIN_APRS_FIRST(6)};
// The width must match the body, because DestId follows the first call sign directly: with the
// K520RB table, the rest of a TG950 call-sign field would be taken for DestId and the fields after
// it.
constexpr Field<SD> kTG950AprsFirst[] = {VESPARIN_APRS_FIRST(32)};
#undef VESPARIN_APRS_FIRST

// Second APRS block; the fields of later versions are read past.
constexpr Field<SD> kAprsSecond[] = {
    VESPARIN_APRS(AprsUpKind), VESPARIN_APRS(DigiAprsUpDate), VESPARIN_APRS(DigiUpNum), VESPARIN_APRS(DigiUpAttr),
    Long<&SD::Aprs, &AD::DigiUpId>(3),
    Word<&SD::Aprs, &AD::DigiUpChan, 0>(), Word<&SD::Aprs, &AD::DigiUpChan, 1>(), Word<&SD::Aprs, &AD::DigiUpChan, 2>(),
    Word<&SD::Aprs, &AD::DigiUpChan, 3>(), Word<&SD::Aprs, &AD::DigiUpChan, 4>(), Word<&SD::Aprs, &AD::DigiUpChan, 5>(),
    Word<&SD::Aprs, &AD::DigiUpChan, 6>(), Word<&SD::Aprs, &AD::DigiUpChan, 7>(),
    VESPARIN_APRS(AprsRoamSet),
    Byte<&SD::Aprs, &AD::DigiAprsSlot, 0>(), Byte<&SD::Aprs, &AD::DigiAprsSlot, 1>(),
    Byte<&SD::Aprs, &AD::DigiAprsSlot, 2>(), Byte<&SD::Aprs, &AD::DigiAprsSlot, 3>(),
    Byte<&SD::Aprs, &AD::DigiAprsSlot, 4>(), Byte<&SD::Aprs, &AD::DigiAprsSlot, 5>(),
    Byte<&SD::Aprs, &AD::DigiAprsSlot, 6>(), Byte<&SD::Aprs, &AD::DigiAprsSlot, 7>(),
    VESPARIN_APRS(AprsBsEnWait),
    SkipBytes<SD>(40).since(1014), SkipBytes<SD>(225).since(1030), SkipBytes<SD>(68).since(1031),
    SkipBytes<SD>(5).since(1033), SkipBytes<SD>(9).since(1036), SkipBytes<SD>(1).since(1038),
    SkipBytes<SD>(1).since(1039), SkipBytes<SD>(32).since(1043), SkipBytes<SD>(1).since(1048),
};
#undef VESPARIN_APRS

// Roaming channels and zones.
using W = WanderCHData;
constexpr Field<W> kRoamChannelFields[] = {
    Dec<&W::RX_Freq>(5, 4), Dec<&W::TX_Freq>(5, 4), Byte<&W::CC>(), Byte<&W::Slot>(), Text<&W::WCName>(16),
};
// Valid is not part of the stored record; clear sets it to 0 and MarkUsed is the hook for entries
// that are read.
constexpr ListSection<W> kRoamChannels{
    .count = kLong2,
    .index = kWord,
    .clear = [](W& e, int) { e.Valid = 0; },
    .onRead = MarkUsed<W>,
    .fields = kRoamChannelFields,
};
using RZ = RomaZoneData;
constexpr Field<RZ> kRoamZoneFields[] = {Text<&RZ::Name>(16), Members<&RZ::RomaCH_Count, &RZ::RomaCH_Index>(kByte)};
// The empty state is the one readRoamZones gives a K410RB zone: not valid, no members, and each
// member place at -1.
constexpr ListSection<RZ> kRoamZones{
    .count = kLong2,
    .index = kWord,
    .clear = [](RZ& e, int i) {
        // i counts from 0 and ID from 1, so the first zone has ID 1.
        e.ID = static_cast<int16_t>(i + 1);
        e.Valid = 0;
        e.RomaCH_Count = 0;
        e.RomaCH_Index.fill(-1);
    },
    .onRead = MarkUsed<RZ>,
    .fields = kRoamZoneFields,
};

// Second settings block.
using O2 = Option2Data;
// Writes to the Option2 inside V10xx, not to the SD::Option2 that K410RB bodies fill.
#define VESPARIN_OPT2(field) Byte<&SD::V10xx, &X::Option2, &O2::field>()
// The K410RB table cannot serve here. These bodies hold no AprsDistanceDis, MenuLowPower,
// RoamEffectChanDis, FixTimeMute or ComVersion, and the four AutoRepFreq values stand within the
// block, right after AutoRepeaterB.
constexpr Field<SD> kOption2[] = {
    VESPARIN_OPT2(AutoRepeaterB),
    Dec<&SD::V10xx, &X::Option2, &O2::AutoRepFreq, 0>(5, 4), Dec<&SD::V10xx, &X::Option2, &O2::AutoRepFreq, 1>(5, 4),
    Dec<&SD::V10xx, &X::Option2, &O2::AutoRepFreq, 2>(5, 4), Dec<&SD::V10xx, &X::Option2, &O2::AutoRepFreq, 3>(5, 4),
    VESPARIN_OPT2(BookOwnId), VESPARIN_OPT2(StartChUse), VESPARIN_OPT2(StartZone1), VESPARIN_OPT2(StartZone2),
    VESPARIN_OPT2(StartCurChan1), VESPARIN_OPT2(StartCurChan2), VESPARIN_OPT2(BsModeCheck),
    VESPARIN_OPT2(TimeBsCheck), VESPARIN_OPT2(BsCheckTimes), VESPARIN_OPT2(FixRomanStartOp),
    VESPARIN_OPT2(TxDimWait), VESPARIN_OPT2(DiviDisEn), VESPARIN_OPT2(LastHeardChanSet),
    VESPARIN_OPT2(ChanNameColour), VESPARIN_OPT2(OutRepNote), VESPARIN_OPT2(RxDimWait), VESPARIN_OPT2(TimeRoamOn),
    VESPARIN_OPT2(CurRoamZone),
};
#undef VESPARIN_OPT2

// The further setting bytes: groups in file order, each from a version, at its place in the
// run (the V1018 group, bkpic, lies after the groups from V1015 to V1017 in the run).
struct ByteGroup {
    // First version that carries the group; in an older body its bytes of the run are set to 0.
    int from;
    int first;  // byte of the run
    int count;
};
// Array order is the order of reading, while first says where the bytes are stored, so sorting by
// either number would misread the file: a V1018 body gives the bkpic byte before bytes 17 to 20.
// The V1001 group must stay at the front, because readSecondSettings splits the array after it.
// Byte 4 is left out here, as its version depends on the model.
constexpr ByteGroup kSharedGroupsHead[] = {
    {1001, 0, 4}, {1007, 5, 1}, {1008, 6, 2}, {1009, 8, 4}, {1010, 12, 1}, {1011, 13, 2}, {1011, 15, 2},
    {1018, kV10xxBkpicByte, 1}, {1015, 17, 2}, {1016, 19, 1}, {1017, 20, 1}, {1019, 22, 1}, {1020, 23, 1},
    {1022, 24, 1}, {1023, 25, 1}, {1024, 26, 3}, {1026, 29, 1},
};
// Continues the run at byte 30, right after the shared groups, and ends at byte 62.
constexpr ByteGroup kK520Groups[] = {
    {1028, 30, 2}, {1034, 32, 1}, {1037, 33, 5}, {1040, 38, 10}, {1041, 48, 1}, {1043, 49, 2},
    {1044, 51, 2}, {1046, 53, 5}, {1047, 58, 1}, {1049, 59, 2}, {1050, 61, 2},
};
// Bytes 30 to 34 are used by both models but grouped differently: byte 30 starts at V1027 here and
// at V1028 for K520RB. What those bytes hold can therefore be told only together with the model.
constexpr ByteGroup kTG950Groups[] = {{1027, 30, 4}, {1028, 34, 1}};

// A group the version lacks takes nothing from the body, but its bytes are still written, as 0, so
// nothing from earlier contents stays there. For {1008, 6, 2} a V1007 body sets bytes 6 and 7 to
// 0, and a V1008 body reads two bytes into them.
void readGroups(BodyContext& ctx, std::span<const ByteGroup> groups) {
    auto& run = ctx.data.V10xx.FurtherSettings;
    for (const ByteGroup& g : groups)
        for (int k = 0; k < g.count; ++k)
            run[static_cast<std::size_t>(g.first + k)] = ctx.version >= g.from ? ctx.r.File_Get_Byte() : 0;
}

// Reads the fixed settings first, then the groups that later versions added. The four readGroups
// calls follow the file: bytes 0 to 3, byte 4, the other shared groups, then those of the model.
void readSecondSettings(BodyContext& ctx, V10xxModel model) {
    ReadFieldsOf<SD>(ctx, ctx.data, kOption2);
    const bool k520 = model == V10xxModel::K520RB;
    // The byte after the V1001 group is present from V1005 in K520RB files, V1006 in TG950.
    const ByteGroup fifth{k520 ? 1005 : 1006, 4, 1};
    // Only the first shared group is taken here so that byte 4 can be read between it and the next
    // one; subspan(1) below picks up the rest.
    readGroups(ctx, std::span<const ByteGroup>(kSharedGroupsHead).first(1));
    readGroups(ctx, std::span<const ByteGroup>(&fifth, 1));
    readGroups(ctx, std::span<const ByteGroup>(kSharedGroupsHead).subspan(1));
    readGroups(ctx, k520 ? std::span<const ByteGroup>(kK520Groups) : std::span<const ByteGroup>(kTG950Groups));
}

using TA = TxAliasData;
// Stored in V10xx and not in the SD::TxAlias of the K410RB bodies. The five Reserved bytes are
// kept although they are only present from V1002.
constexpr Field<SD> kTxAlias[] = {
    Byte<&SD::V10xx, &X::TxAlias, &TA::SctTxTalkAliasEn>(), Byte<&SD::V10xx, &X::TxAlias, &TA::SctTxTalkAliasKind>(),
    Byte<&SD::V10xx, &X::TxAlias, &TA::SctRxTalkAliasDis>(), Byte<&SD::V10xx, &X::TxAlias, &TA::SctTalkAliasForm>(),
    Text<&SD::V10xx, &X::TxAlias, &TA::ExTxTalkAliasName>(27),
    Byte<&SD::V10xx, &X::TxAlias, &TA::Reserved, 0>().since(1002), Byte<&SD::V10xx, &X::TxAlias, &TA::Reserved, 1>().since(1002),
    Byte<&SD::V10xx, &X::TxAlias, &TA::Reserved, 2>().since(1002), Byte<&SD::V10xx, &X::TxAlias, &TA::Reserved, 3>().since(1002),
    Byte<&SD::V10xx, &X::TxAlias, &TA::Reserved, 4>().since(1002),
};

// Encryption keys (from V1005): 255 entries of a key text (64 bytes from V1011, else 32; the
// first 32 characters kept), its number and a second byte.
void readEncryptKeys(BodyContext& ctx) {
    // The loop goes through all entries in every version. Before V1005 it just empties them, which
    // is why the test stands inside the loop and after the reset.
    for (V10xxEncryptKey& k : ctx.data.V10xx.EncryptKeys) {
        k = {};
        if (ctx.version < 1005) continue;
        // The full stored width must be taken even where less is kept, or Number would be read
        // from the middle of the text. An entry is 64 + 1 + 1 = 66 bytes from V1011 and 34 bytes
        // before.
        k.Key.assign(ctx.r.File_Get_Byte_Data_Str(ctx.version >= 1011 ? 64 : 32, 0));
        k.Number = ctx.r.File_Get_Byte();
        k.Second = ctx.r.File_Get_Byte();
    }
}

// K520RB from V1028: the second FM-style list. From V1032 the entries are followed by their
// texts, one per entry read, in the order the entries came.
void readSecondFm(BodyContext& ctx) {
    // IDs, marks and texts are reset before the version test, so a body without this list leaves
    // it with no entry in use.
    auto& list = ctx.data.V10xx.SecondFm;
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i].ID = static_cast<int16_t>(i + 1);
        list[i].Used = 0;
        list[i].Byte = 0;
        list[i].Text.setNulEmpty();
    }
    if (ctx.version < 1028) return;
    // The count is a single byte, so it cannot exceed 255, the number of places in order.
    const int count = ctx.r.File_Get_Byte();
    std::array<uint8_t, 255> order{};
    for (int k = 0; k < count; ++k) {
        const int at = ctx.r.File_Get_Byte();
        // Checked before the entry is touched: the index comes from the file, and the list may be
        // shorter than a byte can count.
        if (at >= static_cast<int>(list.size())) throw PayloadError("second FM index out of range");
        V10xxSecondFmEntry& e = list[static_cast<std::size_t>(at)];
        e.Used = 1;
        e.Byte = ctx.r.File_Get_Byte();
        // The stored form of the value changes in the same version that adds the texts, so both
        // tests have to stay at V1032.
        e.Value = ctx.version >= 1032 ? ctx.r.File_Get_Real(4, 5) : ctx.r.File_Get_Real(2, 2);
        // The texts carry no index of their own, so the order of the entries has to be remembered.
        // If the entries came with indexes 7 and 3, the first text belongs to entry 7 and the
        // second to entry 3.
        order[static_cast<std::size_t>(k)] = static_cast<uint8_t>(at);
    }
    if (ctx.version < 1032) return;
    // Needs a second loop because the texts start only after the last entry. If an index came
    // twice, the later text replaces the earlier one.
    for (int k = 0; k < count; ++k) list[order[static_cast<std::size_t>(k)]].Text.assign(ctx.r.File_Get_Byte_Data_Str(16, 0));
}

// K520RB from V1041: zone bars, 16 entries (32 from V1045) of ten bytes and a 2-byte value.
void readZoneBars(BodyContext& ctx) {
    auto& bars = ctx.data.V10xx.ZoneBars;
    for (V10xxZoneBar& b : bars) {
        b.Bytes.fill(0);
        // Has to follow the fill, which would wipe it out. Byte 1 of a bar that is not read is
        // thus 255 while its other bytes are 0.
        b.Bytes[1] = 255;
        b.Value = 0;
    }
    if (ctx.version < 1041) return;
    // Bodies from V1041 to V1044 hold 16 bars, 192 bytes in all, so the bars from index 16 on keep
    // the state set above. From V1045 it is 32 bars and 384 bytes.
    const std::size_t n = ctx.version >= 1045 ? 32 : 16;
    for (std::size_t i = 0; i < n; ++i) {
        for (uint8_t& byte : bars[i].Bytes) byte = ctx.r.File_Get_Byte();
        bars[i].Value = static_cast<int32_t>(ctx.r.File_Get_Long(2));
    }
}

// The body has no table of offsets: all the calls share the read position in ctx, and their order
// is the file layout. Leaving out a section or moving a call would make everything after it read
// the wrong bytes, so a section whose contents are not needed still has to be read or skipped.
void readBody(BodyContext& ctx, V10xxModel model) {
    SD& d = ctx.data;
    const bool k520 = model == V10xxModel::K520RB;
    body::ReadHeader(ctx);
    d.Extra.ContactsPacked = ctx.r.File_Get_Byte();
    body::ReadFiveTone(ctx, kOwnId);
    if (k520) ReadFieldsOf<SD>(ctx, d, kFiveToneBytes);
    body::ReadDtmfAndTwoTone(ctx);
    ReadFieldsOf<SD>(ctx, d, kOption);
    body::ReadAlert(ctx);
    body::ReadOneKey(ctx, d.V10xx.OneKeys);
    // The two tables are arrays of different length and have no common type, so one side is turned
    // into a span for the conditional to compile.
    body::ReadChannels(ctx, k520 ? std::span<const Field<CHData>>(kK520ChannelTail) : kTG950ChannelTail);
    ReadList<PersonData>(ctx.r, d.RadioIds, kRadioIds<kWideRadioIdNamesFrom>, ctx.version);
    body::ReadZones(ctx);
    readZoneExt(ctx);
    body::ReadScanLists(ctx, kScanExt);
    body::ReadCallBook(ctx);
    // The packed contact block may hold more records than the list, later ones replacing earlier.
    body::ReadContacts(ctx, k520 ? kK520RBPackedContactCap : kTG950PackedContactCap);
    body::ReadRxContacts(ctx, k520 && ctx.version >= 1035 ? 4 : 3);
    body::ReadMessagesToTwoToneDecodes(ctx, {});
    readToneTips(ctx);
    // The roaming channels and zones lie between the two APRS blocks, which is why the APRS fields
    // are split over two tables and two calls.
    ReadFieldsOf<SD>(ctx, d, k520 ? std::span<const Field<SD>>(kK520AprsFirst) : kTG950AprsFirst);
    ReadList<W>(ctx.r, d.RoamChannels, kRoamChannels, ctx.version);
    ReadList<RZ>(ctx.r, d.V10xx.RoamZones, kRoamZones, ctx.version);
    ReadFieldsOf<SD>(ctx, d, kAprsSecond);
    readSecondSettings(ctx, model);
    ReadFieldsOf<SD>(ctx, d, kTxAlias);
    readEncryptKeys(ctx);
    // A TG950 body ends with the encryption keys. The version tests inside these functions would
    // not be enough: a V1028 TG950 body would pass the one in readSecondFm and be asked for a
    // count it does not have.
    if (k520) {
        readSecondFm(ctx);
        readZoneBars(ctx);
    }
}

}  // namespace

bool LoadV10xxBody(std::span<const uint8_t> bodyBytes, int version, V10xxModel model, SiblingData& data) {
    static const BandRxLimits kUnused{};  // these bodies take no defaults from the band set
    // WalkBody supplies the context and knows nothing of the two models, so the lambda carries the
    // model through to readBody. The result is the one WalkBody gives.
    return body::WalkBody(bodyBytes, version, kUnused, data, [&](BodyContext& ctx) { readBody(ctx, model); });
}

}  // namespace vesparin::import
