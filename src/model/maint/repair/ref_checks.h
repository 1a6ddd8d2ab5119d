#pragma once
// Checks that bring one reference back to an entry in use, and the small counting helpers
// the repairs share. Every check accepts any stored value, in range or not.
#include <cstdint>

namespace vesparin {

class DataSet;

// Channel kind: 0 analog (types 0, 2), 1 digital (types 1, 3).
int16_t ChannelKind(int16_t type);
bool IsChannelInUse(const DataSet& data, int32_t index);  // any of the 4002 entries
bool IsZoneInUse(const DataSet& data, int32_t index);
bool IsRoamZoneInUse(const DataSet& data, int32_t index);

// The value when it names a memory channel (never a VFO row) in use of that kind (kind < 0:
// any); else the first such channel; else 0.
int16_t CheckChannelRef(const DataSet& data, int16_t value, int16_t kind);
int16_t CheckZoneRef(const DataSet& data, int16_t value);
int16_t CheckRoamZoneRef(const DataSet& data, int16_t value);  // roaming-zone index
int16_t CheckFMChannelRef(const DataSet& data, int16_t value);
int16_t CheckDtmfRef(const DataSet& data, int16_t value);
int16_t CheckTwoToneRef(const DataSet& data, int16_t value);
int16_t CheckFiveToneRef(const DataSet& data, int16_t value);
// The value when it names a scan list in use, else 255 (none).
int16_t CheckScanListRef(const DataSet& data, int16_t value);
// The group-list number when it names a group list in use, else 0 (none).
int16_t CheckGroupListRef(const DataSet& data, int16_t number);

// A code number (index + 1) of a quick call: kept when the code is in use, else 0.
int16_t CheckQuickCallCode(const DataSet& data, int16_t kind, int16_t number);

int32_t CountUsedContacts(const DataSet& data);
int32_t FirstUsedContact(const DataSet& data);  // index, or -1
int32_t CountUsedRadioIds(const DataSet& data);
int32_t FirstUsedRadioId(const DataSet& data);  // index, or -1
int16_t FirstUsedTwoToneDecode(const DataSet& data);  // number 1..16, or 0

// b when the value is a, a when it is b, else the value.
int32_t SwapRef(int32_t value, int32_t a, int32_t b);
// A contact call type as a one-touch key's call kind minus 1: group 0, all call 2, else 1.
int16_t GetOneKeyCallType(int16_t callType);

}  // namespace vesparin
