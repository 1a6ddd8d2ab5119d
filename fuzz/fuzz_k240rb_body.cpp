// K240RB data files with a version head on arbitrary bytes: the body reader and the
// conversion must refuse or succeed, never crash.
#include "sibling_fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vesparin;
    static import::SiblingData* sibling = [] {
        fuzzing::silence();
        return import::MakeSiblingData(import::K240RBProfile().rxCapacity).release();
    }();
    fuzzing::fuzzSiblingFile({data, size}, import::K240RBProfile(), import::K240RBConversion(), *sibling);
    return 0;
}
