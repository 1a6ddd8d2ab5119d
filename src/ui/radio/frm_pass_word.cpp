/*
 * Asks the user for the programming password. askPassword opens a new FrmPassWord each time, waits
 * for it to close and returns what typed() makes of the box. No typed text is kept between calls.
 */
#include "ui/radio/frm_pass_word.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "model/fixed_text.h"
#include "ui/common/form_language.h"
#include "ui/common/ok_cancel.h"
#include "ui/common/twips.h"
#include "ui/common/keyboard_order.h"

namespace vesparin::ui {

FrmPassWord::FrmPassWord(const QString& fontName, QWidget* parent)
    : QDialog(parent), label1_(new QLabel(this)), text1_(new QLineEdit(this)) {
    setObjectName("FrmPassWord");
    KeepKeyboardOrder(this);
    ApplySoftFont(this, fontName);
    label1_->setObjectName("Label1");
    text1_->setObjectName("Text1");
    text1_->setEchoMode(QLineEdit::Password);
    text1_->setMaxLength(4);
    text1_->setFixedWidth(Twips(this, 1500));
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(label1_);
    row->addSpacing(Twips(this, 50));  // the label ends just left of the box
    row->addWidget(text1_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(AddOkCancel(this).row);
    SetLangIds(this, 3100);
    SetLangIds(label1_, 3101);
    text1_->setFocus();
}

// The view points into the local QString's UTF-16 data, so the result is copied into its own
// string before that local goes.
std::u16string FrmPassWord::typed() const {
    const QString text = text1_->text();
    return std::u16string(rtrimNul(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                       static_cast<size_t>(text.size()))));
}

std::optional<std::u16string> QtPasswordPrompt::askPassword() {
    FrmPassWord prompt(fontName_, QApplication::activeWindow());
    // Cancelling gives no value, whereas OK with an empty box gives an empty password, so the
    // caller can tell the two apart.
    if (prompt.exec() != QDialog::Accepted) return std::nullopt;
    return prompt.typed();
}

}  // namespace vesparin::ui
