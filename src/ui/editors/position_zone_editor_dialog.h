#pragma once
// Frm_X_ZONE_BARS: the position-based zone editor's window over windows::PositionZoneEditor,
// the position on two tabs (degrees and minutes, decimal degrees).
#include "app/windows/editors/position_zone_editor.h"
#include "ui/common/record_editor_dialog.h"

class QTabWidget;

namespace vesparin::ui {

class FrmXZoneBars final : public RecordEditorDialog {
    Q_OBJECT
public:
    FrmXZoneBars(windows::PositionZoneEditor& rules, QWidget* parent = nullptr);

protected:
    void showFromRules() override;

private:
    windows::PositionZoneEditor& rules_;
    QTabWidget* tabs_;
};

}  // namespace vesparin::ui
