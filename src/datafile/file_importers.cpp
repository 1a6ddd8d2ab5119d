/*
 * Keeps the program-wide importers, one slot per sibling model, and the legacy loader. Both live
 * in function-local statics, built on first use, so registration does not depend on static
 * initialisation order.
 */
#include "datafile/file_importers.h"

#include <array>

#include "datafile/legacy/legacy_loader.h"

namespace vesparin::datafile {

namespace {
constexpr std::size_t kSiblingCount = 7;
std::array<std::unique_ptr<SiblingImporter>, kSiblingCount>& siblings() {
    static std::array<std::unique_ptr<SiblingImporter>, kSiblingCount> slots;
    return slots;
}
std::unique_ptr<LegacyLoader>& legacy() {
    static std::unique_ptr<LegacyLoader> loader = MakeLegacyFileLoader();
    return loader;
}
}  // namespace

void RegisterSiblingImporter(SiblingModel model, std::unique_ptr<SiblingImporter> importer) {
    // Model values run from 1 to 7; at() throws for others, as 0 wraps to a huge index.
    // Registering a model again destroys its earlier importer.
    siblings().at(static_cast<std::size_t>(model) - 1) = std::move(importer);
}

void RegisterLegacyLoader(std::unique_ptr<LegacyLoader> loader) { legacy() = std::move(loader); }

SiblingImporter* FindSiblingImporter(std::string_view headModel, std::string_view headVersion) {
    // Empty slots are skipped and the first match in slot order wins; the registry keeps
    // ownership.
    for (auto& importer : siblings())
        if (importer && importer->CheckModel(headModel, headVersion) == 0) return importer.get();
    return nullptr;
}

bool IsKnownModelOfOtherVersion(std::string_view headModel, std::string_view headVersion) {
    if (CheckFileModelVersion(headModel, headVersion) == 2) return true;
    for (auto& importer : siblings())
        if (importer && importer->CheckModel(headModel, headVersion) == 2) return true;
    return false;
}

LegacyLoader* CurrentLegacyLoader() { return legacy().get(); }

}  // namespace vesparin::datafile
