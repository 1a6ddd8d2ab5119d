#include "qt_app.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace vesparin::test {

QApplication& EnsureQtApp() {
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        auto* a = new QApplication(argc, argv);
        QCoreApplication::setOrganizationName("VESPARIN");
        QCoreApplication::setApplicationName("VESPARIN");
        static QTemporaryDir settingsDir;
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
        return a;
    }();
    return *app;
}

}  // namespace vesparin::test
