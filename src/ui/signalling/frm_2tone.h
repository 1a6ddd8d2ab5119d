/*
 * Declares the 2-tone dialog, which works on rules owned by its caller and shows them in two cell
 * tables, and the function that opens it.
 */
#pragma once
// The 2-tone dialog. Its rules are windows::TwoToneDialog.
#include <functional>

#include "app/windows/signalling/two_tone_dialog.h"
#include "ui/common/editor_dialog.h"

namespace vesparin::ui {

class CellGridView;

class Frm2Tone final : public EditorDialog {
    Q_OBJECT
public:
    explicit Frm2Tone(windows::TwoToneDialog& rules, QWidget* parent = nullptr);

private:
    void run(const std::function<void()>& action);
    void showGrids();

    // Not owned; must outlive the dialog.
    windows::TwoToneDialog& rules_;
    CellGridView* encode_ = nullptr;
    CellGridView* decode_ = nullptr;
};

void OpenTwoToneDialog(QWidget* parent);

}  // namespace vesparin::ui
