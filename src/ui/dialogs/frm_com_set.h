#pragma once
// The port dialog: the serial ports present, kept current while the dialog is open, and a
// field for a device path the user types; OK stores the choice.
#include <QDialog>

#include "ui/dialogs/port_choice.h"
#include "ui/main/main_window_services.h"

class QLineEdit;
class QListWidget;
class QTimer;

namespace vesparin::ui {

class FrmComSet final : public QDialog {
    Q_OBJECT
public:
    FrmComSet(MainWindowServices& services, QWidget* parent = nullptr);

    QListWidget* List1() const { return list_; }
    QLineEdit* TextPath() const { return typed_; }
    QTimer* ReShowComPortTimer() const { return timer_; }
    // One tick of the refresh timer (also run by tests).
    void ReShowComPortTimer_Timer();

    void accept() override;

private:
    void showList();
    std::function<bool(const std::string&)> isTerminal();
    MainWindowServices& services_;
    PortList shown_;
    QListWidget* list_;
    QLineEdit* typed_;
    QTimer* timer_;
};

}  // namespace vesparin::ui
