// The apply step of every sibling import on arbitrary Standard trees (built from add
// operations, see support/tree_ops.h): DataFromStandard must apply or refuse, never crash.
// The data set is kept from run to run; the apply writes only what the tree names.
#include "import/data_from_standard.h"
#include "model/dataset.h"
#include "sibling_fuzz_common.h"
#include "support/tree_ops.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vesparin;
    static DataSet* target = [] {
        fuzzing::silence();
        return makeDataSet().release();
    }();
    import::StandardTree tree;
    try {
        import::testing::DecodeTreeOps({data, size}, tree);
    } catch (const import::StandardTreeError&) {
    }
    import::DataFromStandard(tree, import::kOwnModelText, *target);
    return 0;
}
