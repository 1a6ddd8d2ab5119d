#pragma once
// The firmware update window. The update files' formats are not known to this program, so
// the window says that it cannot update firmware; it opens no port and sets no mode.
#include <QDialog>

class QLabel;

namespace vesparin::ui {

class FrmUpdate final : public QDialog {
    Q_OBJECT
public:
    explicit FrmUpdate(const QString& fontName = {}, QWidget* parent = nullptr);
    QLabel* Label1() const { return label_; }

private:
    QLabel* label_;
};

}  // namespace vesparin::ui
