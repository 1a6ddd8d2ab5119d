#pragma once
// Every dialog opens showing its whole content and its whole title: whenever a dialog is
// shown it is sized to its content (up to the screen), and whenever it is shown or its title
// changes it is made at least as wide as its title bar needs. Installed once for the whole
// application, so every dialog of every area gets it.
#include <QObject>

class QCoreApplication;
class QWidget;

namespace vesparin::ui {

// The width a window's title bar needs for its title: the text in the title font, plus
// the window icon and the title bar buttons.
int TitleBarWidthFor(const QWidget* window);

// Widens the dialog to TitleBarWidthFor when it is narrower (a fixed width included).
void FitDialogToTitle(QWidget* dialog);

class DialogFit final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

void InstallDialogFit(QCoreApplication& app);

}  // namespace vesparin::ui
