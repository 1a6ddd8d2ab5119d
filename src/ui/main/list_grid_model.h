#pragma once
// One list grid as a table model over the data: rows are list entries (a page of 20000
// for the contact database), columns the grid's columns after the label column, which
// the vertical header shows. Cell texts are asked for when painted and kept for a few
// hundred rows only, so a list of 500000 entries costs what a list of ten costs.
#include <QAbstractTableModel>
#include <QStringList>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "ui/main/grid_shapes.h"
#include "ui/main/grid_text_source.h"

namespace vesparin::ui {

class ListGridModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    ListGridModel(int listType, const GridTextSource& source, const std::array<uint8_t, 100>& extFlags,
                  QObject* parent = nullptr);

    int listType() const { return listType_; }
    const GridShape& shape() const { return shape_; }
    int page() const { return page_; }
    // First entry shown in row 0 (the contact database shows one page).
    int firstEntry() const { return page_ * kPageRowsOfDb; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Header text of the label column (shown in the view's corner).
    QString labelHeader() const { return labelHeader_; }

    // The data changed: every visible cell is read again (ReShow_GridData).
    void refreshAll();
    // One entry's row changed.
    void refreshRow(int row);
    // Rows first..last changed; the current cell and the selection stay.
    void refreshRows(int first, int last);
    // The column widths follow the feature table again (the contact list's optional columns).
    void reshape(const std::array<uint8_t, 100>& extFlags);
    // Contact database: show another page; labels and cells follow.
    void setPage(int page);
    // Header texts are read again (language change).
    void relocalise();

    static constexpr int kPageRowsOfDb = 20000;

private:
    const std::vector<QString>& cellsOf(int row) const;

    int listType_;
    const GridTextSource& source_;
    GridShape shape_;
    int page_ = 0;
    QStringList headers_;
    QString labelHeader_;
    mutable std::unordered_map<int, std::vector<QString>> rowCache_;
    mutable std::vector<std::string> scratch_;
};

}  // namespace vesparin::ui
