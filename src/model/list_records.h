#pragma once
// Records of the named lists that channels and each other refer to: radio IDs, zones,
// scan lists, call book, contacts (and the contact database), receive group lists,
// roaming channels and zones, position-based zones.
// Members named ReservedN carry no meaning; they keep their place and travel with
// whole-record copies only.
#include <array>
#include <cstdint>

#include "model/fixed_text.h"

namespace vesparin {

inline constexpr int kRadioIdCount = 250;
inline constexpr int kZoneCount = 250;
inline constexpr int kZoneMemberSlots = 250;
inline constexpr int kScanListCount = 250;
inline constexpr int kScanMemberSlots = 50;
inline constexpr int kCallBookCount = 128;
inline constexpr int kContactCount = 10000;
inline constexpr int kContactDbCount = 500000;
inline constexpr int kGroupListCount = 250;
inline constexpr int kGroupMemberSlots = 64;
inline constexpr int kRoamChannelCount = 250;
inline constexpr int kRoamZoneCount = 64;
inline constexpr int kRoamZoneMemberSlots = 64;
inline constexpr int kZoneBarCount = 16;

inline constexpr int32_t kMaxRadioId = 16776415;
inline constexpr int32_t kAllCallId = 16777215;

struct PersonData {
    int16_t ID;
    int16_t Valid;
    int32_t Code;            // radio ID 1..16776415, unique among the IDs in use
    int16_t CC;
    FixedText<26> Name;
    FixedText<1> Reserved6;  // one-character text after the name in stored files
};

struct ZoneData {
    int16_t ID;
    int16_t Valid;
    int16_t CHs;                                   // member count 0..250
    std::array<int16_t, kZoneMemberSlots> CH_Index;  // channel indexes; -1 never filled
    int16_t CurWorkCH;                             // channel A, a channel index
    int16_t CurWorkCH_Sub;                         // channel B
    FixedText<16> ZoneName;
    std::array<uint8_t, 11> Reserved8;
    std::array<uint8_t, 64> Reserved9;
};

struct ScanSetData {
    uint8_t Scn_Mode;
    uint8_t Scn_PriorityCh;
    int16_t Scn_PriorityCH1;   // 0 none, 1 the selected channel, n >= 2 channel index n - 2
    int16_t Scn_PriorityCH2;
    uint8_t Scn_RevertCh;
    uint8_t Scn_LookBackTimeA; // 0.1 s
    uint8_t Scn_LookBackTimeB;
    uint8_t Scn_DropoutDelay;
    uint8_t Scn_DwellTime;
};

struct ScanData {
    int16_t ID;
    int16_t Valid;
    FixedText<16> Name;
    FixedText<1> Reserved4;
    ScanSetData ScanSet;
    int16_t CHs;                                     // member count 0..50
    std::array<int16_t, kScanMemberSlots> Zone_Index;  // carried only
    std::array<int16_t, kScanMemberSlots> CH_Index;    // channel indexes; -1 never filled
    std::array<uint8_t, 64> Reserved9;
};

struct CBData {
    int16_t ID;
    int16_t Valid;
    FixedText<14> CallID;    // digits; the number is its first Num characters
    int16_t Num;
    FixedText<15> CBName;
    FixedText<1> Reserved6;
    std::array<uint8_t, 16> Reserved7;
};

// The digit count a sibling file gives for its call-book number, as the entry keeps it: a count
// above the digits CallID holds is cut to them, so that no reader goes past the stored ones.
constexpr int16_t CallBookDigitCount(int64_t count) {
    constexpr auto held = static_cast<int64_t>(decltype(CBData::CallID)::width);
    return static_cast<int16_t>(count > held ? held : count);
}

// One digital contact (list type 5) and equally one contact-database entry (list type 17).
struct ContactData {
    int32_t ID;
    int16_t Valid;
    int16_t Call_Type;       // 0 private, 1 group, 2 all call
    FixedText<16> Name;
    FixedText<2> Reserved5;
    FixedText<15> City;
    FixedText<1> Reserved7;
    int32_t Code;            // radio ID; an all-call contact holds 16777215
    int16_t Ring;            // 0..2
    FixedText<8> CallSign;
    FixedText<1> Reserved11;
    FixedText<16> Prov;
    FixedText<1> Reserved13;
    FixedText<16> Country;
    FixedText<1> Reserved15;
    FixedText<16> Remarks;
    FixedText<1> Reserved17;
    uint8_t MyFriend;        // friend mark, contact database only
    std::array<uint8_t, 63> Reserved19;
};

struct GCallData {
    int16_t ID;
    int16_t Valid;
    FixedText<35> G_Name;
    int16_t G_Count;                                 // member count 0..64
    std::array<int32_t, kGroupMemberSlots> ContactID;  // contact indexes; -1 never filled
};

// Roaming channel (list type 19); no number field.
struct WanderCHData {
    int16_t Valid;
    double RX_Freq;
    double TX_Freq;
    uint8_t CC;
    uint8_t Slot;
    FixedText<16> WCName;
};

struct RomaZoneData {
    int16_t ID;
    int16_t Valid;
    FixedText<16> Name;
    int16_t RomaCH_Count;                                   // member count 0..64
    std::array<int16_t, kRoamZoneMemberSlots> RomaCH_Index;  // roaming-channel indexes
    std::array<uint8_t, 100> Reserved6;
};

// Position-based zone entry (list type 20); no number field, no used flag.
struct ZoneBarsData {
    uint8_t ZB_On;
    uint8_t ZB_Zone;          // zone index, 255 off
    int16_t ZB_LatiDegree;
    int16_t ZB_LatiMinInt;
    int16_t ZB_LatiMinMark;
    int16_t ZB_LatiKind;
    int16_t ZB_LongtiDegree;
    int16_t ZB_LongtiMinInt;
    int16_t ZB_LongtiMinMark;
    int16_t ZB_LongtiKind;
    int32_t ZB_Number;
};

}  // namespace vesparin
