// Fuzzes the data-file container check and the payload reader on arbitrary file bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "datafile/payload.h"
#include "datafile/rdt_container.h"
#include "datafile/reader_defaults.h"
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
    if (check.kind == FileKind::Current) Get_FileData_Ver(check.head.payload, kCurrentFileVersion, *scratch, true);
    return 0;
}
