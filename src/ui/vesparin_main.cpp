// The program: start-up, the main window, and the event loop until the window closes.
#include <QApplication>
#include <QSettings>
#include <cstdlib>

#include "platform/show_progress.h"
#include "ui/common/qt_notifier.h"
#include "ui/dialogs/frm_show_progress.h"
#include "ui/help/help_tree.h"
#include "ui/main/app_services.h"
#include "ui/main/frm_main.h"

int main(int argc, char** argv) {
    using namespace vesparin;
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("VESPARIN");
    QCoreApplication::setApplicationName("VESPARIN");
    QSettings::setDefaultFormat(QSettings::IniFormat);
    const char* home = std::getenv("VESPARIN_HOME");
    if (home && *home) QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home);

    ui::QtNotifier notifier;
    platform::setNotifier(&notifier);
    ui::Frm_ShowProgress progress;
    platform::setProgressView(&progress);

    const std::filesystem::path resources = QCoreApplication::applicationDirPath().toStdString();
    ui::AppServices services(resources, home && *home ? std::filesystem::path(home) : resources);
    ui::QuickHelp().setLoaded(
        ui::QuickHelp().LoadHelpTipFile(ui::HelpTipFilePath(services.helpFolder(), services.languageFile())));

    ui::frmMain window(services);
    window.show();
    const int rc = app.exec();
    platform::setProgressView(nullptr);
    platform::setNotifier(nullptr);
    return rc;
}
