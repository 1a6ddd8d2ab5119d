/*
 * Lets the user name a font by typing or by picking from the list, and keeps track of which list
 * entry that means. selectTyped matches the text at start and after an edit, a pick in the list
 * sets matched_ directly, and accept turns matched_ into the stored name.
 */
#include "ui/dialogs/frm_font.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/dialogs/font_choice.h"
#include "ui/common/keyboard_order.h"

namespace vesparin::ui {

Frm_Font::Frm_Font(const QString& currentFont, const QStringList& fonts, QWidget* parent)
    : QDialog(parent), combo_(new QComboBox(this)) {
    setObjectName("Frm_Font");
    KeepKeyboardOrder(this);
    setWindowTitle("Font Select");
    auto* label = new QLabel("Please Select Font", this);
    label->setObjectName("Label1");
    combo_->setObjectName("Combo1");
    combo_->setEditable(true);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->addItems(fonts);
    combo_->setCurrentIndex(-1);
    combo_->setEditText(currentFont);
    // setEditText does not emit textEdited, so the starting font has to be matched by an explicit
    // call.
    selectTyped();
    connect(combo_->lineEdit(), &QLineEdit::textEdited, this, [this] { selectTyped(); });
    connect(combo_, &QComboBox::activated, this, [this](int index) { matched_ = index; });

    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("CommandOK");
    ok->setDefault(true);
    auto* cancel = new QPushButton("&Cancel", this);
    cancel->setObjectName("CommandCancel");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(combo_);
    layout->addLayout(buttons);
}

void Frm_Font::selectTyped() {
    const QString typed = combo_->currentText();
    const int match = SelectTypedFont([this] {
        QStringList all;
        for (int i = 0; i < combo_->count(); ++i) all << combo_->itemText(i);
        return all;
    }(), typed);
    if (match >= 0) {
        // The index is moved by code here, so the combo's own signals are held back.
        const QSignalBlocker block(combo_);
        combo_->setCurrentIndex(match);
        // setCurrentIndex writes the entry's full text into the edit field; the user's text is put
        // back so that typing can go on.
        combo_->setEditText(typed);
    }
    // Assigned for -1 too, so text that matches nothing drops an earlier match and OK then stores
    // no name.
    matched_ = match;
}

void Frm_Font::accept() {
    if (matched_ >= 0) stored_ = combo_->itemText(matched_);  // the list's spelling, not the typed one
    QDialog::accept();
}

}  // namespace vesparin::ui
