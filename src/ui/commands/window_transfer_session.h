#pragma once
// The radio commands' transfer in the real program: read and write run under the progress
// dialog over the main window, the radio information directly; what a finished session
// brings back reaches the main window through the document's refresh.
#include "app/commands/radio_commands.h"
#include "radio/link/session/session_outcome.h"

class QWidget;

namespace vesparin {
class PasswordPrompt;
}

namespace vesparin::ui {

class MainWindowServices;

class WindowTransferSession final : public commands::TransferSession {
public:
    // prompt: who asks for the radio's password; nullptr: the password window.
    WindowTransferSession(QWidget* parent, const MainWindowServices& services, PasswordPrompt* prompt = nullptr);

    void Run(int operation) override;

    // How the last session ended (Running before the first).
    SessionEnd lastEnd() const { return lastEnd_; }

private:
    QWidget* parent_;
    const MainWindowServices& services_;
    PasswordPrompt* prompt_;
    SessionEnd lastEnd_ = SessionEnd::Running;
};

}  // namespace vesparin::ui
