#pragma once
// The language dialog: one of five interface languages. OK switches the language; the
// main window then relocalises itself.
#include <QDialog>

class QComboBox;

namespace vesparin::ui {

class FrmLanguage final : public QDialog {
    Q_OBJECT
public:
    FrmLanguage(int languageIndex, const QString& fontName, QWidget* parent = nullptr);
    QComboBox* Combo1() const { return combo_; }
    // The index chosen (valid after OK).
    int chosenIndex() const;

private:
    QComboBox* combo_;
};

}  // namespace vesparin::ui
