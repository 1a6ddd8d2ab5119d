// Radio IDs: 32-byte records and one valid bit each.
#include <string>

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

// Carries radio IDs between the data set and 32-byte image records, with a bitmap telling which
// records count. This one field table drives both directions, so an offset changed here moves the
// field for writing and reading alike. The number takes bytes 0 to 3, CC byte 4, the name bytes 5
// to 30, and the zero at 31 closes the record.
const Field<PersonData> kPersonFields[] = {
    intField<&PersonData::Code>(0, Storage::Bcd8),
    intField<&PersonData::CC>(4, Storage::U8),
    textField<&PersonData::Name>(5, 26, 27),
    zeroField<PersonData>(31),
};

}  // namespace

bool SetCommDataByPerson(const DataSet& data, CommImage& image) {
    return guardEncoder("SetCommDataByPersonError", [&] {
        const bool mark = NeedMarkSection(section::Person);
        for (int r = 0; r < kRadioIdCount; ++r) {
            const PersonData& person = data.RadioIds[r];
            bitmapOr(image, map::kPersonBitmap, static_cast<uint32_t>(r), person.Valid > 0);
            // The bit has been handled by now, so an unused ID gets its bit call but no record
            // write and no marking.
            if (person.Valid <= 0) continue;
            writeRecord<PersonData>(image, map::personRecord(r), kPersonFields, person);
            if (mark) MarkChangedBlocks(image, map::personRecord(r), 32);
        }
        if (mark) MarkChangedBlocks(image, map::kPersonBitmap, map::kBitmapSize);
    });
}

bool GetPersonFromCommData(const CommImage& image, DataSet& data) {
    // Shared with describe, which turns it into the address of the failing record: ID 3 gives
    // 0x2580060.
    int r = 0;
    auto describe = [&] {
        const uint32_t address = map::personRecord(r);
        return "GetPersonFromCommData_Error:" + std::to_string(r) + "---" + hexAddress(address) + "\r\n" +
               DumpCommDataHex(image, address, 32);
    };
    return guardDecoder(
        [&] {
            for (r = 0; r < kRadioIdCount; ++r) {
                PersonData& person = data.RadioIds[r];
                // Valid is set for each ID, while the other fields of an unused one keep what the
                // data set held before.
                person.Valid = bitmapTest(image, map::kPersonBitmap, static_cast<uint32_t>(r)) ? 1 : 0;
                if (person.Valid > 0) readRecord<PersonData>(image, map::personRecord(r), kPersonFields, person);
            }
        },
        describe);
}

bool SetCommDataByPerson() { return SetCommDataByPerson(workingCopy(), CommData()); }
bool GetPersonFromCommData() { return GetPersonFromCommData(CommData(), workingCopy()); }

}  // namespace vesparin
