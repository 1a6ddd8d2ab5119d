#pragma once
// The list export window (Frm_Export): a button and a path box per list type, Export, the
// export of all lists with an index, and Close. Its rules are windows::ExportWindow.
#include "app/windows/listio/export_window.h"
#include "ui/common/editor_dialog.h"

namespace vesparin::ui {

class Frm_Export final : public EditorDialog {
    Q_OBJECT
public:
    Frm_Export(const DataSet& data, commands::PathChooser& paths, const QString& softFont, QWidget* parent = nullptr);

private:
    windows::ExportWindow rules_;
};

}  // namespace vesparin::ui
