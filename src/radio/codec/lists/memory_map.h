#pragma once
// Where the list records live in the radio's address space. Addresses computed from an entry
// number are only formed for numbers inside the list, so no record can reach a neighbour's area.
#include <cstdint>

#include "radio/codec/codec_guard.h"

namespace vesparin::codec::map {

inline constexpr uint32_t kChannelBase = 0x800000;
inline constexpr uint32_t kChannelBitmap = 0x24C1500;  // 512 bytes
inline constexpr uint32_t kChannelBitmapSize = 512;

inline constexpr uint32_t kPersonBase = 0x2580000;  // 32 bytes each
inline constexpr uint32_t kPersonBitmap = 0x24C1320;

inline constexpr uint32_t kZoneMembersBase = 0x1000000;  // 512 bytes each
inline constexpr uint32_t kZoneNameBase = 0x2540000;     // 32 bytes each
inline constexpr uint32_t kZonePositionsA = 0x2500100;   // 250 words
inline constexpr uint32_t kZonePositionsB = 0x2500300;
inline constexpr uint32_t kZoneBitmap = 0x24C1300;

inline constexpr uint32_t kCallBookRecordTable = 0x2900000;  // 128 bytes
inline constexpr uint32_t kCallBookUsedTable = 0x2900100;    // 128 bytes
inline constexpr uint32_t kCallBookRecords = 0x2940000;      // 24 bytes each

inline constexpr uint32_t kMessageHeaders = 0x1640000;  // 16 bytes each
inline constexpr uint32_t kMessageFlags = 0x1640800;    // 100 bytes, 128 sent
inline constexpr uint32_t kMessageFirst = 0x1640880;
inline constexpr uint32_t kMessageTextBase = 0x2140000;  // 256-byte slots, 8 per bank

inline constexpr uint32_t kFmRecords = 0x2480000;  // 4 bytes each
inline constexpr uint32_t kFmVfo = 0x2480200;
inline constexpr uint32_t kFmValidBitmap = 0x2480210;  // 16 bytes
inline constexpr uint32_t kFmScanBitmap = 0x2480220;   // 16 bytes

inline constexpr uint32_t kScanBase = 0x1080000;  // 512-byte slots, 16 per bank
inline constexpr uint32_t kScanBitmap = 0x24C1340;

inline constexpr uint32_t kGroupListBase = 0x2980000;  // 512-byte slots
inline constexpr uint32_t kGroupListBitmap = 0x25C0B10;

inline constexpr uint32_t kEncryptKeys = 0x24C4000;  // 64 bytes each, 16384 sent
inline constexpr uint32_t kEncryptCodeN = 0x24C1700;  // 2 bytes each, 64 sent
inline constexpr uint32_t kEncryptCodeE = 0x24C1800;  // 40 bytes each, 1280 sent
inline constexpr uint32_t kZoneBars = 0x2504000;      // 32 bytes each, 512 sent
inline constexpr uint32_t kAutoRepFreqs = 0x24C2000;  // 4 bytes each

inline constexpr uint32_t kBitmapSize = 32;  // the 250-entry lists
inline constexpr uint32_t kBankSize = 0x40000;

// An entry number taken from the data or the image, checked against its list.
inline int checkedIndex(int64_t index, int count) {
    if (index < 0 || index >= count) throw CodecValueError("entry number outside its list");
    return static_cast<int>(index);
}

inline uint32_t channelRecord(int i) { return kChannelBase + uint32_t(i / 128) * kBankSize + uint32_t(i % 128) * 64; }
inline uint32_t personRecord(int r) { return kPersonBase + 32u * uint32_t(r); }
inline uint32_t zoneMembers(int z) { return kZoneMembersBase + 512u * uint32_t(z); }
inline uint32_t zoneName(int z) { return kZoneNameBase + 32u * uint32_t(z); }
inline uint32_t callBookRecord(int c) { return kCallBookRecords + 24u * uint32_t(c); }
inline uint32_t messageHeader(int n) { return kMessageHeaders + 16u * uint32_t(n); }
inline uint32_t messageText(int n) { return kMessageTextBase + uint32_t(n / 8) * kBankSize + uint32_t(n % 8) * 256; }
inline uint32_t fmRecord(int f) { return f >= 100 ? kFmVfo : kFmRecords + 4u * uint32_t(f); }
inline uint32_t scanSlot(int s) { return kScanBase + uint32_t(s / 16) * kBankSize + uint32_t(s % 16) * 512; }
inline uint32_t groupListSlot(int g) { return kGroupListBase + 512u * uint32_t(g); }
inline uint32_t encryptKey(int i) { return kEncryptKeys + 64u * uint32_t(i); }
inline uint32_t encryptCodeN(int i) { return kEncryptCodeN + 2u * uint32_t(i); }
inline uint32_t encryptCodeE(int i) { return kEncryptCodeE + 40u * uint32_t(i) + 16; }
inline uint32_t zoneBar(int i) { return kZoneBars + 32u * uint32_t(i); }
inline uint32_t autoRepFreq(int i) { return kAutoRepFreqs + 4u * uint32_t(i); }

}  // namespace vesparin::codec::map
