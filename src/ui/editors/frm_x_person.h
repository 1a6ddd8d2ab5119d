#pragma once
// The radio ID editor (list 1). Its rules are windows::PersonEditor.
#include "app/windows/editors/person_editor.h"
#include "ui/common/record_editor_dialog.h"

namespace vesparin::ui {

class FrmXPerson final : public RecordEditorDialog {
    Q_OBJECT
public:
    explicit FrmXPerson(windows::PersonEditor& rules, QWidget* parent = nullptr);
};

}  // namespace vesparin::ui
