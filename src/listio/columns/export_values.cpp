/*
 * Turns stored values into column text: numbers, mapped language texts and the items of lists
 * joined by "|".
 */
#include "listio/columns/export_values.h"

#include <algorithm>
#include <charconv>

#include "model/conv/number_text.h"
#include "model/utf16.h"

namespace vesparin::listio {

std::u16string Digits(int64_t value) {
    // The longest int64_t takes 20 characters with its sign, so to_chars cannot run out of room.
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::u16string(static_cast<const char*>(digits), end);
}

std::u16string Fixed(double value, int decimals) { return utf8ToUtf16(FormatFixed(value, decimals)); }

// The reference leads into the row's ListTexts and is valid only as long as that lives.
const std::u16string& MapValue(const ExportRow& row, int value, std::initializer_list<ValueText> map, int otherTextId) {
    for (const ValueText& v : map)
        if (v.value == value) return row.text(v.textId);
    return row.text(otherTextId);
}

std::u16string WithMemberStandIn(std::u16string_view name) {
    std::u16string written(name);
    std::replace(written.begin(), written.end(), u'|', kMemberSeparatorStandIn);
    return written;
}

std::u16string MemberItem(const ExportRow& row, std::u16string_view item) {
    if (item.find(u'|') == std::u16string_view::npos) return std::u16string(item);
    if (row.textChanged) *row.textChanged = true;
    // The name is noted once, in its original spelling: "A|B" met twice gives one entry, "A|B".
    if (row.standInNames && std::find(row.standInNames->begin(), row.standInNames->end(), item) == row.standInNames->end())
        row.standInNames->emplace_back(item);
    return WithMemberStandIn(item);
}

}  // namespace vesparin::listio
