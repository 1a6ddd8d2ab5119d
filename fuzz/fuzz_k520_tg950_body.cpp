// K520RB and TG950 data files with a version head on arbitrary bytes: the body reader and
// the conversion must refuse or succeed, never crash. The first byte picks the model.
#include "import/sibling/k520_tg950_body.h"
#include "import/sibling/k520_tg950_standard.h"
#include "sibling_fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vesparin;
    if (size < 1) return 0;
    const bool isTG950 = data[0] & 1;
    const datafile::HeadCheck check = datafile::CheckFileHead({data + 1, size - 1});
    if (check.kind != datafile::FileKind::OtherModel) return 0;
    const std::optional<int> version = import::SiblingVersionNumber(check.head.fileVer);
    if (!version) return 0;
    import::SiblingData& d = fuzzing::packedStaging();
    if (import::LoadV10xxBody(check.head.payload, *version, isTG950 ? import::V10xxModel::TG950 : import::V10xxModel::K520RB, d))
        fuzzing::convert(d, import::V10xxConversion());
    return 0;
}
