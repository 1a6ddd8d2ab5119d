// Every setting of the catalogue both ways: a choice stores the value its rule gives into the
// field named for it, and opening the dialog again on the stored data shows the same entry.
#include "app/windows/settings/option_catalogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "model/dataset.h"
#include "settings_fixture.h"

namespace vesparin::settings {
namespace {

using Reader = std::function<int32_t(const DataSet&)>;

// What a choice of entry p stores, by the setting's rule.
enum class Expect { Position, PositionPlus1, Zone, FmChannel, RoamZone, OffsetNumber, ZoneNumber, ZoneChannel,
                    Key, RangingNumber };

// Ties a list number to a reader for the field it should write. The rule defaults to Position, so
// a table entry names a rule just where the stored value differs from the entry's position.
struct Setting {
    int list;
    Reader read;
    Expect expect = Expect::Position;
};

// Macros are used because a member name cannot be passed as a function argument. The fixed int32_t
// result lets fields of different integer types share one Reader.
#define OPT(k, f) Setting{k, [](const DataSet& d) -> int32_t { return d.Header.Option.f; }}
#define OPT2(k, f) Setting{k, [](const DataSet& d) -> int32_t { return d.Option2.f; }}
// For settings packed into shared flag bytes: the reader takes out this setting's own bits, so
// neighbouring bits do not disturb the comparison.
#define BIT(k, b) Setting{k, [](const DataSet& d) -> int32_t { return GetOptionBits(d.Header.Option, OptionBit::b); }}
// Key settings share one array, so the second argument is the key's index in it and not a field
// name.
#define KEY(k, i) Setting{k, [](const DataSet& d) -> int32_t { return d.Header.Option.KeyFunction[i]; }, Expect::Key}
// Copies a setting and replaces its rule. The lambda is called on the spot so that the result can
// stand inside the initialiser list.
#define AS(s, e) [] { Setting x = s; x.expect = Expect::e; return x; }()

// The record field of each list, written out independently of the catalogue.
const std::vector<Setting>& Settings() {
    // The order does not matter, because the entries are visited one by one and not looked up by
    // index. A setting added to the catalogue needs a line here too, or the coverage check of the
    // first test fails.
    static const std::vector<Setting> s = {
        OPT(0, DSP), OPT(1, RMV1), AS(OPT(2, Work_Zone1), Zone), OPT(47, RMV2), AS(OPT(48, Work_Zone2), Zone),
        OPT(3, VOX), OPT(4, VOX_Delay), OPT(5, STE_Type), OPT(6, STE_Freq), OPT(7, FM_En), OPT(8, FM_VFO),
        AS(OPT(9, Work_FMCH), FmChannel), OPT(10, AutoPowerOff), OPT(11, PowerSave), OPT(12, Beep), OPT(13, KeyLock),
        KEY(14, 0), KEY(15, 1), KEY(16, 2), KEY(17, 3), KEY(18, 4), KEY(19, 5), KEY(20, 6), KEY(21, 7), KEY(22, 8),
        KEY(23, 9), OPT(24, TOT), OPT(25, Language), OPT(26, Step), OPT(27, SQL1), OPT(46, SQL2), OPT(28, ScanType),
        OPT(29, MicLevel), AS(OPT(30, GroupTalkHold), PositionPlus1), AS(OPT(49, PersonTalkHold), PositionPlus1),
        OPT(31, Preamble), OPT(32, Record_En), OPT(34, MonType), OPT(35, PreWave), OPT(36, Lightness), OPT(37, Gps),
        OPT(38, MsgRing), OPT(39, FreqDis), OPT(40, FmMon), OPT(41, MainState), OPT(42, SubMode), OPT(43, TBST),
        OPT(44, StartDspSet), OPT(45, Password), OPT(50, AutoBKLightTime), OPT(51, CallRing), OPT(52, TmZone),
        OPT(53, TalkTips), OPT(54, OverVoice), OPT(55, VoxHeadset), OPT(57, Voice_Note), OPT(58, SqOnVoice),
        OPT(59, IdleWait), OPT(60, MissCallFilter), OPT(61, Boot_Sound), OPT(62, TalkOverPoint), OPT(63, MaxVol),
        OPT(64, DigiStunKillEn), OPT(66, RemoteMoniEn), OPT(67, GpsReplyEn), OPT(68, ContactOutSetEn),
        OPT(69, PfLongTime), OPT(70, VolNoteEn), OPT(71, AutoRepeater), OPT2(114, AutoRepeaterB), OPT(72, DigiMoni),
        OPT(73, AprsUpDate), OPT(75, AnaHoldTime), OPT(76, DateDisKind), AS(OPT(77, UhfAutoRep), OffsetNumber),
        AS(OPT(78, VhfAutoRep), OffsetNumber), OPT(79, CurTalkPathHold), AS(OPT(80, PriZoneA), ZoneNumber),
        AS(OPT(81, PriZoneB), ZoneNumber), OPT(82, EnSoundEffect), OPT(83, MsgOacsuSet), OPT(84, DigiMoniCc),
        OPT(85, DigiMoniId), OPT(86, DigiMoniSlot), OPT(87, LastCallDis), OPT(88, EarMaxVol), OPT(89, GpsTextUsed),
        OPT(90, RecordDelay), OPT(91, CallModeDisKind), OPT(92, BlueToothOn), OPT(93, MicInBlueTooth),
        OPT(94, SpkInBlueTooth), OPT(95, WtRecordNote), AS(OPT(96, MeasurePeriod), RangingNumber),
        OPT(97, BhtMicGain), OPT(98, BhtSpkGain), OPT(99, ChanNumDisKind), OPT(100, MenuDisWorkContact),
        OPT(101, WanderPerod), BIT(102, KeyVoiceSet), OPT2(103, CallSignColourSet), BIT(104, DisUnitSet),
        BIT(105, Knob_Lock), BIT(106, Keyboard_Lock), BIT(107, SideKey_Lock), BIT(108, WorkCharDisColour),
        BIT(109, WorkBackPic), OPT(110, WanderEffectWait), BIT(111, TxLastCallDis), OPT2(112, SmsFormatSet),
        BIT(113, ForcedLock), OPT2(115, BookOwnId), OPT2(117, StartChUse), AS(OPT2(118, StartZone1), Zone),
        AS(OPT2(119, StartCurChan1), ZoneChannel), AS(OPT2(120, StartZone2), Zone),
        AS(OPT2(121, StartCurChan2), ZoneChannel), OPT2(122, MenuLowPower), OPT2(123, BsModeCheck),
        OPT2(124, TimeBsCheck), OPT2(125, BsCheckTimes), OPT2(126, FixRomanStartOp), OPT2(127, TxDimWait),
        OPT2(128, DiviDisEn), OPT2(129, LastHeardChanSet), OPT2(130, ChanNameColour), OPT2(131, OutRepNote),
        OPT2(132, RxDimWait), OPT2(133, TimeRoamOn), AS(OPT2(134, CurRoamZone), RoamZone),
        OPT2(135, RoamEffectChanDis), OPT2(136, FixTimeMute), OPT2(137, ComVersion), OPT2(138, OutNoteTimes),
        OPT2(139, StartTestGps), OPT2(140, StartResetEn), OPT2(141, ExtraSet1) /* BtHoldTime */,
        OPT2(142, ExtraSet2) /* BtLinkDelay */, OPT2(143, ExtraSet15) /* WeatherAlarm */,
        OPT2(144, ExtraSet4) /* BtPttHold */, AS(OPT2(145, ExtraSet5), OffsetNumber) /* VhfAutoRep2 */,
        AS(OPT2(146, ExtraSet6), OffsetNumber) /* UhfAutoRep2 */, OPT2(147, ExtraSet7) /* CurVhfAutoRep */,
        OPT2(148, ExtraSet8) /* CurUhfAutoRep */, OPT2(149, ExtraSet9) /* BtPttSleepTime */,
        OPT2(150, ExtraSet10) /* GpsMode */, AS(OPT2(151, ExtraSet11), PositionPlus1) /* SteTime */,
        OPT2(152, ExtraSet12) /* GpsUpDate */, OPT2(153, ExtraSet13) /* GeoFence */,
        OPT2(154, ExtraSet14) /* EncryptType */, OPT2(155, ExtraSet16) /* MenuForbid */,
        OPT2(156, ExtraSet17) /* ContactForbid */, OPT2(157, ExtraSet18) /* ZoneForbid */,
        OPT2(158, ExtraSet19) /* FmBand */,
    };
    return s;
}

// The key code of entry p of a key list, from the codes the list offers.
int32_t KeyCodeAt(int list, int p) {
    // Rebuilds the codes a key list offers: 0 for off, then 1 to 45 without the codes that list
    // leaves out. Lists 14 to 16 leave out nothing. With 6 and 9 missing from list 17, its entries
    // run 0, 1, 2, 3, 4, 5, 7, so entry 6 stores code 7. p has to be a valid entry of the list.
    std::set<int> excluded;
    if (list == 17 || list == 18) excluded = {6, 9};
    // Applies to lists 19 to 23, since the function is called for key lists alone and 23 is the
    // last of them.
    if (list >= 19) excluded = {9, 12, 18};
    std::vector<int> codes = {0};
    for (int c = 1; c <= 45; ++c)
        if (!excluded.count(c)) codes.push_back(c);
    return codes[static_cast<size_t>(p)];
}

// Turns an entry's position into the value its field should hold. It works from the fixture's own
// tables and not from the catalogue, so a wrong rule in the catalogue cannot confirm itself.
int32_t Expected(const Setting& s, int p) {
    switch (s.expect) {
        case Expect::Position: return p;
        case Expect::PositionPlus1: return p + 1;
        case Expect::Zone: return test::kUsedZones[static_cast<size_t>(p)];
        case Expect::FmChannel: return test::kUsedFm[static_cast<size_t>(p)];
        case Expect::RoamZone: return test::kUsedRoamZones[static_cast<size_t>(p)];
        case Expect::OffsetNumber: return test::kOffsetNumbers[static_cast<size_t>(p)];
        // Entry 0 means no zone, so the zones start at entry 1 and are stored one higher than
        // their index. With zone index 5 second in the table, entry 2 stores 6.
        case Expect::ZoneNumber: return p == 0 ? 0 : test::kUsedZones[static_cast<size_t>(p - 1)] + 1;
        case Expect::ZoneChannel: return p;  // "VFO", then members 1 and 2 of Zone A
        case Expect::Key: return KeyCodeAt(s.list, p);
        // The list starts at 5, so entry 0 stores 5 and entry 250 stores 255.
        case Expect::RangingNumber: return p + 5;
    }
    // Reached by no listed rule; it gives the function a result on every path.
    return -1;
}

// Goes round in both directions for each setting: choose an entry, store, compare the raw field,
// then open a new dialog on the stored data and expect the same entry. A wrong field or a rule
// that does not reverse shows up in one of the two comparisons.
TEST(Catalogue, EveryListShowsAndStoresItsOwnField) {
    std::set<int> covered;
    for (const Setting& s : Settings()) {
        covered.insert(s.list);
        DataSet* data = &test::FreshSettingsData();
        const int count = test::Opened(*data)->list(s.list).count();
        // An empty list ends the test here, as count - 1 would otherwise ask for entry -1.
        ASSERT_GT(count, 0) << "list " << s.list;
        // The first, second and last entries. The set removes repeats, so a list of two entries is
        // tried twice, and the check below skips entry 1 where a list has a single entry.
        for (int p : std::set<int>{0, 1, count - 1}) {
            if (p >= count) continue;
            // Starts from fresh data for each entry, because some choices also change other
            // settings and would otherwise affect the next round.
            data = &test::FreshSettingsData();
            auto dialog = test::Opened(*data);
            dialog->choose(s.list, p);
            // store takes the identity as well as the data, since storing the FM band writes the
            // band limits into it.
            ModelIdentityData id = test::TestIdentity();
            dialog->store(*data, id);
            EXPECT_EQ(s.read(*data), Expected(s, p)) << "list " << s.list << " entry " << p;
            EXPECT_EQ(test::Opened(*data)->list(s.list).position, p) << "list " << s.list << " shown again";
        }
    }
    // Walks the catalogue the other way round, so a row that stores something but has no line in
    // Settings() is reported.
    for (const CatalogueRow& row : OptionCatalogue())
        if (row.store != StoreRule::None) {
            EXPECT_TRUE(covered.count(row.list)) << "list " << row.list;
        }
    // 159 lists less the five without a field. As a set, covered counts a list once, so a mistyped
    // number that repeats another list leaves the total short.
    EXPECT_EQ(covered.size(), 154u);
}

TEST(Catalogue, StoredValuesPickTheirEntry) {
    // Here the raw field is set first and the shown position is compared, which reaches stored
    // values that no choice could produce.
    struct Case {
        const char* what;
        std::function<void(DataSet&)> set;
        int list;
        int shown;
    };
    // Hands the lambda back unchanged.
    auto O = [](auto f) { return f; };
    // Values without an entry show position 0, including negative ones and ones far past the end.
    // Rules with an offset subtract it: hold 3 shows entry 2, and ranging 255 shows 255 - 5 = 250.
    // Lists with gaps search for the value: offset 3 is entry 2, while 2 is an unused offset and
    // falls back. In the flag bytes, 0x04 sets the unit bit and leaves knob and forced at 0, and
    // 0xA1 gives level 10 from its upper four bits and last call 1 from its lowest.
    const Case cases[] = {
        {"hold 0", O([](DataSet& d) { d.Header.Option.GroupTalkHold = 0; }), 30, 0},
        {"hold 1", O([](DataSet& d) { d.Header.Option.GroupTalkHold = 1; }), 30, 0},
        {"hold 3", O([](DataSet& d) { d.Header.Option.GroupTalkHold = 3; }), 30, 2},
        {"hold -32768", O([](DataSet& d) { d.Header.Option.PersonTalkHold = -32768; }), 49, 0},
        {"tail time 0", O([](DataSet& d) { d.Option2.ExtraSet11 = 0; }), 151, 0},
        {"tail time 3", O([](DataSet& d) { d.Option2.ExtraSet11 = 3; }), 151, 2},
        {"FM 9 listed", O([](DataSet& d) { d.Header.Option.Work_FMCH = 9; }), 9, 1},
        {"FM 4 not listed", O([](DataSet& d) { d.Header.Option.Work_FMCH = 4; }), 9, 0},
        {"FM 32767", O([](DataSet& d) { d.Header.Option.Work_FMCH = 32767; }), 9, 0},
        {"zone unused", O([](DataSet& d) { d.Header.Option.Work_Zone1 = 3; }), 2, 0},
        {"zone 300", O([](DataSet& d) { d.Header.Option.Work_Zone1 = 300; }), 2, 0},
        {"zone B", O([](DataSet& d) { d.Header.Option.Work_Zone2 = 5; }), 48, 1},
        {"start channel VFO", O([](DataSet& d) { d.Option2.StartCurChan1 = 0; }), 119, 0},
        {"start channel 2", O([](DataSet& d) { d.Option2.StartCurChan1 = 2; }), 119, 2},
        {"start channel on unused member", O([](DataSet& d) { d.Option2.StartCurChan1 = 3; }), 119, 0},
        {"bits1 0x04 unit", O([](DataSet& d) { d.Header.Option.OptFlags1 = 0x04; }), 104, 1},
        {"bits1 0x04 knob", O([](DataSet& d) { d.Header.Option.OptFlags1 = 0x04; }), 105, 0},
        {"bits1 0x04 forced", O([](DataSet& d) { d.Header.Option.OptFlags1 = 0x04; }), 113, 0},
        {"bits2 0xA1 level", O([](DataSet& d) { d.Header.Option.OptFlags2 = 0xA1; }), 102, 10},
        {"bits2 0xA1 last call", O([](DataSet& d) { d.Header.Option.OptFlags2 = 0xA1; }), 111, 1},
        {"key past the catalogue", O([](DataSet& d) { d.Header.Option.KeyFunction[PF1_S] = 99; }), 14, 0},
        {"key not offered", O([](DataSet& d) { d.Header.Option.KeyFunction[P1_S] = 6; }), 17, 0},
        {"key 7 offered after a gap", O([](DataSet& d) { d.Header.Option.KeyFunction[P1_S] = 7; }), 17, 6},
        {"offset 3", O([](DataSet& d) { d.Header.Option.UhfAutoRep = 3; }), 77, 2},
        {"offset 2 empty", O([](DataSet& d) { d.Header.Option.UhfAutoRep = 2; }), 77, 0},
        {"offset 251", O([](DataSet& d) { d.Header.Option.VhfAutoRep = 251; }), 78, 0},
        {"second offset 3", O([](DataSet& d) { d.Option2.ExtraSet6 = 3; }), 146, 2},
        {"priority zone 6", O([](DataSet& d) { d.Header.Option.PriZoneA = 6; }), 80, 2},
        {"priority zone none", O([](DataSet& d) { d.Header.Option.PriZoneA = 0; }), 80, 0},
        {"ranging 255", O([](DataSet& d) { d.Header.Option.MeasurePeriod = 255; }), 96, 250},
        {"ranging 4", O([](DataSet& d) { d.Header.Option.MeasurePeriod = 4; }), 96, 0},
        {"roam zone 4", O([](DataSet& d) { d.Option2.CurRoamZone = 4; }), 134, 1},
        {"roam zone unused", O([](DataSet& d) { d.Option2.CurRoamZone = 63; }), 134, 0},
        {"index past the list", O([](DataSet& d) { d.Header.Option.TOT = 77; }), 24, 0},
        {"negative index", O([](DataSet& d) { d.Header.Option.TOT = -1; }), 24, 0},
        {"FM band 5", O([](DataSet& d) { d.Option2.ExtraSet19 = 5; }), 158, 0},
    };
    for (const Case& c : cases) {
        // Each case sets its field on fresh data, so the position shown depends on that field and
        // the fixture's defaults.
        DataSet* data = &test::FreshSettingsData();
        c.set(*data);
        EXPECT_EQ(test::Opened(*data)->list(c.list).position, c.shown) << c.what;
    }
    // With nothing in use these two lists have no entries at all, so the position is -1 and not
    // the usual fallback 0. Code that indexes entries by position has to allow for that.
    auto empty = makeDataSet();
    EXPECT_EQ(test::Opened(*empty)->list(9).position, -1) << "no FM channel listed";
    EXPECT_EQ(test::Opened(*empty)->list(2).position, -1) << "no zone listed";
}

// Labels follow the list number in two runs: 30120 + k up to list 79, then 39100 + (k - 80), so
// list 158 gives 39178. Lists 135 and 140 lie inside the second run but have text IDs of their
// own.
TEST(Catalogue, LabelsAndOnlyFiveListsWithoutAField) {
    EXPECT_EQ(OptionLabelTextId(0), 30120);
    EXPECT_EQ(OptionLabelTextId(79), 30199);
    EXPECT_EQ(OptionLabelTextId(80), 39100);
    EXPECT_EQ(OptionLabelTextId(135), 302001);
    EXPECT_EQ(OptionLabelTextId(140), 302011);
    EXPECT_EQ(OptionLabelTextId(158), 39178);
    std::set<int> lists, silent;
    for (const CatalogueRow& row : OptionCatalogue()) {
        // insert reports false for a number already present, so two rows for the same list are
        // caught and named.
        EXPECT_TRUE(lists.insert(row.list).second) << "list " << row.list << " twice";
        if (row.store == StoreRule::None) silent.insert(row.list);
    }
    EXPECT_EQ(lists.size(), 159u);
    // Names the lists without a stored field exactly. Giving one of them a field, or adding
    // another without one, means changing this set and the totals of 159 and 154 with it.
    EXPECT_EQ(silent, (std::set<int>{33, 56, 65, 74, 116}));
}

}  // namespace
}  // namespace vesparin::settings
