#pragma once
// The model information window: model name, band lines and data version, read only.
#include <QDialog>

#include "ui/main/main_window_services.h"

class QLineEdit;
class QPlainTextEdit;

namespace vesparin::ui {

class Frm_Normal final : public QDialog {
    Q_OBJECT
public:
    Frm_Normal(const MainWindowServices& services, QWidget* parent = nullptr);
};

}  // namespace vesparin::ui
