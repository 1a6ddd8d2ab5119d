#include "listio/columns/export_values.h"

#include "model/conv/number_text.h"
#include "model/utf16.h"

namespace vesparin::listio {

std::u16string Digits(int64_t value) { return utf8ToUtf16(std::to_string(value)); }

std::u16string Fixed(double value, int decimals) { return utf8ToUtf16(FormatFixed(value, decimals)); }

std::u16string MapValue(const ExportRow& row, int value, std::initializer_list<ValueText> map, int otherTextId) {
    for (const ValueText& v : map)
        if (v.value == value) return row.text(v.textId);
    return row.text(otherTextId);
}

std::u16string MemberItem(const ExportRow& row, std::u16string_view item) {
    std::u16string out(item);
    for (char16_t& c : out) {
        if (c != u'|') continue;
        c = kMemberSeparatorStandIn;
        if (row.textChanged) *row.textChanged = true;
    }
    return out;
}

}  // namespace vesparin::listio
