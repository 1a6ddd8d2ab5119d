#pragma once
// The readers of files that are not a current file of this model: the legacy fixed-record
// layout and the seven sibling models. They register here; the open flow asks the sibling
// importers in their fixed order and takes the first whose model check accepts the header.
// A file no registered reader takes is refused with language text 99113 and the reason.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "datafile/rdt_container.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::datafile {

// The fixed order of the sibling models.
enum class SiblingModel { K240RB = 1, VE_SPR, K410RB, TG950, K410RBII, K520RB, VESPAR };

class SiblingImporter {
public:
    virtual ~SiblingImporter() = default;
    // 0 when files with this header model text and radio data version are this importer's.
    virtual int CheckModel(std::string_view headModel, std::string_view headVersion) = 0;
    // Re-creates the model's own contact database and checks the file version; above 0
    // when the file is refused (its message shown).
    virtual int CheckFileVersion(const FileHead& head) = 0;
    // Fills image from the file; image starts as a copy of the working copy. False after its
    // own message; image is then discarded.
    virtual bool Import(const std::filesystem::path& path, std::span<const uint8_t> file, DataSet& image) = 0;
};

class LegacyLoader {
public:
    virtual ~LegacyLoader() = default;
    // Fills image (the reader defaults) from a file without a version text; a sibling's older
    // format lays its data over a copy of working instead. False after its own message; image
    // is then discarded.
    virtual bool Load(const std::filesystem::path& path, std::span<const uint8_t> file, const DataSet& working,
                      DataSet& image) = 0;
};

// Installs the importer of a model (replacing an earlier one); nullptr removes it.
void RegisterSiblingImporter(SiblingModel model, std::unique_ptr<SiblingImporter> importer);
void RegisterLegacyLoader(std::unique_ptr<LegacyLoader> loader);

// The first registered importer, in the fixed order, whose model check accepts the header.
SiblingImporter* FindSiblingImporter(std::string_view headModel, std::string_view headVersion);
// True when the header names this model or a registered sibling with a radio data version
// that its check does not accept.
bool IsKnownModelOfOtherVersion(std::string_view headModel, std::string_view headVersion);
LegacyLoader* CurrentLegacyLoader();

}  // namespace vesparin::datafile
