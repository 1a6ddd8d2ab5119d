#pragma once
// The general settings records: OptionData (inside the settings header block), Option2Data,
// the prompt tones ToneTipData, and the talker alias TxAliasData.
// A setting chosen from a list stores the 0-based position of the entry.
#include <array>
#include <cstdint>

#include "model/fixed_text.h"

namespace vesparin {

// Positions in OptionData::KeyFunction (PF1_S .. P2_L).
enum OptionKey : int { PF1_S, PF2_S, PF3_S, P1_S, P2_S, PF1_L, PF2_L, PF3_L, P1_L, P2_L, kOptionKeyCount };

struct OptionData {
    int16_t Beep;
    int16_t DSP;
    int16_t KeyLock;
    int16_t AutoPowerOff;
    int16_t TOT;
    int16_t Language;
    int16_t StartDspSet;
    int16_t Password;
    int16_t Step;
    int16_t SQL1;
    int16_t SQL2;
    int16_t PowerSave;
    int16_t VOX;
    int16_t VOX_Delay;
    int16_t ScanType;
    int16_t MicLevel;
    std::array<int16_t, kOptionKeyCount> KeyFunction;  // PF1_S .. P2_L
    int16_t RMV1;
    int16_t RMV2;
    int16_t STE_Type;
    int16_t STE_Freq;
    int16_t GroupTalkHold;
    int16_t PersonTalkHold;
    int16_t PreWave;
    int16_t Preamble;
    int16_t Work_FMCH;      // FM index 0..99
    int16_t FM_VFO;
    int16_t Work_Zone1;     // zone index
    int16_t Work_Zone2;
    int16_t FM_En;
    int16_t Record_En;
    int16_t FailAlarm;      // written by the alarm settings
    int16_t MonType;
    int16_t Lightness;
    int16_t AutoBKLightTime;
    int16_t Gps;
    int16_t MsgRing;
    int16_t FreqDis;
    int16_t FmMon;
    int16_t MainState;
    int16_t SubMode;
    int16_t TBST;
    int16_t CallRing;
    int16_t TmZone;
    int16_t TalkTips;
    int16_t OverVoice;
    int16_t VoxHeadset;
    FixedText<14> Start_Char;      // power-on line 1
    FixedText<2> Reserved58;
    FixedText<8> Password_Char;    // power-on password digits
    int16_t Reserved60;
    int16_t Voice_Note;
    int16_t SqOnVoice;
    int16_t IdleWait;
    int16_t MissCallFilter;
    int16_t Boot_Sound;
    int16_t TalkOverPoint;
    int16_t MaxVol;
    uint8_t DigiStunKillEn;
    uint8_t Reserved69;
    uint8_t RemoteMoniEn;
    uint8_t GpsReplyEn;
    uint8_t ContactOutSetEn;
    FixedText<14> Start_Char2;     // power-on line 2
    std::array<uint8_t, 2> Reserved74;
    uint8_t PfLongTime;
    uint8_t VolNoteEn;
    uint8_t AutoRepeater;
    uint8_t DigiMoni;
    uint8_t AprsUpDate;            // neither sent to the radio nor saved
    double AprsTxFreq;             // MHz; neither sent to the radio nor saved
    uint8_t ManDownWait;           // written by the alarm settings
    uint8_t AnaHoldTime;
    uint8_t DateDisKind;
    std::array<float, 4> VfoScanFreq;  // MHz: UHF low, UHF high, VHF low, VHF high
    uint8_t UhfAutoRep;            // auto-repeater offset number 1..250, 0 none
    uint8_t VhfAutoRep;
    uint8_t CurTalkPathHold;
    uint8_t PriZoneA;              // zone number 1..250, 0 none
    uint8_t PriZoneB;
    uint8_t EnSoundEffect;
    uint8_t MsgOacsuSet;
    uint8_t DigiMoniCc;
    uint8_t DigiMoniId;
    uint8_t DigiMoniSlot;
    uint8_t LastCallDis;
    uint8_t EarMaxVol;
    uint8_t GpsTextUsed;
    uint8_t RecordDelay;
    uint8_t CallModeDisKind;
    uint8_t BlueToothOn;
    uint8_t MicInBlueTooth;
    uint8_t SpkInBlueTooth;
    uint8_t WtRecordNote;
    uint8_t MeasurePeriod;
    uint8_t BhtMicGain;
    uint8_t BhtSpkGain;
    uint8_t ChanNumDisKind;
    uint8_t MenuDisWorkContact;
    uint8_t WanderPerod;
    uint8_t OptFlags1;             // bit fields, see OptionBit
    uint8_t WanderEffectWait;
    uint8_t OptFlags2;             // bit fields, see OptionBit
    // In older data files bytes 1..5 of this tail hold the format flags of the file layout.
    std::array<uint8_t, 6> Reserved116;
};

// The switches packed into OptFlags1 and OptFlags2.
enum class OptionBit {
    ForcedLock, CallSignRedDis, DisUnitSet, Knob_Lock, Keyboard_Lock, SideKey_Lock,
    WorkCharDisColour, WorkBackPic,              // OptFlags1 bits 0..7
    TxLastCallDis, SmsFormat, KeyVoiceSet,       // OptFlags2 bit 0, bit 1, bits 4..7
};

// The field's value (0/1, KeyVoiceSet 0..15).
uint8_t GetOptionBits(const OptionData& option, OptionBit field);
// Replaces only the field's bits; a value wider than the field is cut to its width.
void SetOptionBits(OptionData& option, OptionBit field, uint8_t value);

struct Option2Data {
    std::array<double, 4> AutoRepFreq;  // MHz: VHF low, VHF high, UHF low, UHF high
    uint8_t AutoRepeaterB;
    uint8_t BookOwnId;
    uint8_t AprsDistanceDis;
    uint8_t StartChUse;
    uint8_t StartZone1;
    uint8_t StartZone2;
    uint8_t StartCurChan1;
    uint8_t StartCurChan2;
    uint8_t MenuLowPower;          // saved in the data file, not sent to the radio
    uint8_t BsModeCheck;
    uint8_t TimeBsCheck;
    uint8_t BsCheckTimes;
    uint8_t FixRomanStartOp;
    uint8_t TxDimWait;
    uint8_t DiviDisEn;
    uint8_t LastHeardChanSet;
    uint8_t ChanNameColour;
    uint8_t OutRepNote;
    uint8_t RxDimWait;
    uint8_t TimeRoamOn;
    uint8_t CurRoamZone;
    uint8_t RoamEffectChanDis;
    uint8_t FixTimeMute;
    uint8_t ComVersion;
    uint8_t OutNoteTimes;
    uint8_t StartTestGps;
    uint8_t StartResetEn;
    uint8_t ExtraSet1;
    uint8_t ExtraSet2;
    uint8_t ExtraSet3;             // no dialog control; carried by the codec and the data file
    uint8_t ExtraSet4;
    uint8_t ExtraSet5;
    uint8_t ExtraSet6;
    uint8_t ExtraSet7;             // saved in the data file, not sent to the radio
    uint8_t ExtraSet8;             // saved in the data file, not sent to the radio
    uint8_t ExtraSet9;
    uint8_t ExtraSet10;
    uint8_t ExtraSet11;
    uint8_t CallSignColourSet;     // used in place of OptFlags1 CallSignRedDis
    uint8_t Reserved44;
    std::array<double, 4> ExtraFreq;  // MHz: 0/1 in the VHF band, 2/3 in the UHF band
    uint8_t ExtraSet12;
    uint8_t ExtraSet13;
    uint8_t ExtraSet14;
    uint8_t ExtraSet15;
    uint8_t ExtraSet16;
    uint8_t ExtraSet17;
    uint8_t ExtraSet18;
    uint8_t ExtraSet19;
    uint8_t SmsFormatSet;          // used in place of OptFlags2 SmsFormat
    std::array<uint8_t, 39> Reserved58;
};

struct ToneStep {
    int32_t Freq;   // Hz, 0 a pause
    int32_t Time;   // ms
};

// Three prompt tones of five steps: [0] "S", [1] "E", [2] "O".
struct ToneTipData {
    std::array<std::array<ToneStep, 5>, 3> Tone;
};

using GpsExampleTextData = FixedText<32>;

struct TxAliasData {
    uint8_t SctTxTalkAliasEn;
    uint8_t SctTxTalkAliasKind;
    FixedText<27> ExTxTalkAliasName;
    uint8_t SctRxTalkAliasDis;
    uint8_t SctTalkAliasForm;
    std::array<uint8_t, 100> Reserved;
};

}  // namespace vesparin
