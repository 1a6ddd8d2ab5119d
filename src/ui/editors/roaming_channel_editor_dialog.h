#pragma once
// Frm_X_WanderCH: the roaming channel editor's window over windows::RoamingChannelEditor.
#include "app/windows/editors/roaming_channel_editor.h"
#include "ui/common/record_editor_dialog.h"

namespace vesparin::ui {

class FrmXWanderCH final : public RecordEditorDialog {
    Q_OBJECT
public:
    FrmXWanderCH(windows::RoamingChannelEditor& rules, QWidget* parent = nullptr);
};

}  // namespace vesparin::ui
