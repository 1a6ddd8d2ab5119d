// Auto-repeater offsets: 250 offsets in 10 Hz units, 32-bit little-endian.
#include <string>

#include "radio/codec/block_marks.h"
#include "radio/codec/codec_guard.h"
#include "radio/codec/encodings.h"
#include "radio/codec/hex_dump.h"
#include "radio/codec/lists/list_codecs.h"
#include "radio/codec/lists/memory_map.h"

namespace vesparin {

using namespace codec;

namespace {
// 250 offsets of 4 bytes each.
constexpr uint32_t kAreaSize = 1000;
constexpr double kMaxOffsetMHz = 260.0;
}  // namespace

bool SetCommDataByAutoRepFreqs(const DataSet& data, CommImage& image) {
    return guardEncoder("SetCommDataByAutoRepFreqsError", [&] {
        for (int i = 0; i < kAutoRepFreqCount; ++i) {
            // One MHz is 100000 units, so 5.0 MHz is stored as 500000. Rounding absorbs the small
            // binary error of the product, and the range check must come before the cast, which
            // would otherwise wrap.
            const int64_t units = roundHalfEven(data.AutoRepFreqs[i] * 100000.0);
            if (units < 0 || units > 0xFFFFFFFFll) throw CodecValueError("auto-repeater offset outside 32 bits");
            image.setU32(map::autoRepFreq(i), static_cast<uint32_t>(units));
        }
        if (NeedMarkSection(section::AutoRepFreq)) MarkChangedBlocks(image, map::kAutoRepFreqs, kAreaSize);
    });
}

bool GetAutoRepFreqsFromCommData(const CommImage& image, DataSet& data) {
    // Declared outside the decoder so that describe can name the entry at which reading stopped.
    int i = 0;
    auto describe = [&] {
        return "GetAutoRepFreqsFromCommData_Error:" + std::to_string(i) + "---\r\n" + hexAddress(map::autoRepFreq(i)) +
               "\r\n" + DumpCommDataHex(image, map::autoRepFreq(i), 4);
    };
    return guardDecoder(
        [&] {
            for (i = 0; i < kAutoRepFreqCount; ++i) {
                const uint32_t units = image.getU32(map::autoRepFreq(i)) & 0x7FFFFFFFu;  // top bit ignored
                const double mhz = units * 0.00001;
                // An offset out of range reads as 0 and the loop goes on. An erased 0xFFFFFFFF
                // becomes 0x7FFFFFFF after masking, about 21474.8 MHz, and therefore 0.
                data.AutoRepFreqs[i] = (mhz > kMaxOffsetMHz || mhz < kAutoRepFreqMin) ? 0.0 : mhz;
            }
        },
        describe);
}

bool SetCommDataByAutoRepFreqs() { return SetCommDataByAutoRepFreqs(workingCopy(), CommData()); }
bool GetAutoRepFreqsFromCommData() { return GetAutoRepFreqsFromCommData(CommData(), workingCopy()); }

}  // namespace vesparin
