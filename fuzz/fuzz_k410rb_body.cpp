// K410RB data files with a version head on arbitrary bytes: the body reader and the
// conversion must refuse or succeed, never crash.
#include "import/sibling/k410rb_files.h"
#include "sibling_fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vesparin;
    fuzzing::fuzzSiblingFile({data, size}, import::K410RBProfile(), import::K410RBConversion());
    return 0;
}
