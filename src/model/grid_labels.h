#pragma once
// Column headers and row labels of the list grids (and the record editors' captions).
#include <cstdint>
#include <string>
#include <vector>

#include "model/list_types.h"

namespace vesparin {

// Language-text number (section "OTHER") of the header of column c of list type t:
// 10000 + 100 t + c; the contact database uses the contact list's texts; list types 20 and
// above use 11100 + 100 t + c.
int GridHeaderTextId(ListType type, int column);

// The header texts of columns 0 .. columns - 2 (the last, stretching column has none).
std::vector<std::string> GridHeaderTexts(ListType type, int columns);

// Label of 1-based grid row `row`: channel rows 4001/4002 "VFO A"/"VFO B", FM row 101 "VFO1",
// otherwise page x 20000 + row (callers pass the contact-database page for list type 17, else 0).
std::string GetRowLabel(ListType type, int32_t row, int16_t page);

}  // namespace vesparin
