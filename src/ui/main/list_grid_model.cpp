/*
 * Serves the cells of one list grid on demand: data() goes through cellsOf(), which asks the text
 * source for a whole row and keeps the result until a refresh drops it. The refresh methods drop
 * cached rows before they tell the views, so the repaint that follows reads new text. Header texts
 * are copied at construction and by relocalise(), while row labels are asked for on every request.
 */
#include "ui/main/list_grid_model.h"

#include <algorithm>
#include <iterator>

namespace vesparin::ui {
namespace {
// Enough for a few screens of rows; beyond that the cache starts again.
constexpr size_t kCachedRows = 512;
}

ListGridModel::ListGridModel(int listType, const GridTextSource& source, const std::array<uint8_t, 100>& extFlags,
                             QObject* parent)
    : QAbstractTableModel(parent), listType_(listType), source_(source), shape_(GridShapeOf(listType, extFlags)) {
    relocalise();
}

int ListGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shape_.dataRows;
}

int ListGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shape_.widths.size());
}

// The returned reference points into the cache, so use it before the next call: a miss with 512
// rows held clears everything.
const std::vector<QString>& ListGridModel::cellsOf(int row) const {
    if (auto it = rowCache_.find(row); it != rowCache_.end()) return it->second;
    if (rowCache_.size() >= kCachedRows) rowCache_.clear();
    scratch_.clear();
    // On page 2, row 5 asks for entry 2 * 20000 + 5 = 40005.
    source_.rowTexts(listType_, firstEntry() + row, scratch_);
    std::vector<QString> cells;
    cells.reserve(scratch_.size());
    for (const std::string& s : scratch_) cells.push_back(QString::fromStdString(s));
    return rowCache_.emplace(row, std::move(cells)).first->second;
}

QVariant ListGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    const auto& cells = cellsOf(index.row());
    const size_t col = static_cast<size_t>(index.column());
    return col < cells.size() ? QVariant(cells[col]) : QVariant();
}

QVariant ListGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < headers_.size() ? QVariant(headers_[section]) : QVariant();
    return QString::fromStdString(source_.rowLabel(listType_, section + 1, listType_ == 17 ? page_ : 0));
}

void ListGridModel::refreshAll() {
    beginResetModel();
    rowCache_.clear();
    endResetModel();
}

void ListGridModel::refreshRow(int row) {
    if (row < 0 || row >= shape_.dataRows) return;
    rowCache_.erase(row);
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void ListGridModel::refreshRows(int first, int last) {
    first = std::max(first, 0);
    // With 10 rows, -3..50 becomes 0..9, while 12..15 becomes 12..9 and is dropped.
    last = std::min(last, shape_.dataRows - 1);
    if (first > last) return;
    for (auto it = rowCache_.begin(); it != rowCache_.end();)
        it = it->first >= first && it->first <= last ? rowCache_.erase(it) : std::next(it);
    emit dataChanged(index(first, 0), index(last, columnCount() - 1));
}

// No signal is sent, so the view has to run applyShape() afterwards.
void ListGridModel::reshape(const std::array<uint8_t, 100>& extFlags) {
    // Only the widths change; the columns themselves stay.
    shape_.widths = GridShapeOf(listType_, extFlags).widths;
}

void ListGridModel::setPage(int page) {
    if (listType_ != 17) return;
    // Cached rows are keyed by their number within the page, so a new page makes all of them
    // stale.
    page_ = page;
    refreshAll();
}

void ListGridModel::relocalise() {
    headers_.clear();
    const int columns = columnCount();
    // The last column is the filler that takes the free width; it has no header.
    for (int c = 0; c < columns; ++c)
        headers_ << (c + 1 < columns ? QString::fromStdString(source_.headerText(listType_, c + 1)) : QString());
    // Source column 0 is the label column, which is why model column c reads source column c + 1
    // above.
    labelHeader_ = QString::fromStdString(source_.headerText(listType_, 0));
    if (columns > 0) emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
}

}  // namespace vesparin::ui
