/*
 * Keeps the rows of a list view and its current row through adding, removing, sorting and moving
 * items between two lists. Rows count from 1 and a current of 0 means none, while the vector
 * beneath counts from 0. Every reordering goes through SortListViewByCol and every removal through
 * ListViewModel::remove, and both adjust current to the new positions. Moving several items first
 * tags them, then picks the new current row, and only then copies and removes.
 */
#include "model/maint/widgets/list_view_model.h"

#include <algorithm>
#include <cstdio>

namespace vesparin {
namespace {

constexpr std::u16string_view kMovedTag = u"In";

// Leading zeros make text order equal number order up to 9999: "0002" sorts before "0010", but "2"
// would sort after "10".
std::u16string fourDigits(int32_t n) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d", n);
    return std::u16string(buffer, buffer + std::char_traits<char>::length(buffer));
}

// The item that follows a removed one: the next, or the first when the last went.
int32_t currentAfterRemoving(const ListViewModel& lv, int32_t row) {
    if (row <= lv.count()) return row;  // the next item moved up into this position
    if (lv.count() >= 1) return 1;     // at least two items existed before the removal
    return 0;
}

// Carries over the key and columns 0 to 2; tag and selection stay behind.
void copyInto(ListViewModel& destination, const ListViewItem& item) {
    const int32_t row = destination.add(item.key, item.column(0));
    destination.item(row).setColumn(1, item.column(1));
    destination.item(row).setColumn(2, item.column(2));
}

}  // namespace

std::u16string_view ListViewItem::column(int c) const {
    if (c < 0 || static_cast<size_t>(c) >= columns.size()) return {};
    return columns[static_cast<size_t>(c)];
}

void ListViewItem::setColumn(int c, std::u16string_view text) {
    if (c < 0) return;
    // Columns skipped over by the growth are empty.
    if (static_cast<size_t>(c) >= columns.size()) columns.resize(static_cast<size_t>(c) + 1);
    columns[static_cast<size_t>(c)] = std::u16string(text);
}

int32_t ListViewModel::add(std::u16string_view key, std::u16string_view text) {
    ListViewItem item;
    item.key = std::u16string(key);
    item.columns.push_back(std::u16string(text));
    items.push_back(std::move(item));
    return count();
}

void ListViewModel::remove(int32_t row) {
    if (row < 1 || row > count()) return;
    items.erase(items.begin() + (row - 1));
    // A current row below the removed one moves up with its item: 5 becomes 4 when row 2 goes.
    if (current == row)
        current = 0;
    else if (current > row)
        --current;
}

// Sorts positions instead of items, so the current item can be found again by its old position.
// Equal texts keep their order, and items lacking the column count as empty and come first.
void SortListViewByCol(ListViewModel& lv, int column) {
    std::vector<size_t> order(lv.items.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return lv.items[a].column(column) < lv.items[b].column(column);
    });
    std::vector<ListViewItem> sorted;
    sorted.reserve(order.size());
    int32_t newCurrent = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (static_cast<int32_t>(order[i]) + 1 == lv.current) newCurrent = static_cast<int32_t>(i) + 1;
        sorted.push_back(std::move(lv.items[order[i]]));
    }
    lv.items = std::move(sorted);
    lv.current = newCurrent;
}

namespace {
// Overwrites the whole column with row numbers, exchanges two of them and sorts. Moving row 3 of
// A, B, C up gives C 0002 and B 0003, hence A, C, B. A move past either end does nothing, and
// column must not be negative, as it is used directly as an index.
void swapWithNeighbour(ListViewModel& lv, int column, int32_t row, int32_t other) {
    if (row < 1 || row > lv.count() || other < 1 || other > lv.count()) return;
    for (int32_t i = 1; i <= lv.count(); ++i) lv.item(i).setColumn(column, fourDigits(i));
    std::swap(lv.item(row).columns[static_cast<size_t>(column)], lv.item(other).columns[static_cast<size_t>(column)]);
    SortListViewByCol(lv, column);
}
}  // namespace

void MoveListItemUp(ListViewModel& lv, int column, int32_t row) { swapWithNeighbour(lv, column, row, row - 1); }

void MoveListItemDown(ListViewModel& lv, int column, int32_t row) { swapWithNeighbour(lv, column, row, row + 1); }

void RemoveSelectedListItem(ListViewModel& lv) {
    // Must be read first, since remove sets current to 0 when the current row goes.
    const int32_t row = lv.current;
    if (row < 1 || row > lv.count()) return;
    lv.remove(row);
    lv.current = currentAfterRemoving(lv, row);
}

// Tags selected rows from the top while there is room: capacity 16 with 14 members tags the first
// two. Returns the last tagged row, 0 when none was.
int32_t TagSelectedListItems(ListViewModel& source, int32_t memberCount, int32_t capacity) {
    int32_t room = capacity - memberCount;
    int32_t last = 0;
    for (int32_t row = 1; row <= source.count() && room >= 1; ++row) {
        if (!source.item(row).selected) continue;
        source.item(row).tag = std::u16string(kMovedTag);
        last = row;
        --room;
    }
    return last;
}

void MoveSelectedListItems(ListViewModel& source, ListViewModel& destination, bool multiSelect, int32_t capacity) {
    // Single mode moves the current row, whatever its selected flag, and does not look at
    // capacity.
    if (!multiSelect) {
        const int32_t row = source.current;
        if (row < 1 || row > source.count()) return;
        copyInto(destination, source.item(row));
        source.remove(row);
        source.current = currentAfterRemoving(source, row);
        return;
    }
    if (TagSelectedListItems(source, destination.count(), capacity) == 0) return;
    auto moved = [&](int32_t row) { return source.item(row).tag == kMovedTag; };
    // A current item about to leave hands over to the next untagged row, else to the first one
    // above, else to 0. This precedes the removals, so remove can keep current on that item: with
    // rows 2 and 3 tagged and current 2, it becomes 4 and ends as 2.
    if (source.current >= 1 && source.current <= source.count() && moved(source.current)) {
        int32_t next = 0;
        for (int32_t r = source.current + 1; r <= source.count() && next == 0; ++r)
            if (!moved(r)) next = r;
        for (int32_t r = 1; r < source.current && next == 0; ++r)
            if (!moved(r)) next = r;
        source.current = next;
    }
    for (int32_t row = 1; row <= source.count();) {
        if (!moved(row)) {
            ++row;
            continue;
        }
        copyInto(destination, source.item(row));
        source.remove(row);  // the walk stays on this position
    }
}

}  // namespace vesparin
