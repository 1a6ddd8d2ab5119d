#pragma once
// The 5-tone dialog. Its rules are windows::FiveToneDialog; the user-defined standard opens
// in Frm5ToneDefTS over the same copy.
#include <functional>

#include "app/windows/signalling/five_tone_dialog.h"
#include "ui/common/editor_dialog.h"

class QBoxLayout;
class QGroupBox;
class QPlainTextEdit;

namespace vesparin::ui {

class CellGridView;

class Frm5Tone final : public EditorDialog {
    Q_OBJECT
public:
    explicit Frm5Tone(windows::FiveToneDialog& rules, QWidget* parent = nullptr);

private:
    void run(const std::function<void()>& action);
    void showRest();
    void openUserStandard();
    // Wide: the tone table beside the code table, the PTT-ID codes side by side; else the tone
    // table beside the PTT-ID codes, one over the other.
    void arrange(bool wide);

    windows::FiveToneDialog& rules_;
    CellGridView* grid_ = nullptr;
    QPlainTextEdit* table_ = nullptr;
    QGroupBox* infoFrame_ = nullptr;
    QBoxLayout* top_ = nullptr;
    QBoxLayout* bottom_ = nullptr;
    QBoxLayout* pttCodes_ = nullptr;
};

// Opens the dialog modally over the working copy.
void OpenFiveToneDialog(QWidget* parent);

}  // namespace vesparin::ui
