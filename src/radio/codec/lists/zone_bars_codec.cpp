// Position-based zones: 16 entries of 32 bytes, always written and sent whole.
#include <string>

#include "radio/codec/block_marks.h"
#include "radio/codec/codec_guard.h"
#include "radio/codec/hex_dump.h"
#include "radio/codec/lists/list_codecs.h"
#include "radio/codec/lists/memory_map.h"
#include "radio/codec/record_layout.h"

namespace vesparin {

namespace {

using namespace codec;

// Copies the position-based zones to and from one fixed area of the radio image through a single
// field table. There is no valid bitmap: every entry is written and read, and ZB_On travels as an
// ordinary field. The encoder marks the area without asking NeedMarkSection, unlike the list
// encoders that mark by section. The size is 16 entries of 32 bytes.
constexpr uint32_t kAreaSize = 512;

// The number is a signed 32-bit value in the model; one with its top bit set does not read.
int64_t numberFromStored(int64_t v) {
    // The largest number accepted is 0x7FFFFFFF; 0x80000000 throws, because it would not fit the
    // signed field.
    if (v > INT32_MAX) throw CodecValueError("position zone number above 2^31");
    return v;
}
// Fills the writing half of the converter pair, as only reading needs a check.
int64_t writtenAsIs(int64_t v) { return v; }

// The number sits at 12, after the single-byte fields, and takes bytes 12 to 15.
const Field<ZoneBarsData> kZoneBarFields[] = {
    intField<&ZoneBarsData::ZB_On>(0, Storage::U8),
    intField<&ZoneBarsData::ZB_Zone>(1, Storage::U8),
    intField<&ZoneBarsData::ZB_LatiDegree>(2, Storage::U8),
    intField<&ZoneBarsData::ZB_LatiMinInt>(3, Storage::U8),
    intField<&ZoneBarsData::ZB_LatiMinMark>(4, Storage::U8),
    intField<&ZoneBarsData::ZB_LatiKind>(5, Storage::U8),
    intField<&ZoneBarsData::ZB_LongtiDegree>(6, Storage::U8),
    intField<&ZoneBarsData::ZB_LongtiMinInt>(7, Storage::U8),
    intField<&ZoneBarsData::ZB_LongtiMinMark>(8, Storage::U8),
    intField<&ZoneBarsData::ZB_LongtiKind>(9, Storage::U8),
    intField<&ZoneBarsData::ZB_Number>(12, Storage::U32, writtenAsIs, numberFromStored),
};

}  // namespace

bool SetCommDataByZONE_BARS(const DataSet& data, CommImage& image) {
    return guardEncoder("SetCommDataByEMG_CodeError", [&] {
        for (int i = 0; i < kZoneBarCount; ++i)
            writeRecord<ZoneBarsData>(image, map::zoneBar(i), kZoneBarFields, data.ZoneBars[i]);
        // One call after the loop covers all entries, since they lie back to back.
        MarkChangedBlocks(image, map::kZoneBars, kAreaSize);
    });
}

bool GetZONE_BARSFromCommData(const CommImage& image, DataSet& data) {
    int i = 0;
    auto describe = [&] {
        // The 12 repeats the offset of ZB_Number in the field table and must change with it. For
        // entry 5 the two addresses are 0x25040A0 and 0x25040AC.
        const uint32_t entry = map::zoneBar(i), number = map::zoneBar(i) + 12;
        return "GetEMG_CodeFromCommData_Error:" + std::to_string(i) + "---\r\n" + hexAddress(entry) + "\r\n" +
               DumpCommDataHex(image, entry, 2) + "\r\n" + hexAddress(number) + "\r\n" + DumpCommDataHex(image, number, 2);
    };
    return guardDecoder(
        [&] {
            for (i = 0; i < kZoneBarCount; ++i)
                readRecord<ZoneBarsData>(image, map::zoneBar(i), kZoneBarFields, data.ZoneBars[i]);
        },
        describe);
}

bool SetCommDataByZONE_BARS() { return SetCommDataByZONE_BARS(workingCopy(), CommData()); }
bool GetZONE_BARSFromCommData() { return GetZONE_BARSFromCommData(CommData(), workingCopy()); }

}  // namespace vesparin
