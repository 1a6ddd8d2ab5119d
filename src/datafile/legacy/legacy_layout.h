#pragma once
// Facts of the legacy data file layout (files without a container): the two header
// variants and the format flags at the end of the general settings record.
#include <cstddef>
#include <cstdint>

#include "model/settings_records.h"

namespace vesparin::datafile::legacy {

// A file of exactly this length carries the older header record: 400 bytes of older
// settings between the version text and the five-tone block.
inline constexpr std::size_t kOlderVariantFileBytes = 33032348;
inline constexpr std::size_t kOlderHeaderExtraBytes = 400;
inline constexpr std::size_t kHeaderRecordBytes = 12641;  // InfoData and the six blocks

// The five flag bytes that end OptionData's file form (its bytes 234..238) and say how the
// lists are stored.
struct FormatFlags {
    uint8_t ScanPriorityNew = 0;     // not 0: scan priority channels numbered as today
    uint8_t GroupListNewLayout = 0;  // 1: GCallData records, else the older group records
    uint8_t ContactsPacked = 0;      // 1: the contact list is one packed block
    uint8_t ContactDbPacked = 0;     // 1: the contact database is one packed block
    uint8_t CountedLists = 0;        // 1: a count table and the used records; else whole lists
};
inline constexpr std::size_t kFormatFlagsFirst = 1;  // index in OptionData::Reserved116

inline FormatFlags GetFormatFlags(const OptionData& o) {
    const auto* f = &o.Reserved116[kFormatFlagsFirst];
    return {f[0], f[1], f[2], f[3], f[4]};
}
inline void SetFormatFlags(OptionData& o, const FormatFlags& flags) {
    auto* f = &o.Reserved116[kFormatFlagsFirst];
    f[0] = flags.ScanPriorityNew;
    f[1] = flags.GroupListNewLayout;
    f[2] = flags.ContactsPacked;
    f[3] = flags.ContactDbPacked;
    f[4] = flags.CountedLists;
}

}  // namespace vesparin::datafile::legacy
