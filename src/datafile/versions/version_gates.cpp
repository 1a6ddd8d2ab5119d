/*
 * Gathers the gate constants into one read-only table and writes the older-file defaults for two
 * groups of Option2Data fields. The setters test no version themselves, so the caller must first
 * establish from the gate thresholds that the file lacks these fields.
 */
#include "datafile/versions/version_gates.h"

#include "model/settings_records.h"

namespace vesparin::datafile::versions {

namespace {

// The order of the payload, so that the table reads as the history of each section.
constexpr VersionGate kGates[] = {
    kEditionByte,     kOwnIdText7,        kBluetooth,         kMeasurePeriod,
    kBluetoothGains,  kOptFlags1,         kOptFlags2,         kChannelLinkMeasure,
    kChannelSimplex,  kChannelAprs,       kChannelOffsetEx,   kChannelRoamZone,
    kChannelResponse, kChannelRoamForbid, kChannelTdmaItem,   kChannelNormalEmgCode,
    kChannelRecOnly,  kRadioIdName26,     kFriendMarks,       kAprsTxPower,
    kRoamChannels,    kRoamChannelCc,     kRoamChannelSlot,   kRoamChannelName,
    kRoamZones,       kDigitalAprs,       kDigitalAprsOnes,   kAprsRoamSet,
    kAprsSlotByte,    kAprsSlots8,        kAprsBsEnWait,      kAnaAprsBusy,
    kAutoRepeater,    kBookOwnId,         kAprsDistanceDis,   kStartChannel,
    kStartCurChan,    kBsCheck,           kBsCheckTimes,      kTxDimWait,
    kDiviDisEn,       kChanNameColour,    kRoamEffectChanDis, kComVersion,
    kOutNoteTimes,    kStartTestGps,      kStartResetEn,      kBtHoldTime,
    kBtLinkDelay,     kSpareByte61,       kBtPttHold,         kBtPttSleepTime,
    kAutoRepFreqB,    kGpsUpDate,         kEncryptType,       kMenuSetForbid,
    kSmsFormat2,      kTalkerAlias,       kKeyText64,         kZoneBarEntry,
    kZoneBarZone,
};

}  // namespace

// The span views a static array and stays valid; a gate added to the header is reached through it
// only once kGates lists it too.
std::span<const VersionGate> VersionGates() { return kGates; }

void SetOlderAutoRepeaterDefaults(Option2Data& o, const BandRxLimits& limits) {
    o.AutoRepeaterB = 0;
    // The limits are copied, so a later change to them does not reach AutoRepFreq.
    o.AutoRepFreq = {limits.RxLow[kBandVhf], limits.RxHigh[kBandVhf], limits.RxLow[kBandUhf],
                     limits.RxHigh[kBandUhf]};
}

// These six fields share the threshold 1245 but need two defaults; keep them equal to the absent
// values of kStartChannel and kStartCurChan.
void SetOlderStartChannelDefaults(Option2Data& o) {
    o.StartChUse = o.StartZone1 = o.StartZone2 = o.MenuLowPower = 0;
    o.StartCurChan1 = o.StartCurChan2 = 250;
}

}  // namespace vesparin::datafile::versions
