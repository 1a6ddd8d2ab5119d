#include "ui/common/column_fit.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>

namespace vesparin::ui {

void FitColumnToContent(QTableView* view, int column, int designedPixels) {
    const QAbstractItemView* cells = view;  // the widest cell, as the base class offers it
    const int content = std::max(view->horizontalHeader()->sectionSizeHint(column), cells->sizeHintForColumn(column));
    view->setColumnWidth(column, std::max(designedPixels, content));
}

}  // namespace vesparin::ui
