#pragma once
// Records of the remaining lists: messages, FM broadcast channels, encryption codes and keys,
// auto-repeater offsets, and the call-record and legacy lists that older data files carry.
#include <array>
#include <cstdint>

#include "model/fixed_text.h"

namespace vesparin {

inline constexpr int kMessageCount = 100;
inline constexpr int kFmChannelCount = 100;   // entries 0..99
inline constexpr int kFmEntries = 101;        // with the FM VFO
inline constexpr int kFmVfoEntry = 100;
inline constexpr int kEncryptCodeCount = 32;
inline constexpr int kEncryptKeyCount = 255;
inline constexpr int kAutoRepFreqCount = 250;
inline constexpr int kCallRecordCount = 256;
inline constexpr int kLegacyEntryCount = 50000;

// Message lists 9, 10, 11 (view only) and 12 (prefabricated messages).
struct PreSMSData {
    int16_t ID;
    int16_t Valid;
    int16_t SMS_Choice1;
    int16_t SMS_Choice2;     // list 12: written to the radio with the message
    int32_t SMS_Number;      // up to 8 decimal digits
    FixedText<200> Context;  // one line, no CR LF
    std::array<uint8_t, 56> Reserved7;
};

struct FMData {
    int16_t ID;       // index + 1; 101 for the FM VFO
    int16_t Valid;
    int16_t Scan;     // 1 member of the FM scan
    double RxFre;     // MHz
};

// Encryption code (list type 7); every entry counts.
struct EMGCode1Data {
    int32_t Code_N;   // 1..65535, shown as 4 hex digits
    int32_t Code_E;
};

// Encryption key (list type 16); Key_ID 0 means off.
struct EMGCodeData {
    uint8_t Key_ID;
    FixedText<64> Key_Text;   // hex digits, stored trimmed
    uint8_t Key_Len;
    std::array<uint8_t, 30> Reserved4;
};

// Auto-repeater offset in MHz (list type 18); below 0.001 counts as empty.
using AutoRepFreqData = double;
inline constexpr double kAutoRepFreqMin = 0.001;

// Call records of older data files (three lists; the third is list type 8).
struct CallRecordData {
    int16_t ID;
    int16_t Valid;
    int32_t CR_Number;
    std::array<uint8_t, 4> Reserved4;
    int16_t CR_Year;
    int16_t CR_Month;
    int16_t CR_Day;
    int16_t CR_Hour;
    int16_t CR_Minute;
    int16_t CR_Second;
    int32_t CR_Duration;      // seconds
    std::array<uint8_t, 16> Reserved12;
};

// Entry of the two legacy lists of older data files (list A is list type 14). The content
// after Valid is only carried: loaded with the record, copied whole, written back by the
// export of the older layout. For list A, Longs[1] is the byte count of the same entry's
// bytes in list B (see LegacyBytesStore in dataset.h).
struct LegacyEntryData {
    int32_t ID;
    int16_t Valid;
    std::array<int32_t, 3> Longs;
    std::array<int16_t, 6> Ints;
    std::array<uint8_t, 16> Reserved;
};

}  // namespace vesparin
