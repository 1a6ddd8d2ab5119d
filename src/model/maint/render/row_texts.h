#pragma once
// The cell texts of one grid row, rendered from the entry the row shows. The grid model of
// the main window asks for them; nothing is cached. Column 0 (the row label) is not part of
// the result's meaning and is always empty.
#include <cstdint>
#include <string>
#include <vector>

#include "model/list_types.h"

namespace vesparin {

class DataSet;

// Grid rows (without the header) of each list type; 0 for the legacy list, which no grid shows.
int32_t GridRowCount(ListType type);

// Texts of columns 0..n of grid row (1-based; the contact database on the given page). An
// entry not in use gives only empty texts; a row outside the list gives an empty vector.
// References that name no entry in use show as empty (or "Off" for the zone of a
// position-based zone), whatever the stored value.
std::vector<std::u16string> ShowGridRowByData(const DataSet& data, ListType type, int32_t row,
                                              int16_t contactDbPage = 0);

// The zone list behind the position-based zone column: items 0..249 the zone names, 250..254
// empty, 255 "Off".
std::u16string ZoneBarZoneText(const DataSet& data, uint8_t zone);

}  // namespace vesparin
