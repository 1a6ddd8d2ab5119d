#pragma once
// The K410RB and K410RBII data files (one body layout, the K410RBII one a little wider) and
// the VESPAR files, which are recognised but cannot be opened: their body layout is not known.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "import/sibling/sibling_importer.h"

namespace vesparin::import {

// The contact database entries of a K410RBII file that the conversion takes; the file holds
// up to 500000.
inline constexpr std::size_t kK410RBIIRxContactsConverted = 200000;

const BodyProfile& K410RBIIProfile();
const ConvertProfile& K410RBConversion();
const ConvertProfile& K410RBIIConversion();
const SiblingFileModel& K410RBFiles();
const SiblingFileModel& K410RBIIFiles();

// The band description of a K410RB band index (the value of the "Band" node); empty
// outside 0..15.
std::string_view K410RBBandText(int16_t band);

// 0 for the model text "VESPAR" with radio data version "V100", "V101" or "V102"; 2 the
// model with another version; 1 another model.
int CheckVESPARModel(std::string_view headModel, std::string_view headVersion);

// Registers the K410RB, K410RBII and VESPAR importers with the data file.
void RegisterK410RBImporters();

}  // namespace vesparin::import
