#pragma once
// The contact editor window Frm_X_Contact over windows::ContactEditor, for the contact list
// and the contact database grids.
#include "app/windows/editors/contact_editor.h"
#include "ui/common/record_editor_dialog.h"

namespace vesparin::ui {

class FrmXContact final : public RecordEditorDialog {
    Q_OBJECT
public:
    explicit FrmXContact(windows::ContactEditor& rules, QWidget* parent = nullptr);
};

class GridCommands;
class frmMain;

// The contact list's and the contact database's double click and Enter open the editor.
void RegisterContactEditors(GridCommands& grids, frmMain& window);

}  // namespace vesparin::ui
