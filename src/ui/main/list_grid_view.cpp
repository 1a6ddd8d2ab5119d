/*
 * Shows a ListGridModel as a table whose column widths come from the model's shape and are widened
 * to fit the current language. setGridModel() attaches the model and runs applyShape(), which
 * hides columns, sets heights and then has the columns fitted; a language change comes in through
 * updateCorner(). Grid rows in the public methods count from 1, model rows from 0, so the methods
 * convert at their edges. The corner button is painted here through an event filter, because its
 * text belongs to the label column, which is not a model column.
 */
#include "ui/main/list_grid_view.h"

#include <algorithm>

#include <QAbstractButton>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QWheelEvent>

#include "model/list_types.h"
#include "platform/lang_text.h"
#include "ui/common/twips.h"
#include "ui/main/category_tree.h"
#include "ui/main/grid_wheel.h"

namespace vesparin::ui {

ListGridView::ListGridView(QWidget* parent) : QTableView(parent) {
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setAlternatingRowColors(true);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setHighlightSections(false);
    // Fixed row heights: the view never measures rows, so 20000 rows cost no more than 20.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setHighlightSections(false);
    // QTableView gives no accessor for its corner button, so it is looked up by type among the
    // child widgets.
    corner_ = findChild<QAbstractButton*>();
    if (corner_) corner_->installEventFilter(this);
}

void ListGridView::setGridModel(ListGridModel* model) {
    // The view keeps a plain pointer and does not take ownership; the model must not be null, as
    // its list type is read at once.
    model_ = model;
    setModel(model);
    setProperty("helpTag", QString::fromUtf8(GridHelpTag(model->listType()).data(),
                                              static_cast<int>(GridHelpTag(model->listType()).size())));
    applyShape();
}

void ListGridView::applyShape() {
    if (!model_) return;
    const auto& widths = model_->shape().widths;
    for (int c = 0; c < static_cast<int>(widths.size()); ++c) {
        // The last column stays shown even with a designed width of 0, since it stretches over the
        // free space.
        const bool filler = c + 1 == static_cast<int>(widths.size());
        setColumnHidden(c, !filler && widths[static_cast<size_t>(c)] == 0);
    }
    horizontalHeader()->setFixedHeight(Twips(this, kHeaderRowTwips));
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    fitColumnsToHeaders();
    updateCorner();
}

void ListGridView::updateCorner() {
    if (corner_) corner_->update();
    fitColumnsToHeaders();
}

void ListGridView::fitColumnsToHeaders() {
    // The designed width, or wider where the header text or a value text of this language
    // needs it.
    const auto& widths = model_->shape().widths;
    // Room on both sides of a cell's text, following the style's focus frame margin, plus 8 spare
    // pixels.
    const int cellMargin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 8;
    for (int c = 0; c + 1 < static_cast<int>(widths.size()); ++c) {
        const int designed = widths[static_cast<size_t>(c)];
        if (designed == 0) continue;
        const QString text = model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        // A designed width of 60 pixels with a header text 70 pixels wide gives max(60, 70 + 16) =
        // 86.
        int needed = std::max(Twips(this, designed), horizontalHeader()->fontMetrics().horizontalAdvance(text) + 16);
        for (int id : GridColumnValueTexts(model_->listType(), c)) {
            // Room for a code number after the text, as the signalling column writes.
            const QString value = QString::fromStdString(GetLangText(id, "OTHER")) + QStringLiteral(" 000");
            needed = std::max(needed, fontMetrics().horizontalAdvance(value) + cellMargin);
        }
        setColumnWidth(c, needed);
    }
    // The row labels: the widest is the last row's, the contact database's on its last page.
    const int lastEntry = model_->listType() == kListContactDb ? kContactDbPages * kContactDbPageRows : 0;
    QString widestLabel = model_->headerData(model_->rowCount() - 1, Qt::Vertical, Qt::DisplayRole).toString();
    // The total entry count replaces the current page's last label, so the label column keeps its
    // width when the page changes.
    if (lastEntry > 0) widestLabel = QString::number(lastEntry);
    const int label = verticalHeader()->fontMetrics().horizontalAdvance(widestLabel) + 16;
    verticalHeader()->setFixedWidth(std::max(Twips(this, kLabelColumnTwips), label));
}

int ListGridView::currentGridRow() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

void ListGridView::selectRestOfCurrentRow() {
    if (!model_) return;
    const QModelIndex cur = currentIndex();
    // Without a current cell the selection starts at row 0, column 0. Only the selection is
    // replaced; the current cell stays where it is.
    const int row = cur.isValid() ? cur.row() : 0;
    const int col = cur.isValid() ? cur.column() : 0;
    if (model_->rowCount() == 0) return;
    selectionModel()->select(QItemSelection(model_->index(row, col), model_->index(row, model_->columnCount() - 1)),
                             QItemSelectionModel::ClearAndSelect);
}

// Counts rows that are partly cut off at the top or bottom too: model rows 4 to 13 in view give 13
// - 4 + 1 = 10. rowAt() gives -1 below the last row, which is how the end of the list is noticed.
int ListGridView::visibleRowCount() const {
    if (!model_ || model_->rowCount() == 0) return 0;
    const int top = rowAt(0);
    const int bottom = rowAt(viewport()->height() - 1);
    if (bottom < 0) return 0;  // the rows end inside the view
    return bottom - top + 1;
}

void ListGridView::setTopGridRow(int row) {
    if (!model_ || row < 1 || row > model_->rowCount()) return;
    scrollTo(model_->index(row - 1, 0), QAbstractItemView::PositionAtTop);
}

bool ListGridView::isGridRowVisible(int row) const {
    if (!model_ || row < 1 || row > model_->rowCount()) return false;
    const int y = rowViewportPosition(row - 1);
    // The whole row has to fit: one cut off by the upper edge has a negative position, one cut off
    // below ends past the viewport height.
    return y >= 0 && y + rowHeight(row - 1) <= viewport()->height();
}

void ListGridView::wheelEvent(QWheelEvent* event) {
    const bool held = event->modifiers() != Qt::NoModifier || event->buttons() != Qt::NoButton;
    const int step = WheelRowStep(event->angleDelta().y(), held);
    if (step != 0 && model_) {
        const QModelIndex cur = currentIndex();
        // The clamp holds the current row at the first or last row. With no current cell the step
        // counts from row 0, so one notch down lands on row 1.
        const int row = std::clamp((cur.isValid() ? cur.row() : 0) + step, 0, model_->rowCount() - 1);
        setCurrentIndex(model_->index(row, cur.isValid() ? cur.column() : 0));
    }
    // The base class still gets the event, so the grid scrolls in addition to the row step.
    QTableView::wheelEvent(event);
}

bool ListGridView::eventFilter(QObject* watched, QEvent* event) {
    // The corner over the row labels carries the label column's header text.
    if (watched == corner_ && event->type() == QEvent::Paint && model_) {
        QAbstractButton* corner = corner_;
        QPainter painter(corner);
        QStyleOptionHeader opt;
        opt.initFrom(corner);
        opt.rect = corner->rect();
        opt.position = QStyleOptionHeader::OnlyOneSection;
        opt.text = model_->labelHeader();
        opt.textAlignment = Qt::AlignCenter;
        corner->style()->drawControl(QStyle::CE_Header, &opt, &painter, corner);
        // Returning true keeps the button's own paint code from drawing over the text.
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

}  // namespace vesparin::ui
