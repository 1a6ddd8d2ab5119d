#pragma once
// The open road of sibling data files: one importer, parameterised by the model's text, its
// file versions and its body and conversion profiles, serves every sibling model. It reads the
// body into a fresh copy of the model's configuration, converts it into a Standard tree and
// applies the tree over the image it is given (a copy of the data that was open).
#include <memory>
#include <optional>
#include <string_view>

#include "datafile/file_importers.h"
#include "import/sibling/body_profile.h"
#include "import/sibling/standard_converter.h"

namespace vesparin::import {

struct SiblingFileModel {
    std::string_view model;  // header model text
    int oldestVersion;       // accepted file versions, "V" and four digits
    int newestVersion;
    const BodyProfile& body;
    const ConvertProfile& conversion;
    bool bandSetFromFile = false;  // the header's band index becomes the band-set code
};

const SiblingFileModel& K240RBFiles();
const SiblingFileModel& VE_SPRFiles();

// The number of a version text "V" and four digits; nullopt for anything else.
std::optional<int> SiblingVersionNumber(std::string_view v);

struct SiblingBody {
    std::span<const uint8_t> bytes;
    int version;  // the file version's number
};
// The body and file version of a sibling data file; nullopt after the refusal message when
// the container does not hold one.
std::optional<SiblingBody> SiblingBodyOf(std::span<const uint8_t> file);

// 0 the model with radio data version "V100", "V101" or "V102"; 2 the model with another
// version; 1 another model (texts cut by RTrimNul).
int CheckSiblingModel(const SiblingFileModel& files, std::string_view headModel, std::string_view headVersion);
int CheckSiblingModelText(std::string_view model, std::string_view headModel, std::string_view headVersion);
// 0 accepted; 3 refused after the message naming the newest and the opened version; 1 not a
// version text.
int CheckSiblingFileVersion(const SiblingFileModel& files, std::string_view fileVer);
int CheckSiblingFileVersionRange(int oldest, int newest, std::string_view fileVer);
// The conversion and the apply of every sibling import; false after the refusal message
// that names the value refused.
bool ConvertToStandard(const SiblingData& data, const ConvertProfile& profile, StandardTree& tree);
bool ApplyStandardTree(const StandardTree& tree, DataSet& image);
// Body into a fresh copy, tree, apply over image. False after the message: the body reader's
// refusal naming where it failed, or the refusal naming the value a conversion or apply refused.
bool ImportSiblingBody(const SiblingFileModel& files, std::span<const uint8_t> body, int version, DataSet& image);

std::unique_ptr<datafile::SiblingImporter> MakeSiblingImporter(const SiblingFileModel& files);

}  // namespace vesparin::import
