#pragma once
// Writing list files: one list to one file, or every list of an index into the index's
// folder followed by the index itself. Each file is written whole to a temporary name and
// renamed over the target, so a failed write leaves the old file (or none) and never a
// partial one. Texts are written in the radio-text code page, lines end with CR LF.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "listio/columns/column_set.h"
#include "listio/list_index.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::listio {

inline constexpr int kTextChangedTexts = 29140;  // texts written changed, followed by the entries
inline constexpr int kTextStandInNames = 29142;  // followed by the member names written changed

// Entries of one list whose texts were written changed (characters the file cannot carry).
struct ChangedEntries {
    PortListType type = 0;
    std::vector<int32_t> entries;  // entry numbers, rising
    std::vector<std::u16string> standInNames;  // member names holding "|", each once
};

struct ExportRun {
    bool allWritten = true;
    std::vector<ChangedEntries> changed;
};

// The bytes of a list file; changed gets the entries and member names written changed.
std::vector<uint8_t> BuildListFile(const DataSet& data, PortListType type, const ColumnSwitches& switches,
                                   ChangedEntries* changed = nullptr);

// Writes one list file. A type outside 0..19 or a failed write shows
// "ExportToFileError---<type>--<path>" and gives false.
bool ExportToFile(const DataSet& data, PortListType type, const std::filesystem::path& path, ExportRun& run);

// Writes every list the entries name into the index's folder, then the index. A name that
// would leave the folder is a failed list; when any list failed, the index is not written and
// "ExportToFileListError" is shown.
bool ExportToFileList(const DataSet& data, const std::filesystem::path& indexPath,
                      std::span<const ListFileEntry> entries, ExportRun& run);

// The message naming the entries written changed; nothing when there are none.
void ShowChangedTexts(const ExportRun& run);

}  // namespace vesparin::listio
