/*
 * Checks with real widgets that the edit frame lies exactly over the grid's current cell, and that
 * its height changes once it holds a button.
 */
#include "ui/common/cell_editor_frame.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include "../qt_app.h"
#include "ui/common/twips.h"

namespace vesparin::ui {
namespace {

TEST(CellEditorFrame, CoversTheCurrentCellAndAButtonSetsTheFrameHeight) {
    test::EnsureQtApp();
    QWidget form;
    form.resize(600, 400);
    auto* grid = new QTableView(&form);
    grid->setGeometry(10, 20, 500, 300);
    QStandardItemModel model(5, 3);
    grid->setModel(&model);
    grid->setCurrentIndex(model.index(2, 1));
    auto* frame = new QWidget(&form);
    auto* text = new QLineEdit(frame);
    form.show();

    MoveEditFrameToGridCell(frame, grid);
    const QRect cell = grid->visualRect(model.index(2, 1));
    // visualRect counts from the grid's viewport, but the frame is a child of the form, so the
    // corner has to be mapped before the two can be compared.
    EXPECT_EQ(frame->geometry(), QRect(grid->viewport()->mapTo(&form, cell.topLeft()), cell.size()));
    EXPECT_EQ(text->geometry(), QRect(0, 0, cell.width(), cell.height()));

    // The second call must notice the new button: the frame becomes 400 twips high, while the text
    // field keeps the height of the cell.
    auto* button = new QPushButton(frame);
    MoveEditFrameToGridCell(frame, grid);
    EXPECT_EQ(frame->height(), Twips(frame, 400));
    EXPECT_EQ(button->geometry(), QRect(0, 0, cell.width(), Twips(frame, 400)));
    EXPECT_EQ(text->height(), cell.height());
}

}  // namespace
}  // namespace vesparin::ui
