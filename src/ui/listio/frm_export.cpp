/*
 * Joins the export rules to their widgets: the path boxes are bound to rules_.pathBoxes and the
 * buttons call the rules' click methods. The binder is refreshed last, when all boxes are bound.
 */
#include "ui/listio/frm_export.h"

#include <QVBoxLayout>

#include "ui/common/form_language.h"
#include "ui/help/help_tree.h"
#include "ui/listio/list_file_rows.h"
#include "ui/help/dialog_help_strip.h"

namespace vesparin::ui {

Frm_Export::Frm_Export(const DataSet& data, commands::PathChooser& paths, const QString& softFont, QWidget* parent)
    : EditorDialog(parent), rules_(data, paths) {
    setObjectName("Frm_Export");
    ApplySoftFont(this, softFont);
    SetDialogHelpForm(this, "Frm_Export");
    SetLangIds(this, windows::kTextExportCaption);

    auto* grid = AddListFileRows(*this, "Command1_", rules_.pathBoxes, [this](int i) { rules_.Command1_Click(i); });
    // The bool a click returns decides what happens next: true closes the dialog through accept,
    // false leaves it open.
    const ListWindowButton run{"Command_Export", windows::kTextExportButton, [this] { return rules_.Command_Export_Click(); }};
    const ListWindowButton all{"Command_List", windows::kTextExportAllLists, [this] { return rules_.Command_List_Click(); }};
    auto* buttons = AddListWindowButtons(*this, {run, all}, windows::kTextExportClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    SetFormLanguage(this);
    binder().refresh();
}

}  // namespace vesparin::ui
