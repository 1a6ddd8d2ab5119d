/*
 * Builds one step machine for each session, opens it and starts it with SendProgramCmd, through
 * the view when there is one and directly otherwise. The entry points differ in the operation code
 * they pass and in whether a picture buffer is attached. A session is refused before any machine
 * exists while the port is still held.
 */
#include "radio/link/session/session_runner.h"

#include <utility>

#include "radio/link/session_port.h"

namespace vesparin {

namespace {

SessionEnd runMachine(ProgrammingSessionMachine& machine, SessionView* view) {
    if (!machine.Open()) return machine.end();
    // The lambda refers to the caller's local machine, so the view must call it before run returns
    // and must not keep it.
    if (view)
        view->run([&machine] { machine.SendProgramCmd(); });
    else
        machine.SendProgramCmd();
    return machine.end();
}

}  // namespace

SessionEnd RunProgrammingSession(int operation, SessionContext context, SessionView* view) {
    if (RefuseWhileTransferRuns()) return SessionEnd::PortNotOpened;
    ProgrammingSessionMachine machine(std::move(context), operation, view);
    return runMachine(machine, view);
}

SessionEnd RunPictureSession(int operation, SessionContext context, PictureBuffer& picture, SessionView* view) {
    if (RefuseWhileTransferRuns()) return SessionEnd::PortNotOpened;
    ProgrammingSessionMachine machine(std::move(context), operation, view);
    // Lent by pointer and attached before Open; the caller's buffer must outlive this call.
    machine.usePicture(&picture);
    return runMachine(machine, view);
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
