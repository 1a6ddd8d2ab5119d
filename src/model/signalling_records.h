#pragma once
// The data header and the analog signalling records: 5-tone, DTMF, 2-tone and the 16 2-tone
// decode entries. Array members keep the index range the records number them by
// (IndexedArray<T, first, count>).
#include <array>
#include <cstdint>

#include "model/fixed_text.h"

namespace vesparin {

inline constexpr int kTwoToneDecodeCount = 16;

// Opens the settings header block.
struct InfoData {
    FixedText<8> Model;     // "VESPARIN" for own data
    int16_t Band;           // band-set code 0..16
    FixedText<4> Version;   // "V100" for own data
};

struct FiveToneInfoData {
    uint8_t CodeType;       // 0..6; 3 kill, 4 stun, 5 wake-up
    uint8_t UncodeAck;
    uint8_t ToneCount;
    FixedText<13> Tones;
    FixedText<16> ToneShow; // only the first 7 characters reach the radio
    std::array<uint8_t, 16> Reserved;
};

struct FiveToneCodeData {
    int16_t ID;             // = index (1..100)
    int16_t Valid;
    uint8_t CodeType;
    uint8_t ToneSet;        // 0..14 standards, 15 user-defined
    uint8_t ToneCount;      // 0..40
    uint8_t ToneLong;       // ms 30..100, anything else goes out as 70
    FixedText<40> Tones;    // "0".."9", "A".."F"; "E" repeats
    FixedText<8> ToneShow;
    std::array<uint8_t, 16> Reserved;
};

struct FiveToneData {
    uint8_t Reserved1;          // carried to and from the radio image unchanged
    uint8_t UncodeAck;
    uint8_t UncodeToneSet;      // 0..14 standards, 15 DefineTS
    uint8_t UncodeToneCount;    // 0..7
    uint8_t UncodeToneLong;     // ms 30..100
    FixedText<6> UncodeTones;   // reserved: the older own-ID text, only older files fill it
    uint8_t EncodeDelay;        // 10 ms
    uint8_t EndTM;              // 10 ms
    uint8_t LockOutTM;          // 0 off, else 5..75
    uint8_t UncodeResetTime;    // 0.1 s
    int16_t FirstDelay;         // 10 ms
    int16_t Beep;
    int16_t ANI_InterChar;
    int16_t StopTimeCode;       // 0 off, else 11, 12, 13 or 15 (B, C, D, F)
    int16_t StopTime;
    int16_t DecodeTime;
    int16_t FirstDelayAfterStop;
    FixedText<7> UncodeTones2;  // own ID, up to 7 digits
    std::array<uint8_t, 9> Reserved19;
    IndexedArray<FiveToneInfoData, 1, 16> InfoCode;
    FiveToneCodeData InfoStart;
    FiveToneCodeData InfoEnd;
    IndexedArray<FiveToneCodeData, 1, 100> Info;
    std::array<int16_t, 16> DefineTS;  // tone of digit 0..F in 0.1 Hz
};

struct DTMFCodeData {
    FixedText<16> Code;     // stored digits: "E" for "*", "F" for "#"
    int16_t Length;         // 0..16; 0 is an empty code
};

struct DTMFData {
    std::array<DTMFCodeData, 16> EncInfo;  // indexes 0..15
    DTMFCodeData EncStart;
    DTMFCodeData EncEnd;
    DTMFCodeData Kill;
    DTMFCodeData Stun;
    int16_t InterCode;      // 10..15 = A..F
    int16_t GroupCode;      // 10..15, 255 off
    int16_t UncodeAck;
    int16_t TM;
    int16_t EncodeDelay;    // 10 ms
    int16_t DECTM;          // 0.1 s
    FixedText<3> ID;        // own ID, three digits
    int16_t Beep;
    int16_t ENDTM;          // 10 ms
    int16_t LOCKOUTTM;
    int16_t Speed;
    int16_t PTTID;
    int16_t D_Code;
    std::array<uint8_t, 12> Reserved19;
};

struct TwoToneCodeData {
    int16_t ID;             // = index (1..24)
    int16_t Valid;
    double FirstTone;       // Hz
    double SecondTone;
    FixedText<8> ToneShow;
    std::array<uint8_t, 16> Reserved;
};

struct TwoToneData {
    double Decode_FirstTone;   // Hz
    double Decode_SecondTone;
    uint8_t Decode_ACK;
    uint8_t Tone1;             // 0.1 s
    uint8_t Tone2;
    uint8_t LongTone;
    uint8_t Interval;          // 100 ms
    uint8_t ResetTime;         // 0.1 s
    uint8_t Beep;
    uint8_t DecodeType;
    std::array<uint8_t, 16> Reserved11;
    IndexedArray<TwoToneCodeData, 1, 24> Inf;
};

// 2-tone decode entry; ID runs 0..15, while channels number them 1..16.
struct TwoToneDecodeData {
    int16_t ID;
    int16_t Valid;
    double FirstTone;
    double SecondTone;
    uint8_t Decode_ACK;
    FixedText<16> ToneShow;
    std::array<uint8_t, 16> Reserved;
};

}  // namespace vesparin
