#pragma once
// The list resets of a new data set. Each writes exactly the fields its comment names, for
// every entry of its list; every other field keeps its value, so entries that were in use
// keep their names and settings while they are marked not in use.
#include <cstdint>

namespace vesparin {

class DataSet;

// All 4002 channels: ID = index + 1, Valid 0, Call_ID_Raw -1, Spare_Link -1.
void InitChannelData(DataSet& data);
void InitChannelData();  // the working copy

// ID = index + 1, Valid 0.
void InitPersonData(DataSet& data);
// ID, Valid 0, CHs 0, all CH_Index -1, CurWorkCH 0, CurWorkCH_Sub 1, ZoneName blanks.
void InitZoneData(DataSet& data);
// ID, Valid 0, CHs 0, all CH_Index -1, Name blanks, scan settings defaults; Zone_Index kept.
void InitScanData(DataSet& data);
// The scan settings of scan list index: 0, 0, 0, 0, 0, 20, 30, 31, 31.
void InitScanSetDefaults(DataSet& data, int16_t index);
// ID, Valid 0, CallID and CBName a single 0 character, Num 0.
void InitCBData(DataSet& data);
// Contacts and the contact database: ID, Valid 0, Call_Type 0, Code = ID, Ring 0, MyFriend 0,
// the six texts a single 0 character; then contact 1 becomes the group call "Contact 1".
void InitContactData(DataSet& data);
// Its two halves: the contacts with contact 1, and the contact database alone.
void InitContactList(DataSet& data);
void InitContactDatabase(DataSet& data);
// The three call-record lists: ID, Valid 0.
void InitCallRecords(DataSet& data);
// Message lists 9, 10, 11 and 12: ID, Valid 0.
void InitSMSData(DataSet& data);
// FM: ID, Valid 0, Scan 0; then FM 1 and the FM VFO at 88.0 MHz in use, FM 1 scanned.
void InitFMData(DataSet& data);
// FM entry number - 1 (number 1..101): RxFre, Scan, Valid 1. Other numbers change nothing.
void SetFmEntry(DataSet& data, int16_t number, double frequency, int16_t scan);
// Legacy list A: ID, Valid 0 (list B keeps what an older file put there).
void InitLegacyList(DataSet& data);
// The recording list (outside the data copies): Number = index + 1, State 0.
void InitRecordingList();
// ID, Valid 0, G_Name blanks, G_Count 0, all ContactID -1.
void InitGCallData(DataSet& data);
// Code_N and Code_E 65535.
void InitEMGCode1Data(DataSet& data);
// Key_ID 0, Key_Text the digit 0 then blanks, Key_Len 0.
void InitEMGCodeData(DataSet& data);
// Every offset 0.0.
void InitAutoRepFreqData(DataSet& data);

}  // namespace vesparin
