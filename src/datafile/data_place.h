#pragma once
// Where in the data a writer or reader of a file is, as the user knows it: the list or
// settings block, the entry and the field. Writers and readers name each part as they come to
// it (per thread); the texts noted as changed and the refusals of a damaged file say it.
#include <cstdint>
#include <string>

namespace vesparin::datafile {

struct DataPlace {
    int16_t title = 0;   // language text of the list or settings block; 0: none
    int8_t list = -1;    // list type of a list shown in a grid (row labels, column headers); -1: none
    int8_t column = -1;  // the field's column in that grid; -1: none
    int32_t entry = -1;  // index of the entry in its list or table; -1: a single record
};

void SetPlaceList(int16_t title, int8_t list = -1);  // also clears the entry and the column
void SetPlaceEntry(int32_t entry);
void SetPlaceColumn(int8_t column);
const DataPlace& CurrentPlace();

// "<list>, entry <n>: <field>", with the parts the place has; empty for none.
std::string DescribePlace(const DataPlace& place);

}  // namespace vesparin::datafile
