#include "ui/listio/frm_export.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/form_language.h"
#include "ui/help/help_tree.h"

namespace vesparin::ui {
namespace {

constexpr int kRowsPerColumn = 10;

}  // namespace

Frm_Export::Frm_Export(const DataSet& data, commands::PathChooser& paths, const QString& softFont, QWidget* parent)
    : EditorDialog(parent), rules_(data, paths) {
    setObjectName("Frm_Export");
    ApplySoftFont(this, softFont);
    QuickHelp().SetHelpForm("Frm_Export");
    SetLangIds(this, windows::kTextExportCaption);

    auto* grid = new QGridLayout;
    for (int i = 0; i < listio::kPortListTypeCount; ++i) {
        const QString index = QString::number(i);
        auto* button = addButton(("Command1_" + index).toUtf8().constData(), LangText(listio::kTextListCaptionBase + i),
                                 [this, i] { rules_.Command1_Click(i); });
        auto* box = new QLineEdit(this);
        box->setObjectName("TextBox1_" + index);
        box->setMinimumWidth(260);
        binder().bind(box, rules_.pathBoxes[static_cast<size_t>(i)]);
        const int row = i % kRowsPerColumn, column = (i / kRowsPerColumn) * 2;
        grid->addWidget(button, row, column);
        grid->addWidget(box, row, column + 1);
    }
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
