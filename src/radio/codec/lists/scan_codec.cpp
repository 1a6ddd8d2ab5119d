// Scan lists: a 512-byte slot each (settings, name, 50 member words), 16 slots to a bank, and
// one valid bit each.
#include <string>

#include "model/maint/names/default_names.h"
#include "radio/codec/block_marks.h"
#include "radio/codec/codec_guard.h"
#include "radio/codec/encodings.h"
#include "radio/codec/hex_dump.h"
#include "radio/codec/lists/list_codecs.h"
#include "radio/codec/lists/memory_map.h"
#include "radio/codec/record_layout.h"

namespace vesparin {

namespace {

using namespace codec;

// Converts scan lists between the data set and their slots in the radio image. Two field tables
// cover the first 32 bytes of a slot, one for the settings and one for the name, and the member
// words follow from offset 32. The encoder refuses a list with too many members and fills the free
// words with 0xFFFF. The decoder reads members up to the first word that is no channel, drops
// lists left empty, and gives default names at the end.
constexpr uint32_t kMembersOffset = 32;
// 32 bytes of settings and name plus 50 member words of 2 bytes.
constexpr uint32_t kSlotBytesSent = 132;

// Priority channels: model 0 none, 1 the selected channel, n >= 2 channel index n - 2; stored
// as n - 1, none as 0xFFFF; a stored 4000 or more reads as none.
int64_t priorityToStored(int64_t n) { return n >= 1 ? n - 1 : 0xFFFF; }
// Undoes priorityToStored: model 12, which is channel index 10, is stored as 11 and comes back as
// 12. The stored 0xFFFF is not below the channel count and gives 0.
int64_t priorityFromStored(int64_t v) { return v < kChannelCount ? v + 1 : 0; }

// These fields end at byte 14, directly before the name at 15. Both tables are applied to the same
// slot address, so their offsets must not overlap.
const Field<ScanSetData> kScanSetFields[] = {
    intField<&ScanSetData::Scn_Mode>(0, Storage::U8),
    intField<&ScanSetData::Scn_PriorityCh>(1, Storage::U8),
    intField<&ScanSetData::Scn_PriorityCH1>(2, Storage::U16Raw, priorityToStored, priorityFromStored),
    intField<&ScanSetData::Scn_PriorityCH2>(4, Storage::U16Raw, priorityToStored, priorityFromStored),
    intField<&ScanSetData::Scn_LookBackTimeA>(6, Storage::U8),
    intField<&ScanSetData::Scn_LookBackTimeB>(8, Storage::U8),
    intField<&ScanSetData::Scn_DropoutDelay>(10, Storage::U8),
    intField<&ScanSetData::Scn_DwellTime>(12, Storage::U8),
    intField<&ScanSetData::Scn_RevertCh>(14, Storage::U8),
};

const Field<ScanData> kScanNameFields[] = {
    textField<&ScanData::Name>(15, 16, 17),
    zeroField<ScanData>(31),
};

// List 17, member 3 lies in the second bank: 0x1080000 + 0x40000 + 512 + 32 + 6 = 0x10C0226.
uint32_t memberAddress(int s, int k) { return map::scanSlot(s) + kMembersOffset + 2u * uint32_t(k); }

}  // namespace

bool SetCommDataByScan(const DataSet& data, CommImage& image) {
    return guardEncoder("SetCommDataByScanError", [&] {
        const bool mark = NeedMarkSection(section::Scan);
        for (int s = 0; s < kScanListCount; ++s) {
            const ScanData& list = data.ScanLists[s];
            bitmapOr(image, map::kScanBitmap, static_cast<uint32_t>(s), list.Valid > 0);
            if (list.Valid <= 0) continue;
            // Without this the member loop would silently drop everything past the 50th channel.
            // It is thrown before the slot is written, but after the valid bit.
            if (list.CHs > kScanMemberSlots) throw CodecValueError("scan list with more than 50 members");
            const uint32_t slot = map::scanSlot(s);
            writeRecord<ScanSetData>(image, slot, kScanSetFields, list.ScanSet);
            writeRecord<ScanData>(image, slot, kScanNameFields, list);
            // All 50 words are written, so a shortened list leaves no old members behind its end.
            for (int k = 0; k < kScanMemberSlots; ++k)
                detail::writeInt(image, memberAddress(s, k), Storage::U16Raw, k < list.CHs ? list.CH_Index[k] : 0xFFFF);
            if (mark) MarkChangedBlocks(image, slot, kSlotBytesSent);
        }
        if (mark) MarkChangedBlocks(image, map::kScanBitmap, map::kBitmapSize);
    });
}

bool GetScanFromCommData(const CommImage& image, DataSet& data) {
    int s = 0;
    auto describe = [&] {
        const uint32_t slot = map::scanSlot(s);
        return "GetScanFromCommData_Error:" + std::to_string(s) + "---\r\n" + hexAddress(slot) + "\r\n" +
               DumpCommDataHex(image, slot, kSlotBytesSent);
    };
    return guardDecoder(
        [&] {
            for (s = 0; s < kScanListCount; ++s) {
                ScanData& list = data.ScanLists[s];
                list.Valid = bitmapTest(image, map::kScanBitmap, static_cast<uint32_t>(s)) ? 1 : 0;
                if (list.Valid <= 0) continue;
                const uint32_t slot = map::scanSlot(s);
                readRecord<ScanSetData>(image, slot, kScanSetFields, list.ScanSet);
                readRecord<ScanData>(image, slot, kScanNameFields, list);
                // The temporary string gives assign a source separate from the name being
                // replaced.
                list.Name.assign(std::u16string(list.Name.value()));
                list.CHs = 0;
                for (int k = 0; k < kScanMemberSlots; ++k) {
                    const uint16_t channel = image.getU16(memberAddress(s, k));
                    // The end mark 0xFFFF and the VFO rows 4000 and 4001 all end the list here;
                    // whatever follows is ignored.
                    if (channel >= kChannelCount) break;
                    list.CH_Index[list.CHs++] = static_cast<int16_t>(channel);
                }
                // A set valid bit is not enough: a list without a single readable member becomes
                // unused.
                if (list.CHs < 1) list.Valid = 0;
            }
            // Has to follow the loop, where Valid is settled for each list.
            GiveDefaultNames(data, kListScanLists);  // used lists read without a name
        },
        describe);
}

bool SetCommDataByScan() { return SetCommDataByScan(workingCopy(), CommData()); }
bool GetScanFromCommData() { return GetScanFromCommData(CommData(), workingCopy()); }

}  // namespace vesparin
