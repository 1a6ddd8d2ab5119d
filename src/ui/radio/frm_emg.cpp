/*
 * Builds the read-only information window and fills it from the record. The constructor creates
 * titles, value boxes and lists, lays them out in eight rows and ends with ShowBydata, which
 * fetches the values through EmgValuesOf. The record and the identity are held by reference, so
 * both must outlive the window.
 */
#include "ui/radio/frm_emg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/form_language.h"
#include "ui/help/help_tree.h"
#include "ui/radio/emg_rules.h"
#include "ui/common/keyboard_order.h"
#include "ui/help/dialog_help_strip.h"

namespace vesparin::ui {

FrmEMG::FrmEMG(const RadioInfoData& info, const ModelIdentityData& identity, int languageIndex,
               const QString& fontName, QWidget* parent)
    : QDialog(parent), info_(info), identity_(identity), text2_(new QPlainTextEdit(this)) {
    setObjectName("FrmEMG");
    KeepKeyboardOrder(this);
    ApplySoftFont(this, fontName);
    SetDialogHelpForm(this, "FrmLocalInformation");

    const EmgTitles t = EmgTitlesFor(languageIndex);
    setWindowTitle(QString::fromStdString(t.caption));
    // The order here fixes the row numbers: 0 to 5 are text boxes, 6 is the model list and 7 the
    // band text. ShowBydata's list of texts must keep the same order for rows 0 to 5.
    const std::string names[8] = {t.areaCode,  t.serialNumber,    t.productDate, t.maintainedDate,
                                  t.maintained, t.manufactureCode, t.radioType,   t.frequency};
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);  // titles end just left of their boxes
    for (int r = 0; r < 8; ++r) {
        titles_[r] = new QLabel(QString::fromStdString(names[r]), this);
        titles_[r]->setObjectName("Label3");
    }
    // In English the title becomes "Maintenance" over "Description"; with an empty second line no
    // line break is added.
    titles_[4]->setText(QString::fromStdString(t.maintainedSecondLine.empty() ? t.maintained
                                                                                : t.maintained + "\n" + t.maintainedSecondLine));
    for (int r = 0; r < 6; ++r) {
        values_[r] = new QLineEdit(this);
        values_[r]->setObjectName("TextBox1");
        values_[r]->setReadOnly(true);
    }
    for (int i = 0; i < 2; ++i) {
        combos_[i] = new QComboBox(this);
        combos_[i]->setObjectName("Combo1");
    }
    // The entries have to be there before ShowBydata selects one by index. The list itself stays
    // hidden and is not put in the form; the user sees the band lines in the text box instead.
    for (const std::string& band : EmgBandEntries()) combos_[1]->addItem(QString::fromStdString(band));
    combos_[1]->setVisible(false);
    text2_->setObjectName("Text2");
    text2_->setReadOnly(true);
    for (int r = 0; r < 6; ++r) form->addRow(titles_[r], values_[r]);
    form->addRow(titles_[6], combos_[0]);
    form->addRow(titles_[7], text2_);

    auto* close = new QPushButton(this);
    close->setObjectName("CommandClose");
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(close, 0, Qt::AlignRight);
    SetCloseCaption(this);
    // Comes last because it writes into the widgets created above.
    ShowBydata();
}

void FrmEMG::ShowBydata() {
    const EmgValues v = EmgValuesOf(info_, identity_);
    // Clearing first keeps the list at one entry when the window is filled again.
    combos_[0]->clear();
    combos_[0]->addItem(QString::fromStdString(v.radioType));
    combos_[0]->setCurrentIndex(0);
    combos_[1]->setCurrentIndex(v.bandEntry);
    // The band lines are separated by CR LF, while the text box takes a plain newline as its line
    // break.
    text2_->setPlainText(QString::fromStdString(v.bandLines).replace("\r\n", "\n"));
    const std::string* texts[6] = {&v.areaCode, &v.serialNumber, &v.productDate, &v.maintainedDate, &v.maintained,
                                   &v.manufactureCode};
    for (int r = 0; r < 6; ++r) values_[r]->setText(QString::fromStdString(*texts[r]));
}

}  // namespace vesparin::ui
