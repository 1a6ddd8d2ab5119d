/*
 * Connects the Qt-based services to the platform layer and runs the program's start-up. The
 * guard's constructor sets the settings location first, then creates each service and hands the
 * platform layer a plain pointer to it. StartProgram fills in the start-up hooks, runs the
 * sequence and then applies what depends on its result. The guard has to exist before StartProgram
 * and outlive the use of those services.
 */
#include "ui/main/program_startup.h"

#include <QCoreApplication>
#include <QSettings>
#include <memory>

#include "app/app_config.h"
#include "app/commands/document_steps.h"
#include "app/program_hooks.h"
#include "app/startup.h"
#include "model/new_data.h"
#include "platform/event_loop.h"
#include "platform/folders.h"
#include "platform/lang_text.h"
#include "platform/notifier.h"
#include "platform/show_progress.h"
#include "ui/common/qt_notifier.h"
#include "ui/common/qt_translations.h"
#include "ui/common/qt_tone_sink.h"
#include "ui/dialogs/dialog_fit.h"
#include "ui/dialogs/frm_show_progress.h"
#include "ui/help/help_tree.h"

namespace vesparin::ui {

namespace {
// These own the services; the platform layer is given only the raw pointers.
std::unique_ptr<QtNotifier> g_notifier;
std::unique_ptr<Frm_ShowProgress> g_progress;
std::unique_ptr<QtToneSink> g_toneSink;
}  // namespace

QtServicesGuard::QtServicesGuard() {
    QCoreApplication::setOrganizationName("VESPARIN");
    QCoreApplication::setApplicationName("VESPARIN");
    // The window position lives with the program's other writable files.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QString::fromStdString(platform::UserConfigFolder().string()));
    g_notifier = std::make_unique<QtNotifier>();
    platform::setNotifier(g_notifier.get());
    g_progress = std::make_unique<Frm_ShowProgress>([] { return QString::fromStdString(AppConfig().Soft_Font); });
    platform::setProgressView(g_progress.get());
    platform::setEventLoopHook([] { QCoreApplication::processEvents(); });
    g_toneSink = std::make_unique<QtToneSink>();
    platform::setToneSink(g_toneSink.get());
    // instance() is null when no application object exists yet, and the dialog fitting is then
    // left out.
    if (QCoreApplication* app = QCoreApplication::instance()) InstallDialogFit(*app);
}

// Each pointer is withdrawn before its object is destroyed, so the platform layer is not left
// holding a dangling one.
QtServicesGuard::~QtServicesGuard() {
    platform::setToneSink(nullptr);
    g_toneSink.reset();
    platform::setEventLoopHook({});
    platform::setProgressView(nullptr);
    platform::setNotifier(nullptr);
    g_progress.reset();
    g_notifier.reset();
}

void StartProgram() {
    InstallCommHandleMirror();
    StartupHooks hooks = ProgramStartupHooks();
    hooks.LoadHelpTipFile = [] {
        HelpTopics& help = QuickHelp();
        help.setLoaded(help.LoadHelpTipFile(
            HelpTipFilePath(platform::ShippedFilesFolder() / "Help", LangState().LanguageFile)));
        return help.loaded();
    };
    hooks.InitNewData = [] { InitNewData(); };
    commands::InstallNewDataPreparer();
    RunStartup(hooks);
    // Runs after RunStartup because the start-up sequence chooses the language.
    UseQtTranslations(LangState().LanguageFile);
    ApplyConfiguredPort();
}

}  // namespace vesparin::ui
