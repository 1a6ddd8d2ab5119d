#pragma once
// The named lists as one table: for each list type with a name field, its capacity, the used
// flag and the name as every reader takes it (trimmed). Naming, uniqueness tests and lookups
// walk lists through this table instead of one function per list.
#include <cstdint>
#include <string_view>

#include "model/list_types.h"

namespace vesparin {

class DataSet;

struct NamedList {
    ListType type;
    int32_t count;
    // Whether the default-name rule sees the list (the call book has a name but no default names).
    bool defaultNamed;
    bool (*inUse)(const DataSet& data, int32_t index);
    std::u16string_view (*name)(const DataSet& data, int32_t index);
    // Stores a name as the record editors do: the text, one 0 character, blanks.
    void (*setName)(DataSet& data, int32_t index, std::u16string_view name);
};

// The list's entry in the table; nullptr for list types without a name.
const NamedList* FindNamedList(ListType type);

}  // namespace vesparin
