#pragma once
// Frm_X_Scan: the scan list editor's window over windows::ScanListEditor.
#include "app/windows/editors/scan_list_editor.h"
#include "ui/common/record_editor_dialog.h"

class QGroupBox;

namespace vesparin::ui {

class MemberListPanel;

class FrmXScan final : public RecordEditorDialog {
    Q_OBJECT
public:
    FrmXScan(windows::ScanListEditor& rules, QWidget* parent = nullptr);

protected:
    void showFromRules() override;

private:
    windows::ScanListEditor& rules_;
    MemberListPanel* members_;
    QGroupBox* frame_;  // the members and settings, off while the name is blank
};

}  // namespace vesparin::ui
