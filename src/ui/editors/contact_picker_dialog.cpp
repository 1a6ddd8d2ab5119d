/*
 * Shows the names held by a windows::ContactPicker in a table and hands the chosen entry back to
 * the caller. The picker owns the cells and the mark, and the table model reads its texts on
 * demand. When the table's current cell moves, the new position goes into the picker and the cells
 * that lost and gained the mark are redrawn. A double click or Enter asks the picker for an entry,
 * and the dialog is accepted only when one comes back.
 */
#include "ui/editors/contact_picker_dialog.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QVBoxLayout>

#include "model/maint/render/value_text.h"
#include "ui/common/column_fit.h"
#include "ui/common/twips.h"
#include "ui/help/help_tree.h"
#include "ui/common/keyboard_order.h"
#include "ui/help/dialog_help_strip.h"

namespace vesparin::ui {

// The grid is a view over the picker: ten thousand contacts cost no widget items.
class ContactPickerGridModel final : public QAbstractTableModel {
public:
    explicit ContactPickerGridModel(windows::ContactPicker& picker, QObject* parent)
        : QAbstractTableModel(parent), picker_(picker) {}

    // A valid parent would ask for children of a cell; a flat table has none and must answer 0.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : picker_.rows(); }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : windows::ContactPicker::kColumns;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole) return QString::fromStdU16String(picker_.cellText(index.row(), index.column()));
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignCenter);
        return {};
    }
    // Cells are numbered along the rows: with six columns, cell 8 is row 1, column 2. A negative
    // number means no cell and is ignored.
    void cellChanged(int cell) {
        if (cell < 0) return;
        const QModelIndex at = index(cell / windows::ContactPicker::kColumns, cell % windows::ContactPicker::kColumns);
        emit dataChanged(at, at);
    }

private:
    windows::ContactPicker& picker_;
};

FrmContactSel::FrmContactSel(const DataSet& data, bool showNone, int32_t current, QWidget* parent)
    : QDialog(parent), grid_(new QTableView(this)) {
    setObjectName("Frm_Contact_Sel");
    KeepKeyboardOrder(this);
    SetDialogHelpForm(this, "FrmContactSel");
    setWindowTitle(QString::fromStdU16String(LangText16(windows::kTextContactPickerCaption)));
    // Loaded before the model is attached, because the table's row count and the starting cell are
    // both read from the picker.
    picker_.load(data, showNone, current);
    model_ = new ContactPickerGridModel(picker_, this);

    grid_->setObjectName("MSHFlexGrid1");
    grid_->setModel(model_);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setDefaultSectionSize(Twips(this, 2920));
    const int cell = picker_.currentCell();
    // The starting cell is set before currentChanged is connected, so opening the window does not
    // run selectCell.
    grid_->setCurrentIndex(model_->index(cell / windows::ContactPicker::kColumns, cell % windows::ContactPicker::kColumns));
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex&) {
                // Read before selectCell moves the mark; afterwards the cell that lost it could no
                // longer be found and redrawn.
                const int before = picker_.markedCell();
                picker_.selectCell(now.row(), now.column());
                model_->cellChanged(before);
                model_->cellChanged(picker_.markedCell());
            });
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] { pickCurrentCell(); });
    grid_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
    // Every column as wide as its longest name, all of the rows, up to the screen.
    for (int c = 0; c < windows::ContactPicker::kColumns; ++c) FitColumnToContent(grid_, c, Twips(this, 2920));
    grid_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
}

void FrmContactSel::pickCurrentCell() {
    if (auto entry = picker_.pick()) {
        // Stored before accept() ends exec(), so PickContact finds the entry as soon as the dialog
        // returns.
        picked_ = std::move(entry);
        accept();
    }
}

bool FrmContactSel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            pickCurrentCell();
            // Returning true keeps the key from the table, so Enter does nothing there besides
            // picking.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);  // Esc reaches the dialog, which closes
}

std::optional<windows::ContactPickerEntry> PickContact(QWidget* parent, const DataSet& data, bool showNone,
                                                       int32_t current) {
    FrmContactSel dialog(data, showNone, current, parent);
    // The result of exec() is not needed: leaving without a choice never fills picked_, so the
    // caller gets an empty optional. The return copies the entry out before the dialog is
    // destroyed.
    dialog.exec();
    return dialog.picked();
}

}  // namespace vesparin::ui
