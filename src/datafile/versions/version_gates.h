#pragma once
// The history of the payload from file version V1231 to V1274: every place where a field or
// section was added or widened (a version gate). A file whose version number is at least a
// gate's threshold holds the current layout there; an older file holds the older form
// (usually nothing) and the reader sets the gate's defaults instead.
//
// The payload's field tables name the gate of each gated field (Field::gatedBy), and the
// section table the gate of each section that older files lack, so a threshold is written
// once, here. The few defaults that are not one constant are served by the functions below.
#include <cstdint>
#include <span>
#include <string_view>

#include "model/band_rx_limits.h"

namespace vesparin {
class DataSet;
struct Option2Data;
}

namespace vesparin::datafile::versions {

inline constexpr int kOldestFileVersion = 1231;

enum class OlderForm : uint8_t {
    Absent,        // no bytes at this place
    Text6,         // section 3 UncodeTones2: a text of at most 6 bytes
    Text16,        // section 16 radio-ID name: text 16
    OneSlotByte,   // section 33 DigiAprsSlot0..7 in V1245: one byte
    KeyText32,     // section 36 key text: fixed 32
    OnOffByte,     // section 37 zone-bar entry: one byte, the on/off value
};

struct VersionGate {
    int presentFrom;           // threshold: first file version with the current layout
    int section;               // payload section number (1..37)
    std::string_view fields;   // the fields (or "section") the gate covers, as the layout names them
    OlderForm older;
    double absent;             // value of each covered number field in older files
};

// True when a file of this version holds the current layout at the gate.
constexpr bool Holds(int fileVersion, int presentFrom) { return fileVersion >= presentFrom; }
constexpr bool Holds(int fileVersion, const VersionGate& g) {
    return Holds(fileVersion, g.presentFrom);
}

using enum OlderForm;

// Settings sections 2..14.
inline constexpr VersionGate kEditionByte{
    1253, 2, "edition byte (older files: FileEdition 1, contacts packed)", Absent, 1};
inline constexpr VersionGate kOwnIdText7{1239, 3, "UncodeTones2 as text 7", Text6, 0};
inline constexpr VersionGate kBluetooth{1232, 10, "BlueToothOn MicInBlueTooth SpkInBlueTooth WtRecordNote",
                                        Absent, 0};
inline constexpr VersionGate kMeasurePeriod{1235, 10, "MeasurePeriod", Absent, 5};
inline constexpr VersionGate kBluetoothGains{
    1236, 10, "BhtMicGain BhtSpkGain ChanNumDisKind MenuDisWorkContact WanderPerod", Absent, 0};
inline constexpr VersionGate kOptFlags1{1237, 10, "OptFlags1 WanderEffectWait", Absent, 0};
inline constexpr VersionGate kOptFlags2{1238, 10, "OptFlags2", Absent, 0};
// Channels and lists, sections 15..28 (channel gates apply to every channel).
inline constexpr VersionGate kChannelLinkMeasure{1237, 15, "link_measure", Absent, 0};
inline constexpr VersionGate kChannelSimplex{1238, 15, "simplex", Absent, 0};
inline constexpr VersionGate kChannelAprs{1242, 15, "AprsUpDate DigiAprsUpDate AprsUpKind DigiAprsUpNum",
                                          Absent, 0};
inline constexpr VersionGate kChannelOffsetEx{1245, 15, "Offset_Fre_Ex", Absent, 0};
inline constexpr VersionGate kChannelRoamZone{1250, 15, "CurRoamZone", Absent, 0};
inline constexpr VersionGate kChannelResponse{1252, 15, "Response", Absent, 0};
inline constexpr VersionGate kChannelRoamForbid{1258, 15, "roam_forbid", Absent, 0};
inline constexpr VersionGate kChannelTdmaItem{1270, 15, "set_tdma_item_en", Absent, 0};
inline constexpr VersionGate kChannelNormalEmgCode{1271, 15, "NormalEmgCode", Absent, 0};
inline constexpr VersionGate kChannelRecOnly{1273, 15, "rec_only", Absent, 0};
inline constexpr VersionGate kRadioIdName26{1255, 16, "Name as text 26", Text16, 0};
inline constexpr VersionGate kFriendMarks{1236, 22, "section (no friend marks: MyFriend 0)", Absent, 0};
// Closing sections 29..37.
inline constexpr VersionGate kAprsTxPower{1233, 30, "AprsTxPower AprsPrewave", Absent, 0};
inline constexpr VersionGate kRoamChannels{1233, 31, "section (every roaming channel unused)", Absent, 0};
inline constexpr VersionGate kRoamChannelCc{1234, 31, "CC", Absent, 16};
inline constexpr VersionGate kRoamChannelSlot{1234, 31, "Slot", Absent, 2};
inline constexpr VersionGate kRoamChannelName{1236, 31, "WCName (a single 0 character)", Absent, 0};
inline constexpr VersionGate kRoamZones{1248, 32, "section (every roaming zone cleared and unused)", Absent,
                                        0};
inline constexpr VersionGate kDigitalAprs{1240, 33, "AprsUpKind DigiAprsUpDate DigiUpAttr DigiUpChan0..7",
                                          Absent, 0};
inline constexpr VersionGate kDigitalAprsOnes{1240, 33, "DigiUpNum DigiUpId", Absent, 1};
inline constexpr VersionGate kAprsRoamSet{1244, 33, "AprsRoamSet", Absent, 0};
inline constexpr VersionGate kAprsSlotByte{1245, 33, "DigiAprsSlot0..7 (below V1245)", Absent, 0};
inline constexpr VersionGate kAprsSlots8{1246, 33, "DigiAprsSlot0..7 (V1245: DigiAprsSlot0 only)",
                                         OneSlotByte, 0};
inline constexpr VersionGate kAprsBsEnWait{1251, 33, "AprsBsEnWait", Absent, 0};
inline constexpr VersionGate kAnaAprsBusy{1256, 33, "AnaAprsBusy", Absent, 0};
inline constexpr VersionGate kAutoRepeater{1241, 34, "AutoRepeaterB AutoRepFreq0..3 (band limits)", Absent,
                                           0};
inline constexpr VersionGate kBookOwnId{1242, 34, "BookOwnId", Absent, 0};
inline constexpr VersionGate kAprsDistanceDis{1243, 34, "AprsDistanceDis", Absent, 0};
inline constexpr VersionGate kStartChannel{1245, 34, "StartChUse StartZone1 StartZone2 MenuLowPower", Absent,
                                           0};
inline constexpr VersionGate kStartCurChan{1245, 34, "StartCurChan1 StartCurChan2", Absent, 250};
inline constexpr VersionGate kBsCheck{1247, 34, "BsModeCheck TimeBsCheck", Absent, 0};
inline constexpr VersionGate kBsCheckTimes{1248, 34, "BsCheckTimes FixRomanStartOp", Absent, 0};
inline constexpr VersionGate kTxDimWait{1249, 34, "TxDimWait", Absent, 0};
inline constexpr VersionGate kDiviDisEn{1251, 34, "DiviDisEn LastHeardChanSet", Absent, 0};
inline constexpr VersionGate kChanNameColour{
    1255, 34, "ChanNameColour OutRepNote RxDimWait TimeRoamOn CurRoamZone", Absent, 0};
inline constexpr VersionGate kRoamEffectChanDis{1256, 34, "RoamEffectChanDis FixTimeMute", Absent, 0};
inline constexpr VersionGate kComVersion{1257, 34, "ComVersion", Absent, 0};
inline constexpr VersionGate kOutNoteTimes{1258, 34, "OutNoteTimes", Absent, 0};
inline constexpr VersionGate kStartTestGps{1259, 34, "StartTestGps", Absent, 0};
inline constexpr VersionGate kStartResetEn{1260, 34, "StartResetEn", Absent, 0};
inline constexpr VersionGate kBtHoldTime{1262, 34, "BtHoldTime", Absent, 0};
inline constexpr VersionGate kBtLinkDelay{1263, 34, "BtLinkDelay", Absent, 0};
inline constexpr VersionGate kSpareByte61{1264, 34, "SpareByte61", Absent, 0};
inline constexpr VersionGate kBtPttHold{
    1265, 34, "BtPttHold VhfAutoRep2 UhfAutoRep2 CurVhfAutoRep CurUhfAutoRep", Absent, 0};
inline constexpr VersionGate kBtPttSleepTime{1266, 34, "BtPttSleepTime GpsMode SteTime CallSignColour",
                                             Absent, 0};
inline constexpr VersionGate kAutoRepFreqB{1267, 34, "AutoRepFreqB0..3", Absent, 0};
inline constexpr VersionGate kGpsUpDate{1268, 34, "GpsUpDate GeoFence", Absent, 0};
inline constexpr VersionGate kEncryptType{1271, 34, "EncryptType WeatherAlarm", Absent, 0};
inline constexpr VersionGate kMenuSetForbid{1272, 34, "MenuSetForbid ContactsForbid ZoneForbid FmBandSel",
                                            Absent, 0};
inline constexpr VersionGate kSmsFormat2{1274, 34, "SmsFormat2", Absent, 0};
inline constexpr VersionGate kTalkerAlias{
    1254, 35, "section (talker alias 0, ExTxTalkAliasName a single 0 character)", Absent, 0};
inline constexpr VersionGate kKeyText64{1269, 36, "key text as fixed 64", KeyText32, 0};
inline constexpr VersionGate kZoneBarEntry{
    1268, 37, "zone-bar entry of 12 bytes (older: the on/off byte; positions 0, number 0)", OnOffByte, 0};
inline constexpr VersionGate kZoneBarZone{1268, 37, "ZB_Zone of the 12-byte entry (older: 255)", OnOffByte,
                                          255};

// Every gate, in section order.
std::span<const VersionGate> VersionGates();

// Defaults the table cannot give as one constant:
// V1240 and older: AutoRepeaterB 0, AutoRepFreq0..3 from the receive limits (VHF low, VHF
// high, UHF low, UHF high) as they stand when the file is read.
void SetOlderAutoRepeaterDefaults(Option2Data& o, const BandRxLimits& limits);
// Below V1245 StartCurChan1 and StartCurChan2 are 250, the rest of their gate 0.
void SetOlderStartChannelDefaults(Option2Data& o);

}  // namespace vesparin::datafile::versions
