#pragma once
// The user-defined 5-tone standard dialog. Its rules are windows::UserToneStandard.
#include "app/windows/signalling/user_tone_standard.h"
#include "ui/common/editor_dialog.h"

namespace vesparin::ui {

class Frm5ToneDefTS final : public EditorDialog {
    Q_OBJECT
public:
    explicit Frm5ToneDefTS(windows::UserToneStandard& rules, QWidget* parent = nullptr);
};

}  // namespace vesparin::ui
