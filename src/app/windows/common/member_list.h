#pragma once
// The two-list member picker that the zone, scan-list, roaming-zone and receive-group-list
// editors share: the entries available on one side, the members in their order on the other,
// moved across up to a capacity, sorted once and reordered.
//
// Every item is keyed "N" + the 1-based number of the entry it stands for, so members are
// told apart by entry index: two entries with one name or one ID are still two items, and a
// stored member listed twice is loaded once (its first place).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "model/maint/widgets/list_view_model.h"

namespace vesparin::windows {

// Columns of the channel pickers: 0 the number, 1 the name, 2 the number as four digits (the
// text a sort by number compares), 3 the order key that Up and Down write.
inline constexpr int kMemberNameColumn = 1;
inline constexpr int kMemberNumberColumn = 2;
inline constexpr int kMemberOrderColumn = 3;

// Refusals of the picker buttons (language texts).
inline constexpr int32_t kTextNoAvailableSelected = 99002;  // ">>", and Up/Down without a member
inline constexpr int32_t kTextNoMemberSelected = 99003;     // "<<"

// Shows a picker refusal (one message, OK button) when text is not 0; returns text.
int32_t ShowPickerRefusal(int32_t text);

// The key of the item for a 0-based entry index, and back (-1 for a key of another form).
std::u16string MemberKey(int32_t index);
int32_t MemberIndexOfKey(std::u16string_view key);

// The first occurrence of each index among the first count slots, in slot order; negative
// slots and a count beyond the slots are ignored.
template <class Slot>
std::vector<int32_t> UniqueMemberIndexes(int32_t count, std::span<const Slot> places);

// The members into a record's slots, in order; the slots after them hold -1. Returns the
// member count to store.
template <class Slot>
int16_t WriteMemberSlots(const std::vector<int32_t>& members, std::span<Slot> places) {
    for (size_t i = 0; i < places.size(); ++i) places[i] = static_cast<Slot>(i < members.size() ? members[i] : -1);
    return static_cast<int16_t>(std::min(members.size(), places.size()));
}

class MemberList {
public:
    using AddItem = std::function<void(ListViewModel&, int32_t index)>;

    explicit MemberList(int32_t capacity) : capacity_(capacity) {}

    int32_t capacity() const { return capacity_; }
    // Fills both sides: the members are the stored indexes in use, each once, in stored order
    // and at most capacity of them; the available side every index of 0..entryCount-1 in use
    // that is not a member, in index order. addItem appends the item of one index.
    void load(std::span<const int32_t> storedMembers, int32_t entryCount, const std::function<bool(int32_t)>& inUse,
              const AddItem& addItem) {
        load(storedMembers, entryCount, inUse, inUse, addItem);
    }
    // The same where a stored member is shown on a looser rule than an entry is offered (a
    // group list shows a member contact that is no longer a group call, but offers only group
    // calls).
    void load(std::span<const int32_t> storedMembers, int32_t entryCount, const std::function<bool(int32_t)>& shown,
              const std::function<bool(int32_t)>& offered, const AddItem& addItem);
    void clear();

    // The button rules; each returns the language text of its refusal, 0 when it acted (or, at
    // the capacity, silently did nothing).
    int32_t moveIn();   // the selected available items, in view order, as far as there is room
    int32_t moveOut();  // the current member
    int32_t moveUp();
    int32_t moveDown();
    void sortMembers(int column) { SortListViewByCol(members, column); }
    void sortAvailable(int column) { SortListViewByCol(available, column); }
    // The six order buttons: 0 and 1 sort the members by number and by name, 2 and 3 move the
    // current member up and down, 4 and 5 sort the available side by number and by name.
    int32_t order(int button);

    // The members' 0-based entry indexes in the order shown: the order a store writes.
    std::vector<int32_t> memberIndexes() const;

    ListViewModel available;  // multi-selection: the items' selected flags
    ListViewModel members;    // single selection: the current item

private:
    int32_t capacity_;
};

extern template std::vector<int32_t> UniqueMemberIndexes(int32_t, std::span<const int16_t>);
extern template std::vector<int32_t> UniqueMemberIndexes(int32_t, std::span<const int32_t>);

}  // namespace vesparin::windows
