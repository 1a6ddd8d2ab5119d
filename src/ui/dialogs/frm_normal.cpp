/*
 * Builds a read-only window of three labelled rows from the texts MainWindowServices gives. The
 * texts are copied into the widgets once, in the constructor, and services is not kept, so an open
 * window does not follow later changes.
 */
#include "ui/dialogs/frm_normal.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/form_language.h"
#include "ui/common/twips.h"
#include "ui/help/help_tree.h"
#include "ui/common/keyboard_order.h"
#include "ui/help/dialog_help_strip.h"

namespace vesparin::ui {

Frm_Normal::Frm_Normal(const MainWindowServices& services, QWidget* parent) : QDialog(parent) {
    setObjectName("Frm_Normal");
    KeepKeyboardOrder(this);
    ApplySoftFont(this, QString::fromStdString(services.softFont()));
    SetDialogHelpForm(this, "FrmBaseInformation");
    SetLangIds(this, 30000);

    auto* model = new QLineEdit(QString::fromStdString(services.modelName()), this);
    auto* bands = new QPlainTextEdit(QString::fromStdString(services.bandLines()), this);
    auto* version = new QLineEdit(QString::fromStdString(services.versionText()), this);
    // Room for four lines of the current font plus 12 pixels; longer text scrolls. The font is
    // applied earlier, as the line height depends on it.
    bands->setFixedHeight(bands->fontMetrics().lineSpacing() * 4 + 12);
    // The position decides the label text and the object names: the version at position 2 gets
    // text 30012, Label2_2 and TextBox1_2.
    QWidget* boxes[] = {model, bands, version};
    auto* form = new QFormLayout;
    form->setHorizontalSpacing(Twips(this, 100));
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QString("Label2_%1").arg(i));
        label->setMinimumWidth(Twips(this, 1000));
        SetLangIds(label, 30010 + i);
        boxes[i]->setObjectName(QString("TextBox1_%1").arg(i));
        // Set by property name because the array holds plain QWidget pointers, and QWidget has no
        // setReadOnly; both box types have a readOnly property.
        boxes[i]->setProperty("readOnly", true);
        boxes[i]->setMinimumWidth(Twips(this, 3600));
        form->addRow(label, boxes[i]);
    }
    auto* close = new QPushButton(this);
    close->setObjectName("CommandClose");
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    SetCloseCaption(this);
}

}  // namespace vesparin::ui
