/*
 * Ties each option list of the general settings dialog, numbers 0 to 158, to the record field it
 * edits and to the rules that turn a stored value into a shown entry and back. The static table in
 * Rows is handed out as a span in display order, and RowsByList indexes the same rows by list
 * number for single lookups. ReadField and WriteField follow a row's FieldRef into the EditCopies
 * passed in, so a caller can load and save settings without naming any field. The table holds no
 * setting values, and a new list also needs an entry in option_lists.cpp.
 */
#include "app/windows/settings/option_catalogue.h"

#include <array>
#include <vector>

namespace vesparin::settings {
namespace {

// The builders O, OB, O2, Bits and Key fill FieldRef by position, so their nullptr fillers must
// follow the member order int16, byte, byte2, bits, key. If a member is added or moved in
// FieldRef, these five functions have to change with it.
FieldRef O(int16_t OptionData::* f) { return {FieldRef::Kind::Int16, f}; }
// A member pointer carries the type of its field, so byte fields cannot share the int16_t pointer
// of O. The kind set here is what tells ReadField and WriteField which pointer is filled.
FieldRef OB(uint8_t OptionData::* f) { return {FieldRef::Kind::Byte, nullptr, f}; }
// Byte2 refers to Option2Data, the second record in EditCopies. Kind and filled pointer must
// agree, because a mismatch would make ReadField go through a null member pointer.
FieldRef O2(uint8_t Option2Data::* f) { return {FieldRef::Kind::Byte2, nullptr, nullptr, f}; }
// C++ has no pointer to a bit field, so these settings are named by an enum value and reached
// through GetOptionBits and SetOptionBits.
FieldRef Bits(OptionBit b) { return {FieldRef::Kind::Bits, nullptr, nullptr, nullptr, b}; }
// ForcedLock only fills the place before the key member; with Kind::Key the bits member is not
// read. The argument is an index into OptionData::KeyFunction, such as PF1_S.
FieldRef Key(int k) { return {FieldRef::Kind::Key, nullptr, nullptr, nullptr, OptionBit::ForcedLock, k}; }

using S = ShowRule;
using W = StoreRule;

// A plain list setting: shows entry v and stores the chosen position.
CatalogueRow Plain(int list, std::string_view name, FieldRef f, std::string_view help) {
    // The stored value is the entry's position, so the order of a list's items is part of the
    // stored format. For TOT, list 24 offers off, 30, 60, 90 and so on: a stored 3 shows the entry
    // for 90, and choosing that entry stores 3 again. Inserting an item in the middle of such a
    // list would change the meaning of values already stored.
    return {list, name, f, S::Index, W::Position, help};
}

// Row order matters, because the lists are shown in this order. Zone lists 118 and 120 stand
// before channel lists 119 and 121, whose entries are rebuilt from the zone shown beside them;
// with the order reversed, the channels would be built before the stored zone is shown. Each list
// number occurs once, since RowsByList would keep only the later of two rows with the same number.
const std::vector<CatalogueRow>& Rows() {
    // Option2Data keeps some settings under the names its record layout gives them; the
    // name column says which setting each one is.
    using D = Option2Data;
    // Rows written out in full need more than a plain position. GroupTalkHold counts from 1: a
    // stored 5 shows entry 4, which reads 5, and picking entry 4 stores 4 + 1 = 5. MeasurePeriod
    // stores the number shown, and its list starts at 5, so entry 0 stores 5. The offset rows and
    // the priority zone rows store the number kept beside the entry, because their lists skip
    // unused slots and a position would then point at the wrong record.
    static const std::vector<CatalogueRow> rows = {
        Plain(0, "DSP", O(&OptionData::DSP), "DisplayMode"),
        Plain(1, "RMV1", O(&OptionData::RMV1), "VFO/MEMA"),
        {2, "Work_Zone1", O(&OptionData::Work_Zone1), S::ZoneName, W::ZoneByName, "MEMZoneA"},
        Plain(47, "RMV2", O(&OptionData::RMV2), "VFO/MEMB"),
        {48, "Work_Zone2", O(&OptionData::Work_Zone2), S::ZoneName, W::ZoneByName, "MEMZoneB"},
        Plain(3, "VOX", O(&OptionData::VOX), "VOXLevel"),
        Plain(4, "VOX_Delay", O(&OptionData::VOX_Delay), "VOXDelay"),
        Plain(5, "STE_Type", O(&OptionData::STE_Type), "STETypeCTCSS"),
        Plain(6, "STE_Freq", O(&OptionData::STE_Freq), "STEWhenNoSignal"),
        Plain(7, "FM_En", O(&OptionData::FM_En), ""),
        Plain(8, "FM_VFO", O(&OptionData::FM_VFO), "FMVFO/MEM"),
        {9, "Work_FMCH", O(&OptionData::Work_FMCH), S::ChannelNumber, W::ShownNumberMinus1, "FMWorkChannel"},
        Plain(10, "AutoPowerOff", O(&OptionData::AutoPowerOff), "AutoShutdown"),
        Plain(11, "PowerSave", O(&OptionData::PowerSave), "PowerSave"),
        Plain(12, "Beep", O(&OptionData::Beep), "KeyTone"),
        Plain(13, "KeyLock", O(&OptionData::KeyLock), "KeyLock"),
        {14, "PF1_S", Key(PF1_S), S::KeyFunction, W::KeyCode, "PF1ShortKey"},
        {15, "PF2_S", Key(PF2_S), S::KeyFunction, W::KeyCode, "PF2ShortKey"},
        {16, "PF3_S", Key(PF3_S), S::KeyFunction, W::KeyCode, "PF3ShortKey"},
        {17, "P1_S", Key(P1_S), S::KeyFunction, W::KeyCode, "P1ShortKey"},
        {18, "P2_S", Key(P2_S), S::KeyFunction, W::KeyCode, "P2ShortKey"},
        {19, "PF1_L", Key(PF1_L), S::KeyFunction, W::KeyCode, "PF1LongKey"},
        {20, "PF2_L", Key(PF2_L), S::KeyFunction, W::KeyCode, "PF2LongKey"},
        {21, "PF3_L", Key(PF3_L), S::KeyFunction, W::KeyCode, "PF3LongKey"},
        {22, "P1_L", Key(P1_L), S::KeyFunction, W::KeyCode, "P1LongKey"},
        {23, "P2_L", Key(P2_L), S::KeyFunction, W::KeyCode, "P2LongKey"},
        Plain(24, "TOT", O(&OptionData::TOT), "TOT"),
        {25, "Language", O(&OptionData::Language), S::Index, W::Language, "Language"},
        Plain(26, "Step", O(&OptionData::Step), "FrequencyStep"),
        Plain(27, "SQL1", O(&OptionData::SQL1), "SQLLevelA"),
        Plain(46, "SQL2", O(&OptionData::SQL2), "SQLLevelB"),
        Plain(28, "ScanType", O(&OptionData::ScanType), "VFOScanType"),
        Plain(29, "MicLevel", O(&OptionData::MicLevel), "MicGain"),
        {30, "GroupTalkHold", O(&OptionData::GroupTalkHold), S::IndexMinus1, W::PositionPlus1, "GroupCallHoldTime"},
        {49, "PersonTalkHold", O(&OptionData::PersonTalkHold), S::IndexMinus1, W::PositionPlus1,
         "PersonCallHoldTime"},
        Plain(31, "Preamble", O(&OptionData::Preamble), "WakeHeadPeriod"),
        Plain(32, "Record_En", O(&OptionData::Record_En), "RecordFunction"),
        Plain(34, "MonType", O(&OptionData::MonType), ""),
        Plain(35, "PreWave", O(&OptionData::PreWave), "PrewaveTime"),
        Plain(36, "Lightness", O(&OptionData::Lightness), "Brightness"),
        Plain(37, "Gps", O(&OptionData::Gps), "GPS"),
        Plain(38, "MsgRing", O(&OptionData::MsgRing), "SMSAlert"),
        Plain(39, "FreqDis", O(&OptionData::FreqDis), ""),
        Plain(40, "FmMon", O(&OptionData::FmMon), "FMMonitor"),
        Plain(41, "MainState", O(&OptionData::MainState), "MainChannelSet"),
        Plain(42, "SubMode", O(&OptionData::SubMode), "Sub-ChannelMode"),
        Plain(43, "TBST", O(&OptionData::TBST), "TBST"),
        Plain(44, "StartDspSet", O(&OptionData::StartDspSet), "Power-onInterface"),
        Plain(45, "Password", O(&OptionData::Password), "Power-onPassword"),
        Plain(50, "AutoBKLightTime", O(&OptionData::AutoBKLightTime), "AutoBacklightDuration"),
        Plain(51, "CallRing", O(&OptionData::CallRing), "CallAlert"),
        Plain(52, "TmZone", O(&OptionData::TmZone), "TimeZone"),
        Plain(53, "TalkTips", O(&OptionData::TalkTips), "TalkPermit"),
        Plain(54, "OverVoice", O(&OptionData::OverVoice), "DigiCallResetTone"),
        Plain(55, "VoxHeadset", O(&OptionData::VoxHeadset), "VOXDetection"),
        Plain(57, "Voice_Note", O(&OptionData::Voice_Note), ""),
        Plain(58, "SqOnVoice", O(&OptionData::SqOnVoice), "IdleChannelTone"),
        Plain(59, "IdleWait", O(&OptionData::IdleWait), "MenuExitTime"),
        Plain(60, "MissCallFilter", O(&OptionData::MissCallFilter), "FilterOwnIDInMissCall"),
        Plain(61, "Boot_Sound", O(&OptionData::Boot_Sound), "StartupSound"),
        Plain(62, "TalkOverPoint", O(&OptionData::TalkOverPoint), "CallEndPromptBox"),
        Plain(63, "MaxVol", O(&OptionData::MaxVol), "MaximumVolume"),
        Plain(64, "DigiStunKillEn", OB(&OptionData::DigiStunKillEn), "DigitalRemoteStun/Kill"),
        Plain(66, "RemoteMoniEn", OB(&OptionData::RemoteMoniEn), "RemoteMonitor"),
        Plain(67, "GpsReplyEn", OB(&OptionData::GpsReplyEn), "GetGPSPositioning"),
        Plain(68, "ContactOutSetEn", OB(&OptionData::ContactOutSetEn), "SelectTXContact"),
        Plain(69, "PfLongTime", OB(&OptionData::PfLongTime), "LongKeyTime"),
        Plain(70, "VolNoteEn", OB(&OptionData::VolNoteEn), "VolumeChangePrompt"),
        Plain(71, "AutoRepeater", OB(&OptionData::AutoRepeater), "AutoRepeater"),
        Plain(114, "AutoRepeaterB", O2(&D::AutoRepeaterB), "AutoRepeater"),
        Plain(72, "DigiMoni", OB(&OptionData::DigiMoni), "DigitalMonitor"),
        Plain(73, "AprsUpDate", OB(&OptionData::AprsUpDate), ""),
        Plain(75, "AnaHoldTime", OB(&OptionData::AnaHoldTime), "AnalogCallHoldTime"),
        Plain(76, "DateDisKind", OB(&OptionData::DateDisKind), "TimeDisplay"),
        {77, "UhfAutoRep", OB(&OptionData::UhfAutoRep), S::OffsetText, W::EntryData, "AutoRepeaterUHF"},
        {78, "VhfAutoRep", OB(&OptionData::VhfAutoRep), S::OffsetText, W::EntryData, "AutoRepeaterVHF"},
        Plain(79, "CurTalkPathHold", OB(&OptionData::CurTalkPathHold), "CallChannelmaintained"),
        {80, "PriZoneA", OB(&OptionData::PriZoneA), S::NumberText, W::EntryData, "PriorityZoneA"},
        {81, "PriZoneB", OB(&OptionData::PriZoneB), S::NumberText, W::EntryData, "PriorityZoneB"},
        Plain(82, "EnSoundEffect", OB(&OptionData::EnSoundEffect), "EnhancedAudio"),
        Plain(83, "MsgOacsuSet", OB(&OptionData::MsgOacsuSet), "SMSConfirmation"),
        Plain(84, "DigiMoniCc", OB(&OptionData::DigiMoniCc), "DigitalMonitorCC"),
        Plain(85, "DigiMoniId", OB(&OptionData::DigiMoniId), "DigitalMonitorID"),
        Plain(86, "DigiMoniSlot", OB(&OptionData::DigiMoniSlot), "MonitorSlotHold"),
        Plain(87, "LastCallDis", OB(&OptionData::LastCallDis), "LastCaller"),
        Plain(88, "EarMaxVol", OB(&OptionData::EarMaxVol), "MaxHeadsetVolume"),
        Plain(89, "GpsTextUsed", OB(&OptionData::GpsTextUsed), "GPSTemplateInform"),
        Plain(90, "RecordDelay", OB(&OptionData::RecordDelay), "RecordDelay"),
        Plain(91, "CallModeDisKind", OB(&OptionData::CallModeDisKind), "CallDisplayMode"),
        Plain(92, "BlueToothOn", OB(&OptionData::BlueToothOn), ""),
        Plain(93, "MicInBlueTooth", OB(&OptionData::MicInBlueTooth), ""),
        Plain(94, "SpkInBlueTooth", OB(&OptionData::SpkInBlueTooth), ""),
        Plain(95, "WtRecordNote", OB(&OptionData::WtRecordNote), ""),
        {96, "MeasurePeriod", OB(&OptionData::MeasurePeriod), S::NumberText, W::ShownNumber, "RangingInterval"},
        Plain(97, "BhtMicGain", OB(&OptionData::BhtMicGain), ""),
        Plain(98, "BhtSpkGain", OB(&OptionData::BhtSpkGain), ""),
        Plain(99, "ChanNumDisKind", OB(&OptionData::ChanNumDisKind), "DisplayChannelNumber"),
        Plain(100, "MenuDisWorkContact", OB(&OptionData::MenuDisWorkContact), "CurrentContactDisplay"),
        Plain(101, "WanderPerod", OB(&OptionData::WanderPerod), "AutoRoamingInterval"),
        Plain(102, "KeyVoiceSet", Bits(OptionBit::KeyVoiceSet), "KeyToneVol.Level"),
        Plain(103, "CallSignColour", O2(&D::CallSignColourSet), "CallSignDisplayColor"),
        Plain(104, "DisUnitSet", Bits(OptionBit::DisUnitSet), "RangingDisplay"),
        Plain(105, "Knob_Lock", Bits(OptionBit::Knob_Lock), "KnobLock"),
        Plain(106, "Keyboard_Lock", Bits(OptionBit::Keyboard_Lock), "KeyboardLock"),
        Plain(107, "SideKey_Lock", Bits(OptionBit::SideKey_Lock), "SideKeyLock"),
        Plain(108, "WorkCharDisColour", Bits(OptionBit::WorkCharDisColour), "StandbyCharColor"),
        Plain(109, "WorkBackPic", Bits(OptionBit::WorkBackPic), "StandbyBackground(BK)Picture"),
        Plain(110, "WanderEffectWait", OB(&OptionData::WanderEffectWait), "RoamingEffectWaitTimes"),
        Plain(111, "TxLastCallDis", Bits(OptionBit::TxLastCallDis), "ShowLastCallOnLaunch"),
        Plain(112, "MsgFormat", O2(&D::SmsFormatSet), "SMSFormat"),
        Plain(113, "ForcedLock", Bits(OptionBit::ForcedLock), "ForcedLockKey"),
        Plain(115, "BookOwnId", O2(&D::BookOwnId), "ShowLastCallonLaunch"),
        Plain(117, "StartChUse", O2(&D::StartChUse), "DefaultStartupChannel"),
        {118, "StartZone1", O2(&D::StartZone1), S::ZoneName, W::ZoneByName, "StartupZone"},
        {119, "StartCurChan1", O2(&D::StartCurChan1), S::ZoneChannel, W::EntryData, "StartupChannel"},
        {120, "StartZone2", O2(&D::StartZone2), S::ZoneName, W::ZoneByName, "StartupZone"},
        {121, "StartCurChan2", O2(&D::StartCurChan2), S::ZoneChannel, W::EntryData, "StartupChannel"},
        Plain(122, "MenuLowPower", O2(&D::MenuLowPower), ""),
        Plain(123, "BsModeCheck", O2(&D::BsModeCheck), "RepeaterCheck"),
        Plain(124, "TimeBsCheck", O2(&D::TimeBsCheck), "RepeaterCheckInterval"),
        Plain(125, "BsCheckTimes", O2(&D::BsCheckTimes), "RepeaterCheckReconnections"),
        Plain(126, "FixRomanStartOp", O2(&D::FixRomanStartOp), "TimedRoamingStartCondition"),
        Plain(127, "TxDimWait", O2(&D::TxDimWait), "BacklightDelayatTransmit "),
        Plain(128, "DiviDisEn", O2(&D::DiviDisEn), "SeparateDisplay"),
        Plain(129, "LastHeardChanSet", O2(&D::LastHeardChanSet), "ChannelSwitchingKeepsLastCaller"),
        Plain(130, "ChanNameColour", O2(&D::ChanNameColour), "ChannelNameColor"),
        Plain(131, "OutRepNote", O2(&D::OutRepNote), "AlertOutOfRepeatRange"),
        Plain(132, "RxDimWait", O2(&D::RxDimWait), "ReceiveBacklightDisplay"),
        Plain(133, "TimeRoamOn", O2(&D::TimeRoamOn), "AutoRoaming"),
        {134, "CurRoamZone", O2(&D::CurRoamZone), S::RoamZoneName, W::RoamZoneByName, "RoamingZone"},
        Plain(135, "RoamEffectChanDis", O2(&D::RoamEffectChanDis), "PriorityZoneB"),
        Plain(136, "FixTimeMute", O2(&D::FixTimeMute), "MuteTiming"),
        Plain(137, "ComVersion", O2(&D::ComVersion), "WorkModing"),
        Plain(138, "OutNoteTimes", O2(&D::OutNoteTimes), "Repeateroutofrangereminder(times)"),
        Plain(139, "StartTestGps", O2(&D::StartTestGps), "StartupChannel"),
        Plain(140, "StartResetEn", O2(&D::StartResetEn), "StartupChannel"),
        Plain(141, "BtHoldTime", O2(&D::ExtraSet1), ""),
        Plain(142, "BtLinkDelay", O2(&D::ExtraSet2), ""),
        Plain(143, "WeatherAlarm", O2(&D::ExtraSet15), "WorkModing"),
        Plain(144, "BtPttHold", O2(&D::ExtraSet4), ""),
        {145, "VhfAutoRep2", O2(&D::ExtraSet5), S::OffsetText, W::EntryData, "AutoRepeaterVHF"},
        {146, "UhfAutoRep2", O2(&D::ExtraSet6), S::OffsetText, W::EntryData, "AutoRepeaterUHF"},
        Plain(147, "CurVhfAutoRep", O2(&D::ExtraSet7), "AutoRepeaterVHF"),
        Plain(148, "CurUhfAutoRep", O2(&D::ExtraSet8), "AutoRepeaterUHF"),
        Plain(149, "BtPttSleepTime", O2(&D::ExtraSet9), ""),
        Plain(150, "GpsMode", O2(&D::ExtraSet10), "GPSTemplateInform"),
        {151, "SteTime", O2(&D::ExtraSet11), S::IndexMinus1, W::PositionPlus1, "STEWhenNoSignal"},
        Plain(152, "GpsUpDate", O2(&D::ExtraSet12), "GPSTemplateInform"),
        Plain(153, "GeoFence", O2(&D::ExtraSet13), "GPSTemplateInform"),
        Plain(154, "EncryptType", O2(&D::ExtraSet14), "WorkModing"),
        Plain(155, "MenuForbid", O2(&D::ExtraSet16), "WorkModing"),
        Plain(156, "ContactForbid", O2(&D::ExtraSet17), "WorkModing"),
        Plain(157, "ZoneForbid", O2(&D::ExtraSet18), "WorkModing"),
        {158, "FmBand", O2(&D::ExtraSet19), S::Index, W::FmBand, "FMMonitor"},
        // Lists that show and store nothing.
        {33, "", {}, S::None, W::None, ""},
        {56, "", {}, S::None, W::None, ""},
        {65, "", {}, S::None, W::None, ""},
        {74, "", {}, S::None, W::None, ""},
        {116, "", {}, S::None, W::None, ""},
    };
    return rows;
}

// Gives direct access by list number, which the table itself cannot, since its rows stand in
// display order: list 47, for example, comes between lists 2 and 48.
const std::array<const CatalogueRow*, 159>& RowsByList() {
    // Built once, on the first call. The stored pointers stay valid because the vector in Rows is
    // static, const and never resized. Slots start as null and are overwritten row by row; the
    // rows cover 0 to 158 without a gap, the five empty ones at the end of the table included. The
    // list number is used as an index unchecked, so a row numbered 159 or higher needs a larger
    // array first.
    static const std::array<const CatalogueRow*, 159> byList = [] {
        std::array<const CatalogueRow*, 159> a{};
        for (const CatalogueRow& r : Rows()) a[static_cast<size_t>(r.list)] = &r;
        return a;
    }();
    return byList;
}

}  // namespace

// Widens the different field types to one int32_t so that the show rules need only one type. An
// int16_t field keeps its sign, while a byte field always comes out as 0 to 255.
int32_t ReadField(const FieldRef& f, const EditCopies& edit) {
    switch (f.kind) {
        case FieldRef::Kind::Int16: return edit.option.*f.int16;
        case FieldRef::Kind::Byte: return edit.option.*f.byte;
        case FieldRef::Kind::Byte2: return edit.option2.*f.byte2;
        case FieldRef::Kind::Bits: return GetOptionBits(edit.option, f.bits);
        case FieldRef::Kind::Key: return edit.option.KeyFunction[static_cast<size_t>(f.key)];
        // Rows without a field, such as list 33, leave the switch here and read as 0, which cannot
        // be told apart from a real stored 0; the row's ShowRule::None is what marks them.
        case FieldRef::Kind::None: break;
    }
    return 0;
}

// The casts drop high bits without any check: in a byte field 256 becomes 0 and -1 becomes 255.
// The caller therefore has to pass a value that fits, and must not pass the position -1 of a list
// in which nothing is chosen.
void WriteField(const FieldRef& f, EditCopies& edit, int32_t value) {
    switch (f.kind) {
        case FieldRef::Kind::Int16: edit.option.*f.int16 = static_cast<int16_t>(value); return;
        case FieldRef::Kind::Byte: edit.option.*f.byte = static_cast<uint8_t>(value); return;
        case FieldRef::Kind::Byte2: edit.option2.*f.byte2 = static_cast<uint8_t>(value); return;
        // The value is cut to a byte before SetOptionBits places it, so it is given as a plain
        // number such as a list position, not shifted to where the bits lie.
        case FieldRef::Kind::Bits: SetOptionBits(edit.option, f.bits, static_cast<uint8_t>(value)); return;
        // Key functions are stored by code, not by position, because the key lists leave out some
        // codes.
        case FieldRef::Kind::Key: edit.option.KeyFunction[static_cast<size_t>(f.key)] = static_cast<int16_t>(value); return;
        // Writing to a row without a field changes nothing, so a loop over the whole catalogue
        // needs no special case for the empty rows.
        case FieldRef::Kind::None: return;
    }
}

// The span refers to the static vector, so callers may keep it and the rows it shows without
// copying them.
std::span<const CatalogueRow> OptionCatalogue() { return Rows(); }

const CatalogueRow* CatalogueRowOf(int list) {
    // The test comes before the cast, as a negative number turned into size_t would become a huge
    // index. The bound 159 repeats the array size of RowsByList, and the two must be changed
    // together.
    if (list < 0 || list >= 159) return nullptr;
    return RowsByList()[static_cast<size_t>(list)];
}

// Label texts lie in two regular runs plus a few single numbers. The cases listed here leave the
// second run, so list 135 gives 302001 and not 39020 + 135 = 39155.
int OptionLabelTextId(int list) {
    switch (list) {
        case 135: return 302001;
        case 136: return 302002;
        case 137: return 302006;
        case 138: return 302009;
        case 139: return 302010;
        case 140: return 302011;
        // The base changes at list 80: list 79 gives 30120 + 79 = 30199 and list 80 gives 39020 +
        // 80 = 39100. Lists from 141 on return to this formula, so 141 gives 39161.
        default: return list < 80 ? 30120 + list : 39020 + list;
    }
}

}  // namespace vesparin::settings
