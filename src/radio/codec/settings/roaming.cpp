// Roaming channels and roaming zones, each with its valid bitmap; only used records are
// written and marked.
#include "radio/codec/block_marks.h"
#include "radio/codec/encodings.h"
#include "radio/codec/image_text.h"
#include "radio/codec/settings/option_parts.h"
#include "radio/codec/settings/settings_fields.h"

namespace vesparin::settings {

namespace {

using W = WanderCHData;
using R = RomaZoneData;

// Offsets within a 32-byte channel record. Just the writer uses this table: ReadRoaming fetches
// the same offsets by hand, so a moved field has to be changed there as well.
const Field<WanderCHData> kRoamChannel[] = {
    codec::freqField<&W::RX_Freq>(0),
    codec::freqField<&W::TX_Freq>(4),
    codec::intField<&W::CC>(8, Storage::U8),
    codec::intField<&W::Slot>(9, Storage::U8),
    codec::textField<&W::WCName>(10, 16),
    codec::zeroField<W>(26),
};

// Covers the part of a zone record from offset 64 on; the member bytes before it are handled by
// the loops in WriteRoaming and ReadRoaming.
const Field<RomaZoneData> kRoamZoneName[] = {
    codec::textField<&R::Name>(64, 16),
    codec::zeroField<R>(80),
};

// Channel 3 starts at 0x1040000 + 96 = 0x1040060. The bitmap at 0x1042000 leaves room for 256 such
// records.
constexpr uint32_t channelAddr(uint32_t i) { return kRoamChannels + 32 * i; }
constexpr uint32_t zoneAddr(uint32_t z) { return kRoamZones + 128 * z; }

}  // namespace

void WriteRoaming(const DataSet& data, CommImage& image, bool mark) {
    // The loop below sets bits for used channels and skips the rest, so without this clearing a
    // removed channel would keep its old bit and come back on the next read.
    image.fill(kRoamChannelBitmap, 32, 0x00);
    for (uint32_t i = 0; i < kRoamChannelCount; ++i) {
        const WanderCHData& ch = data.RoamChannels[i];
        if (ch.Valid <= 0) continue;
        codec::bitmapOr(image, kRoamChannelBitmap, i, true);
        codec::writeRecord<WanderCHData>(image, channelAddr(i), kRoamChannel, ch);
        if (mark) MarkChangedBlocks(image, channelAddr(i), 32);
    }
    image.fill(kRoamZoneBitmap, 8, 0x00);
    for (uint32_t z = 0; z < kRoamZoneCount; ++z) {
        const RomaZoneData& zone = data.RoamZones[z];
        if (zone.Valid <= 0) continue;
        codec::bitmapOr(image, kRoamZoneBitmap, z, true);
        // Members are stored as 0-based channel indexes and the remaining slots as 0xFF: a count
        // of 2 with channels 7 and 12 gives 07 0C FF FF and so on. A negative count is raised to 0
        // before the unsigned cast, which would otherwise turn it into a huge number and take in
        // the whole array.
        for (uint32_t j = 0; j < kRoamZoneMemberSlots; ++j)
            image.set(zoneAddr(z) + j, j < static_cast<uint32_t>(std::max<int>(zone.RomaCH_Count, 0))
                                           ? codec::checkedByte(zone.RomaCH_Index[j])
                                           : 0xFF);
        codec::writeRecord<RomaZoneData>(image, zoneAddr(z), kRoamZoneName, zone);
        if (mark) MarkChangedBlocks(image, zoneAddr(z), 128);
    }
}

void ReadRoaming(const CommImage& image, DataSet& data) {
    for (uint32_t i = 0; i < kRoamChannelCount; ++i) {
        WanderCHData& ch = data.RoamChannels[i];
        ch.Valid = codec::bitmapTest(image, kRoamChannelBitmap, i) ? 1 : 0;
        // An unused channel loses just its Valid flag; its other members keep their earlier
        // values.
        if (!ch.Valid) continue;
        // A frequency that does not decode keeps the value the channel had.
        if (auto rx = codec::getFreq8(image, channelAddr(i))) ch.RX_Freq = *rx;
        if (auto tx = codec::getFreq8(image, channelAddr(i) + 4)) ch.TX_Freq = *tx;
        ch.CC = image.get(channelAddr(i) + 8);
        ch.Slot = image.get(channelAddr(i) + 9);
        ch.WCName.assign(GetStrFromBuf(image, channelAddr(i) + 10, 16));
    }
    for (uint32_t z = 0; z < kRoamZoneCount; ++z) {
        RomaZoneData& zone = data.RoamZones[z];
        // The ID follows from the position and is set for unused zones too.
        zone.ID = static_cast<int16_t>(z + 1);
        zone.Valid = codec::bitmapTest(image, kRoamZoneBitmap, z) ? 1 : 0;
        if (!zone.Valid) continue;
        int16_t count = 0;
        for (uint32_t j = 0; j < kRoamZoneMemberSlots; ++j) {
            const uint8_t b = image.get(zoneAddr(z) + j);
            // The first byte that is no channel index ends the list, so 07 0C FF 05 gives two
            // members and the 05 is ignored. The 0xFF filler works as an end mark as long as
            // kRoamChannelCount is at most 255.
            if (b >= kRoamChannelCount) break;
            zone.RomaCH_Index[j] = b;
            ++count;
        }
        zone.RomaCH_Count = count;
        codec::readRecord<RomaZoneData>(image, zoneAddr(z), kRoamZoneName, zone);
    }
}

}  // namespace vesparin::settings
