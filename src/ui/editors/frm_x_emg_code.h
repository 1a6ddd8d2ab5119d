#pragma once
// The encryption key editor (list 16): key ID, the key text (masked until "Show key" is
// ticked). Its rules are windows::EncryptKeyEditor.
#include "app/windows/editors/encrypt_key_editor.h"
#include "ui/common/record_editor_dialog.h"

namespace vesparin::ui {

class FrmXEMGCode final : public RecordEditorDialog {
    Q_OBJECT
public:
    explicit FrmXEMGCode(windows::EncryptKeyEditor& rules, QWidget* parent = nullptr);
};

}  // namespace vesparin::ui
