// VE-SPR data files on arbitrary bytes: the body reader and the conversion must refuse or
// succeed, never crash.
#include "sibling_fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vesparin;
    fuzzing::fuzzSiblingFile({data, size}, import::VE_SPRProfile(), import::VE_SPRConversion());
    return 0;
}
