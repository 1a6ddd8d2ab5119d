#pragma once
// The encryption code editor (list 7): the code and the derived code text. Its rules are windows::EncryptCodeEditor.
#include "app/windows/editors/encrypt_code_editor.h"
#include "ui/common/record_editor_dialog.h"

namespace vesparin::ui {

class FrmXEMGCode1 final : public RecordEditorDialog {
    Q_OBJECT
public:
    explicit FrmXEMGCode1(windows::EncryptCodeEditor& rules, QWidget* parent = nullptr);
};

}  // namespace vesparin::ui
