#pragma once
// The call book editor (list 4). Its rules are windows::CallBookEditor.
#include "app/windows/editors/call_book_editor.h"
#include "ui/common/record_editor_dialog.h"

namespace vesparin::ui {

class FrmXCB final : public RecordEditorDialog {
    Q_OBJECT
public:
    explicit FrmXCB(windows::CallBookEditor& rules, QWidget* parent = nullptr);
};

}  // namespace vesparin::ui
