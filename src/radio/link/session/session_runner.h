#pragma once
// The three programming sessions the main window starts: read the radio, write it, read its
// information block. Each opens the port, clears the image, plans the transfer and runs the
// step machine to its end; the caller has already asked the user what it must (unsaved
// changes, confirmation, transfer objects in AppOptions().CommObjSel).
#include <functional>

#include "radio/link/session/programming_session.h"

namespace vesparin {

// Where a session runs. The progress dialog shows itself modally and calls start from its
// first timer tick; a plain view calls it at once. sessionEnded is called before run returns.
class SessionView : public SessionProgress {
public:
    virtual void run(const std::function<void()>& start) = 0;
};

// Runs operation (op::Read, op::Write, op::RadioInfo) through view (nullptr: directly, as the
// radio information does) and says how it ended.
SessionEnd RunProgrammingSession(int operation, SessionContext context, SessionView* view);

SessionEnd ReadFromRadio(SessionContext context, SessionView* view);
SessionEnd WriteToRadio(SessionContext context, SessionView* view);
SessionEnd ReadRMGDataFromRadio(SessionContext context);

// The picture window's sessions: op::PictureRead fills picture.bytes from picture.address,
// op::PictureWrite sends them there. The window's own bar is the view.
SessionEnd RunPictureSession(int operation, SessionContext context, PictureBuffer& picture, SessionView* view);

}  // namespace vesparin
