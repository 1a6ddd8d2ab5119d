#pragma once
// Resets of the settings records to their defaults. Each sets only the fields that have a
// default; reserved members and the fields marked "unchanged" keep their values.
namespace vesparin {

class DataSet;
struct BandRxLimits;

void InitFiveToneData(DataSet& data);
void InitDTMFData(DataSet& data);
// The 2-tone block and the 16 2-tone decode entries.
void InitTwoToneData(DataSet& data);
// OptionData, the prompt tones, the GPS example text, APRS, the roaming channels and zones,
// Option2Data, the talker alias and the zone byte of the position-based zones.
void InitOptionData(DataSet& data, const BandRxLimits& limits);
void InitAprsData(DataSet& data);
void InitAlertData(DataSet& data);
void InitOneKeyData(DataSet& data);

}  // namespace vesparin
