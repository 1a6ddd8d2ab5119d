#include "ui/dialogs/dialog_title_fit.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

#include "qt_app.h"
#include "ui/dialogs/option_dialogs.h"
#include "ui/radio/frm_pass_word.h"

namespace vesparin::ui {
namespace {

TEST(DialogTitleFit, ShownDialogsAreAtLeastAsWideAsTheirTitleBar) {
    QApplication& app = test::EnsureQtApp();
    InstallDialogTitleFit(app);
    InstallDialogTitleFit(app);  // once is enough; a second call adds nothing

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

}  // namespace
}  // namespace vesparin::ui
