/*
 * Moves entries between an available list and a capped member list, and turns the result back into
 * entry indexes. The item keys carry the identity: the loader's callback appends items, the
 * buttons shift or reorder them, and memberIndexes() reads the indexes out of the keys again. An
 * item added under another kind of key would therefore come out as -1.
 */
#include "app/windows/common/member_list.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <unordered_set>

#include "app/windows/common/record_editor.h"
#include "model/utf16.h"

namespace vesparin::windows {

int32_t ShowPickerRefusal(int32_t text) {
    if (text != 0) ShowRefusal(StoreResult::Refused(text));
    return text;
}

std::u16string MemberKey(int32_t index) { return u"N" + utf8ToUtf16(std::to_string(index + 1)); }

int32_t MemberIndexOfKey(std::u16string_view key) {
    // Eleven characters are "N" and ten digits, the length of the largest 32-bit number, so the
    // 64-bit sum below cannot overflow. "N1" gives 0; "N0" and "N2147483648" give -1.
    if (key.size() < 2 || key.size() > 11 || key[0] != u'N') return -1;
    int64_t number = 0;
    for (char16_t c : key.substr(1)) {
        if (c < u'0' || c > u'9') return -1;
        number = number * 10 + (c - u'0');
    }
    return number >= 1 && number <= INT32_MAX ? static_cast<int32_t>(number - 1) : -1;
}

template <class Slot>
std::vector<int32_t> UniqueMemberIndexes(int32_t count, std::span<const Slot> slots) {
    // A negative count becomes 0 before the cast, which would otherwise make it huge.
    const size_t n = std::min(static_cast<size_t>(std::max(count, 0)), slots.size());
    std::vector<int32_t> kept;
    std::unordered_set<int32_t> seen;
    for (size_t i = 0; i < n; ++i) {
        const int32_t index = slots[i];
        // With slots 5, -1, 5, 2 and a count of 4 the result is 5, 2.
        if (index >= 0 && seen.insert(index).second) kept.push_back(index);
    }
    return kept;
}

// The template's body is visible only here, so a further slot type needs its own line here and in
// the header, or it fails to link.
template std::vector<int32_t> UniqueMemberIndexes(int32_t, std::span<const int16_t>);
template std::vector<int32_t> UniqueMemberIndexes(int32_t, std::span<const int32_t>);

void MemberList::clear() {
    available.clear();
    members.clear();
}

void MemberList::load(std::span<const int32_t> storedMembers, int32_t entryCount,
                      const std::function<bool(int32_t)>& shown, const std::function<bool(int32_t)>& offered,
                      const AddItem& addItem) {
    clear();
    std::vector<bool> isMember(static_cast<size_t>(std::max(entryCount, 0)), false);
    for (int32_t index : storedMembers) {
        // Members past the capacity stay unmarked and so can appear on the available side. With
        // capacity 2 and stored 4, 4, 9, 1, all in use, the members are 4 and 9, and 1 is offered.
        if (members.count() >= capacity_) break;
        // The range test must come first, because it guards the lookup in isMember.
        if (index < 0 || index >= entryCount || isMember[static_cast<size_t>(index)] || !shown(index)) continue;
        isMember[static_cast<size_t>(index)] = true;
        addItem(members, index);
    }
    for (int32_t index = 0; index < entryCount; ++index)
        if (!isMember[static_cast<size_t>(index)] && offered(index)) addItem(available, index);
}

int32_t MemberList::moveIn() {
    const bool anySelected =
        std::any_of(available.items.begin(), available.items.end(), [](const ListViewItem& i) { return i.selected; });
    // Checked before the capacity, so a full list still refuses a click without a selection.
    if (!anySelected) return kTextNoAvailableSelected;
    if (members.count() < capacity_) MoveSelectedListItems(available, members, true, capacity_);
    return 0;
}

int32_t MemberList::moveOut() {
    if (members.current < 1 || members.current > members.count()) return kTextNoMemberSelected;
    MoveSelectedListItems(members, available, false, capacity_);
    return 0;
}

int32_t MemberList::moveUp() {
    if (members.current < 1 || members.current > members.count()) return kTextNoAvailableSelected;
    // The first member stays where it is, and the call still counts as done, not refused.
    if (members.current > 1) MoveListItemUp(members, kMemberOrderColumn, members.current);
    return 0;
}

int32_t MemberList::moveDown() {
    if (members.current < 1 || members.current > members.count()) return kTextNoAvailableSelected;
    if (members.current < members.count()) MoveListItemDown(members, kMemberOrderColumn, members.current);
    return 0;
}

int32_t MemberList::order(int button) {
    switch (button) {
        case 0: sortMembers(kMemberNumberColumn); return 0;
        case 1: sortMembers(kMemberNameColumn); return 0;
        case 2: return moveUp();
        case 3: return moveDown();
        case 4: sortAvailable(kMemberNumberColumn); return 0;
        case 5: sortAvailable(kMemberNameColumn); return 0;
        default: return 0;
    }
}

std::vector<int32_t> MemberList::memberIndexes() const {
    std::vector<int32_t> indexes;
    indexes.reserve(members.items.size());
    for (const ListViewItem& item : members.items) indexes.push_back(MemberIndexOfKey(item.key));
    return indexes;
}

}  // namespace vesparin::windows
