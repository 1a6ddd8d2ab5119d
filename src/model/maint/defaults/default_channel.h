#pragma once
// The channel template that new channels start from, and its file "Default.ini" in the user
// configuration folder: one 220-byte channel record (little-endian, texts one byte a
// character in the system ANSI code page).
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "model/band_rx_limits.h"

namespace vesparin {

class DataSet;
struct CHData;

inline constexpr size_t kDefaultChannelFileSize = 220;

// The record in the file layout, and back. Bytes the layout gives no field keep the record's
// values; a record shorter than the layout is refused.
std::array<uint8_t, kDefaultChannelFileSize> EncodeDefaultChannel(const CHData& channel);
bool DecodeDefaultChannel(std::span<const uint8_t> bytes, CHData& channel);

// The fixed field defaults of a new channel.
void InitDefaultChannelFields(CHData& channel);
// The built-in template: the middle of band 0, simplex, "Channel 1", in use. Fields the build
// does not set keep their values.
void BuildDefaultChannel(CHData& channel, const BandRxLimits& limits);

// Reads the template from the file; a missing, short or unreadable file gives the built-in
// template. Reports nothing.
void LoadDefaultChannel(CHData& channel, const std::filesystem::path& file, const BandRxLimits& limits);
// Writes the template; false (the old file untouched) when it cannot be written.
bool SaveDefaultChannel(const CHData& channel, const std::filesystem::path& file);

// A copy of the template for channel number (1..4002), not in use, named with the template's
// name made unique among the channels in use (the entry itself not counted).
void GetDefaultChannelRecord(const DataSet& data, const CHData& templ, CHData& destination, int32_t channelNumber);

}  // namespace vesparin
