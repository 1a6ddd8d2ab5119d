#pragma once
// The channel record (list type 0): 4000 memory channels, then VFO A (entry 4000) and
// VFO B (entry 4001). Also the type of the channel editor's work record and the channel template.
#include <array>
#include <cstdint>

#include "model/fixed_text.h"

namespace vesparin {

inline constexpr int kChannelCount = 4000;        // memory channels, entries 0..3999
inline constexpr int kChannelEntries = 4002;      // with the two VFO rows
inline constexpr int kVfoAEntry = 4000;
inline constexpr int kVfoBEntry = 4001;

struct CHData {
    int16_t ID;             // index + 1 (4001 VFO A, 4002 VFO B)
    int16_t Valid;          // in use when > 0
    double RX_Fre;          // MHz
    int16_t Dup;            // 0 simplex, 1 RX + offset, 2 RX - offset
    double Offset_Fre;      // MHz
    int16_t Type;           // 0 analog, 1 digital, 2/3 mixed; kind = Type & 1
    int16_t Power;          // 0..3
    int16_t WN;
    int16_t Invert;
    int16_t OVIE;
    int16_t OacsuSet;
    int16_t TalkAround;
    int16_t Dec_Type;       // 0 off, 1 CTCSS, 2 DCS
    int16_t Dec_CTCSS;      // 0..50 tone table, 51 = Define_CTCSS
    int16_t Dec_DCS;        // bits 0..8 code, bit 9 inverted
    int16_t Enc_Type;
    int16_t Enc_CTCSS;
    int16_t Enc_DCS;
    int16_t Define_CTCSS;   // 0.1 Hz
    int32_t Call_ID;        // contact index 0..9999
    int16_t Own_ID;         // radio-ID index 0..249
    int16_t Ptt_ID;
    int16_t RepLock;
    int16_t SQLCON;
    int16_t ScanList;       // scan-list index, 255 none (anything outside the list reads as none)
    int16_t GroupID;        // receive group list number 1..250, 0 none
    int16_t RPGA;           // 0 none, 1 DTMF, 2 2-tone, 3 5-tone
    int16_t RPGRCODE_2T;    // 2-tone code index 0..23
    int16_t RPGRCODE_5T;    // 5-tone code index 0..99
    int16_t DTMFCode;       // DTMF code index 0..15
    int16_t CC;
    int16_t Slot;
    int16_t TDMA;
    int16_t TRUNK;
    int16_t BS_Mode;
    int16_t EMG_Key;        // encryption key entry number 1..255, 0 none
    int16_t Alone;
    int16_t Reserved38;
    int16_t EMG_Kind;
    FixedText<16> Name;
    int32_t Call_ID_Raw;    // contact position while a radio read is decoded, -1 none
    int16_t Spare_Link;     // -1 after a reset; nothing else uses it
    int16_t R2ToneDecGroup; // 2-tone decode entry number 1..16, 0 none
    uint8_t link_measure;
    uint8_t simplex;
    uint8_t AprsUpKind;
    uint8_t AprsUpDate;
    uint8_t DigiAprsUpDate;
    uint8_t DigiAprsUpNum;
    int16_t Offset_Fre_Ex;  // -125..125, shown x 10
    uint8_t CurRoamZone;    // roaming zone number 1..64, 0 none
    uint8_t Response;
    uint8_t roam_forbid;
    uint8_t set_tdma_item_en;  // 0: simplex 1 TDMA 0; 1: 0, 0; 2: 1, 1
    uint8_t NormalEmgCode;  // encryption code number 1..32, 0 off
    uint8_t rec_only;
    std::array<uint8_t, 86> Reserved57;  // travels with whole-record copies and Default.ini
};

}  // namespace vesparin
