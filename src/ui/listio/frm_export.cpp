#include "ui/listio/frm_export.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/form_language.h"
#include "ui/help/help_tree.h"
#include "ui/listio/list_file_rows.h"

namespace vesparin::ui {

Frm_Export::Frm_Export(const DataSet& data, commands::PathChooser& paths, const QString& softFont, QWidget* parent)
    : EditorDialog(parent), rules_(data, paths) {
    setObjectName("Frm_Export");
    ApplySoftFont(this, softFont);
    QuickHelp().SetHelpForm("Frm_Export");
    SetLangIds(this, windows::kTextExportCaption);

    auto* grid = AddListFileRows(*this, "Command1_", rules_.pathBoxes, [this](int i) { rules_.Command1_Click(i); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(addButton("Command_Export", LangText(windows::kTextExportButton), [this] {
        if (rules_.Command_Export_Click()) accept();
    }));
    buttons->addWidget(addButton("Command_List", LangText(windows::kTextExportAllLists), [this] {
        if (rules_.Command_List_Click()) accept();
    }));
    buttons->addWidget(addButton("Command_Close", LangText(windows::kTextExportClose), [this] { reject(); }));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    SetFormLanguage(this);
    binder().refresh();
}

}  // namespace vesparin::ui
