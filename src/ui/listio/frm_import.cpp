/*
 * Joins the import rules to their widgets: the file boxes are bound to rules_.pathBoxes, the
 * buttons call the rules' click methods, and conflicts come back through a callback. The binder is
 * refreshed last, when all boxes are bound.
 */
#include "ui/listio/frm_import.h"

#include <QVBoxLayout>

#include "ui/common/form_language.h"
#include "ui/help/help_tree.h"
#include "ui/listio/frm_conflict.h"
#include "ui/listio/list_file_rows.h"
#include "ui/help/dialog_help_strip.h"

namespace vesparin::ui {

Frm_Import::Frm_Import(DataSet& data, commands::PathChooser& paths, const QString& softFont, QWidget* parent)
    : EditorDialog(parent), rules_(data, paths) {
    setObjectName("Frm_Import");
    ApplySoftFont(this, softFont);
    SetDialogHelpForm(this, "Frm_Import");
    SetLangIds(this, windows::kTextImportCaption);
    // exec() returns only when the user has closed the log, so the rules wait here. The font is
    // captured by value, because the reference softFont may be gone when an import runs.
    rules_.showConflicts = [this, softFont](const std::vector<std::string>& log) {
        Frm_Conflict conflicts(log, softFont, this);
        conflicts.exec();
    };

    auto* grid = AddListFileRows(*this, "CommandButton1_", rules_.pathBoxes, [this](int i) { rules_.CommandButton1_Click(i); });
    const ListWindowButton run{"Command_Import", windows::kTextImportButton, [this] { return rules_.Command_Import_Click(); }};
    const ListWindowButton all{"Command_List", windows::kTextImportAllLists, [this] { return rules_.Command_List_Click(); }};
    auto* buttons = AddListWindowButtons(*this, {run, all}, windows::kTextImportClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    SetFormLanguage(this);
    binder().refresh();
}

}  // namespace vesparin::ui
