// K410RBII data files with a version head on arbitrary bytes: the body reader with the wider
// profile and the conversion that takes part of the contact database must refuse or succeed,
// never crash.
#include "import/sibling/k410rb_files.h"
#include "sibling_fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vesparin;
    fuzzing::fuzzSiblingFile({data, size}, import::K410RBIIProfile(), import::K410RBIIConversion());
    return 0;
}
