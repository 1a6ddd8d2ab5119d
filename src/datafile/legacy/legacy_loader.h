#pragma once
// Loader of data files without a container: the fixed-record layout of earlier program
// versions (whole lists or counted lists, current or older header), and the hand-over of
// older K240RBE files to the sibling importer.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "datafile/file_importers.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::datafile {

// Reads the file's bytes into out, which holds the reader defaults. True when the layout
// was read completely; otherwise language text 99113 is shown with the reason (a file the
// older-K240RBE format refuses shows that format's messages) and out is to be discarded. Every count,
// length, array descriptor, member count and record number is checked against the bytes
// present and the list's capacity. Bytes after the last record are not read.
// A file of the sibling's older K240RBE format starts from a copy of working when one is given.
bool LoadLegacyDataFile(const std::filesystem::path& path, std::span<const uint8_t> file, DataSet& out,
                        const DataSet* working = nullptr);

// The sibling importer's older K240RBE format, registered by the import layer. accepts sees
// the trimmed model and version texts of the first 14 bytes; load lays the file over image
// (the data that was open, or the reader defaults) and shows its own messages on failure.
struct OldSiblingFormat {
    std::function<bool(std::string_view model, std::string_view version)> accepts;
    std::function<bool(const std::filesystem::path& path, std::span<const uint8_t> file, DataSet& image)> load;
};
void RegisterOldK240RBFormat(OldSiblingFormat format);

// The loader the open flow dispatches files without a version text to.
std::unique_ptr<LegacyLoader> MakeLegacyFileLoader();

}  // namespace vesparin::datafile
