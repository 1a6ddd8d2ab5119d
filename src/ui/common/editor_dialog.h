#pragma once
// Base of the windows that edit a copy through plain rules (record editors, settings and
// signalling dialogs): it owns the ModelBinder, makes every push button a plain button (no
// default button: Enter moves the focus on and never closes the window), and routes button
// clicks through the binder so the focused box's leave rule runs before the button acts.
//
// Use:
//   class FrmX : public EditorDialog {
//     FrmX(QWidget* parent) : EditorDialog(parent) {
//       binder().bind(box, rules_.name, label);
//       addButton("CommandOK", LangText(90000), [this] { if (rules_.ok().stored()) accept(); });
//       binder().refresh();
//     }
//   };
// Opening changes nothing; only the rules' store writes the data; Cancel just rejects.
//
// Quick help: setHelpForm("FrmZone") makes the window's topic current and, when the window
// shows, tags each control that the window's key table (app/help/control_help_keys.h) names
// by its object name, so entering it shows its own topic.
#include <functional>
#include <string>

#include <QDialog>

#include "ui/common/model_binding.h"

class QPushButton;

namespace vesparin::ui {

class HelpOnFocus;

class EditorDialog : public QDialog {
    Q_OBJECT
public:
    explicit EditorDialog(QWidget* parent = nullptr);

    ModelBinder& binder() { return *binder_; }
    // A plain push button whose click runs the binder's act(action).
    QPushButton* addButton(const char* objectName, const QString& caption, std::function<void()> action);
    // Focuses the child with that object name (a refusal's control); nothing when empty.
    void focusControl(const std::string& objectName);
    // The window's quick-help topic (SetHelpForm), and with it the topics of its controls.
    void setHelpForm(const char* topic);
    // The window's control tags, for a window that tags controls itself.
    HelpOnFocus& help();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void tagControlsForHelp();

    ModelBinder* binder_;
    HelpOnFocus* help_ = nullptr;
    std::string helpForm_;
    bool controlsTagged_ = false;
};

}  // namespace vesparin::ui
