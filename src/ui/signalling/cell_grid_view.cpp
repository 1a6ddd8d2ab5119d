/*
 * Displays a windows::CellGrid as a table and lays ready-made editor frames over its cells. The
 * grid holds the texts, the enabled flags, the current cell and the open editor; the view reports
 * clicks, Enter and scrolling through callbacks. After the grid has changed, refresh() must be
 * called to repaint the cells and to place, show or hide the editors. Model rows count from 0 and
 * grid rows from 1 below the header, so each crossing between them adds or subtracts one.
 */
#include "ui/signalling/cell_grid_view.h"

#include <algorithm>

#include <QAbstractTableModel>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>

#include "ui/common/cell_editor_frame.h"
#include "ui/common/column_fit.h"
#include "ui/common/twips.h"

namespace vesparin::ui {

// Row 0 of the grid is the header row; the table shows rows 1 and on.
class CellGridModel final : public QAbstractTableModel {
public:
    explicit CellGridModel(windows::CellGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

    // A grid of 5 rows gives 4 table rows, as its row 0 is served by headerData().
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : grid_.rows() - 1; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : grid_.cols(); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        if (role == Qt::DisplayRole) return QString::fromStdU16String(grid_.text(index.row() + 1, index.column()));
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= grid_.cols()) return {};
        return QString::fromStdU16String(grid_.text(0, section));
    }
    // A disabled cell gets no flags, so it cannot be selected; refresh() also checks them before
    // it moves the current cell.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return Qt::NoItemFlags;
        return grid_.cell(index.row() + 1, index.column()).enabled ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                                                   : Qt::NoItemFlags;
    }
    // Reports all content as changed without a model reset, which would lose the selection. It
    // does not announce inserted or removed rows.
    void changed() {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }

private:
    windows::CellGrid& grid_;
};

// The model is a child of the view and is deleted with it. The grid is only referenced and has to
// outlive both.
CellGridView::CellGridView(windows::CellGrid& grid, QWidget* parent)
    : QTableView(parent), grid_(grid), model_(new CellGridModel(grid, this)) {
    setModel(model_);
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Qt's own cell editors stay off, since editing happens in the frames given to
    // setEditorFrame().
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (onClick) onClick(index.row() + 1, index.column());
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (onDoubleClick) onDoubleClick(index.row() + 1, index.column());
    });
    // The scrollTo() in refresh() can move this bar too, so onScroll may run from inside
    // refresh().
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (grid_.editorOpen() && onScroll) onScroll();
    });
}

// Registers the editor of one column; a second call for the same column replaces the entry. The
// frame is what gets moved and shown, the control inside it is what receives the focus.
void CellGridView::setEditorFrame(int col, QWidget* frame, QWidget* control) {
    editors_[col] = {frame, control};
    frame->hide();
    // Installed after the window's binder, so Enter reaches the grid's rule first.
    control->installEventFilter(this);
}

void CellGridView::setColumnTwips(const std::vector<int>& widths) {
    for (size_t c = 0; c < widths.size(); ++c) {
        const int col = static_cast<int>(c);
        // A width of 0 hides the column.
        setColumnHidden(col, widths[c] == 0);
        // A column is at least as wide as its header text and its cells, whatever the language.
        if (widths[c] > 0) FitColumnToContent(this, col, Twips(this, widths[c]));
    }
    // Asks for every column next to the scroll bar, and never gives way below that: a window
    // too small for it scrolls as a whole, its columns stay whole.
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    // Computed after the columns are fitted, as length() is the sum of their final widths. Columns
    // totalling 400 pixels, a frame of 1 and a bar of 16 give 418.
    setMinimumWidth(horizontalHeader()->length() + 2 * frameWidth() + bar);
}

void CellGridView::refresh() {
    model_->changed();
    const bool open = grid_.editorOpen();
    // True when the editor was closed before or stood on another cell. Only then does the control
    // take the focus, so a refresh during editing does not pull it back.
    const bool justOpened = open && (!shownOpen_ || shownRow_ != grid_.editRow() || shownCol_ != grid_.editCol());
    for (auto& [col, editor] : editors_)
        if (!open || col != grid_.editCol()) editor.frame->hide();
    if (open) {
        if (auto it = editors_.find(grid_.editCol()); it != editors_.end()) {
            const QModelIndex cell = model_->index(grid_.editRow() - 1, grid_.editCol());
            // Scrolling comes before the frame is moved, because it changes where the cell lies in
            // the view.
            scrollTo(cell);
            setCurrentIndex(cell);
            MoveEditFrameToGridCell(it->second.frame, this);
            it->second.frame->show();
            it->second.frame->raise();
            if (justOpened) it->second.control->setFocus(Qt::OtherFocusReason);
        }
    }
    // Follows the grid's own current cell unless that is the cell being edited, which was handled
    // above. A current row of 0 gives an invalid index and leaves the selection alone.
    if (!open || grid_.currentRow != grid_.editRow() || grid_.currentCol != grid_.editCol()) {
        const QModelIndex current = model_->index(grid_.currentRow - 1, grid_.currentCol);
        if (current.isValid() && (current.flags() & Qt::ItemIsEnabled)) setCurrentIndex(current);
    }
    // Remembered for the justOpened test of the next refresh.
    shownOpen_ = open;
    shownRow_ = grid_.editRow();
    shownCol_ = grid_.editCol();
}

// With enterOpensEditor set, Enter on a cell acts like a double click on it; otherwise the table
// handles the key.
void CellGridView::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && enterOpensEditor && onDoubleClick && currentIndex().isValid()) {
        onDoubleClick(currentIndex().row() + 1, currentIndex().column());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool CellGridView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (onEditorEnter) onEditorEnter();
            // Consumed even without a callback, so that Enter in an editor does not go on to the
            // dialog and press its default button.
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && qobject_cast<QComboBox*>(watched)) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Opening the drop-down list or switching to another window also takes the focus from the
        // combo box, but neither counts as leaving the editor.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && onListEditorLeft)
            onListEditorLeft();
    }
    return QTableView::eventFilter(watched, event);
}

}  // namespace vesparin::ui
