#pragma once
// Frm_X_GCall: the receive group list editor's window over windows::GroupListEditor.
#include "app/windows/editors/group_list_editor.h"
#include "ui/common/record_editor_dialog.h"

namespace vesparin::ui {

class MemberListPanel;

class FrmXGCall final : public RecordEditorDialog {
    Q_OBJECT
public:
    FrmXGCall(windows::GroupListEditor& rules, QWidget* parent = nullptr);

protected:
    void showFromRules() override;

private:
    MemberListPanel* members_;
};

}  // namespace vesparin::ui
