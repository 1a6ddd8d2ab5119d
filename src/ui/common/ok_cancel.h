#pragma once
// The OK and Cancel buttons every dialog ends with (texts 90000 and 90001), right-aligned,
// wired to accept and reject.
class QDialog;
class QHBoxLayout;
class QPushButton;

namespace vesparin::ui {

struct OkCancelButtons {
    QHBoxLayout* row;
    QPushButton* ok;      // object name "CommandOK"
    QPushButton* cancel;  // object name "CommandCancel"
};
OkCancelButtons AddOkCancel(QDialog* dialog);

}  // namespace vesparin::ui
