#pragma once
// The list import window (Frm_Import): a button and a file box per list type, the import of
// a list index, Import and Close. Its rules are windows::ImportWindow.
#include "app/windows/listio/import_window.h"
#include "ui/common/editor_dialog.h"

namespace vesparin::ui {

class Frm_Import final : public EditorDialog {
    Q_OBJECT
public:
    Frm_Import(DataSet& working, commands::PathChooser& paths, const QString& softFont, QWidget* parent = nullptr);

    bool ListImportDone() const { return rules_.ListImportDone(); }

private:
    windows::ImportWindow rules_;
};

}  // namespace vesparin::ui
