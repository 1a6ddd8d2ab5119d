#pragma once
// Where the two contact sets live in the radio memory image.
#include <cstdint>

namespace vesparin::contacts {

// Contact list: index table, inverted used bitmap, 100-byte records 1000 to a bank.
inline constexpr uint32_t kListIndexTable = 0x2600000;
inline constexpr uint32_t kListBitmap = 0x2640000;
inline constexpr uint32_t kListBitmapBytes = 1251;
inline constexpr uint32_t kListRecords = 0x2680000;
inline constexpr uint32_t kListRecordSize = 100;
inline constexpr uint32_t kListRecordsPerBank = 1000;
inline constexpr uint32_t kListSortTable = 0x4800000;

// Contact database: header, sorted table 16000 entries to a bank, record stream over banks
// of which the first 100000 bytes are used.
inline constexpr uint32_t kDbHeader = 0x4840000;
inline constexpr uint32_t kDbSortTable = 0x4000000;
inline constexpr uint32_t kDbSortEntriesPerBank = 16000;
inline constexpr uint32_t kDbStream = 0x5500000;
inline constexpr uint32_t kBankSize = 0x40000;
inline constexpr uint32_t kBankUsed = 100000;

constexpr uint32_t ListRecordAddr(uint32_t j) {
    return kListRecords + (j / kListRecordsPerBank) * kBankSize + (j % kListRecordsPerBank) * kListRecordSize;
}
constexpr uint32_t DbSortEntryAddr(uint32_t k) {
    return kDbSortTable + (k / kDbSortEntriesPerBank) * kBankSize + (k % kDbSortEntriesPerBank) * 8;
}

}  // namespace vesparin::contacts
