#include "ui/dialogs/dialog_fit.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>
#include <memory>

#include "qt_app.h"
#include "ui/common/qt_notifier.h"
#include "ui/dialogs/option_dialogs.h"
#include "ui/radio/frm_pass_word.h"

namespace vesparin::ui {
namespace {

TEST(DialogTitleFit, ShownDialogsAreAtLeastAsWideAsTheirTitleBar) {
    QApplication& app = test::EnsureQtApp();
    InstallDialogFit(app);
    InstallDialogFit(app);  // once is enough; a second call adds nothing

    std::vector<std::unique_ptr<QDialog>> dialogs;
    dialogs.push_back(std::make_unique<FrmPassWord>());
    dialogs.push_back(std::make_unique<Frm_Comm_Obj>(QString(), false));
    dialogs.push_back(std::make_unique<Frm_ToolMode>(QString(), false));
    auto fixed = std::make_unique<QDialog>();
    fixed->setWindowTitle("A title far longer than the tiny fixed width this dialog was given");
    fixed->setFixedWidth(80);
    dialogs.push_back(std::move(fixed));
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        dialog->show();
        EXPECT_GE(dialog->width(), TitleBarWidthFor(dialog.get()));
        // A title set while the dialog is up widens it as well.
        dialog->setWindowTitle(dialog->windowTitle() + " with a much longer ending added later on");
        EXPECT_GE(dialog->width(), TitleBarWidthFor(dialog.get()));
        dialog->hide();
    }
}

// Qt would open a window at most two thirds of the screen wide, and an explicit minimum for
// the title would replace the layout's: either squeezes a wide content.
TEST(DialogFit, ShownDialogsShowTheirWholeContentUpToTheScreen) {
    QApplication& app = test::EnsureQtApp();
    InstallDialogFit(app);
    const int wide = test::kTestScreenWidth * 4 / 5;
    QDialog dialog;
    dialog.setWindowTitle("A title");
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(&dialog);
    label->setMinimumWidth(wide);
    layout->addWidget(label);
    dialog.show();
    EXPECT_GE(dialog.width(), wide);
    EXPECT_LE(dialog.width(), test::kTestScreenWidth);
    label->setMinimumWidth(wide + 20);  // the content grows while the window is up
    QApplication::processEvents();
    EXPECT_GE(dialog.width(), wide + 20);
    dialog.hide();
}

// A message box sizes itself to its text when shown; a short text keeps the title whole.
TEST(DialogTitleFit, MessageBoxesWithAShortTextShowTheirWholeTitle) {
    QApplication& app = test::EnsureQtApp();
    InstallDialogFit(app);
    for (const char* text : {"Save File OK", "Load File OK", "OK"}) {
        QMessageBox box(QMessageBox::Information, "VESPARIN", text, QMessageBox::Ok);
        KeepTitleInView(box);
        box.show();
        QApplication::processEvents();
        EXPECT_GE(box.width(), TitleBarWidthFor(&box)) << text;
        box.hide();
    }
}

}  // namespace
}  // namespace vesparin::ui
