#pragma once
// Records that exist once, outside the two data copies.
#include <array>
#include <cstdint>

#include "model/channel_record.h"
#include "model/message_fm_key_records.h"

namespace vesparin {

// The channel editor's work record.
CHData& tempCHData();
// The channel template that new channels start from (loaded from "Default.ini" or built in).
CHData& DefaultChannel();
// The message editor's work record.
PreSMSData& tempSMSData();

// The recording list of the recordings service; every entry begins with these two fields.
inline constexpr int kRecordingListCount = 50000;
struct RecordingEntry {
    int32_t Number;
    int16_t State;
};
std::array<RecordingEntry, kRecordingListCount>& RecordingList();

}  // namespace vesparin
