/*
 * Turns a file's header texts into column ids and tells how many field positions a list type's
 * column map has. Headers are compared whole, in the language of the given texts, after trimming.
 * Group lists with one column per member take their member ids from the number in the header
 * instead of the column table.
 */
#include "listio/import/import_columns.h"

#include <array>

#include "listio/import/field_values.h"
#include "model/utf16.h"

namespace vesparin::listio {
namespace {

// Indexed by the type's value, so the rows must keep that order; each pair is the size with
// sameName off, then on.
constexpr std::array<std::pair<uint8_t, uint8_t>, kPortListTypeCount> kMapSizes = {{
    {47, 48}, {3, 3}, {5, 11}, {12, 18}, {3, 3}, {10, 10}, {2, 2}, {3, 3}, {3, 4}, {5, 5},
    {4, 4},   {2, 2}, {3, 3},  {2, 2},   {8, 9}, {10, 10}, {2, 2}, {6, 6}, {3, 3}, {64, 64},
}};

// n + 1 for a member name header of member n, n + 15 for its ID header; -1 otherwise.
int16_t newGroupMemberColumn(std::u16string_view header, ListTexts& texts) {
    const std::u16string& stem = texts.get(kTextGroupMemberHeader);
    const std::u16string& id = texts.get(20510);
    for (int n = 1; n <= kGroupMemberColumns; ++n) {
        const std::u16string digits = utf8ToUtf16(std::to_string(n));
        const std::u16string names[] = {stem + digits, stem + u" " + digits};
        for (const auto& name : names)
            if (header == name) return static_cast<int16_t>(n + 1);
        // Member 3 has name column 4 and ID column 18; names fill 2 to 15, IDs 16 to 29.
        for (const auto& name : names)
            if (header == name + u" " + id) return static_cast<int16_t>(n + 15);
    }
    return -1;
}

}  // namespace

size_t ImportColumnMapSize(PortListType type, bool sameName) {
    if (!IsPortListType(type)) return 0;
    const auto [off, on] = kMapSizes[static_cast<size_t>(type)];
    return sameName ? on : off;
}

// Ids 0 to 15 stop at the member names; 0 to 29 take in their IDs.
size_t ImportNewGroupMapSize(bool sameName) { return sameName ? 30 : 16; }

int16_t GetImportColumnId(PortListType type, std::u16string_view header, bool newGroupHeader, ListTexts& texts) {
    if (!IsPortListType(type)) return -1;
    const std::u16string text = ImportTrim(header);
    const ListColumnSet& set = GetListColumnSet(type);
    if (type == kPortGroupLists && newGroupHeader) {
        for (const ListColumn& c : set.columns)
            if ((c.id == 0 || c.id == 1) && text == HeaderText(c.header, set.section, texts)) return c.id;
        return newGroupMemberColumn(text, texts);
    }
    for (const ListColumn& c : set.columns)
        if (text == HeaderText(c.header, set.section, texts)) return c.id;
    return -1;
}

}  // namespace vesparin::listio
