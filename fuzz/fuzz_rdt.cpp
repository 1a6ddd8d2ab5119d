// Fuzzes the data-file container check and the payload reader on arbitrary file bytes.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "datafile/payload.h"
#include "datafile/rdt_container.h"
#include "datafile/reader_defaults.h"
#include "model/band_rx_limits.h"
#include "model/dataset.h"
#include "platform/notifier.h"

namespace {

class Silent : public vesparin::platform::Notifier {
public:
    vesparin::platform::Answer ask(const vesparin::platform::Message&) override {
        return vesparin::platform::Answer::Ok;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace vesparin::datafile;
    static Silent silent;
    static auto scratch = [] {
        vesparin::platform::setNotifier(&silent);
        return MakeReaderDefaults();
    }();
    const std::span<const uint8_t> file(data, size);
    const HeadCheck check = CheckFileHead(file);
    // The scratch is reused between inputs; claiming it is fresh only skips re-clearing the
    // contact database (values, not the bytes read), which keeps a run in milliseconds.
    // Read in the layout of the file's own version, so older layouts are fuzzed as well.
    if (check.kind == FileKind::Current) {
        int version = 0;
        std::from_chars(check.head.fileVer.data() + 1, check.head.fileVer.data() + check.head.fileVer.size(),
                        version);
        Get_FileData_Ver(check.head.payload, version, vesparin::BandRxLimits{}, *scratch, true);
    }
    return 0;
}
