/*
 * Lays an editor frame over the grid's current cell and sizes the frame's direct children to it.
 */
#include "ui/common/cell_editor_frame.h"

#include <QPushButton>
#include <QAbstractItemView>

#include "ui/common/twips.h"

namespace vesparin::ui {

void MoveEditFrameToGridCell(QWidget* frame, const QAbstractItemView* grid) {
    const QRect cell = grid->visualRect(grid->currentIndex());
    // With no current cell the rectangle is invalid, and the frame stays where it was.
    if (!cell.isValid()) return;
    // The cell's rectangle is relative to the viewport, so the frame's parent must be an ancestor
    // of the grid.
    const QPoint topLeft = grid->viewport()->mapTo(frame->parentWidget(), cell.topLeft());
    frame->setGeometry(QRect(topLeft, cell.size()));
    const int buttonHeight = Twips(frame, 400);
    for (QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QPushButton*>(control)) {
            frame->resize(cell.width(), buttonHeight);
            control->setGeometry(0, 0, cell.width(), buttonHeight);
        } else {
            control->setGeometry(0, 0, cell.width(), cell.height());
        }
    }
}

}  // namespace vesparin::ui
