/*
 * Keeps the cells row by row in one vector and tracks the one editor that may stand over them.
 * Opening, committing and leaving run through the owner's callbacks, which move the text.
 */
#include "app/windows/signalling/cell_grid.h"

#include <stdexcept>

namespace vesparin::windows {

CellGrid::CellGrid(int rows, int cols)
    : rows_(rows), cols_(cols), cells_(static_cast<size_t>(rows) * static_cast<size_t>(cols)) {}

GridCell& CellGrid::cell(int row, int col) {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) throw std::out_of_range("grid cell");
    return cells_[static_cast<size_t>(row) * static_cast<size_t>(cols_) + static_cast<size_t>(col)];
}

const GridCell& CellGrid::cell(int row, int col) const { return const_cast<CellGrid*>(this)->cell(row, col); }

bool CellGrid::open(int row, int col) {
    if (row < 1 || row >= rows_ || col < 1 || col >= cols_) return false;
    if (open_ && row == editRow_ && col == editCol_) return false;
    // The old editor commits before the target's enabled flag is read, so a click on a disabled
    // cell still stores and closes it.
    leave();
    if (!cell(row, col).enabled) return false;
    editRow_ = row;
    editCol_ = col;
    currentRow = row;
    currentCol = col;
    // Set before onOpen, so the callback already sees the new editor state.
    open_ = true;
    if (onOpen) onOpen(row, col);
    return true;
}

void CellGrid::commit() {
    if (open_ && onCommit) onCommit(editRow_, editCol_);
}

void CellGrid::leave() {
    if (!open_) return;
    commit();
    open_ = false;
}

void CellGrid::moveToNextRow() { currentRow = currentRow >= rows_ - 1 ? 1 : currentRow + 1; }

}  // namespace vesparin::windows
