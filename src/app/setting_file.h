#pragma once
// Setting.ini: one 8-byte record of four 16-bit signed little-endian values.
#include <filesystem>

#include "app/app_config.h"

namespace vesparin {

// Creates an empty file when none exists; bytes the file lacks read as 0. When the file
// cannot be opened or read, all four values are 1.
ViewMenuFlagsData ReadViewMenuFlags(const std::filesystem::path& file);

// Writes the 8-byte record (creating the file); false when the write failed.
bool WriteViewMenuFlags(const std::filesystem::path& file, const ViewMenuFlagsData& flags);

}  // namespace vesparin
