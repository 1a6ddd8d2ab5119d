/*
 * Builds a dialog with one text label and a close button, both worded from the language texts;
 * closing is the sole action offered.
 */
#include "ui/tools/frm_update.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/form_language.h"
#include "ui/common/keyboard_order.h"

namespace vesparin::ui {

FrmUpdate::FrmUpdate(const QString& fontName, QWidget* parent) : QDialog(parent), label_(new QLabel(this)) {
    setObjectName("FrmUpdate");
    KeepKeyboardOrder(this);
    ApplySoftFont(this, fontName);
    setWindowTitle(LangText(15022));
    label_->setObjectName("Label1");
    // Wrapping lets a long translation grow downwards instead of widening the window.
    label_->setWordWrap(true);
    label_->setText(LangText(15023));
    auto* close = new QPushButton(LangText(15024), this);
    close->setObjectName("CommandClose");
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(close, 0, Qt::AlignRight);
}

}  // namespace vesparin::ui
