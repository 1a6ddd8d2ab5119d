#pragma once
// The message editor (lists 9..12): edits the prefabricated messages; the other three lists
// are shown locked with a Close button in place of OK and Cancel. Its rules are
// windows::MessageEditor.
#include "app/windows/editors/message_editor.h"
#include "ui/common/record_editor_dialog.h"

namespace vesparin::ui {

class FrmXSMS final : public RecordEditorDialog {
    Q_OBJECT
public:
    explicit FrmXSMS(windows::MessageEditor& rules, QWidget* parent = nullptr);
};

}  // namespace vesparin::ui
