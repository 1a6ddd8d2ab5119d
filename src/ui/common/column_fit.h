#pragma once
// Column widths from the content and the font: a column is as wide as its header text and its
// widest cell need, and never narrower than the width it was designed with.
class QTableView;

namespace vesparin::ui {

// Sets the column's width to the larger of designedPixels, its header text and its widest cell.
void FitColumnToContent(QTableView* view, int column, int designedPixels);

}  // namespace vesparin::ui
