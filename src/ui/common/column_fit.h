#pragma once
// Column widths from the content and the font: a column is as wide as its header text and its
// widest cell need, and never narrower than the width it was designed with, unless the view
// is too narrow for the designed widths: then columns give back their designed room beyond
// their content, so every column still shows whole.
#include <vector>

class QTableView;

namespace vesparin::ui {

// Sets the column's width to the larger of designedPixels, its header text and its widest cell.
void FitColumnToContent(QTableView* view, int column, int designedPixels);

// Sets every column as FitColumnToContent does; where the view shows less than that, each
// column keeps its content's width and a share of the rest. Done again whenever the view is
// resized.
void FitColumnsToView(QTableView* view, const std::vector<int>& designedPixels);

}  // namespace vesparin::ui
