/*
 * Keeps one current place per thread and turns a place into a line of text from the parts that are
 * set. The list has to be set before the entry and the column, because setting it clears both.
 */
#include "datafile/data_place.h"

#include "model/grid_labels.h"
#include "platform/lang_text.h"

namespace vesparin::datafile {

namespace {
thread_local DataPlace place;
constexpr int kTextEntry = 70301;
}  // namespace

void SetPlaceList(int16_t title, int8_t list) { place = {title, list, -1, -1}; }
void SetPlaceEntry(int32_t entry) { place.entry = entry; }
void SetPlaceColumn(int8_t column) { place.column = column; }
const DataPlace& CurrentPlace() { return place; }

std::string DescribePlace(const DataPlace& p) {
    std::string line = p.title > 0 ? GetLangText(p.title, "OTHER") : std::string();
    // The separator goes in only after earlier text, so a place without a title starts directly
    // with its entry.
    const auto append = [&line](const std::string& part, const char* separator) {
        if (!line.empty()) line += separator;
        line += part;
    };
    if (p.entry >= 0) {
        // Entries count from 0 but are shown from 1: entry 4 without a list reads 5.
        const std::string row =
            p.list >= 0 ? GetRowLabel(p.list, p.entry + 1, 0) : std::to_string(static_cast<int64_t>(p.entry) + 1);
        append(GetLangText(kTextEntry, "OTHER") + " " + row, ", ");
    }
    if (p.list >= 0 && p.column >= 0) append(GetLangText(GridHeaderTextId(p.list, p.column), "OTHER"), ": ");
    return line;
}

}  // namespace vesparin::datafile
