#pragma once
// The quick help inside a dialog: the main window's help pane lies behind every dialog, so
// a dialog with a topic of its own shows the topic of its focused control in a strip along
// its bottom edge. The strip is as wide as the dialog already is (it never widens it) and as
// tall as the longest topic of the window needs at that width, so every topic shows whole. A
// control without a topic of its own (a button) shows the window's topic.
//
// Use (in a dialog's constructor, instead of QuickHelp().SetHelpForm):
//   SetDialogHelpForm(this, "FrmZone");
#include <string_view>

class QDialog;
class QPlainTextEdit;

namespace vesparin::ui {

// Makes the window's topic current (SetHelpForm) and gives the dialog its help strip; the
// strip joins the dialog's layout when the dialog first shows.
void SetDialogHelpForm(QDialog* dialog, std::string_view windowTopic);

// The dialog's help strip, or null when it has none.
QPlainTextEdit* DialogHelpStrip(const QDialog* dialog);

}  // namespace vesparin::ui
