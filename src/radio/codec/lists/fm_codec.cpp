// FM broadcast channels: 3-byte frequencies in 10 kHz units, a valid bitmap and a scan bitmap;
// the FM VFO row has a record but no bits.
#include <string>

#include "radio/codec/block_marks.h"
#include "radio/codec/codec_guard.h"
#include "radio/codec/encodings.h"
#include "radio/codec/hex_dump.h"
#include "radio/codec/lists/list_codecs.h"
#include "radio/codec/lists/memory_map.h"

namespace vesparin {

using namespace codec;

// Translates the FM channel list and its VFO row between the data set and the radio image, one
// function per direction. Both walk the entries in the same order and take record addresses from
// map::fmRecord, which sends row 100 to an address of its own. The valid bit decides whether a
// channel's record is looked at, so the decoder reads it first. The VFO row has no such bit, and a
// readable frequency is what makes it used.
bool SetCommDataByFM(const DataSet& data, CommImage& image) {
    return guardEncoder("SetCommDataByFMError", [&] {
        const bool mark = NeedMarkSection(section::Fm);
        for (int f = 0; f < kFmEntries; ++f) {
            const FMData& fm = data.FM[f];
            const bool used = fm.Valid > 0;
            if (f < kFmChannelCount) {
                bitmapOr(image, map::kFmValidBitmap, static_cast<uint32_t>(f), used);
                // Scan counts only together with Valid, so an unused channel with Scan left at 1
                // is passed on as not scanned.
                bitmapOr(image, map::kFmScanBitmap, static_cast<uint32_t>(f), used && fm.Scan > 0);
            }
            if (!used) continue;
            putFreq6(image, map::fmRecord(f), fm.RxFre);
            // Records lie 4 bytes apart and the full step is marked: channel 5 covers 0x2480014 to
            // 0x2480017.
            if (mark) MarkChangedBlocks(image, map::fmRecord(f), 4);
        }
        if (mark) {
            MarkChangedBlocks(image, map::kFmValidBitmap, 16);
            MarkChangedBlocks(image, map::kFmScanBitmap, 16);
        }
    });
}

bool GetFMFromCommData(const CommImage& image, DataSet& data) {
    // Lives outside the decoding lambda so that describe can name the entry the loop had reached.
    int f = 0;
    auto describe = [&] {
        const uint32_t address = map::fmRecord(f);
        return "GetFMFromCommData_Error:" + std::to_string(f) + "---\r\n" + hexAddress(address) + "\r\n" +
               DumpCommDataHex(image, address, 4);
    };
    return guardDecoder(
        [&] {
            for (f = 0; f < kFmEntries; ++f) {
                FMData& fm = data.FM[f];
                if (f < kFmChannelCount) {
                    fm.Valid = bitmapTest(image, map::kFmValidBitmap, static_cast<uint32_t>(f)) ? 1 : 0;
                    if (fm.Valid > 0) fm.Scan = bitmapTest(image, map::kFmScanBitmap, static_cast<uint32_t>(f)) ? 1 : 0;
                } else {
                    fm.Valid = 1;
                    fm.Scan = 0;
                }
                if (fm.Valid <= 0) continue;
                // A frequency that does not read (erased, or a digit A..F) leaves the entry
                // unused, the VFO row too.
                const auto mhz = getFreq6(image, map::fmRecord(f));
                if (mhz)
                    fm.RxFre = *mhz;
                else
                    fm.Valid = fm.Scan = 0;
            }
        },
        describe);
}

bool SetCommDataByFM() { return SetCommDataByFM(workingCopy(), CommData()); }
bool GetFMFromCommData() { return GetFMFromCommData(CommData(), workingCopy()); }

}  // namespace vesparin
