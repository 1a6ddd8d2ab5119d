#pragma once
// What K520RB and TG950 bodies hold beyond the records they share with the other siblings:
// twenty key functions, 24 one-touch keys, two further prompt tones, the roaming zones, the
// second settings and talker alias records and three trailing lists no section converts.
#include <array>
#include <cstdint>

#include "model/alarm_onekey_aprs_records.h"
#include "model/list_records.h"
#include "model/settings_records.h"

namespace vesparin::import {

inline constexpr int kV10xxKeyCount = 20;
inline constexpr int kV10xxHotKeyCount = 24;
inline constexpr int kV10xxFurtherSettingBytes = 63;  // a TG950 file fills the first 35
inline constexpr int kV10xxBkpicByte = 21;            // of the further setting bytes

struct V10xxEncryptKey {
    FixedText<32> Key;
    uint8_t Number;
    uint8_t Second;
};

// An entry of the second FM-style list of K520RB files.
struct V10xxSecondFmEntry {
    int16_t ID;
    int16_t Used;
    uint8_t Byte;
    double Value;
    FixedText<16> Text;
};

struct V10xxZoneBar {
    std::array<uint8_t, 10> Bytes;
    int32_t Value;
};

struct V10xxExtras {
    uint8_t ByteFromV1029, ByteFromV1045;            // after the 5-tone codes, K520RB only
    std::array<int16_t, kV10xxKeyCount> KeyFunction;  // short presses 0..9, long 10..19
    std::array<OneKeyEntry, kV10xxHotKeyCount> OneKeys;
    std::array<std::array<ToneStep, 5>, 2> FurtherTones;  // K520RB from V1051
    std::array<uint8_t, kZoneCount> ZoneExt;
    std::array<std::array<uint8_t, 3>, kScanListCount> ScanExt;
    std::array<RomaZoneData, kRoamZoneCount> RoamZones;
    Option2Data Option2;  // AutoRepFreq, AutoRepeaterB, BookOwnId .. TimeRoamOn, CurRoamZone
    std::array<uint8_t, kV10xxFurtherSettingBytes> FurtherSettings;
    TxAliasData TxAlias;  // the five further bytes in Reserved[0..4]
    std::array<V10xxEncryptKey, 255> EncryptKeys;
    std::array<V10xxSecondFmEntry, 101> SecondFm;
    std::array<V10xxZoneBar, 32> ZoneBars;
};

}  // namespace vesparin::import
