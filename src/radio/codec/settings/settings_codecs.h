#pragma once
// Codecs of the settings blocks: general settings (with talker alias, power-on texts, GPS
// text, APRS and roaming), 5-tone, 2-tone, DTMF, alarm and one-touch. Signatures and failure
// rules as every record codec (radio/codec/codec_state.h).
#include <cstdint>

#include "model/dataset.h"
#include "model/identity/model_identity.h"
#include "radio/codec/comm_data.h"

namespace vesparin {

bool SetCommDataByOption(const DataSet& data, CommImage& image);
bool GetOptionFromCommData(const CommImage& image, DataSet& data);

bool SetCommDataBy5Tone(const DataSet& data, CommImage& image);
bool Get5ToneFromCommData(const CommImage& image, DataSet& data);

bool SetCommDataBy2Tone(const DataSet& data, CommImage& image);
bool Get2ToneFromCommData(const CommImage& image, DataSet& data);

bool SetCommDataByDTMF(const DataSet& data, CommImage& image);
bool GetDTMFFromCommData(const CommImage& image, DataSet& data);

bool SetCommDataByAlarm(const DataSet& data, CommImage& image);
bool GetAlarmFromCommData(const CommImage& image, DataSet& data);

bool SetCommDataByOneKey(const DataSet& data, CommImage& image);
bool GetOneKeyFromCommData(const CommImage& image, DataSet& data);

// The FM broadcast range the radio's FM band setting selects: 87.5 or 76.0 to 108.0 MHz.
// The decoder leaves the program's limits alone; a read applies them once it succeeded.
void ApplyFmBandLimits(ModelIdentityData& identity, const Option2Data& option2);

// The same on the program's image and working copy.
bool SetCommDataByOption();
bool GetOptionFromCommData();
bool SetCommDataBy5Tone();
bool Get5ToneFromCommData();
bool SetCommDataBy2Tone();
bool Get2ToneFromCommData();
bool SetCommDataByDTMF();
bool GetDTMFFromCommData();
bool SetCommDataByAlarm();
bool GetAlarmFromCommData();
bool SetCommDataByOneKey();
bool GetOneKeyFromCommData();

}  // namespace vesparin
