#include "datafile/versions/version_gates.h"

#include "model/settings_records.h"

namespace vesparin::datafile::versions {

namespace {

using enum OlderForm;

constexpr VersionGate kGates[] = {
    // Settings sections 2..14.
    {1253, 2, "edition byte (older files: FileEdition 1, contacts packed)", Absent, 1},
    {1239, 3, "UncodeTones2 as text 7", Text6, 0},
    {1232, 10, "BlueToothOn MicInBlueTooth SpkInBlueTooth WtRecordNote", Absent, 0},
    {1235, 10, "MeasurePeriod", Absent, 5},
    {1236, 10, "BhtMicGain BhtSpkGain ChanNumDisKind MenuDisWorkContact WanderPerod", Absent, 0},
    {1237, 10, "OptFlags1 WanderEffectWait", Absent, 0},
    {1238, 10, "OptFlags2", Absent, 0},
    // Channels and lists, sections 15..28 (channel gates apply to every channel).
    {1237, 15, "link_measure", Absent, 0},
    {1238, 15, "simplex", Absent, 0},
    {1242, 15, "AprsUpDate DigiAprsUpDate AprsUpKind DigiAprsUpNum", Absent, 0},
    {1245, 15, "Offset_Fre_Ex", Absent, 0},
    {1250, 15, "CurRoamZone", Absent, 0},
    {1252, 15, "Response", Absent, 0},
    {1258, 15, "roam_forbid", Absent, 0},
    {1270, 15, "set_tdma_item_en", Absent, 0},
    {1271, 15, "NormalEmgCode", Absent, 0},
    {1273, 15, "rec_only", Absent, 0},
    {1255, 16, "Name as text 26", Text16, 0},
    {1236, 22, "section (no friend marks: MyFriend 0)", Absent, 0},
    // Closing sections 29..37.
    {1233, 30, "AprsTxPower AprsPrewave", Absent, 0},
    {1233, 31, "section (every roaming channel unused)", Absent, 0},
    {1234, 31, "CC", Absent, 16},
    {1234, 31, "Slot", Absent, 2},
    {1236, 31, "WCName (a single 0 character)", Absent, 0},
    {1248, 32, "section (every roaming zone cleared and unused)", Absent, 0},
    {1240, 33, "AprsUpKind DigiAprsUpDate DigiUpAttr DigiUpChan0..7", Absent, 0},
    {1240, 33, "DigiUpNum DigiUpId", Absent, 1},
    {1244, 33, "AprsRoamSet", Absent, 0},
    {1245, 33, "DigiAprsSlot0..7 (below V1245)", Absent, 0},
    {1246, 33, "DigiAprsSlot0..7 (V1245: DigiAprsSlot0 only)", OneSlotByte, 0},
    {1251, 33, "AprsBsEnWait", Absent, 0},
    {1256, 33, "AnaAprsBusy", Absent, 0},
    {1241, 34, "AutoRepeaterB AutoRepFreq0..3 (band limits)", Absent, 0},
    {1242, 34, "BookOwnId", Absent, 0},
    {1243, 34, "AprsDistanceDis", Absent, 0},
    {1245, 34, "StartChUse StartZone1 StartZone2 MenuLowPower", Absent, 0},
    {1245, 34, "StartCurChan1 StartCurChan2", Absent, 250},
    {1247, 34, "BsModeCheck TimeBsCheck", Absent, 0},
    {1248, 34, "BsCheckTimes FixRomanStartOp", Absent, 0},
    {1249, 34, "TxDimWait", Absent, 0},
    {1251, 34, "DiviDisEn LastHeardChanSet", Absent, 0},
    {1255, 34, "ChanNameColour OutRepNote RxDimWait TimeRoamOn CurRoamZone", Absent, 0},
    {1256, 34, "RoamEffectChanDis FixTimeMute", Absent, 0},
    {1257, 34, "ComVersion", Absent, 0},
    {1258, 34, "OutNoteTimes", Absent, 0},
    {1259, 34, "StartTestGps", Absent, 0},
    {1260, 34, "StartResetEn", Absent, 0},
    {1262, 34, "BtHoldTime", Absent, 0},
    {1263, 34, "BtLinkDelay", Absent, 0},
    {1264, 34, "SpareByte61", Absent, 0},
    {1265, 34, "BtPttHold VhfAutoRep2 UhfAutoRep2 CurVhfAutoRep CurUhfAutoRep", Absent, 0},
    {1266, 34, "BtPttSleepTime GpsMode SteTime CallSignColour", Absent, 0},
    {1267, 34, "AutoRepFreqB0..3", Absent, 0},
    {1268, 34, "GpsUpDate GeoFence", Absent, 0},
    {1271, 34, "EncryptType WeatherAlarm", Absent, 0},
    {1272, 34, "MenuSetForbid ContactsForbid ZoneForbid FmBandSel", Absent, 0},
    {1274, 34, "SmsFormat2", Absent, 0},
    {1254, 35, "section (talker alias 0, ExTxTalkAliasName a single 0 character)", Absent, 0},
    {1269, 36, "key text as fixed 64", KeyText32, 0},
    {1268, 37, "zone-bar entry of 12 bytes (older: zone 255, positions 0, number 0)", OnOffByte, 0},
};

}  // namespace

std::span<const VersionGate> VersionGates() { return kGates; }

void SetOlderAutoRepeaterDefaults(Option2Data& o, const BandRxLimits& limits) {
    o.AutoRepeaterB = 0;
    o.AutoRepFreq = {limits.RxLow[kBandVhf], limits.RxHigh[kBandVhf], limits.RxLow[kBandUhf],
                     limits.RxHigh[kBandUhf]};
}

void SetOlderStartChannelDefaults(Option2Data& o) {
    o.StartChUse = o.StartZone1 = o.StartZone2 = o.MenuLowPower = 0;
    o.StartCurChan1 = o.StartCurChan2 = 250;
}

}  // namespace vesparin::datafile::versions
