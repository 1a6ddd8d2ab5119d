#pragma once
// Tools > Export: the data as a file of the sibling model K240RBE in its older format (the
// legacy counted-list layout with K240RBE header texts and the older settings records).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include <array>

namespace vesparin {
class DataSet;
}

namespace vesparin::datafile {

struct ExportSettings {
    int16_t bandSet = 0;          // the current band-set code
    bool englishEdition = false;  // edition word "Soft_English": contacts as packed blocks
    // Receive limits of the current band set, MHz: VHF low, VHF high, UHF low, UHF high.
    std::array<double, 4> rxLimits{};
};

// The bytes of the export file; nothing when the contacts cannot be packed.
std::optional<std::vector<uint8_t>> MakeExportFile(const DataSet& working, const ExportSettings& settings);

// Writes the export through a temporary file renamed over the path: "Export File OK" and
// true, or language text 99113 and false with no file left behind. Neither copy of the data
// changes, so edits not yet saved still count as unsaved afterwards.
bool ExportFile(const std::filesystem::path& path, const DataSet& working, const ExportSettings& settings);

// Program-wide form over the working copy, the model identity and the edition word.
bool ExportFile(const std::filesystem::path& path);

}  // namespace vesparin::datafile
