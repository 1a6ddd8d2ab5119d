// The legacy data file loader on arbitrary bytes: it must refuse or load, never crash.
#include <cstddef>
#include <cstdint>
#include <span>

#include "datafile/legacy/legacy_loader.h"
#include "model/dataset.h"
#include "platform/notifier.h"

namespace {

class SilentNotifier final : public vesparin::platform::Notifier {
public:
    vesparin::platform::Answer ask(const vesparin::platform::Message&) override {
        return vesparin::platform::Answer::Ok;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SilentNotifier silent;
    static vesparin::DataSet* scratch = [] {
        vesparin::platform::setNotifier(&silent);
        return vesparin::makeDataSet().release();  // one scratch set for every run
    }();
    vesparin::datafile::LoadLegacyDataFile("fuzz.dat", std::span<const uint8_t>(data, size), *scratch);
    return 0;
}
