#pragma once
// The one-touch dialog: three tabs, each one grid (the quick calls, the status texts and the
// hot keys), edited cell by cell through a small editor laid over the cell, bound to the rules
// of app/windows/special. The open editor is stored when the focus goes back to a grid, to the
// tabs or to a button; OK stores the block; Cancel and the close box leave the data as it was.
#include <array>
#include <map>

#include "app/windows/alarm_keys/one_touch_settings.h"
#include "ui/common/editor_dialog.h"

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace vesparin {
class DataSet;
}

namespace vesparin::ui {

class FrmOneKey final : public EditorDialog {
    Q_OBJECT
public:
    explicit FrmOneKey(DataSet& data, QWidget* parent = nullptr);

    special::OneTouchSettings& rules() { return rules_; }
    QTabWidget* SSTab1() const { return tabs_; }
    QTableWidget* MSHFlexGrid1(int tab) const { return grids_[static_cast<size_t>(tab)]; }
    // The frame of an editor, nullptr for none.
    QFrame* frameOf(special::CellEditor editor) const;
    // The double click on cell (row, column) of a tab's grid, rows and columns as the rules
    // count them (1 is the first below the header and right of the labels).
    void doubleClickCell(int tab, int row, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildGrid(int tab);
    QFrame* addFrame(int tab, const char* name, special::CellEditor editor, QWidget* control);
    void addListEditor(int tab, int comboIndex, special::CellEditor editor);
    void saveEditValue();
    void pickContact();
    void showGrid(int tab);
    void showEditors();

    DataSet& data_;
    special::OneTouchSettings rules_;
    QTabWidget* tabs_ = nullptr;
    std::array<QTableWidget*, special::kOneTouchTabs> grids_{};
    std::map<special::CellEditor, QFrame*> frames_;
    QPushButton* contactButton_ = nullptr;
};

// Opens the dialog modally over the working copy.
void OpenOneTouchSettings(QWidget* parent, const QString& fontName);

}  // namespace vesparin::ui
