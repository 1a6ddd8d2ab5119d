// Receive group lists: a 512-byte slot each (64 contact positions, the name) and a valid bit.
#include <algorithm>
#include <string>

#include "radio/codec/block_marks.h"
#include "radio/codec/codec_guard.h"
#include "radio/codec/encodings.h"
#include "radio/codec/hex_dump.h"
#include "radio/codec/lists/list_codecs.h"
#include "model/maint/group_tidy.h"
#include "radio/codec/lists/memory_map.h"
#include "radio/codec/record_layout.h"

namespace vesparin {

namespace {

using namespace codec;

// Moves receive group lists between the data set and their slots in the radio image. The encoder
// works on a tidied copy of each list, then writes its valid bit, its member words and its name.
// The decoder takes the valid bit first and collects members up to the first word that is not a
// contact position. Both directions share the address helper and the name table, so a layout
// change reaches both. The name begins at 256 because 64 member words of 4 bytes come before it.
constexpr uint32_t kNameOffset = 256;
// 256 bytes of members, 16 of name and the zero byte at 272; the rest of the 512-byte slot is not
// marked.
constexpr uint32_t kSlotBytesSent = 273;

const Field<GCallData> kGroupNameFields[] = {
    textField<&GCallData::G_Name>(kNameOffset, 16),
    zeroField<GCallData>(272),
};

// List 2, member 3 gives 0x2980000 + 1024 + 12 = 0x298040C. From k = 64 on, the address would fall
// on the name.
uint32_t memberAddress(int g, int k) { return map::groupListSlot(g) + 4u * uint32_t(k); }

}  // namespace

bool SetCommDataByGCall(const DataSet& data, CommImage& image) {
    return guardEncoder("SetCommDataByGCallError", [&] {
        const bool mark = NeedMarkSection(section::GCall);
        for (int g = 0; g < kGroupListCount; ++g) {
            // The list goes out tidied; PrepareDataForWrite tidies the data set the same way.
            GCallData list = data.GroupLists[g];
            // Must come before Valid and G_Count are used, so that the bit, the words and the name
            // all describe the same tidied list.
            CheckRxGroupMember(list);
            bitmapOr(image, map::kGroupListBitmap, static_cast<uint32_t>(g), list.Valid > 0);
            if (list.Valid <= 0) continue;
            // Every position is written, not just the used ones: with G_Count 3, words 3 to 63
            // become 0xFFFFFFFF, which ends the list for the decoder and leaves no members of an
            // earlier, longer list behind.
            for (int k = 0; k < kGroupMemberSlots; ++k)
                image.setU32(memberAddress(g, k), k < list.G_Count ? static_cast<uint32_t>(list.ContactID[k]) : 0xFFFFFFFFu);
            writeRecord<GCallData>(image, map::groupListSlot(g), kGroupNameFields, list);
            if (mark) MarkChangedBlocks(image, map::groupListSlot(g), kSlotBytesSent);
        }
        if (mark) MarkChangedBlocks(image, map::kGroupListBitmap, map::kBitmapSize);
    });
}

bool GetGCallFromCommData(const CommImage& image, DataSet& data) {
    int g = 0, k = 0;
    auto describe = [&] {
        const uint32_t member = memberAddress(g, k);
        const uint32_t name = map::groupListSlot(g) + kNameOffset;
        return "GetGCallFromCommData_Error:" + std::to_string(g) + "," + std::to_string(k) + "---\r\n" +
               hexAddress(member) + "\r\n" + DumpCommDataHex(image, member, 4) + "\r\n" + hexAddress(name) + "\r\n" +
               DumpCommDataHex(image, name, 20);
    };
    return guardDecoder(
        [&] {
            for (g = 0; g < kGroupListCount; ++g) {
                GCallData& list = data.GroupLists[g];
                // Reset before the bit is read, so a failure there is not reported with the member
                // number of the previous list.
                k = 0;
                list.Valid = bitmapTest(image, map::kGroupListBitmap, static_cast<uint32_t>(g)) ? 1 : 0;
                if (list.Valid <= 0) continue;
                list.G_Count = 0;
                for (k = 0; k < kGroupMemberSlots; ++k) {
                    const uint32_t position = image.getU32(memberAddress(g, k));
                    // Stops rather than skips, so valid positions after a gap are not read. A list
                    // whose first word is already out of range stays valid with G_Count 0.
                    if (position >= static_cast<uint32_t>(kContactCount)) break;  // top bit set included
                    list.ContactID[list.G_Count++] = static_cast<int32_t>(position);
                }
                readRecord<GCallData>(image, map::groupListSlot(g), kGroupNameFields, list);
            }
        },
        describe);
}

bool SetCommDataByGCall() { return SetCommDataByGCall(workingCopy(), CommData()); }
bool GetGCallFromCommData() { return GetGCallFromCommData(CommData(), workingCopy()); }

}  // namespace vesparin
