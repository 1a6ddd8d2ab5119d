#pragma once
// The About box: title, version line, description and disclaimer; OK (Enter or Escape)
// closes it.
#include <QDialog>
#include <string>

namespace vesparin::ui {

// Language text 2200, a blank and the version number ("1.00").
std::string AboutVersionLine(const std::string& versionLabel);

class frmAbout final : public QDialog {
    Q_OBJECT
public:
    frmAbout(const QString& fontName, QWidget* parent = nullptr);
};

}  // namespace vesparin::ui
