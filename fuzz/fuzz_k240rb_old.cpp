// K240RB files of the older layout on arbitrary bytes: the loader must refuse or load,
// never crash.
#include "import/sibling/old_k240rb.h"
#include "sibling_fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vesparin;
    static DataSet* image = makeDataSet().release();
    import::LoadOldK240RBFile({data, size}, fuzzing::staging(), *image);
    return 0;
}
