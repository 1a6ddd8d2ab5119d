#pragma once
// The Qt view of a signalling code table (windows::CellGrid): a table over the grid's cells,
// whose disabled cells take no clicks, and the overlay editor frames that stand over the cell
// the grid names. It passes double clicks, scrolling, Enter in an editor and a list editor
// losing the focus to the window's rules, and shows the grid again with refresh().
#include <QTableView>
#include <functional>
#include <map>

#include "app/windows/signalling/cell_grid.h"

namespace vesparin::ui {

class CellGridModel;

class CellGridView final : public QTableView {
    Q_OBJECT
public:
    CellGridView(windows::CellGrid& grid, QWidget* parent);

    // The frame (a child of the window) that holds the editor control of a column.
    void setEditorFrame(int col, QWidget* frame, QWidget* control);
    // Column widths in twips; a width of 0 hides the column.
    void setColumnTwips(const std::vector<int>& widths);
    // Cells, current cell and editor frames from the grid; the editor just opened gets the focus.
    void refresh();

    std::function<void(int row, int col)> onClick;
    std::function<void(int row, int col)> onDoubleClick;
    std::function<void()> onScroll;
    std::function<void()> onEditorEnter;
    std::function<void()> onListEditorLeft;
    // Enter on the table acts as a double click on its current cell.
    bool enterOpensEditor = false;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Editor {
        QWidget* frame;
        QWidget* control;
    };
    windows::CellGrid& grid_;
    CellGridModel* model_;
    std::map<int, Editor> editors_;
    int shownRow_ = 0, shownCol_ = 0;
    bool shownOpen_ = false;
};

}  // namespace vesparin::ui
