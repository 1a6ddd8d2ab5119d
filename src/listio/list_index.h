#pragma once
// The list index file (".LST"): the count of entries on the first line, then one line per
// entry, the list type, a comma and the quoted file name. File names are bare names: the
// list files lie in the index's own folder.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "listio/port_list.h"

namespace vesparin::listio {

struct ListFileEntry {
    PortListType type = 0;
    std::u16string fileName;
    friend bool operator==(const ListFileEntry&, const ListFileEntry&) = default;
};

// The index of an export of all lists: types 0..19 with their default file names.
std::vector<ListFileEntry> DefaultListIndex();

// The index text, every line ended by CR LF.
std::u16string FormatListIndex(std::span<const ListFileEntry> entries);

// The path of a file the index names, inside the index's folder; nothing for a name that is
// empty, absolute, holds a folder part or is "." or "..".
std::optional<std::filesystem::path> ResolveListFileName(const std::filesystem::path& folder,
                                                         std::u16string_view fileName);

}  // namespace vesparin::listio
