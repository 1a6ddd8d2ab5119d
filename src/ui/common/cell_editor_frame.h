#pragma once
// The small editor frame the grid-based settings dialogs lay over the current cell of a grid.
class QAbstractItemView;
class QWidget;

namespace vesparin::ui {

// Moves the frame over the grid's current cell (both children of the same window) and fits
// its controls to the cell: a push button fills the cell's width and makes the frame 400 twips
// high, any other control fills the cell.
void MoveEditFrameToGridCell(QWidget* frame, const QAbstractItemView* grid);

}  // namespace vesparin::ui
