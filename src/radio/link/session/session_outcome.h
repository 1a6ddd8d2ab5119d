#pragma once
// How a programming session ended, and what the windows around it are told.
#include <string_view>

#include "radio/link/session/transfer_plan.h"

namespace vesparin {

class ContactWriteProgress;

enum class SessionEnd {
    Running,          // not ended yet
    Completed,        // every unit moved, "END" acknowledged, the result taken over
    PortNotOpened,    // missing, busy or refusing the settings
    NoAnswer,         // the radio stayed silent or answered garbage and the user cancelled
    ModelRejected,    // another model or version
    WrongBand,        // a write to a radio of another band
    PasswordRefused,  // wrong or cancelled programming password
    EncodeFailed,     // an encoder failed (or the data did not fit); nothing was written
    BadRadioData,     // an index the radio sent places an area outside its memory
    UnexpectedReply,  // a reply that does not belong to the step in progress
    EndUnanswered,    // everything moved but the radio did not acknowledge "END": taken
                      // over like Completed, and the user is told
    LinkLost,         // the link closed the port itself (sender fault, radio gone)
    ModelFailed,      // the radio's band is unknown: nothing decoded
    DecodeFailed,     // a decoder failed: the working copy kept as it was
};

std::string_view SessionEndName(SessionEnd end);
// Whether the session's result was taken over (Completed or EndUnanswered).
bool SessionSucceeded(SessionEnd end);

// The window that shows a session: the percentage of the counted passes and its closing.
class SessionProgress : public PlanProgress {
public:
    // The session has ended: the window goes away (always called exactly once per session).
    virtual void sessionEnded(SessionEnd end) = 0;
    // Where the contact-database encoder reports its phases during a write; none by default.
    virtual ContactWriteProgress* contactProgress() { return nullptr; }
};

// What the rest of the program does when a session has succeeded.
class SessionEvents {
public:
    virtual ~SessionEvents() = default;
    // The working copy holds the radio's data (untitled "new.rdt", redraw every list).
    virtual void readApplied() {}
    // The radio holds the data; the working copy was tidied as the radio holds it.
    virtual void writeCompleted() {}
    // The radio information record was filled: show it.
    virtual void showRadioInfo() {}
    // The picture read from the radio is in the session's picture buffer: show it.
    virtual void pictureRead() {}
};

}  // namespace vesparin
