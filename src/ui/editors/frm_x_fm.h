#pragma once
// The FM channel editor (list 13, with the FM VFO row). Its rules are windows::FmEditor.
#include "app/windows/editors/fm_editor.h"
#include "ui/common/record_editor_dialog.h"

namespace vesparin::ui {

class FrmXFM final : public RecordEditorDialog {
    Q_OBJECT
public:
    explicit FrmXFM(windows::FmEditor& rules, QWidget* parent = nullptr);
};

}  // namespace vesparin::ui
