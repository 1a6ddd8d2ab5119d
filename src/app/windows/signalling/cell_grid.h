#pragma once
// The code tables of the signalling dialogs as a plain model: a grid of text cells (row 0
// the headers, column 0 the row numbers) with an enabled flag per cell, the current cell,
// and one overlay editor at a time that is laid over a cell and commits into it when it is
// left. The dialog owns the editor controls (text boxes, lists); the grid tells which
// column's editor stands over which cell, and calls the dialog's rules to fill and commit it.
//
// Use:
//   CellGrid grid(101, 6);
//   grid.onOpen = [this](int r, int c) { ... put cell (r, c) into the column's editor ... };
//   grid.onCommit = [this](int r, int c) { ... editor into the record and grid.text(r, c) ... };
//   grid.open(r, c);     // a double click: commits the open editor, opens this one
//   grid.leave();        // the editor lost the focus: commit, then hide
// A disabled cell opens no editor; "enabled" is the cell's flag, never its colour.
#include <functional>
#include <string>
#include <vector>

namespace vesparin::windows {

struct GridCell {
    std::u16string text;
    bool enabled = true;
};

class CellGrid {
public:
    CellGrid(int rows, int cols);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    GridCell& cell(int row, int col);
    const GridCell& cell(int row, int col) const;
    std::u16string& text(int row, int col) { return cell(row, col).text; }
    const std::u16string& text(int row, int col) const { return cell(row, col).text; }

    // The grid's current cell (moves with the user's clicks and the editors' Enter rules).
    int currentRow = 1;
    int currentCol = 1;

    // The cell whose editor was opened last (0, 0 before any) and whether it still stands.
    int editRow() const { return editRow_; }
    int editCol() const { return editCol_; }
    bool editorOpen() const { return open_; }

    std::function<void(int row, int col)> onOpen;
    std::function<void(int row, int col)> onCommit;

    // Opens the editor of an enabled data cell: the open editor commits and closes first
    // (nothing happens when it already stands over that cell). Returns whether it opened.
    bool open(int row, int col);
    // Stores the open editor into its cell; the editor stays open.
    void commit();
    // The editor is left (lost focus, scroll, OK): commit, then hide.
    void leave();
    // Hides the editor without storing.
    void hide() { open_ = false; }

    // Current row one down, or row 1 from the last row.
    void moveToNextRow();

private:
    int rows_;
    int cols_;
    std::vector<GridCell> cells_;
    int editRow_ = 0;
    int editCol_ = 0;
    bool open_ = false;
};

}  // namespace vesparin::windows
