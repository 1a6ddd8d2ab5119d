#pragma once
// Frm_X_RomaZone: the roaming zone editor's window over windows::RoamingZoneEditor.
#include "app/windows/editors/roaming_zone_editor.h"
#include "ui/common/record_editor_dialog.h"

namespace vesparin::ui {

class MemberListPanel;

class FrmXRomaZone final : public RecordEditorDialog {
    Q_OBJECT
public:
    FrmXRomaZone(windows::RoamingZoneEditor& rules, QWidget* parent = nullptr);

protected:
    void showFromRules() override;

private:
    MemberListPanel* members_;
};

}  // namespace vesparin::ui
