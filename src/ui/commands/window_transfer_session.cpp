#include "ui/commands/window_transfer_session.h"

#include "app/commands/document_steps.h"
#include "platform/config_files.h"
#include "radio/link/session/transfer_plan.h"
#include "ui/main/main_window_services.h"
#include "ui/progress/radio_sessions.h"

namespace vesparin::ui {

WindowTransferSession::WindowTransferSession(QWidget* parent, const MainWindowServices& services,
                                             PasswordPrompt* prompt)
    : parent_(parent), services_(services), prompt_(prompt) {}

void WindowTransferSession::Run(int operation) {
    RadioSessionHooks hooks;
    hooks.readApplied = [] { commands::ShowReadData(); };
    // The write tidied the working copy as the radio now holds it.
    hooks.writeCompleted = [] { commands::ShowListByData(); };
    hooks.fontName = QString::fromStdString(services_.softFont());  // the font of this moment
    hooks.logFile = platform::CommLogFile();
    hooks.prompt = prompt_;
    // Every ending, a failed model read included, has been reported by the session; the
    // command ends here and the program goes on.
    switch (operation) {
    case op::Read: lastEnd_ = RunReadFromRadio(parent_, hooks); break;
    case op::Write: lastEnd_ = RunWriteToRadio(parent_, hooks); break;
    case op::RadioInfo: lastEnd_ = RunReadRMGDataFromRadio(parent_, hooks); break;
    default: break;
    }
}

}  // namespace vesparin::ui
