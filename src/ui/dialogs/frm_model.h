#pragma once
// The model and band dialog: the model, the band sets to choose from with the band lines of
// the chosen one, and the access code that lists the hidden set. Its rules are BandSetChoice.
#include <QDialog>
#include <optional>

#include "app/commands/band_set_choice.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vesparin::ui {

class FrmModel final : public QDialog {
    Q_OBJECT
public:
    FrmModel(const QString& softFont, QWidget* parent = nullptr);

    QComboBox* ModelCombo() const { return model_; }   // Combo1(0)
    QComboBox* BandCombo() const { return bands_; }    // Combo1(1)
    QPlainTextEdit* Text1() const { return lines_; }
    QLineEdit* Text2() const { return code_; }
    QPushButton* cmdCommand1() const { return submit_; }
    // The band-set code the choice names; nothing when no entry is chosen.
    std::optional<int> chosenCode() const;

    void accept() override;

private:
    void fillBandList();
    void showBandLines();
    void submitAccessCode();

    commands::BandSetChoice choice_;
    QComboBox* model_;
    QComboBox* bands_;
    QPlainTextEdit* lines_;
    QLineEdit* code_;
    QPushButton* submit_;
};

}  // namespace vesparin::ui
