/*
 * Declares a dialog whose widgets are its Qt children, while rules_ holds the recordings and the
 * state they show.
 */
#pragma once
// The recording manager window: a port, the list button, the recording grid and play/stop.
#include <QDialog>

#include "app/windows/tools/record_window.h"

class QComboBox;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace vesparin::ui {

class FrmRecord final : public QDialog {
    Q_OBJECT
public:
    explicit FrmRecord(const QString& fontName = {}, QWidget* parent = nullptr);

    void Command_AllFile_Click();
    // True starts the recording of the current grid row, false stops it; without a current row the
    // call does nothing.
    void playSelected(bool start);
    void Record_Show_Grid();

    const tools::RecordManager& rules() const { return rules_; }
    QComboBox* ComboBox1() const { return port_; }
    QTableWidget* MSHFlexGrid1() const { return grid_; }
    QPushButton* Command_AllFile() const { return list_; }
    QPushButton* Command_Log() const { return log_; }

private:
    std::string portPath() const;
    // Brings caption, buttons and bar in line with rules_; call it after a change there.
    void showState();

    tools::RecordManager rules_;
    QComboBox* port_;
    QTableWidget* grid_;
    QPushButton* list_;
    QPushButton* play_;
    QPushButton* stop_;
    QPushButton* log_;
    QProgressBar* bar_;
};

}  // namespace vesparin::ui
