#pragma once
// The DTMF dialog and its special-code picker. Their rules are windows::DtmfDialog and
// windows::DtmfSpecial.
#include "app/windows/signalling/dtmf_dialog.h"
#include "app/windows/signalling/dtmf_extra_codes.h"
#include "ui/common/editor_dialog.h"

namespace vesparin::ui {

class FrmDTMF final : public EditorDialog {
    Q_OBJECT
public:
    explicit FrmDTMF(windows::DtmfDialog& rules, QWidget* parent = nullptr);

private:
    void openSpecial();

    windows::DtmfDialog& rules_;
};

class FrmDTMFSpecial final : public EditorDialog {
    Q_OBJECT
public:
    explicit FrmDTMFSpecial(windows::DtmfSpecial& rules, QWidget* parent = nullptr);
};

void OpenDtmfDialog(QWidget* parent);

}  // namespace vesparin::ui
