#pragma once
// The member lists of the zone, scan-list and roaming-zone editors as a plain model that the
// Qt list views bind to: items with a key, column texts, a tag and a selection flag, and one
// current item. Rows are 1-based as the editors count them; 0 means no current item.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vesparin {

struct ListViewItem {
    std::u16string key;
    std::vector<std::u16string> columns;  // column 0 is the main text
    std::u16string tag;
    bool selected = false;

    std::u16string_view column(int c) const;
    void setColumn(int c, std::u16string_view text);
};

struct ListViewModel {
    std::vector<ListViewItem> items;
    int32_t current = 0;  // 1-based; 0 = none

    int32_t count() const { return static_cast<int32_t>(items.size()); }
    void clear() { items.clear(), current = 0; }
    // Appends an item; returns its 1-based position.
    int32_t add(std::u16string_view key, std::u16string_view text);
    ListViewItem& item(int32_t row) { return items[static_cast<size_t>(row - 1)]; }
    const ListViewItem& item(int32_t row) const { return items[static_cast<size_t>(row - 1)]; }
    void remove(int32_t row);
};

// Sorts the items ascending by the texts of one column, once; the current item stays current.
void SortListViewByCol(ListViewModel& lv, int column);
// Moves item row one place up (down); the caller guarantees a row above (below).
void MoveListItemUp(ListViewModel& lv, int column, int32_t row);
void MoveListItemDown(ListViewModel& lv, int column, int32_t row);
// Removes the current item; the next becomes current, or the first after removing the last.
void RemoveSelectedListItem(ListViewModel& lv);
// Tags up to capacity - memberCount selected items "In"; returns the last one tagged, or 0.
int32_t TagSelectedListItems(ListViewModel& source, int32_t memberCount, int32_t capacity);
// Moves the selected items (multiSelect) or the current item from source to destination.
void MoveSelectedListItems(ListViewModel& source, ListViewModel& destination, bool multiSelect, int32_t capacity);

}  // namespace vesparin
