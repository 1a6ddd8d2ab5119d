/*
 * Opens data files of the K520RB and TG950 through one importer class that holds a model and looks
 * up its limits in a small table. Registration creates an importer for either model. Import takes
 * the body and its version out of the file, loads them into a fresh SiblingData, converts that to
 * a StandardTree and applies the tree. The caller's image is handed to that last step alone, so a
 * damaged body or a failed conversion leaves it as it was.
 */
#include "import/sibling/k520_tg950_importer.h"

#include <algorithm>
#include <string>

#include "datafile/file_importers.h"
#include "import/sibling/k520_tg950_standard.h"
#include "import/sibling/sibling_importer.h"
#include "model/conv/text_trim.h"
#include "model/identity/model_identity.h"
#include "platform/lang_text.h"
#include "platform/notifier.h"

namespace vesparin::import {

namespace {

// The tree carries the K520RB contact database only up to this position.
constexpr std::size_t kK520RBConvertedRx = 200000;

struct V10xxFacts {
    std::string_view model;
    std::initializer_list<std::string_view> radioDataVersions;
    int newestVersion;
    std::size_t rxCapacity;
};

// The rows are function statics, so the returned reference stays valid after the call.
const V10xxFacts& factsOf(V10xxModel model) {
    static const V10xxFacts k520{"K520RB", {"V102", "V100", "V101", "V110"}, 1051, kK520RBRxCapacity};
    static const V10xxFacts tg950{"TG950", {"V102", "V100", "V101"}, 1028, kTG950RxCapacity};
    return model == V10xxModel::K520RB ? k520 : tg950;
}

// Takes the entries past what the tree carries out of the (packed) database; true when there
// were any.
bool dropUnconvertedRx(SiblingData& d) {
    bool dropped = false;
    // A database of 200000 entries or fewer skips the loop and gives false. InUse is asked before
    // Drop, since the notice depends on what the entry held.
    for (std::size_t i = kK520RBConvertedRx; i < d.RxPacked.size(); ++i) {
        if (d.RxPacked.InUse(i)) dropped = true;
        d.RxPacked.Drop(i);
    }
    return dropped;
}

class V10xxImporter final : public datafile::SiblingImporter {
public:
    explicit V10xxImporter(V10xxModel model) : model_(model) {}
    int CheckModel(std::string_view headModel, std::string_view headVersion) override {
        return CheckV10xxModel(model_, headModel, headVersion);
    }
    int CheckFileVersion(const datafile::FileHead& head) override { return CheckV10xxFileVersion(model_, head.fileVer); }
    bool Import(const std::filesystem::path&, std::span<const uint8_t> file, DataSet& image) override {
        const std::optional<SiblingBody> body = SiblingBodyOf(file);
        return body && ImportV10xxBody(model_, body->bytes, body->version, image);
    }

private:
    V10xxModel model_;
};

}  // namespace

int CheckV10xxModel(V10xxModel model, std::string_view headModel, std::string_view headVersion) {
    const V10xxFacts& def = factsOf(model);
    if (RTrimNul(headModel) != def.model) return 1;
    const std::string version = RTrimNul(headVersion);
    return std::ranges::find(def.radioDataVersions, version) != def.radioDataVersions.end() ? 0 : 2;
}

int CheckV10xxFileVersion(V10xxModel model, std::string_view fileVer) {
    const V10xxFacts& def = factsOf(model);
    const std::optional<int> n = SiblingVersionNumber(fileVer);
    if (!n) return 1;
    // For TG950, 1028 passes and 1029 gets the message and 3; 1007 gets the same answer although
    // it lies inside the range.
    if (*n >= 1000 && *n <= def.newestVersion && *n != 1007) return 0;
    platform::notify("IsFileData_Ver_Error!\r\nSoft FileVersion:V" + std::to_string(def.newestVersion) +
                     "\r\nOpen FileVersion:" + std::string(fileVer));
    return 3;
}

bool ImportV10xxBody(V10xxModel model, std::span<const uint8_t> body, int version, DataSet& image) {
    auto data = MakeSiblingDataKeepingRxPacked(factsOf(model).rxCapacity);
    if (!LoadV10xxBody(body, version, model, *data)) return false;
    const bool dropped = model == V10xxModel::K520RB && dropUnconvertedRx(*data);
    StandardTree tree;
    if (!ConvertToStandard(*data, V10xxConversion(), tree)) return false;
    data.reset();  // the tree holds everything the apply needs
    // Shown once the conversion has succeeded, so a file refused there does not also report
    // dropped contacts. The result does not depend on it.
    if (dropped) platform::notify(GetLangText(302536, "OTHER"));
    return ApplyStandardTree(tree, image);
}

void RegisterK520RBAndTG950Importers() {
    datafile::RegisterSiblingImporter(datafile::SiblingModel::K520RB, std::make_unique<V10xxImporter>(V10xxModel::K520RB));
    datafile::RegisterSiblingImporter(datafile::SiblingModel::TG950, std::make_unique<V10xxImporter>(V10xxModel::TG950));
}

}  // namespace vesparin::import
