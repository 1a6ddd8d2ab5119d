/*
 * Builds the two buttons as children of the dialog, but the returned row belongs to no layout yet,
 * so the caller must add it to one.
 */
#include "ui/common/ok_cancel.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include "ui/common/form_language.h"

namespace vesparin::ui {

OkCancelButtons AddOkCancel(QDialog* dialog) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* ok = new QPushButton(dialog);
    ok->setObjectName("CommandOK");
    // An Enter that the focused control lets through presses this button.
    ok->setDefault(true);
    SetLangIds(ok, 90000);
    auto* cancel = new QPushButton(dialog);
    cancel->setObjectName("CommandCancel");
    SetLangIds(cancel, 90001);
    row->addWidget(ok);
    row->addWidget(cancel);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return {row, ok, cancel};
}

}  // namespace vesparin::ui
