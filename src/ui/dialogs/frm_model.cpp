/*
 * Shows one fixed model entry and the selectable band sets, and applies the chosen set on OK.
 * choice_ translates between combo positions and band-set codes, so the combo has to be filled
 * from its entries in their order. A change of selection refreshes the band lines, and an accepted
 * access code refills the list.
 */
#include "ui/dialogs/frm_model.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/identity/band_sets.h"
#include "model/identity/model_identity.h"
#include "platform/notifier.h"
#include "ui/common/form_language.h"
#include "ui/common/ok_cancel.h"
#include "ui/help/help_tree.h"
#include "ui/common/keyboard_order.h"
#include "ui/help/dialog_help_strip.h"

namespace vesparin::ui {
namespace {

QLabel* label(QWidget* parent, const char* name, int textId) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    SetLangIds(l, textId);
    return l;
}

}  // namespace

FrmModel::FrmModel(const QString& softFont, QWidget* parent)
    : QDialog(parent), choice_(ModelIdentity().BandSet) {
    setObjectName("FrmModel");
    KeepKeyboardOrder(this);
    ApplySoftFont(this, softFont);
    SetDialogHelpForm(this, "FrmModelInformation");
    SetLangIds(this, 2300);

    model_ = new QComboBox(this);
    model_->setObjectName("Combo1_0");
    model_->addItem(QString::fromUtf8(kDefaultModelText.data(), static_cast<int>(kDefaultModelText.size())));
    model_->setCurrentIndex(0);
    model_->setEnabled(false);
    bands_ = new QComboBox(this);
    bands_->setObjectName("Combo1_1");
    lines_ = new QPlainTextEdit(this);
    lines_->setObjectName("Text1");
    lines_->setReadOnly(true);
    code_ = new QLineEdit(this);
    code_->setObjectName("Text2");
    code_->setEchoMode(QLineEdit::Password);  // an access code is not shown to onlookers
    submit_ = new QPushButton(this);
    submit_->setObjectName("cmdCommand1");
    SetLangIds(submit_, 2304);

    auto* form = new QFormLayout;
    form->addRow(label(this, "Label1_0", 2301), model_);
    form->addRow(label(this, "Label1_1", 2302), bands_);
    form->addRow(lines_);
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(code_);
    codeRow->addWidget(submit_);
    form->addRow(label(this, "Label2", 2303), codeRow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(AddOkCancel(this).row);
    SetFormLanguage(this);

    fillBandList();
    bands_->setCurrentIndex(choice_.indexOfCode(ModelIdentity().BandSet));
    // The selection above was made before the signal is connected, so the first band lines need
    // this call.
    showBandLines();
    connect(bands_, &QComboBox::currentIndexChanged, this, [this] { showBandLines(); });
    connect(submit_, &QPushButton::clicked, this, [this] { submitAccessCode(); });
}

// Rebuilds the combo and leaves nothing selected; the caller then selects an entry or accepts an
// empty choice.
void FrmModel::fillBandList() {
    // clear and addItem can change the current index; with signals blocked they do not run
    // showBandLines on a half-filled list. A caller therefore has to refresh the lines itself.
    const QSignalBlocker quiet(bands_);
    bands_->clear();
    for (const std::string& name : choice_.entries()) bands_->addItem(QString::fromStdString(name));
    bands_->setCurrentIndex(-1);
}

std::optional<int> FrmModel::chosenCode() const { return choice_.codeOfIndex(bands_->currentIndex()); }

void FrmModel::showBandLines() {
    const auto code = chosenCode();
    // The text box gets plain line feeds in place of CR LF pairs. Without a chosen code the box is
    // emptied, so no lines of an earlier choice remain.
    lines_->setPlainText(code ? QString::fromStdString(GetBandLines(*code)).replace("\r\n", "\n") : QString());
}

void FrmModel::submitAccessCode() {
    // A refused code leaves the list, the selection and the typed text as they are.
    if (!choice_.tryAccessCode(code_->text().toStdString())) return;
    platform::notify("Password is pass..");
    fillBandList();
    // The refill dropped the selection, so this empties the lines until the user chooses a band
    // set again.
    showBandLines();
}

void FrmModel::accept() {
    // Runs without a selection too and then passes an empty optional; the dialog closes in both
    // cases.
    commands::ApplyBandSetChoice(chosenCode());
    QDialog::accept();
}

}  // namespace vesparin::ui
