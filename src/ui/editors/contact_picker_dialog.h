#pragma once
// The contact picker window: one grid of the contact list's names, six to a row, over
// windows::ContactPicker. A double click or Enter picks the current cell; Esc or the close
// box leaves without a choice.
//
// Use:
//   if (auto picked = PickContact(this, workingCopy(), false, current)) use(picked->contact);
#include <QDialog>
#include <optional>

#include "app/windows/editors/contact_picker.h"

class QTableView;

namespace vesparin {
class DataSet;
}

namespace vesparin::ui {

class ContactPickerGridModel;

class FrmContactSel final : public QDialog {
    Q_OBJECT
public:
    FrmContactSel(const DataSet& data, bool showNone, int32_t current, QWidget* parent = nullptr);

    const std::optional<windows::ContactPickerEntry>& picked() const { return picked_; }
    QTableView* grid() const { return grid_; }
    // Picks the grid's current cell; an empty cell keeps the window open.
    void pickCurrentCell();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    windows::ContactPicker picker_;
    ContactPickerGridModel* model_;
    QTableView* grid_;
    std::optional<windows::ContactPickerEntry> picked_;
};

// Shows the picker modally; the picked entry, or nothing when the user left.
std::optional<windows::ContactPickerEntry> PickContact(QWidget* parent, const DataSet& data, bool showNone,
                                                       int32_t current);

}  // namespace vesparin::ui
