/*
 * Lays out a log as a one-column table that cannot be edited, one row per line in log order, above
 * a Close button. All the work is done in the constructor, and the lines are copied into the table
 * items, so the caller's vector is not needed afterwards. An empty log gives the header and no
 * rows.
 */
#include "ui/listio/frm_conflict.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/windows/listio/import_window.h"
#include "ui/common/column_fit.h"
#include "ui/common/form_language.h"
#include "ui/help/help_tree.h"
#include "ui/common/keyboard_order.h"
#include "ui/help/dialog_help_strip.h"

namespace vesparin::ui {

Frm_Conflict::Frm_Conflict(const std::vector<std::string>& log, const QString& softFont, QWidget* parent)
    : QDialog(parent) {
    setObjectName("Frm_Conflict");
    KeepKeyboardOrder(this);
    ApplySoftFont(this, softFont);
    SetDialogHelpForm(this, "Frm_Conflict");
    SetLangIds(this, windows::kTextConflictsCaption);

    auto* grid = new QTableWidget(static_cast<int>(log.size()), 1, this);
    grid->setObjectName("MSHFlexGrid1");
    grid->setHorizontalHeaderItem(0, new QTableWidgetItem(LangText(windows::kTextConflictsHeader)));
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (size_t i = 0; i < log.size(); ++i) {
        auto* item = new QTableWidgetItem(QString::fromStdString(log[i]));
        item->setTextAlignment(Qt::AlignCenter);
        grid->setItem(static_cast<int>(i), 0, item);
    }
    auto* close = new QPushButton(this);
    close->setObjectName("CommandClose");
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid);
    layout->addWidget(close, 0, Qt::AlignRight);
    // Every line whole, all of them, up to the screen.
    FitColumnToContent(grid, 0, 0);
    // Lets the table's size hint follow its contents; the default hint would be the same for two
    // lines as for two hundred.
    grid->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    SetFormLanguage(this);
    SetCloseCaption(this);
}

}  // namespace vesparin::ui
