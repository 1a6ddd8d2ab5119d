// Radio images as the fuzzer makes them, decoded by the whole codec into a scratch data set:
// whatever the bytes, decoding ends (successfully or with a message) without a crash or an
// access outside the image or the data set.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "model/app_options.h"
#include "model/dataset.h"
#include "platform/notifier.h"
#include "radio/codec/codec_state.h"
#include "radio/codec/comm_data.h"
#include "radio/codec/driver.h"

namespace {

using namespace vesparin;

class SilentNotifier final : public platform::Notifier {
public:
    platform::Answer ask(const platform::Message&) override { return platform::Answer::Ok; }
};

// Areas the decoders read, filled in this order from the input.
struct Area {
    uint32_t address, length;
};
constexpr Area kAreas[] = {
    {0x4840000, 8},       // contact database header
    {0x2500000, 0x100},   // general settings
    {0x24C0C80, 0x10},    // 5-tone code bitmap
    {0x24C1000, 0x300},   // signalling settings, 2-tone codes
    {0x2640000, 0x20},    // contact list bitmap (the rest stays "unused")
    {0x2600000, 0x100},   // contact list index table
    {0x2680000, 0x200},   // contact list records
    {0x5500000, 0x400},   // database stream start
    {0x5500000 + 99900, 200},  // across the first bank boundary
    {0x2501000, 0x500},   // APRS, GPS text, talker alias
    {0x25C0000, 0xB20},   // one-touch keys and texts, group list bitmap
    {0x24C1400, 0x80},    // alarm
    {0x1042000, 0x100},   // roaming bitmaps
    {0x1040000, 0x200},   // roaming channels
    {0x1043000, 0x200},   // roaming zones
    {0x24C1500, 0x40},    // channel bitmap
    {0x800000, 0x1000},   // first channels
    {0x24C0000, 0x400},   // 5-tone codes
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static SilentNotifier silent;
    static bool installed = (platform::setNotifier(&silent), true);
    static std::unique_ptr<DataSet> scratch = makeDataSet();
    static CommImage image;
    (void)installed;
    if (size == 0) return 0;

    image.clear();
    image.fill(0x2640000, 1251, 0xFF);  // contact list entries unused unless the input says
    const uint8_t flags = bytes[0];
    // The database decoder walks all 500000 entries: select it in one run of sixteen only.
    const bool database = (flags & 0x39) == 0x39;
    AppOptions().CommObjSel = {static_cast<int16_t>(database), static_cast<int16_t>((flags >> 1) & 1)};
    AppOptions().ExtFlags[5] = (flags >> 2) & 1;
    std::span<const uint8_t> input(bytes + 1, size - 1);
    for (const Area& a : kAreas) {
        const size_t n = std::min<size_t>(a.length, input.size());
        image.write(a.address, input.first(n));
        input = input.subspan(n);
    }
    // Keep each run short: at most a few thousand database records.
    image.setU32(0x4840000, image.getU32(0x4840000) % 5000);

    CodecState().CommDecodeOk = true;
    GetAllCommData(image, *scratch);
    return 0;
}
