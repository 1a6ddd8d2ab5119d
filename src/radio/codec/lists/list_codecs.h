#pragma once
// Encoders and decoders of the list records: channels, radio IDs, zones, call book,
// prefabricated messages, FM channels, scan lists, receive group lists, encryption keys and
// codes, position-based zones and auto-repeater offsets. The rules they share are in
// radio/codec/codec_state.h; the parameterless forms work on CommData() and workingCopy().
#include <cstdint>

#include "model/dataset.h"
#include "radio/codec/comm_data.h"

namespace vesparin {

// Channels 0..3999 and the VFO rows 4000, 4001 (64-byte records and the valid bitmap).
bool SetCommDataByChannel(const DataSet& data, CommImage& image);
bool GetFreFromCommData(const CommImage& image, DataSet& data);
bool SetCommDataByChannel();
bool GetFreFromCommData();
// One record at address; the decoder returns false, leaving channel unchanged, when the
// receive or offset frequency does not read.
void ChannelToCommData(CommImage& image, const CHData& channel, uint32_t address);
bool CommDataToChannel(const CommImage& image, CHData& channel, uint32_t address);
uint32_t ChannelRecordAddress(int index);

// Hook for the production-test export: called with each channel record the encoder writes
// (the record, its display offset 0 and link offset -1). Nothing is called while unset.
using ChannelTestRowHook = void (*)(const CHData& channel, int displayOffset, int linkOffset);
void SetChannelTestRowHook(ChannelTestRowHook hook);

// Radio IDs.
bool SetCommDataByPerson(const DataSet& data, CommImage& image);
bool GetPersonFromCommData(const CommImage& image, DataSet& data);
bool SetCommDataByPerson();
bool GetPersonFromCommData();

// Zones: names, member lists, side A/B positions.
bool SetCommDataByZone(const DataSet& data, CommImage& image);
bool GetZoneFromCommData(const CommImage& image, DataSet& data);
bool SetCommDataByZone();
bool GetZoneFromCommData();

// Call book: the two index tables and the 24-byte records. The encoder writes the used
// entries compacted to the front (the data set itself is not reordered here).
bool SetCommDataByCB(const DataSet& data, CommImage& image);
bool GetCBFromCommData(const CommImage& image, DataSet& data);
bool SetCommDataByCB();
bool GetCBFromCommData();

// Prefabricated messages: the header chain, flag table, first index and text slots.
bool SetCommDataByPreSMS(const DataSet& data, CommImage& image);
bool GetPreSMSFromCommData(const CommImage& image, DataSet& data);
bool SetCommDataByPreSMS();
bool GetPreSMSFromCommData();
// The first used message after n (n = -1: the first one), 255 when there is none.
uint8_t NextValidPreSMS(const DataSet& data, int n);

// FM broadcast channels 0..99 and the FM VFO row 100.
bool SetCommDataByFM(const DataSet& data, CommImage& image);
bool GetFMFromCommData(const CommImage& image, DataSet& data);
bool SetCommDataByFM();
bool GetFMFromCommData();

// Scan lists.
bool SetCommDataByScan(const DataSet& data, CommImage& image);
bool GetScanFromCommData(const CommImage& image, DataSet& data);
bool SetCommDataByScan();
bool GetScanFromCommData();

// Receive group lists. The encoder writes each list as CheckRxGroupMember tidies it, leaving
// the data set as it is.
bool SetCommDataByGCall(const DataSet& data, CommImage& image);
bool GetGCallFromCommData(const CommImage& image, DataSet& data);
bool SetCommDataByGCall();
bool GetGCallFromCommData();

// Encryption keys (always marked), encryption codes.
bool SetCommDataByEMG_Code(const DataSet& data, CommImage& image);
bool GetEMG_CodeFromCommData(const CommImage& image, DataSet& data);
bool SetCommDataByEMG_Code1(const DataSet& data, CommImage& image);
bool GetEMG_Code1FromCommData(const CommImage& image, DataSet& data);
bool SetCommDataByEMG_Code();
bool GetEMG_CodeFromCommData();
bool SetCommDataByEMG_Code1();
bool GetEMG_Code1FromCommData();

// Position-based zones (always marked).
bool SetCommDataByZONE_BARS(const DataSet& data, CommImage& image);
bool GetZONE_BARSFromCommData(const CommImage& image, DataSet& data);
bool SetCommDataByZONE_BARS();
bool GetZONE_BARSFromCommData();

// Auto-repeater offsets.
bool SetCommDataByAutoRepFreqs(const DataSet& data, CommImage& image);
bool GetAutoRepFreqsFromCommData(const CommImage& image, DataSet& data);
bool SetCommDataByAutoRepFreqs();
bool GetAutoRepFreqsFromCommData();

}  // namespace vesparin
