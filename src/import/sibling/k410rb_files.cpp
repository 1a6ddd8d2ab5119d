/*
 * Hands the data file's importer registry one importer each for two readable models and one
 * refused model. Each readable model is a table entry that joins its model text and version
 * numbers to a body profile and a conversion, and MakeSiblingImporter turns that entry into an
 * importer. The third importer passes the same kind of checks but ends in a message instead of
 * data.
 */
#include "import/sibling/k410rb_files.h"

#include "platform/lang_text.h"
#include "platform/notifier.h"

namespace vesparin::import {

namespace {

// Recognised by its model and version checks so that it is not taken for another model,
// then refused with a message that says why: nothing describes its body.
class VESPARImporter final : public datafile::SiblingImporter {
public:
    int CheckModel(std::string_view headModel, std::string_view headVersion) override {
        return CheckVESPARModel(headModel, headVersion);
    }
    int CheckFileVersion(const datafile::FileHead& head) override {
        return CheckSiblingFileVersionRange(1231, 1274, head.fileVer);
    }
    // The path, the bytes and the DataSet are all unnamed because none is used: a refused file
    // changes nothing in the caller's data.
    bool Import(const std::filesystem::path&, std::span<const uint8_t>, DataSet&) override {
        platform::notify(GetLangText(99142, "OTHER"));
        return false;
    }
};

}  // namespace

const SiblingFileModel& K410RBFiles() {
    // Built on the first call, so the profile and conversion from other source files need no
    // particular start-up order.
    static const SiblingFileModel files{"K410RB", 1231, 1296, K410RBProfile(), K410RBConversion(), true};
    return files;
}

const SiblingFileModel& K410RBIIFiles() {
    static const SiblingFileModel files{"K410RBII", 1231, 1297, K410RBIIProfile(), K410RBIIConversion(), true};
    return files;
}

int CheckVESPARModel(std::string_view headModel, std::string_view headVersion) {
    return CheckSiblingModelText("VESPAR", headModel, headVersion);
}

void RegisterK410RBImporters() {
    using datafile::SiblingModel;
    datafile::RegisterSiblingImporter(SiblingModel::K410RB, MakeSiblingImporter(K410RBFiles()));
    datafile::RegisterSiblingImporter(SiblingModel::K410RBII, MakeSiblingImporter(K410RBIIFiles()));
    datafile::RegisterSiblingImporter(SiblingModel::VESPAR, std::make_unique<VESPARImporter>());
}

}  // namespace vesparin::import
