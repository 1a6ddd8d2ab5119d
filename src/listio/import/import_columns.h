#pragma once
// Header texts of a list file to column ids, by the same column tables the export writes.
#include <cstdint>
#include <string_view>

#include "listio/columns/column_set.h"

namespace vesparin::listio {

inline constexpr int kTextGroupMemberHeader = 11516;  // receive group lists, one column per member
inline constexpr int kGroupMemberColumns = 14;

// Positions of the column map of a type; fields beyond are ignored.
size_t ImportColumnMapSize(PortListType type, bool sameName);
size_t ImportNewGroupMapSize(bool sameName);

// -1 for a header that names no column of the type. newGroupHeader: a receive-group-list file
// with one column per member.
int16_t GetImportColumnId(PortListType type, std::u16string_view header, bool newGroupHeader, ListTexts& texts);

}  // namespace vesparin::listio
