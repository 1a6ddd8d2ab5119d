// The program: start-up, the main window, and the event loop until the window closes.
#include <QApplication>

#include "ui/commands/main_commands.h"
#include "ui/commands/window_transfer_session.h"
#include "ui/main/app_services.h"
#include "ui/main/frm_main.h"
#include "ui/main/program_startup.h"

// The objects are built in the order they depend on each other and destroyed in reverse, so
// window, session and services outlive the commands built on them. QApplication comes first
// because widgets need it.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vesparin::ui::QtServicesGuard qtServices;
    vesparin::ui::StartProgram();
    vesparin::ui::AppServices services;
    vesparin::ui::frmMain window(services);
    vesparin::ui::WindowTransferSession session(&window, services);
    vesparin::ui::MainCommandParts parts;
    parts.session = &session;
    vesparin::ui::MainCommands commands(window, services, std::move(parts));
    // The callback holds a reference to commands, so it may be called only while that object
    // exists.
    services.setSaveCommand([&commands] { return commands.files().mnuFileSave_Click(); });
    window.show();
    return app.exec();
}
