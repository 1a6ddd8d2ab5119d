#pragma once
// Binds a window's plain control models (app/windows/common) to Qt widgets. The window's
// rules live in the models; this layer only passes the user's actions in and shows the
// models' state back.
//
// Use (in a dialog's constructor):
//   ModelBinder& b = binder();                 // EditorDialog owns one
//   b.bind(ui.idEdit, rules.id, idLabel);      // QLineEdit  <-> TextFieldModel
//   b.bind(ui.ccCombo, rules.colour);          // QComboBox / QListWidget <-> ChoiceModel
//   b.bind(ui.scanCheck, rules.scan);          // QAbstractButton <-> CheckModel
//   b.bindButton(okButton, [&] { ... });       // see below
//   b.refresh();
// After every user action (a pick, an edit, a tick, entering or leaving a box) the model's
// rule runs and then every bound control is re-shown from its model with its signals
// blocked, so a rule may change any other model. A user's edit of a box (typing, paste, cut,
// drop) goes through TextFieldModel::edit: pasted text meets the filter like typed text.
// Leaving a box runs its onLeave; a button bound with bindButton runs the leave rule of the
// box holding the focus first (an accelerator such as Alt+N does not move the focus), once
// per visit or edit of that box. Enter in a single-line box or a choice moves the focus to
// the next control (EditorDialog also keeps it from pressing a default button).
// A bound label follows its control's visibility and enabled state.
#include <functional>
#include <memory>
#include <vector>

#include <QObject>

#include "app/windows/common/choice_model.h"
#include "app/windows/common/text_field_model.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QWidget;

namespace vesparin::ui {

// The focus goes to the next control of the window in tab order, as a Tab keystroke sends it.
void MoveFocusToNextControl(QWidget* from);

class ModelBinder final : public QObject {
    Q_OBJECT
public:
    explicit ModelBinder(QWidget* form);
    ~ModelBinder() override;

    void bind(QLineEdit* box, windows::TextFieldModel& model, QWidget* label = nullptr);
    // Multi-line: the model holds line breaks as CR LF, as the records store them.
    void bind(QPlainTextEdit* box, windows::TextFieldModel& model, QWidget* label = nullptr);
    void bind(QComboBox* list, windows::ChoiceModel& model, QWidget* label = nullptr);
    void bind(QListWidget* list, windows::ChoiceModel& model, QWidget* label = nullptr);
    void bind(QAbstractButton* box, windows::CheckModel& model);

    // Clicking runs act(action).
    void bindButton(QAbstractButton* button, std::function<void()> action);
    // The pending leave rule of the focused box, then action, then refresh().
    void act(const std::function<void()>& action);
    // Runs the focused box's leave rule now when it has not run since the box was entered or
    // last edited.
    void leaveFocusedBox();

    // Shows every bound control from its model, signals blocked.
    void refresh();

    // Runs after each user action's rule, before the controls are re-shown.
    std::function<void()> afterUserAction;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding;
    Binding* bindingOf(QObject* widget) const;
    void userAction(const std::function<void()>& rule);
    void entered(Binding& b);
    void left(Binding& b);

    QWidget* form_;
    std::vector<std::unique_ptr<Binding>> bindings_;
    Binding* pendingLeave_ = nullptr;  // the focused box whose leave rule has not run yet
    Binding* currentBox_ = nullptr;    // the box the user is in (kept while a message box shows)
};

}  // namespace vesparin::ui
