#pragma once
// Alarm, one-touch and APRS settings. AlertData and OneKeyData sit in the settings header
// block; APRSData stands alone.
#include <array>
#include <cstdint>

#include "model/fixed_text.h"
#include "model/list_records.h"

namespace vesparin {

struct AlertData {
    int16_t AnaKind;
    int16_t ToneType;       // 0 none, 1 DTMF, 2 5-tone
    int16_t Tone_ID;        // code index in the list ToneType names
    int16_t Time;
    int16_t Tx_Time;
    int16_t Rx_Time;
    int16_t AnaChan;        // channel index
    int16_t Set;
    int16_t Cycle;
    int16_t DigiKind;
    int16_t DigiChan;       // channel index
    int16_t Digi_Time;
    int16_t Digi_Tx_Time;
    int16_t Digi_Rx_Time;
    int16_t Digi_Set;
    int16_t Digi_Cycle;
    int16_t AloneTime;
    int16_t AloneProTime;
    int16_t AloneAck;
    int16_t DigiAlarmRevEn;
    // Call target of the digital alarm: Call_Type ("CallType"), Name, City, Code ("CallCode")
    // and Ring are used; the other fields are never set one by one.
    ContactData AlertContact;
    std::array<FixedText<250>, 4> AlertText;  // AlertText1..AlertText4; kept in memory only
};

struct QuickCallData {
    int16_t Kind;      // 0 none, 1 DTMF, 2 2-tone, 3 5-tone
    int16_t Call_ID;   // code number (index + 1) in the list Kind names
};

struct StatusTextData {
    int16_t Valid;
    int16_t ID;        // index + 1
    FixedText<32> Content;
};

struct OneKeyEntry {
    int16_t Kind;
    int16_t MenuType;     // 1..13
    int16_t CallAttr;     // 2: calls the contact CallList names
    int32_t CallList;     // contact index + 1, 0 none
    int16_t CallKind;     // 1 group, 2 private, 3 all call
    int16_t Content_ID;
    int16_t Reserved7;    // -1 after a reset
    int16_t Reserved8;    // -1 after a reset
};

struct OneKeyData {
    std::array<QuickCallData, 4> Q_Call;
    std::array<StatusTextData, 32> S_Content;
    std::array<OneKeyEntry, 18> OneKeys;
};

struct APRSData {
    int16_t AprsUpDate;
    double AprsTxFreq;        // MHz
    int16_t AprsTxDelay;      // 20 ms
    int16_t AprsTxCdt;        // 0 none, 1 CTCSS, 2 DCS
    int16_t AprsCtc;          // CTCSS table index 0..50
    int16_t AprsDcs;          // DCS code 0..511
    int16_t AprsTxSpace;
    int16_t AprsFixTime;      // n x 30 s, 0 the first entry
    int16_t AprsBeep;
    int16_t FixPoinsion;
    int16_t LatiDegree;
    int16_t LatiMinInt;
    int16_t LatiMinMark;
    int16_t LatiKind;         // 0 north, 1 south
    int16_t LongtiDegree;
    int16_t LongtiMinInt;
    int16_t LongtiMinMark;
    int16_t LongtiKind;       // 0 east, 1 west
    FixedText<6> DestAdd;
    int16_t DestId;
    FixedText<6> SourceAdd;
    int16_t SourceId;
    FixedText<20> GateAdd;
    FixedText<1> GpsTable;
    FixedText<1> GpsIcon;
    FixedText<60> AprsTxText;
    uint8_t AprsTxPower;
    uint8_t AprsPrewave;      // 10 ms
    uint8_t AprsUpKind;
    uint8_t DigiAprsUpDate;
    uint8_t DigiUpNum;
    std::array<int16_t, 8> DigiUpChan;   // DigiUpChan0..7
    int32_t DigiUpId;         // 1..16776415, or 16777215 all call
    uint8_t DigiUpAttr;
    uint8_t AprsRoamSet;
    std::array<uint8_t, 8> DigiAprsSlot; // DigiAprsSlot0..7
    uint8_t AprsBsEnWait;
    uint8_t AnaAprsBusy;
    std::array<uint8_t, 63> Reserved39;
};

}  // namespace vesparin
