// Call book: a record table and a used table of 128 bytes each, then 24-byte records holding
// the number as packed digits, its digit count and the name.
#include <algorithm>
#include <array>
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

constexpr int kMaxDigits = 14;
constexpr uint8_t kUnused = 0xFF;

const Field<CBData> kCallBookFields[] = {
    intField<&CBData::Num>(7, Storage::U8),
    textField<&CBData::CBName>(8, 16),
};

using CallBookList = std::array<CBData, kCallBookCount>;

// Used entries moved to the front in their order: each gap takes the next used entry after it.
CallBookList compacted(const CallBookList& book) {
    CallBookList list = book;
    for (int c = 0; c < kCallBookCount - 1; ++c) {
        if (list[c].Valid > 0) continue;
        for (int n = c + 1; n < kCallBookCount; ++n)
            if (list[n].Valid > 0) {
                std::swap(list[c], list[n]);
                break;
            }
        if (list[c].Valid <= 0) break;
    }
    return list;
}

// The number's digits, packed two to a byte from the first byte on; an odd count leaves the
// low nibble of the last byte 0, so the first Num digits read back unchanged. A number with
// fewer digits than Num gets 0s in front (as an odd count is filled to whole bytes). False,
// with nothing written, when the number is empty or not all digits, or Num lies outside 1..14.
bool writeNumber(CommImage& image, uint32_t address, const CBData& entry) {
    const std::u16string_view text = entry.CallID.value();
    const int count = entry.Num;
    if (count <= 0 || count > kMaxDigits || text.empty()) return false;
    const std::u16string_view cut = text.substr(0, std::min<size_t>(text.size(), static_cast<size_t>(count)));
    if (!std::all_of(cut.begin(), cut.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; })) return false;
    const std::u16string digits = std::u16string(static_cast<size_t>(count) - cut.size(), u'0') + std::u16string(cut);
    for (int k = 0; 2 * k < count; ++k) {
        const int high = digits[2 * k] - u'0';
        const int low = 2 * k + 1 < count ? digits[2 * k + 1] - u'0' : 0;
        image.set(address + static_cast<uint32_t>(k), static_cast<uint8_t>(high << 4 | low));
    }
    return true;
}

// The first Num of the 14 stored digits; a stored digit A..F among them does not read.
std::u16string readNumber(const CommImage& image, uint32_t address, int count) {
    if (count < 0 || count > kMaxDigits) throw CodecValueError("call book digit count above 14");
    std::u16string digits;
    for (int i = 0; i < count; ++i) {
        const uint8_t b = image.get(address + static_cast<uint32_t>(i / 2));
        const int digit = i % 2 == 0 ? b >> 4 : b & 0xF;
        if (digit > 9) throw CodecValueError("call book number holds a digit A..F");
        digits += static_cast<char16_t>(u'0' + digit);
    }
    return digits;
}

}  // namespace

bool SetCommDataByCB(const DataSet& data, CommImage& image) {
    bool numbersOk = true;
    const bool encoded = guardEncoder("SetCommDataByCBError", [&] {
        const bool mark = NeedMarkSection(section::CallBook);
        const CallBookList book = compacted(data.CallBook);
        for (int c = 0; c < kCallBookCount; ++c) {
            const CBData& entry = book[c];
            const bool used = entry.Valid > 0;
            image.set(map::kCallBookRecordTable + c, used ? static_cast<uint8_t>(c) : kUnused);
            image.set(map::kCallBookUsedTable + c, used ? 0x00 : kUnused);
            if (!used) continue;
            const uint32_t address = map::callBookRecord(c);
            if (!writeNumber(image, address, entry)) numbersOk = false;
            writeRecord<CBData>(image, address, kCallBookFields, entry);
            if (mark) MarkChangedBlocks(image, address, 24);
        }
        if (mark) {
            MarkChangedBlocks(image, map::kCallBookRecordTable, 128);
            MarkChangedBlocks(image, map::kCallBookUsedTable, 128);
        }
    });
    // Only a notice: the entry goes out with the number bytes the image held.
    if (encoded && !numbersOk) reportCodecFailure("SetCommDataByCBError_CallID");
    return encoded;
}

bool GetCBFromCommData(const CommImage& image, DataSet& data) {
    int c = 0;
    uint32_t address = map::kCallBookRecords;
    auto describe = [&] {
        return "GetCBFromCommData_Error:" + std::to_string(c) + "---" + hexAddress(address) + "\r\n" +
               DumpCommDataHex(image, address, 24);
    };
    return guardDecoder(
        [&] {
            for (c = 0; c < kCallBookCount; ++c) {
                CBData& entry = data.CallBook[c];
                address = map::callBookRecord(c);
                entry.Valid = image.get(map::kCallBookUsedTable + c) == 0x00 ? 1 : 0;
                if (entry.Valid <= 0) continue;
                const uint8_t record = image.get(map::kCallBookRecordTable + c);
                // The record number comes from the radio: one beyond the 128 records is refused
                // (the error text shows the address it names).
                address = map::kCallBookRecords + 24u * record;
                map::checkedIndex(record, kCallBookCount);
                readRecord<CBData>(image, address, kCallBookFields, entry);
                entry.CallID.assign(readNumber(image, address, entry.Num));
            }
        },
        describe);
}

bool SetCommDataByCB() { return SetCommDataByCB(workingCopy(), CommData()); }
bool GetCBFromCommData() { return GetCBFromCommData(CommData(), workingCopy()); }

}  // namespace vesparin
