#include "qt_app.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ui/dialogs/dialog_fit.h"

namespace vesparin::test {
namespace {

// The offscreen platform of the widget tests gets a primary screen of the smallest size the
// windows are made for, so a window that would not fit it shows in the tests, and a larger one.
void useSmallOffscreenScreen(const QTemporaryDir& dir) {
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("offscreen")) return;
    const QString path = dir.filePath("screens.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    const auto screen = [](const char* name, int x, int width, int height) {
        return R"({"name": ")" + QByteArray(name) + R"(", "x": )" + QByteArray::number(x) + R"(, "y": 0, "width": )" +
               QByteArray::number(width) + R"(, "height": )" + QByteArray::number(height) +
               R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})";
    };
    // The platform adds the screens in the order of their names; the first is the primary one.
    file.write(R"({"screens": [)" + screen("1 small", 0, kTestScreenWidth, kTestScreenHeight) + ", " +
               screen("2 large", kLargeTestScreenLeft, kLargeTestScreenWidth, kLargeTestScreenHeight) + "]}");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toUtf8());
}

}  // namespace

QApplication& EnsureQtApp() {
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        static QTemporaryDir settingsDir;
        useSmallOffscreenScreen(settingsDir);
        auto* a = new QApplication(argc, argv);
        QCoreApplication::setOrganizationName("VESPARIN");
        QCoreApplication::setApplicationName("VESPARIN");
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
        // The dialogs are sized as in the program, whose services install this too.
        ui::InstallDialogFit(*a);
        return a;
    }();
    return *app;
}

}  // namespace vesparin::test
