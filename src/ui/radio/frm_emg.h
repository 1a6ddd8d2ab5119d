#pragma once
// The radio information window: the information record one row per field, read-only.
#include <QDialog>

#include "model/identity/model_identity.h"
#include "model/radio_info.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace vesparin::ui {

class FrmEMG final : public QDialog {
    Q_OBJECT
public:
    FrmEMG(const RadioInfoData& info, const ModelIdentityData& identity, int languageIndex,
           const QString& fontName = {}, QWidget* parent = nullptr);

    void ShowBydata();
    // The value box of a row: 0 area code, 1 serial number, 2 production date, 3 maintenance
    // date, 4 maintenance description, 5 manufacture code.
    QLineEdit* TextBox1(int row) const { return values_[row]; }
    QComboBox* Combo1(int i) const { return combos_[i]; }
    QPlainTextEdit* Text2() const { return text2_; }
    QLabel* Title(int row) const { return titles_[row]; }

private:
    const RadioInfoData& info_;
    const ModelIdentityData& identity_;
    QLineEdit* values_[6];
    QLabel* titles_[8];
    QComboBox* combos_[2];
    QPlainTextEdit* text2_;
};

}  // namespace vesparin::ui
