#include "radio/link/session/session_runner.h"

#include <utility>

namespace vesparin {

SessionEnd RunProgrammingSession(int operation, SessionContext context, SessionView* view) {
    ProgrammingSessionMachine machine(std::move(context), operation, view);
    if (!machine.Open()) return machine.end();
    if (view)
        view->run([&machine] { machine.SendProgramCmd(); });
    else
        machine.SendProgramCmd();
    return machine.end();
}

SessionEnd ReadFromRadio(SessionContext context, SessionView* view) {
    return RunProgrammingSession(op::Read, std::move(context), view);
}

SessionEnd WriteToRadio(SessionContext context, SessionView* view) {
    return RunProgrammingSession(op::Write, std::move(context), view);
}

SessionEnd ReadRMGDataFromRadio(SessionContext context) {
    return RunProgrammingSession(op::RadioInfo, std::move(context), nullptr);
}

}  // namespace vesparin
