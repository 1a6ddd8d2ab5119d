#pragma once
// The auto-repeater offset editor (list 18). Its rules are windows::AutoRepEditor.
#include "app/windows/editors/auto_rep_editor.h"
#include "ui/common/record_editor_dialog.h"

namespace vesparin::ui {

class FrmXAutoRepFreq final : public RecordEditorDialog {
    Q_OBJECT
public:
    explicit FrmXAutoRepFreq(windows::AutoRepEditor& rules, QWidget* parent = nullptr);
};

}  // namespace vesparin::ui
