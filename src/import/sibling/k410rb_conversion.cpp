// The K410RB and K410RBII node sequences beyond what every sibling tree shares: the lock,
// display and second settings after the call mode, the channels' roaming and position
// fields, and the roaming zones and APRS after the GPS example text.
#include <algorithm>

#include "import/sibling/k410rb_files.h"
#include "import/sibling/standard_leaves.h"

namespace vesparin::import {

namespace {

using namespace sibling_leaves;

// Each entry is a node tag, a shift and a mask. The masks are all 1 and the shifts run from 0 to
// 7, so one byte of OptFlags1 becomes eight separate 0/1 nodes.
constexpr FlagBits kLockAndDisplayBits[] = {
    {"ForcedLock", 0, 1}, {"CallSignRedDis", 1, 1}, {"DisUnitSet", 2, 1},        {"Knob_Lock", 3, 1},
    {"Keyboard_Lock", 4, 1}, {"SideKey_Lock", 5, 1}, {"WorkCharDisColour", 6, 1}, {"WorkBackPic", 7, 1},
};

using O2 = Option2Data;
// AutoRepeaterB belongs to the same record but is left out here, because afterCallMode writes it
// earlier, ahead of the AutoRepFreq nodes.
constexpr Leaf<O2> kSecondSettings[] = {
    VESPARIN_NUM(O2, BookOwnId), VESPARIN_NUM(O2, AprsDistanceDis), VESPARIN_NUM(O2, StartChUse),
    VESPARIN_NUM(O2, StartZone1), VESPARIN_NUM(O2, StartZone2), VESPARIN_NUM(O2, StartCurChan1),
    VESPARIN_NUM(O2, StartCurChan2), VESPARIN_NUM(O2, MenuLowPower), VESPARIN_NUM(O2, BsModeCheck),
    VESPARIN_NUM(O2, TimeBsCheck), VESPARIN_NUM(O2, BsCheckTimes), VESPARIN_NUM(O2, FixRomanStartOp),
    VESPARIN_NUM(O2, TxDimWait), VESPARIN_NUM(O2, DiviDisEn), VESPARIN_NUM(O2, LastHeardChanSet),
    VESPARIN_NUM(O2, ChanNameColour), VESPARIN_NUM(O2, OutRepNote), VESPARIN_NUM(O2, RxDimWait),
    VESPARIN_NUM(O2, TimeRoamOn), VESPARIN_NUM(O2, CurRoamZone), VESPARIN_NUM(O2, RoamEffectChanDis),
    VESPARIN_NUM(O2, FixTimeMute), VESPARIN_NUM(O2, ComVersion),
};
using TA = TxAliasData;
// Numbers only; the alias text of the same record is added separately, straight after this table.
constexpr Leaf<TA> kTalkerAlias[] = {
    VESPARIN_NUM(TA, SctTxTalkAliasEn), VESPARIN_NUM(TA, SctTxTalkAliasKind), VESPARIN_NUM(TA, SctRxTalkAliasDis),
    VESPARIN_NUM(TA, SctTalkAliasForm),
};

// Appends to the section node the caller passes in and opens none of its own, so values from
// Option, Option2, AutoRepFreq, Extra and TxAlias all end up side by side under s.
void afterCallMode(TreeEmitter& e, int32_t s, const SiblingData& d) {
    const OptionData& o = d.Option;
    leaves<OptionData>(e, s, o, kBluetoothToRoamPeriod);
    // With OptFlags1 = 0x12, bits 1 and 4 are set: CallSignRedDis and Keyboard_Lock get 1 and the
    // other six tags get 0.
    for (const FlagBits& f : kLockAndDisplayBits) e.add(s, f.tag, (o.OptFlags1 >> f.shift) & f.mask);
    e.add(s, "WanderEffectWait", o.WanderEffectWait);
    for (const FlagBits& f : kCallDisplayBits) e.add(s, f.tag, (o.OptFlags2 >> f.shift) & f.mask);
    e.add(s, "AutoRepeaterB", d.Option2.AutoRepeaterB);
    // The position is part of the tag, counted from 0 (AutoRepFreq0, AutoRepFreq1), so reordering
    // the array changes which node a value lands in.
    for (std::size_t i = 0; i < d.AutoRepFreq.size(); ++i) e.addDouble(s, "AutoRepFreq" + std::to_string(i), d.AutoRepFreq[i]);
    leaves<O2>(e, s, d.Option2, kSecondSettings);
    e.add(s, "bkpic", d.Extra.Bkpic);
    leaves<TA>(e, s, d.TxAlias, kTalkerAlias);
    e.addWholeText(s, "ExTxTalkAliasName", d.TxAlias.ExTxTalkAliasName);
}

constexpr Leaf<CHData> kChannelTail[] = {
    VESPARIN_NUM(CHData, AprsUpKind), VESPARIN_NUM(CHData, AprsUpDate), VESPARIN_NUM(CHData, DigiAprsUpDate),
    VESPARIN_NUM(CHData, DigiAprsUpNum), VESPARIN_NUM(CHData, Offset_Fre_Ex), VESPARIN_NUM(CHData, CurRoamZone),
    VESPARIN_NUM(CHData, Response), VESPARIN_NUM(CHData, roam_forbid), VESPARIN_NUM(CHData, set_tdma_item_en),
    VESPARIN_NUM(CHData, NormalEmgCode),
};

using AD = APRSData;
// The APRS fields are split over two tables because the numbered DigiUpChan nodes go between them.
constexpr Leaf<AD> kAprsPositionReport[] = {
    VESPARIN_NUM(AD, AprsUpKind), VESPARIN_NUM(AD, DigiAprsUpDate), VESPARIN_NUM(AD, DigiUpNum),
};
constexpr Leaf<AD> kAprsAfterUpChannels[] = {
    VESPARIN_NUM(AD, DigiUpId), VESPARIN_NUM(AD, DigiUpAttr), VESPARIN_NUM(AD, AprsRoamSet),
    VESPARIN_NUM(AD, AprsBsEnWait), VESPARIN_NUM(AD, AnaAprsBusy),
};

// The section node is added even when no zone is in use. A zone's node carries its place in the
// list, so gaps survive: with only zones 0 and 3 valid, the RomaZone values are 0 and 3.
void roamZones(TreeEmitter& e, const SiblingData& d) {
    const int32_t s = e.section("RomaZones");
    for (std::size_t i = 0; i < d.RoamZones.size(); ++i) {
        const RomaZoneData& z = d.RoamZones[i];
        if (z.Valid <= 0) continue;
        // Checked before the zone's node is added and before the count bounds the loop over
        // RomaCH_Index. Unused zones have been skipped by now, so a stray count in one of them
        // does not stop the conversion.
        if (z.RomaCH_Count > kRoamZoneMemberSlots) throw StandardTreeError("member count above the list's capacity");
        const int32_t item = e.add(s, "RomaZone", static_cast<int64_t>(i));
        e.add(item, "ID", z.ID);
        e.add(item, "Valid", z.Valid);
        e.addText(item, "Name", z.Name);
        const int32_t count = e.add(item, "RomaCH_Count", z.RomaCH_Count);
        // Members hang under the count node, not under the zone: a count of 2 with members 5 and 9
        // gives RomaCH_Count 2 holding two RomaCH_Index nodes.
        for (int j = 0; j < z.RomaCH_Count; ++j) e.add(count, "RomaCH_Index", z.RomaCH_Index[static_cast<std::size_t>(j)]);
    }
}

// EmitAprsSection returns the section it wrote, and everything after it is appended to that same
// node, so it has to run before the position report fields.
void tail(TreeEmitter& e, const SiblingData& d) {
    EmitRoamChannels(e, d);
    roamZones(e, d);
    const AD& a = d.Aprs;
    const int32_t s = EmitAprsSection(e, a);
    leaves<AD>(e, s, a, kAprsPositionReport);
    for (std::size_t i = 0; i < a.DigiUpChan.size(); ++i) e.add(s, "DigiUpChan" + std::to_string(i), a.DigiUpChan[i]);
    leaves<AD>(e, s, a, kAprsAfterUpChannels);
    for (std::size_t i = 0; i < a.DigiAprsSlot.size(); ++i) e.add(s, "DigiAprsSlot" + std::to_string(i), a.DigiAprsSlot[i]);
}

// The cap on emitted contacts is the one thing that differs between the two models; a change to
// anything else here affects both.
ConvertProfile k410Conversion(std::size_t rxContactsEmitted) {
    // Designated initialisers must follow the declaration order of ConvertProfile's members, so a
    // new entry goes where its member stands.
    return ConvertProfile{
        .wholeRecords = true,
        .ownId = [](TreeEmitter& e, int32_t s, const SiblingData& d) { e.addText(s, "UncodeTones2", d.FiveTone.UncodeTones2); },
        .optionAfterAutoRepeater = [](TreeEmitter&, int32_t, const SiblingData&) {},
        .optionAfterCallMode = afterCallMode,
        .channelTail = [](TreeEmitter& e, int32_t item, const CHData& ch) { leaves<CHData>(e, item, ch, kChannelTail); },
        .autoRepSignalling = nullptr,
        .tail = tail,
        .bandText = K410RBBandText,
        .rxContactsEmitted = rxContactsEmitted,
    };
}

}  // namespace

// The band number is the position in the table, so an entry inserted in the middle would rename
// every band after it. The views point at string literals and stay valid after the call.
std::string_view K410RBBandText(int16_t band) {
    static constexpr std::string_view kTexts[] = {
        "UHF{400 - 480 MHz} VHF{136 - 174 MHz}",
        "UHF{400 - 480 MHz} VHF{144 - 146 MHz}",
        "UHF{430 - 440 MHz} VHF{136 - 174 MHz}",
        "UHF{430 - 440 MHz} VHF{144 - 146 MHz}",
        "UHF{440 - 480 MHz} VHF{136 - 174 MHz}",
        "UHF{440 - 480 MHz} VHF{144 - 146 MHz}",
        "UHF{446 - 447 MHz} VHF{136 - 174 MHz}",
        "UHF{446 - 447 MHz} VHF{144 - 146 MHz}",
        "UHF{400 - 470 MHz} VHF{136 - 174 MHz}",
        "UHF{430 - 432 MHz} VHF{144 - 146 MHz}",
        "UHF{Rx(400 - 480 MHz) Tx(420 - 450 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}",
        "UHF{400 - 520 MHz} VHF{136 - 174 MHz}",
        "UHF{400 - 490 MHz} VHF{136 - 174 MHz}",
        "UHF{403 - 470 MHz} VHF{136 - 174 MHz}",
        "UHF{400 - 520 MHz} MHF{220 - 225 MHz} VHF{136 - 174 MHz}",
        "UHF{420 - 450 MHz} VHF{144 - 148 MHz}",
    };
    // The table holds 16 texts: band 9 gives the 430 - 432 MHz text, while -1 and 16 both give an
    // empty one.
    return band >= 0 && band < static_cast<int16_t>(std::size(kTexts)) ? kTexts[band] : std::string_view("");
}

// Built on the first call and shared by later ones, so the reference stays good until the program
// ends. SIZE_MAX is a cap that no list can exceed.
const ConvertProfile& K410RBConversion() {
    static const ConvertProfile profile = k410Conversion(SIZE_MAX);
    return profile;
}

// Has its own static object, so both models' profiles can be held at the same time.
const ConvertProfile& K410RBIIConversion() {
    static const ConvertProfile profile = k410Conversion(kK410RBIIRxContactsConverted);
    return profile;
}

}  // namespace vesparin::import
