// The program: start-up, the main window, and the event loop until the window closes.
#include <QApplication>
#include <QSettings>
#include <cstdlib>

#include "platform/folders.h"
#include "platform/lang_text.h"
#include "platform/show_progress.h"
#include "ui/common/qt_notifier.h"
#include "ui/dialogs/frm_show_progress.h"
#include "ui/help/help_tree.h"
#include "ui/main/app_services.h"
#include "ui/main/frm_main.h"
#include "ui/main/interim_startup.h"

int main(int argc, char** argv) {
    using namespace vesparin;
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("VESPARIN");
    QCoreApplication::setApplicationName("VESPARIN");
    // The window position lives with the program's other writable files.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QString::fromStdString(platform::UserConfigFolder().string()));

    ui::QtNotifier notifier;
    platform::setNotifier(&notifier);
    ui::Frm_ShowProgress progress;
    platform::setProgressView(&progress);

    ui::PrepareRunState();
    ui::AppServices services;
    const bool helpLoaded =
        ui::QuickHelp().LoadHelpTipFile(ui::HelpTipFilePath(services.helpFolder(), services.languageFile()));
    ui::QuickHelp().setLoaded(helpLoaded);
    LangState().QuickHelpLoaded = helpLoaded ? 1 : 0;

    ui::frmMain window(services);
    window.show();
    const int rc = app.exec();
    platform::setProgressView(nullptr);
    platform::setNotifier(nullptr);
    return rc;
}
