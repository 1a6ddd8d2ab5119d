#pragma once
// The one table view every list grid uses: fixed column widths from the grid's shape,
// the row labels in the vertical header, the label column's header in the corner, the last
// column stretched over the free width, and the wheel moving the current row.
#include <QTableView>

class QAbstractButton;

#include "ui/main/list_grid_model.h"

namespace vesparin::ui {

class ListGridView final : public QTableView {
    Q_OBJECT
public:
    explicit ListGridView(QWidget* parent = nullptr);

    void setGridModel(ListGridModel* model);
    ListGridModel* gridModel() const { return model_; }

    // Grid row (1-based) of the current cell; 0 when none.
    int currentGridRow() const;
    // Stretches the selection over the current row from the current column to the last.
    void selectRestOfCurrentRow();
    // Rows visible from the top row; 0 when every row to the end is visible.
    int visibleRowCount() const;

    // Header texts changed (language change): the corner follows.
    void updateCorner();
    // Column widths and hidden columns from the model's shape (after it was reshaped).
    void applyShape();
    // Grid row (1-based) to the top of the view.
    void setTopGridRow(int row);
    bool isGridRowVisible(int row) const;

protected:
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitColumnsToHeaders();
    ListGridModel* model_ = nullptr;
    QAbstractButton* corner_ = nullptr;
};

}  // namespace vesparin::ui
