#pragma once
// Small pieces the column tables build their export values from.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "listio/columns/column_set.h"

namespace vesparin::listio {

// The character a member-list item writes in place of "|", which would split the item.
inline constexpr char16_t kMemberSeparatorStandIn = u'/';

std::u16string Digits(int64_t value);
std::u16string Fixed(double value, int decimals);  // "#0.0", "#0.000", "#0.00000"

struct ValueText {
    int value;
    int textId;
};
// The text of an enumerated value: the listed text, else otherTextId's.
const std::u16string& MapValue(const ExportRow& row, int value, std::initializer_list<ValueText> map, int otherTextId);

// A member name as a member list writes it: every "|" replaced by the stand-in.
std::u16string WithMemberStandIn(std::u16string_view name);

// One member of a member list, with "|" replaced (and the row marked as changed).
std::u16string MemberItem(const ExportRow& row, std::u16string_view item);

// count items, item(i) for i in 0..count-1, joined by "|".
template <class ItemFn>
std::u16string JoinMembers(const ExportRow& row, int count, ItemFn item) {
    std::u16string joined;
    for (int i = 0; i < count; ++i) {
        if (i > 0) joined += u'|';
        joined += MemberItem(row, item(i));
    }
    return joined;
}

}  // namespace vesparin::listio
