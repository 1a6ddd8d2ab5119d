/*
 * Handles the keyboard, buttons and quick help shared by the editor windows. Button actions go
 * through the binder, Enter is handled here before QDialog can use it, and the help tags are given
 * at the first show, when the derived window has built its controls.
 */
#include "ui/common/editor_dialog.h"

#include <QKeyEvent>
#include <QPushButton>

#include "app/help/control_help_keys.h"
#include "ui/common/help_tags.h"
#include "ui/common/keyboard_order.h"
#include "ui/help/help_tree.h"
#include "ui/help/dialog_help_strip.h"

namespace vesparin::ui {

EditorDialog::EditorDialog(QWidget* parent) : QDialog(parent), binder_(new ModelBinder(this)) {
    // The window takes the interface font of the window it is opened from.
    setAttribute(Qt::WA_WindowPropagation);
    KeepKeyboardOrder(this);
}

QPushButton* EditorDialog::addButton(const char* objectName, const QString& caption, std::function<void()> action) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(objectName));
    // Push buttons in a QDialog are auto-default from the start, which would let Enter press one
    // that has no focus.
    button->setAutoDefault(false);
    binder_->bindButton(button, std::move(action));
    return button;
}

void EditorDialog::focusControl(const std::string& objectName) {
    if (objectName.empty()) return;
    if (auto* w = findChild<QWidget*>(QString::fromStdString(objectName))) w->setFocus(Qt::OtherFocusReason);
}

void EditorDialog::setHelpForm(const char* topic) {
    helpForm_ = topic;
    SetDialogHelpForm(this, helpForm_);
}

HelpOnFocus& EditorDialog::help() {
    // Made on first use and owned by the dialog, so a window without tagged controls never creates
    // it.
    if (!help_) help_ = new HelpOnFocus(this);
    return *help_;
}

void EditorDialog::tagControlsForHelp() {
    // Set even when there is no topic, so tagging runs once: a window has to call setHelpForm
    // before its first show.
    controlsTagged_ = true;
    if (helpForm_.empty()) return;
    for (QWidget* w : findChildren<QWidget*>()) {
        const std::string key(ControlHelpKey(helpForm_, w->objectName().toStdString()));
        // A control that the window tagged itself keeps that tag.
        if (!key.empty() && !HelpOnFocus::isTagged(w)) help().tag(w, key.c_str());
    }
}

void EditorDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QWidget* focused = focusWidget();
        if (auto* button = qobject_cast<QPushButton*>(focused)) {
            button->click();  // Enter on a focused button presses that button
        } else if (focused) {
            MoveFocusToNextControl(focused);
        }
        // Enter stops here in each case, even with nothing focused; passed on, it would reach
        // QDialog's default button handling.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void EditorDialog::showEvent(QShowEvent* event) {
    if (!controlsTagged_) tagControlsForHelp();
    // Covers buttons made without addButton too, and repeats at each show for those added since.
    for (auto* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    QDialog::showEvent(event);
}

}  // namespace vesparin::ui
