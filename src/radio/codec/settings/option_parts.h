#pragma once
// The areas the general settings codec writes and reads, one file each.
#include <cstdint>

#include "model/dataset.h"
#include "radio/codec/codec_guard.h"
#include "radio/codec/comm_data.h"

namespace vesparin::settings {

inline constexpr uint32_t kOptionArea = 0x2500000;   // 240 bytes
inline constexpr uint32_t kPowerOnArea = 0x2500600;  // 48 bytes
inline constexpr uint32_t kAprsArea = 0x2501000;     // 96 bytes
inline constexpr uint32_t kAprsTextArea = 0x2501080; // 64 bytes
inline constexpr uint32_t kGpsTextArea = 0x2501100;  // 48 bytes
inline constexpr uint32_t kTalkerAliasArea = 0x2501400;  // 256 bytes
inline constexpr uint32_t kZoneBarsArea = 0x2504000; // 512 bytes, marked here, written elsewhere
inline constexpr uint32_t kRoamChannels = 0x1040000;
inline constexpr uint32_t kRoamChannelBitmap = 0x1042000;
inline constexpr uint32_t kRoamZoneBitmap = 0x1042080;
inline constexpr uint32_t kRoamZones = 0x1043000;

void WriteOptionArea(const DataSet& data, CommImage& image);
void ReadOptionArea(const CommImage& image, DataSet& data);

// Talker alias with the later part of the second settings record.
void WriteTalkerAlias(const DataSet& data, CommImage& image);
void ReadTalkerAlias(const CommImage& image, DataSet& data);

// Power-on lines and password, then the GPS template text.
void WriteSettingsTexts(const DataSet& data, CommImage& image);
void ReadSettingsTexts(const CommImage& image, DataSet& data);

// The APRS beacon; extFlag5 is the GPS/APRS feature byte, which decides whether the fixed
// position travels.
void WriteAprs(const DataSet& data, CommImage& image, uint8_t extFlag5);
void ReadAprs(const CommImage& image, DataSet& data, uint8_t extFlag5);

// Roaming channels, then roaming zones; each used record is marked when mark is set.
void WriteRoaming(const DataSet& data, CommImage& image, bool mark);
void ReadRoaming(const CommImage& image, DataSet& data);

}  // namespace vesparin::settings
