// Zones: a name slot, a 256-word member list, the side A / side B positions and a valid bit.
#include <algorithm>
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

// Converts zones between the data set and four places in the radio image: names, member lists, the
// two position tables and the valid bitmap. The data set keeps the current channel of each side as
// a channel index, while the image keeps it as a position in the member list. The encoder
// therefore searches the members for it, and the decoder must have read the members before it can
// turn a position back into a channel. Default names are given once all zones are read.
constexpr int kMemberWords = 256;
constexpr int kNoChannel = 0xFFFF;

const Field<ZoneData> kZoneNameFields[] = {
    textField<&ZoneData::ZoneName>(0, 16, 17),
    zeroField<ZoneData>(16),
};

// Zone 10 gives 0x2500114. The tables for A and B start 512 bytes apart, which leaves room for 250
// words each.
uint32_t positionA(int z) { return map::kZonePositionsA + 2u * uint32_t(z); }
uint32_t positionB(int z) { return map::kZonePositionsB + 2u * uint32_t(z); }

// A stored position inside the member list names a member; beyond it, it is a channel index
// itself; a channel index of 4000 or more means the first channel.
int16_t channelAtPosition(const ZoneData& zone, uint16_t position) {
    // An unused zone also gets here, with whatever count the data set holds, so the count is
    // limited before it serves as a bound for CH_Index.
    const int members = std::clamp<int>(zone.CHs, 0, kZoneMemberSlots);
    // With members 10, 20 and 30, position 1 gives channel 20, position 7 gives channel 7 and
    // position 5000 gives channel 0.
    const int channel = position < members ? zone.CH_Index[position] : position;
    return static_cast<int16_t>(channel >= kChannelCount ? 0 : channel);
}

}  // namespace

bool SetCommDataByZone(const DataSet& data, CommImage& image) {
    return guardEncoder("SetCommDataByZoneError", [&] {
        const bool mark = NeedMarkSection(section::Zone);
        // An unused zone repeats the positions of the last used zone before it.
        int posA = 0, posB = 0;
        for (int z = 0; z < kZoneCount; ++z) {
            const ZoneData& zone = data.Zones[z];
            bitmapOr(image, map::kZoneBitmap, static_cast<uint32_t>(z), zone.Valid > 0);
            if (zone.Valid > 0) {
                // Beyond this limit CH_Index would be read past the slots a zone has.
                if (zone.CHs > kZoneMemberSlots) throw CodecValueError("zone with more than 250 members");
                writeRecord<ZoneData>(image, map::zoneName(z), kZoneNameFields, zone);
                // Starts each used zone afresh: if its current channel is not among its members,
                // position 0 is stored, not the position of the zone before.
                posA = posB = 0;
                // Runs over all 256 words although a zone has at most 250 members, so the last six
                // are always 0xFFFF.
                for (int j = 0; j < kMemberWords; ++j) {
                    const bool member = j < zone.CHs;
                    const int channel = member ? zone.CH_Index[j] : kNoChannel;
                    detail::writeInt(image, map::zoneMembers(z) + 2u * uint32_t(j), Storage::U16Raw, channel);
                    // The search does not stop at a match, so the last duplicate wins: members 7,
                    // 9, 7 with current channel 7 give position 2.
                    if (member && channel == zone.CurWorkCH) posA = j;
                    if (member && channel == zone.CurWorkCH_Sub) posB = j;
                }
                if (mark) {
                    MarkChangedBlocks(image, map::zoneName(z), 32);
                    MarkChangedBlocks(image, map::zoneMembers(z), 2 * kMemberWords);
                }
            }
            // Outside the Valid test, so both tables get a word for each zone. If zone 4 stored
            // position 2 and zone 5 is unused, zone 5 stores 2 as well.
            image.setU16(positionA(z), static_cast<uint16_t>(posA));
            image.setU16(positionB(z), static_cast<uint16_t>(posB));
        }
        if (mark) {
            MarkChangedBlocks(image, map::kZoneBitmap, map::kBitmapSize);
            MarkChangedBlocks(image, map::kZonePositionsA, 512);
            MarkChangedBlocks(image, map::kZonePositionsB, 512);
        }
    });
}

bool GetZoneFromCommData(const CommImage& image, DataSet& data) {
    int z = 0, j = 0;
    auto describe = [&] {
        const uint32_t member = map::zoneMembers(z) + 2u * uint32_t(j);
        auto dump = [&](uint32_t address) { return hexAddress(address) + "\r\n" + DumpCommDataHex(image, address, 2); };
        return "GetZoneFromCommData_Error:" + std::to_string(z) + "," + std::to_string(j) + "---" + dump(member) +
               "\r\n" + dump(positionA(z)) + "\r\n" + dump(positionB(z));
    };
    return guardDecoder(
        [&] {
            for (z = 0; z < kZoneCount; ++z) {
                ZoneData& zone = data.Zones[z];
                // Keeps a failure before the member loop from being reported with the previous
                // zone's member number.
                j = 0;
                zone.Valid = bitmapTest(image, map::kZoneBitmap, static_cast<uint32_t>(z)) ? 1 : 0;
                if (zone.Valid > 0) {
                    readRecord<ZoneData>(image, map::zoneName(z), kZoneNameFields, zone);
                    zone.CHs = 0;
                    for (j = 0; j < kZoneMemberSlots; ++j) {
                        const uint16_t channel = image.getU16(map::zoneMembers(z) + 2u * uint32_t(j));
                        if (channel >= kChannelCount) break;
                        zone.CH_Index[zone.CHs++] = static_cast<int16_t>(channel);
                    }
                    // Also covers a zone whose bit is set but whose first word is already no
                    // channel.
                    if (zone.CHs == 0) zone.Valid = 0;
                }
                // Must follow the member loop, because the position is looked up in the CHs and
                // CH_Index just read.
                zone.CurWorkCH = channelAtPosition(zone, image.getU16(positionA(z)));
                zone.CurWorkCH_Sub = channelAtPosition(zone, image.getU16(positionB(z)));
            }
            GiveDefaultNames(data, kListZones);  // used zones read without a name
        },
        describe);
}

bool SetCommDataByZone() { return SetCommDataByZone(workingCopy(), CommData()); }
bool GetZoneFromCommData() { return GetZoneFromCommData(CommData(), workingCopy()); }

}  // namespace vesparin
