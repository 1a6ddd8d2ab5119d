#pragma once
// Frm_X_Zone: the zone editor's window over windows::ZoneEditor.
#include "app/windows/editors/zone_editor.h"
#include "ui/common/record_editor_dialog.h"

namespace vesparin::ui {

class MemberListPanel;

class FrmXZone final : public RecordEditorDialog {
    Q_OBJECT
public:
    FrmXZone(windows::ZoneEditor& rules, QWidget* parent = nullptr);

protected:
    void showFromRules() override;

private:
    MemberListPanel* members_;
};

}  // namespace vesparin::ui
