#pragma once
// The rules of the main window's row commands: which items of the row menu are enabled,
// what a key on a grid does, the row clipboard commands and which rows they leave to be
// redrawn, and the toolbar's row moves. Rows are grid rows (1-based, row 0 is the header).
#include <cstdint>
#include <functional>
#include <optional>

#include "model/dataset.h"
#include "model/list_types.h"
#include "model/maint/clipboard/row_clipboard.h"

namespace vesparin::commands {

// Whether entry (0-based) of the list is in use; false outside the list.
bool IsEntryInUse(const DataSet& data, ListType type, int32_t entry);

struct RowMenuState {
    bool copy = true;
    bool paste = true;
    bool cut = true;
    bool del = true;
    bool insert = true;
    bool operator==(const RowMenuState&) const = default;
};

// The row menu's item states for grid row r of list t (the contact database on its page).
RowMenuState SetListEditMenu(const DataSet& data, const RowClipboard& clip, ListType t, int32_t row,
                             int16_t contactDbPage);

enum class RowCommand { Copy, Cut, Paste, Insert, Delete };

// Grid rows first..last to redraw after a command; empty when last < first.
struct RowSpan {
    int32_t first = 0;
    int32_t last = -1;
    bool empty() const { return last < first; }
};

// Runs a row command on the working copy through the program's clipboard. gridRows is the
// number of data rows of the grid (an insert redraws from the row to the last one).
RowSpan RunRowCommand(RowCommand command, ListType t, int32_t row, int32_t gridRows);

// What a key pressed on a grid asks for.
enum class GridKeyAction { None, Copy, Paste, Cut, Insert, SelectAllChannels, Delete, DeleteAllChannels };
struct GridKey {
    bool ctrlOnly = false;  // Ctrl held and no other modifier
    char letter = 0;        // upper-case letter of the key, 0 for other keys
    bool deleteKey = false;
};
// allChannelsSelected: the channel grid holds the selection that Ctrl+A leaves (row 1 to 4000).
GridKeyAction DecideGridKey(ListType t, int32_t row, const GridKey& key, bool allChannelsSelected);

// Toolbar row moves on list 0, 2 or 19. Return the new current row, or nothing when the
// row does not move. The two swapped rows are the old and the new current row.
std::optional<int32_t> MoveRowUp(DataSet& data, ListType t, int32_t row);
std::optional<int32_t> MoveRowDown(DataSet& data, ListType t, int32_t row, int32_t gridRows);
// Exchanges entries a and b (0-based) of list 0, 2 or 19 and repairs the references; the
// channels and zones keep the number of their position.
void SwapListRows(DataSet& data, int32_t a, int32_t b, ListType t);

// The cell a grid makes current when it takes the focus without one (a Tab from the tree),
// so that Return has a row to open: the list's shared current row and column where they lie
// in the grid, else row 1 and the first column shown. Grid rows and columns are 1-based;
// columnShown(c) says whether column c is visible.
struct GridCell {
    int32_t row = 1;
    int32_t column = 1;
    bool operator==(const GridCell&) const = default;
};
GridCell CellOnGridFocus(int32_t curRow, int32_t curCol, int32_t gridRows, int32_t columns,
                         const std::function<bool(int32_t column)>& columnShown);

// The top row that shows row in the middle of visibleRows rows (rows = data rows + header).
int32_t CenterGridRowTop(int32_t row, int32_t visibleRows, int32_t rows);

}  // namespace vesparin::commands
