// What K410RB and K410RBII bodies hold beyond the sections every sibling body shares, with
// the file version from which each field is present and its value in older files. Values
// the files carry without a use here (the channels' and zones' further bytes, the further
// prompt tones and settings, the encryption key table, the zone bars) are read past.
#include <algorithm>

#include "import/sibling/body_profile.h"
#include "datafile/place_titles.h"
#include "import/sibling/body_reader.h"

namespace vesparin::import {

namespace {

using namespace datafile;
using SD = SiblingData;
using O = OptionData;
using X = SiblingExtras;

// The two entries meet at V1239, so exactly one of them reads in any version: a V1238 body goes
// through OlderOwnId, a V1239 body through the 7-byte text.
constexpr Field<SD> kOwnId[] = {
    Text<&SD::FiveTone, &FiveToneData::UncodeTones2>(7).since(1239),
    body::OlderOwnId().before(1239),
};
constexpr Field<SD> kFiveToneTail[] = {
    Byte<&SD::Extra, &X::FiveToneExtra1>().since(1283),
    Byte<&SD::Extra, &X::FiveToneExtra2>().since(1294),
};
// Differs from the K410RB table only in the second byte, which starts at V1295 instead of V1294.
// With the other table a V1294 K410RBII body would give up a byte that belongs to the next
// section, and everything after it would be read one byte off.
constexpr Field<SD> kFiveToneTailII[] = {
    Byte<&SD::Extra, &X::FiveToneExtra1>().since(1283),
    Byte<&SD::Extra, &X::FiveToneExtra2>().since(1295),
};

// Table order is file order, and the version decides how far a body goes. V1231 has none of these
// bytes and MeasurePeriod becomes 5; V1235 has the first five; from V1238 all thirteen are read.
constexpr Field<SD> kAfterCallMode[] = {
    Byte<&SD::Option, &O::BlueToothOn>().since(1232), Byte<&SD::Option, &O::MicInBlueTooth>().since(1232),
    Byte<&SD::Option, &O::SpkInBlueTooth>().since(1232), Byte<&SD::Option, &O::WtRecordNote>().since(1232),
    Byte<&SD::Option, &O::MeasurePeriod>().since(1235).orElse(5),
    Byte<&SD::Option, &O::BhtMicGain>().since(1236), Byte<&SD::Option, &O::BhtSpkGain>().since(1236),
    Byte<&SD::Option, &O::ChanNumDisKind>().since(1236), Byte<&SD::Option, &O::MenuDisWorkContact>().since(1236),
    Byte<&SD::Option, &O::WanderPerod>().since(1236),
    Byte<&SD::Option, &O::OptFlags1>().since(1237), Byte<&SD::Option, &O::WanderEffectWait>().since(1237),
    Byte<&SD::Option, &O::OptFlags2>().since(1238),
};

// The position report's "since" byte holds a switch: anything above 1 counts as 1.
constexpr Field<CHData> digiAprsUpDate() {
    // Starting from the plain byte field keeps what Byte sets up for files without the value; just
    // the read step is replaced below.
    Field<CHData> f = Byte<&CHData::DigiAprsUpDate>();
    f.read = [](PayloadReader& r, CHData& ch, const Field<CHData>&) {
        ch.DigiAprsUpDate = std::min<uint8_t>(r.File_Get_Byte(), 1);
    };
    return f;
}
// Read once for each channel record, so a wrong width or version here shifts all the channels that
// follow and not just one value. The skipped bytes matter for the same reason: in a V1293 record
// they come to 11.
constexpr Field<CHData> kChannelTail[] = {
    Byte<&CHData::link_measure>().since(1237), Byte<&CHData::simplex>().since(1238),
    Byte<&CHData::AprsUpDate>().since(1242), digiAprsUpDate().since(1242),
    Byte<&CHData::AprsUpKind>().since(1242), Byte<&CHData::DigiAprsUpNum>().since(1242),
    // Stored as two's complement: a negative offset is a valid value.
    SWord<&CHData::Offset_Fre_Ex>().since(1245),
    Byte<&CHData::CurRoamZone>().since(1250), Byte<&CHData::Response>().since(1252),
    Byte<&CHData::roam_forbid>().since(1258), Byte<&CHData::set_tdma_item_en>().since(1272),
    Byte<&CHData::NormalEmgCode>().since(1273),
    body::SkipBytes<CHData>(2).since(1275),  // the two alarm-mode bytes
    body::SkipBytes<CHData>(1).since(1278), body::SkipBytes<CHData>(1).since(1280),
    body::SkipBytes<CHData>(2).since(1282), body::SkipBytes<CHData>(1).since(1288),
    body::SkipBytes<CHData>(1).since(1289), body::SkipBytes<CHData>(1).since(1291),
    body::SkipBytes<CHData>(1).since(1292), body::SkipBytes<CHData>(1).since(1293),
};

// From V1291 one further byte for each zone in use follows the zone entries.
void skipZoneBytes(BodyContext& ctx) {
    // The file does not store how many bytes follow, so the number is counted from the zones
    // already read. This must therefore run after the zone entries, as the afterZones step: with
    // three zones marked Valid, three bytes are passed.
    if (ctx.version < 1291) return;
    std::size_t used = 0;
    for (const ZoneData& z : ctx.data.Zones) used += z.Valid == 1;
    ctx.r.Skip(used);
}

// From V1295 two further prompt tones of five steps (2-byte frequency and time each).
void skipFurtherPromptTones(BodyContext& ctx) {
    // 2 tones of 5 steps at 4 bytes make 40 bytes.
    if (ctx.version >= 1295) ctx.r.Skip(2 * 5 * 4);
}

constexpr Field<RomaZoneData> kRoamZoneFields[] = {
    Text<&RomaZoneData::Name>(16),
    Members<&RomaZoneData::RomaCH_Count, &RomaZoneData::RomaCH_Index>({Enc::Byte, 1, 0}),
};

// The body holds records just for some zones, each with its own index, so the whole list is first
// put into an empty state and the records are then laid over it.
void readRoamZones(BodyContext& ctx) {
    SetPlace(titles::List(kListRoamZones));
    auto& list = ctx.data.RoamZones;
    for (std::size_t i = 0; i < list.size(); ++i) {
        RomaZoneData& z = list[i];
        // ID counts from 1 while the index in the file counts from 0, so the record with index 0
        // lands in the zone with ID 1.
        z.ID = static_cast<int16_t>(i + 1);
        z.Valid = 0;
        z.RomaCH_Count = 0;
        z.RomaCH_Index.fill(-1);
    }
    // The test stands after the reset so that an older body still leaves an emptied list instead
    // of whatever the data held before.
    if (ctx.version < 1248) return;
    const int64_t n = ctx.r.File_Get_Long(2);
    for (int64_t k = 0; k < n; ++k) {
        const int64_t at = ctx.r.File_Get_Int(2);
        // Set before the range check, so that the place already names this entry when the check
        // throws.
        SetPlaceEntry(static_cast<int32_t>(at));
        if (at >= static_cast<int64_t>(list.size())) throw PayloadError("roaming zone index out of range");
        // Records may come in any order. If an index comes twice, the second record is read into
        // the same zone again.
        RomaZoneData& z = list[static_cast<std::size_t>(at)];
        z.Valid = 1;
        body::ReadFieldsOf<RomaZoneData>(ctx, z, kRoamZoneFields);
    }
}

using AD = APRSData;
#define VESPARIN_UPCHAN(i) Word<&SD::Aprs, &AD::DigiUpChan, i>().since(1240)
// Serves slots 1 to 7. Slot 0 is written out in the table because it is present one version
// earlier: a V1245 body holds one slot byte, a V1246 body all eight.
#define VESPARIN_SLOT(i) Byte<&SD::Aprs, &AD::DigiAprsSlot, i>().since(1246)
// Files before V1240 get 1 for both DigiUpNum and DigiUpId. The skipped sizes are left as products
// to show the shape of what is passed: 8 * 4 + 8 is 40 bytes, 1 + 32 * (1 + 6) is 225.
constexpr Field<SD> kAprsTail[] = {
    Byte<&SD::Aprs, &AD::AprsUpKind>().since(1240), Byte<&SD::Aprs, &AD::DigiAprsUpDate>().since(1240),
    Byte<&SD::Aprs, &AD::DigiUpNum>().since(1240).orElse(1), Byte<&SD::Aprs, &AD::DigiUpAttr>().since(1240),
    Long<&SD::Aprs, &AD::DigiUpId>(3).since(1240).orElse(1),
    VESPARIN_UPCHAN(0), VESPARIN_UPCHAN(1), VESPARIN_UPCHAN(2), VESPARIN_UPCHAN(3),
    VESPARIN_UPCHAN(4), VESPARIN_UPCHAN(5), VESPARIN_UPCHAN(6), VESPARIN_UPCHAN(7),
    Byte<&SD::Aprs, &AD::AprsRoamSet>().since(1244),
    Byte<&SD::Aprs, &AD::DigiAprsSlot, 0>().since(1245),
    VESPARIN_SLOT(1), VESPARIN_SLOT(2), VESPARIN_SLOT(3), VESPARIN_SLOT(4),
    VESPARIN_SLOT(5), VESPARIN_SLOT(6), VESPARIN_SLOT(7),
    Byte<&SD::Aprs, &AD::AprsBsEnWait>().since(1251), Byte<&SD::Aprs, &AD::AnaAprsBusy>().since(1256),
    // The further APRS settings.
    body::SkipBytes<SD>(4 + 1).since(1268), body::SkipBytes<SD>(8 * 4 + 8).since(1269),
    body::SkipBytes<SD>(1 + 32 * (1 + 6)).since(1284), body::SkipBytes<SD>(32 + 36).since(1285),
    body::SkipBytes<SD>(1 + 4).since(1286), body::SkipBytes<SD>(9).since(1287),
    body::SkipBytes<SD>(1).since(1288), body::SkipBytes<SD>(1).since(1290),
    body::SkipBytes<SD>(8 * 4).since(1293), body::SkipBytes<SD>(1).since(1296),
};
#undef VESPARIN_UPCHAN
#undef VESPARIN_SLOT

using O2 = Option2Data;
#define VESPARIN_O2(field, from) Byte<&SD::Option2, &O2::field>().since(from)
// A table of its own because the auto-repeater ranges lie between this byte and the rest of the
// settings, and kTail reads them with a separate call.
constexpr Field<SD> kAutoRepeaterB[] = {VESPARIN_O2(AutoRepeaterB, 1241)};
// Bkpic is the one value kept among the later bytes, so its position rests on each skip before it.
// In a V1276 body those skips add up to 36 bytes.
constexpr Field<SD> kSecondSettings[] = {
    VESPARIN_O2(BookOwnId, 1242), VESPARIN_O2(AprsDistanceDis, 1243),
    VESPARIN_O2(StartChUse, 1245), VESPARIN_O2(StartZone1, 1245), VESPARIN_O2(StartZone2, 1245),
    VESPARIN_O2(StartCurChan1, 1245).orElse(250), VESPARIN_O2(StartCurChan2, 1245).orElse(250),
    VESPARIN_O2(MenuLowPower, 1245),
    VESPARIN_O2(BsModeCheck, 1247), VESPARIN_O2(TimeBsCheck, 1247),
    VESPARIN_O2(BsCheckTimes, 1248), VESPARIN_O2(FixRomanStartOp, 1248),
    VESPARIN_O2(TxDimWait, 1249), VESPARIN_O2(DiviDisEn, 1251), VESPARIN_O2(LastHeardChanSet, 1251),
    VESPARIN_O2(ChanNameColour, 1255), VESPARIN_O2(OutRepNote, 1255), VESPARIN_O2(RxDimWait, 1255),
    VESPARIN_O2(TimeRoamOn, 1255), VESPARIN_O2(CurRoamZone, 1255),
    VESPARIN_O2(RoamEffectChanDis, 1256), VESPARIN_O2(FixTimeMute, 1256), VESPARIN_O2(ComVersion, 1257),
    // The further settings, then the background picture among them.
    body::SkipBytes<SD>(1).since(1258), body::SkipBytes<SD>(1).since(1259), body::SkipBytes<SD>(1).since(1260),
    body::SkipBytes<SD>(1).since(1262), body::SkipBytes<SD>(1).since(1263), body::SkipBytes<SD>(1).since(1264),
    body::SkipBytes<SD>(5).since(1265), body::SkipBytes<SD>(4).since(1266), body::SkipBytes<SD>(4 * 4).since(1267),
    body::SkipBytes<SD>(2).since(1270), body::SkipBytes<SD>(2).since(1273), body::SkipBytes<SD>(1).since(1274),
    Byte<&SD::Extra, &X::Bkpic>().since(1276),
    body::SkipBytes<SD>(2).since(1277), body::SkipBytes<SD>(3).since(1279), body::SkipBytes<SD>(1).since(1281),
    body::SkipBytes<SD>(1).since(1291), body::SkipBytes<SD>(4).since(1288),
};
#undef VESPARIN_O2

using TA = TxAliasData;
constexpr Field<SD> kTalkerAlias[] = {
    Byte<&SD::TxAlias, &TA::SctTxTalkAliasEn>().since(1254), Byte<&SD::TxAlias, &TA::SctTxTalkAliasKind>().since(1254),
    Byte<&SD::TxAlias, &TA::SctRxTalkAliasDis>().since(1254), Byte<&SD::TxAlias, &TA::SctTalkAliasForm>().since(1254),
    Text<&SD::TxAlias, &TA::ExTxTalkAliasName>(27).since(1254),
};

// The encryption key table (255 entries of key text, key number and a further byte) and
// the zone bars (ten bytes and a 2-byte number each).
constexpr Field<SD> kKeys[] = {
    body::SkipBytes<SD>(255 * (64 + 2)).since(1271), body::SkipBytes<SD>(255 * (32 + 2)).since(1261).before(1271),
};
// The two entries exclude each other at V1294: 16 * 12 is 192 bytes for V1291 to V1293, 32 * 12 is
// 384 bytes from then on.
constexpr Field<SD> kZoneBars[] = {
    body::SkipBytes<SD>(16 * 12).since(1291).before(1294), body::SkipBytes<SD>(32 * 12).since(1294),
};

constexpr BodyStep kSkipZoneBytes[] = {skipZoneBytes};
constexpr BodyStep kSkipFurtherPromptTones[] = {skipFurtherPromptTones};
// The steps share one read position, so each starts where the one before it stopped and their
// order is the file's order.
constexpr BodyStep kTail[] = {
    body::ReadAprsHead,
    body::ReadRoamChannels,
    readRoamZones,
    [](BodyContext& ctx) {
        // Each SetPlace comes before the reads it covers, so that the place is right if one of
        // them fails.
        SetPlace(titles::kAprs);
        body::ReadFieldsOf<SD>(ctx, ctx.data, kAprsTail);
        SetPlace(titles::kGeneralSettings);
        body::ReadFieldsOf<SD>(ctx, ctx.data, kAutoRepeaterB);
        body::ReadAutoRepRanges(ctx, 1241);
        body::ReadFieldsOf<SD>(ctx, ctx.data, kSecondSettings);
        SetPlace(titles::kTalkerAlias);
        body::ReadFieldsOf<SD>(ctx, ctx.data, kTalkerAlias);
        SetPlace(titles::List(kListEncryptKeys));
        body::ReadFieldsOf<SD>(ctx, ctx.data, kKeys);
        SetPlace(titles::List(kListZoneBars));
        body::ReadFieldsOf<SD>(ctx, ctx.data, kZoneBars);
    },
};

// Holds what the two models have in common; they differ just in model text, contact capacity and
// 5-tone tail. The tail comes in as a span, which is a view, so the table behind it must live as
// long as the profile, as the tables above do.
constexpr BodyProfile k410Profile(std::string_view model, std::size_t rxCapacity,
                                  std::span<const Field<SD>> fiveToneTail) {
    // The members given as {} are points where these bodies hold nothing extra. Designated
    // initialisers have to follow the order in which BodyProfile declares its members.
    return BodyProfile{
        .model = model,
        .rxCapacity = rxCapacity,
        .packingFlagFrom = 1253,
        .friendMarksFrom = 1236,
        .fiveToneOwnId = kOwnId,
        .fiveToneTail = fiveToneTail,
        .optionAfterAutoRepeater = {},
        .optionAfterCallMode = kAfterCallMode,
        .channelTail = kChannelTail,
        .afterZones = kSkipZoneBytes,
        .autoRepSignalling = {},
        .afterPromptTones = kSkipFurtherPromptTones,
        .tail = kTail,
    };
}

}  // namespace

const BodyProfile& K410RBProfile() {
    static const BodyProfile profile = k410Profile("K410RB", 200000, kFiveToneTail);
    return profile;
}

const BodyProfile& K410RBIIProfile() {
    // 500000 is what the file may hold, not what is kept: the conversion takes
    // kK410RBIIRxContactsConverted of them.
    static const BodyProfile profile = k410Profile("K410RBII", 500000, kFiveToneTailII);
    return profile;
}

}  // namespace vesparin::import
