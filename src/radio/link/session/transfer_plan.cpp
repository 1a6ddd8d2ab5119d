/*
 * Decides which units of the image move in each pass by writing the pass number into one mark byte
 * per unit. A caller begins a plan, walks the marked addresses until kNoUnit, then asks for the
 * next pass. When reading, the bytes that arrived in one pass choose the marks of the next:
 * bitmaps and headers first, then tables and indexes, then the records they name. When writing,
 * the encoder sets the marks of pass 1. Progress is counted from the marks, so a unit shared by
 * several areas counts once.
 */
#include "radio/link/session/transfer_plan.h"

#include <algorithm>
#include <cstring>

#include "radio/codec/block_marks.h"
#include "model/list_records.h"
#include "radio/codec/contacts/contact_layout.h"
#include "radio/codec/lists/memory_map.h"

namespace vesparin {
namespace {

namespace map = codec::map;

struct Area {
    uint32_t address;
    uint32_t length;
};

// The contact areas as the codec lays them out; the read marks 1250 bytes of the bitmap
// (one bit an entry of the 10000).
constexpr uint32_t kContactIndex = contacts::kListIndexTable;
constexpr uint32_t kContactBitmap = contacts::kListBitmap;  // inverted: bit 0 = used
constexpr uint32_t kContactBitmapBytes = 1250;
constexpr uint32_t kContactListCount = kContactCount;
constexpr uint32_t kContactDbHeader = contacts::kDbHeader;
constexpr uint32_t kContactDbBanks = contacts::kDbStream;
constexpr uint32_t kBankStep = contacts::kBankSize;
constexpr uint32_t kBankUsed = contacts::kBankUsed;

// The fixed areas of a read (pass 2), in the order they are marked; the contact-list index
// entries are marked separately.
constexpr Area kFixedAreas[] = {
    {0xFC0800, 64},    {0xFC0840, 64},    {0x2900000, 128},  {0x2900100, 128},  {0x1640000, 1600},
    {0x1640800, 100},  {0x1640880, 1},    {0x2480200, 4},    {0x2480210, 16},   {0x2480220, 16},
    {0x24C0C80, 16},   {0x24C0D00, 512},  {0x24C1000, 128},  {0x24C1080, 16},   {0x24C1090, 64},
    {0x24C1280, 16},   {0x24C1290, 16},   {0x24C2600, 16},   {0x24C1300, 32},   {0x24C1320, 32},
    {0x24C1340, 32},   {0x24C1400, 32},   {0x24C1440, 48},   {0x24C1500, 512},  {0x24C2000, 1000},
    {0x24C4000, 16384}, {0x24C1700, 64},  {0x24C1800, 1280}, {0x2500000, 240},  {0x2500600, 48},
    {0x2501100, 48},   {0x2501400, 256},  {0x2504000, 512},  {0x2501000, 96},   {0x2501080, 64},
    {0x1042000, 32},   {0x1042080, 8},    {0x2500100, 512},  {0x2500300, 512},  {0x2500500, 256},
    {0x25C0000, 2144}, {0x25C0B00, 4},    {0x25C0B10, 32},
};

// A list whose records are marked when their bit in a valid bitmap is set.
struct BitmapList {
    // One bit a record, set when the record is in use; it must have been read before pass 1 is
    // marked.
    uint32_t bitmap;
    uint32_t entries;
    // Gives the image address of record n. Lambdas without captures convert to this plain pointer,
    // which lets the table be constexpr.
    uint32_t (*address)(uint32_t n);
    uint32_t length;
};

// Two lists may share a bitmap, as zone members and zone names do. A bitmap written here as a
// plain address is also in kFixedAreas, so pass 2 has fetched it: 0x24C0C80 is read as 16 bytes,
// and its 100 entries need 13.
constexpr BitmapList kBitmapLists[] = {
    {map::kFmValidBitmap, 100, [](uint32_t n) { return map::fmRecord(int(n)); }, 4},                // FM
    {0x24C0C80, 100, [](uint32_t n) { return 0x24C0000 + 32 * n; }, 32},                            // 5-tone
    {0x24C1280, 24, [](uint32_t n) { return 0x24C1100 + 16 * n; }, 16},                             // 2-tone
    {0x24C2600, 16, [](uint32_t n) { return 0x24C2400 + 32 * n; }, 32},                             // 2-tone decode
    {map::kZoneBitmap, 250, [](uint32_t n) { return map::zoneMembers(int(n)); }, 512},              // zone members
    {map::kZoneBitmap, 250, [](uint32_t n) { return map::zoneName(int(n)); }, 32},                  // zone names
    {map::kPersonBitmap, 250, [](uint32_t n) { return map::personRecord(int(n)); }, 32},            // radio IDs
    {map::kScanBitmap, 250, [](uint32_t n) { return map::scanSlot(int(n)); }, 132},                 // scan
    {map::kChannelBitmap, 4000, [](uint32_t n) { return map::channelRecord(int(n)); }, 64},         // channels
    {map::kGroupListBitmap, 250, [](uint32_t n) { return map::groupListSlot(int(n)); }, 273},       // group lists
    {0x1042000, 250, [](uint32_t n) { return 0x1040000 + 32 * n; }, 32},                            // roaming channels
    {0x1042080, 64, [](uint32_t n) { return 0x1043000 + 128 * n; }, 128},                           // roaming zones
};

// Bits count from the lowest: n = 10 is bit 2 of byte 1.
bool bitSet(const CommImage& image, uint32_t bitmap, uint32_t n) {
    return (image.get(bitmap + n / 8) >> (n % 8)) & 1;
}

// An area computed from values the radio sent: checked against the image before marking.
void markChecked(CommImage& image, uint64_t address, uint32_t length, uint8_t mark) {
    // Compared at 64 bits before the cast; a larger value cut to 32 bits could wrap to a low
    // address and mark the wrong area.
    if (address > CommImage::kSize) throw CommRangeError(static_cast<uint32_t>(address & 0xFFFFFFFF), length);
    MarkBlocks(image, static_cast<uint32_t>(address), length, mark);
}

}  // namespace

int PassPercent(uint32_t done, uint32_t total) {
    // A pass without units counts as finished, which also keeps the division below from dividing
    // by zero.
    if (total == 0) return 100;
    const uint64_t scaled = uint64_t{done} * 100;
    uint64_t q = scaled / total;
    // Twice the remainder is compared with total to round without floating point. 1 of 8 is 12.5:
    // q is 12, r2 equals total and 12 is even, so it stays 12. 3 of 8 is 37.5: 37 is odd, so it
    // becomes 38.
    const uint64_t r2 = (scaled % total) * 2;
    if (r2 > total || (r2 == total && (q & 1))) ++q;
    return static_cast<int>(std::min<uint64_t>(q, 100));
}

TransferPlan::TransferPlan(CommImage& image, std::array<int16_t, 2> selection, PlanProgress* progress,
                           Encoder encoder)
    : image_(image), selection_(selection), progress_(progress), encoder_(std::move(encoder)) {}

void TransferPlan::BeginTransferPlan(int operation) {
    image_.clearMarks();
    encodeOk_ = true;
    MarkIdentityBlocks(operation);
    pass_ = 3;
}

int32_t TransferPlan::NextMarkedAddress(int32_t address) const {
    if (pass_ < 1) return kNoUnit;
    // Any negative address, kNoUnit included, searches from the first unit.
    if (address < 0) address = 0;
    const std::vector<uint8_t>& marks = image_.marks();
    // Rounds down to the unit: 0x25 is unit 2, and if that unit is marked the result is 0x20. To
    // move on, the caller must pass an address in the following unit, or it gets the same one
    // again.
    const size_t from = static_cast<uint32_t>(address) / CommImage::kUnitSize;
    if (from >= marks.size()) return kNoUnit;
    const void* hit = std::memchr(marks.data() + from, pass_, marks.size() - from);
    if (!hit) return kNoUnit;
    const size_t unit = static_cast<const uint8_t*>(hit) - marks.data();
    return static_cast<int32_t>(unit * CommImage::kUnitSize);
}

bool TransferPlan::NextTransferPass(int operation) {
    const int ended = pass_;
    --pass_;
    if (pass_ < 1) {
        // Held at 0, so further calls also return false and NextMarkedAddress finds nothing.
        pass_ = 0;
        return false;
    }
    // A write gets no marks from MarkFixedBlocks, so the encoder runs after a pass 2 for which
    // this plan marked nothing.
    if (operation == op::Write && ended == 2) {
        // A missing encoder counts as a failure. The pass still advances and true is returned, so
        // a failed encode shows only in CommEncodeOk.
        encodeOk_ = encoder_ ? encoder_() : false;
    } else if (ended == 3) {
        MarkFixedBlocks(operation);
    } else if (operation == op::Read && ended == 2) {
        MarkListBlocks();
    }
    // Comes after the marking, because the total is counted from the marks of the pass now
    // starting.
    if (IsCountedPass(operation)) ResetProgressCount();
    return true;
}

bool TransferPlan::IsCountedPass(int operation) const {
    if (operation == op::Read) return pass_ == 1 || pass_ == 2;
    if (operation == op::Write) return pass_ == 1;
    return false;
}

void TransferPlan::StepProgress() {
    ++passDone_;
    const int percent = PassPercent(passDone_, passTotal_);
    // Reports only a changed value. With 1000 units the first five steps round to 0 and stay
    // silent; the sixth gives 1.
    if (percent != lastPercent_) {
        lastPercent_ = percent;
        if (progress_) progress_->SetProgressValue(percent);
    }
}

void TransferPlan::ResetProgressCount() {
    passDone_ = 0;
    passTotal_ = CountMarked(static_cast<uint8_t>(pass_));
    // The bar restarts at 0, so the first step of the new pass must be shown even when it
    // gives the percentage the last pass ended on.
    lastPercent_ = 0;
    if (progress_) progress_->SetProgressValue(0);
}

uint32_t TransferPlan::CountMarked(uint8_t pass) const {
    const std::vector<uint8_t>& marks = image_.marks();
    return static_cast<uint32_t>(std::count(marks.begin(), marks.end(), pass));
}

void TransferPlan::MarkIdentityBlocks(int operation) {
    MarkBlocks(image_, kPasswordUnitAddress, 16, 3);
    if (operation != op::Read) return;
    // Needed in pass 3 already, since MarkFixedBlocks tests these bits to choose the index entries
    // of pass 2.
    if (otherDataSelected()) MarkBlocks(image_, kContactBitmap, kContactBitmapBytes, 3);
    // MarkListBlocks takes the end of the database from bytes 4 to 7 of this header.
    if (contactDbSelected()) MarkBlocks(image_, kContactDbHeader, 8, 3);
}

void TransferPlan::MarkFixedBlocks(int operation) {
    if (operation == op::RadioInfo) {
        // Marked 1 although pass 3 has just ended: pass 2 stays empty and the block moves in pass
        // 1, which is not a counted pass for this operation.
        MarkBlocks(image_, kInfoBlockAddress, kInfoBlockLength, 1);
        return;
    }
    if (operation != op::Read || !otherDataSelected()) return;
    for (const Area& a : kFixedAreas) MarkBlocks(image_, a.address, a.length, 2);
    for (uint32_t j = 0; j < kContactListCount; ++j)
        if (!bitSet(image_, kContactBitmap, j)) MarkBlocks(image_, kContactIndex + 4 * j, 4, 2);
}

void TransferPlan::MarkListBlocks() {
    if (contactDbSelected()) {
        // A byte 7 of 0x80 or more, as in an erased header full of 0xFF, gives an end of 0 instead
        // of being followed as an address.
        const uint32_t end = image_.get(kContactDbHeader + 7) >= 0x80 ? 0 : image_.getU32(kContactDbHeader + 4);
        for (uint64_t b = kContactDbBanks; b <= end; b += kBankStep) {
            // The end is inclusive, hence the + 1: a last bank with end = b + 99 inside its used
            // part marks 100 bytes.
            const uint64_t length = b + kBankUsed < end ? kBankUsed : end - b + 1;
            markChecked(image_, b, static_cast<uint32_t>(length), 1);
        }
    }
    if (!otherDataSelected()) return;
    // A used byte of 0x00 means the entry is in use. Its record number comes from a second table,
    // so entry order and record order may differ; record 5 starts 120 bytes into the records.
    for (uint32_t c = 0; c < 128; ++c)
        if (image_.get(map::kCallBookUsedTable + c) == 0x00)
            markChecked(image_, map::kCallBookRecords + 24ull * image_.get(map::kCallBookRecordTable + c), 24, 1);
    // Stops at the first unused entry, where MarkFixedBlocks skips it and goes on: list positions
    // count as filled from 0 without gaps.
    for (uint32_t j = 0; j < kContactListCount && !bitSet(image_, kContactBitmap, j); ++j) {
        const uint32_t k = image_.getU32(kContactIndex + 4 * j);
        // The shift binds before the comparison. An index with its top bit set, such as an erased
        // 0xFFFFFFFF, names no record and is passed over.
        if (k >> 24 >= 0x80) continue;
        // Computed wide: the index comes from the radio and may point far past the image.
        markChecked(image_,
                    contacts::kListRecords + uint64_t{k / contacts::kListRecordsPerBank} * contacts::kBankSize +
                        uint64_t{k % contacts::kListRecordsPerBank} * contacts::kListRecordSize,
                    contacts::kListRecordSize, 1);
    }
    for (uint32_t n = 0; n < 100; ++n) {
        if (image_.get(map::kMessageFlags + n) != 0x00) continue;
        // Byte 3 of the header holds the number of the text slot, which need not be n.
        const uint32_t t = image_.get(map::messageHeader(static_cast<int>(n)) + 3);
        markChecked(image_, map::messageText(static_cast<int>(t)), 256, 1);
    }
    // These addresses come from the loop counter, bounded by the table, and not from values the
    // radio sent, so they go straight to MarkBlocks.
    for (const BitmapList& list : kBitmapLists)
        for (uint32_t n = 0; n < list.entries; ++n)
            if (bitSet(image_, list.bitmap, n)) MarkBlocks(image_, list.address(n), list.length, 1);
}

}  // namespace vesparin
