// The Tools and Help menu items of the service tools: each opens its window modally.
#include "app/tools/service_tools.h"
#include "ui/commands/main_commands.h"
#include "ui/main/frm_main.h"
#include "ui/main/main_window_services.h"
#include "ui/tools/frm_auto_test.h"
#include "ui/tools/frm_pic.h"
#include "ui/tools/frm_record.h"
#include "ui/tools/frm_update.h"

namespace vesparin::ui {
namespace {

template <typename Window, typename... Args>
void showModal(frmMain& owner, const MainWindowServices& services, Args... args) {
    Window window(args..., QString::fromStdString(services.softFont()), &owner);
    window.exec();
}

}  // namespace

void MainCommands::RegisterServiceTools() {
    frmMain& w = window_;
    MainWindowServices& s = services_;
    auto showPicture = [&w, &s](PictureKind kind) {
        tools::PictureKindFlag() = kind;
        showModal<Frm_Pic>(w, s, tools::PictureKindFlag());
    };
    window_.setCommand("MnuToolBootImage", [showPicture] { showPicture(PictureKind::BootImage); });
    window_.setCommand("MnuToolCHPic", [showPicture] { showPicture(PictureKind::StandbyPicture); });
    window_.setCommand("MnuToolRec", [&w, &s] { showModal<FrmRecord>(w, s); });
    window_.setCommand("MnuToolUpdate", [&w, &s] { showModal<FrmUpdate>(w, s); });
    // Offered by the menu only in factory test mode.
    window_.setCommand("MnuHelpAutoTest", [&w, &s] { showModal<Frm_AutoTest>(w, s); });
}

}  // namespace vesparin::ui
