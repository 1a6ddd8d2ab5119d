/*
 * Runs the three radio commands through one shared path. runSession takes the program's session
 * context, adds the prompt, the event receiver and the log file, and passes it with a progress
 * dialog to RunProgrammingSession. The session's events come back through WindowEvents to the
 * caller's hooks or to the information window.
 */
#include "ui/progress/radio_sessions.h"

#include "model/identity/model_identity.h"
#include "model/radio_info.h"
#include "platform/lang_text.h"
#include "radio/link/session/session_runner.h"
#include "ui/progress/frm_progress.h"
#include "ui/radio/frm_emg.h"
#include "ui/radio/frm_pass_word.h"

namespace vesparin::ui {
namespace {

// Holds the hooks by reference, so it must not outlive the runSession call that creates it. Empty
// callbacks are skipped.
class WindowEvents final : public SessionEvents {
public:
    WindowEvents(QWidget* parent, const RadioSessionHooks& hooks) : parent_(parent), hooks_(hooks) {}
    void readApplied() override {
        if (hooks_.readApplied) hooks_.readApplied();
    }
    void writeCompleted() override {
        if (hooks_.writeCompleted) hooks_.writeCompleted();
    }
    void showRadioInfo() override {
        FrmEMG window(radioInfo(), ModelIdentity(), LangState().LanguageIndex, hooks_.fontName, parent_);
        // exec() blocks, so the session's call returns only after the user closes the window.
        window.exec();
    }

private:
    QWidget* parent_;
    const RadioSessionHooks& hooks_;
};

SessionEnd runSession(int operation, QWidget* parent, const RadioSessionHooks& hooks) {
    QtPasswordPrompt windowPrompt(hooks.fontName);
    WindowEvents events(parent, hooks);
    SessionContext context = ProgramSessionContext();
    // The context keeps only addresses, so the prompt and the events are locals that live until
    // the session returns.
    context.prompt = hooks.prompt ? hooks.prompt : &windowPrompt;
    context.events = &events;
    context.logFile = hooks.logFile;
    // The information too shows at once that the radio is being asked.
    FrmProgress progress(operation, hooks.fontName, parent);
    return RunProgrammingSession(operation, context, &progress);
}

}  // namespace

SessionEnd RunReadFromRadio(QWidget* parent, const RadioSessionHooks& hooks) {
    return runSession(op::Read, parent, hooks);
}
SessionEnd RunWriteToRadio(QWidget* parent, const RadioSessionHooks& hooks) {
    return runSession(op::Write, parent, hooks);
}
SessionEnd RunReadRMGDataFromRadio(QWidget* parent, const RadioSessionHooks& hooks) {
    return runSession(op::RadioInfo, parent, hooks);
}

}  // namespace vesparin::ui
