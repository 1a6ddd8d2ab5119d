/*
 * Each accessor hands out a reference to its own function-local static, value-initialised on first
 * use, so all callers share and change one record.
 */
#include "model/program_records.h"

namespace vesparin {

CHData& tempCHData() {
    static CHData record{};
    return record;
}

CHData& DefaultChannel() {
    static CHData record{};
    return record;
}

PreSMSData& tempSMSData() {
    static PreSMSData record{};
    return record;
}

std::array<RecordingEntry, kRecordingListCount>& RecordingList() {
    static std::array<RecordingEntry, kRecordingListCount> list{};
    return list;
}

}  // namespace vesparin
