#pragma once
// Init.EXT: the 100 feature bytes of ExtFlags, byte i at offset i.
#include <filesystem>

#include "model/app_options.h"

namespace vesparin {

// Reads the file into options.ExtFlags (bytes the file lacks are 0; a missing or
// unreadable file gives all 0), then switches on bytes 5 (GPS) and 8 (APRS), as every
// start does.
void LoadExtendedOptions(const std::filesystem::path& file, AppOptionsData& options);
void LoadExtendedOptions();

// Writes the 100 bytes over the start of the file, keeping any further bytes of an older,
// longer file; false when the write failed (the table in memory keeps its values).
bool SaveExtendedOptions(const std::filesystem::path& file, const AppOptionsData& options);
bool SaveExtendedOptions();

}  // namespace vesparin
