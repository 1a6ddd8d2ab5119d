/*
 * Drives a session with the radio: it waits for the reply to the frame in flight and lets the
 * reply choose what happens next. RunCommPump repeats one step while a port is open; a step serves
 * window events, reads once, then passes a complete reply to the session or applies a retry rule.
 * CommWaiting is lowered at the start of a programming or update step and has to be up again by
 * the next pass, or the session is ended. Play mode has its own loop, where the same flag means
 * that the loop is running.
 */
#include "radio/link/comm_pump.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/event_loop.h"
#include "platform/lang_text.h"
#include "platform/notifier.h"
#include "radio/link/comm_log.h"
#include "radio/link/comm_port.h"
#include "radio/link/comm_sender.h"
#include "radio/link/link_state.h"
#include "radio/link/record_link.h"
#include "radio/link/reply_checks.h"

namespace vesparin {
namespace {

// Both sessions are borrowed pointers, null when none is set. Whoever sets one has to take it back
// before the session object goes away.
ProgrammingSession* g_programming = nullptr;
UpdateSession* g_update = nullptr;

enum class Collected { Nothing, CutShort, Complete };

// One read of the reply in flight. The read returns early only when the line has fallen
// silent or the time-out passed, so a reply still short after it will not complete.
Collected collectReply(std::vector<uint8_t>& reply, bool log) {
    const size_t n = ReadCommPort(CommPortHandle());
    if (n == 0) return Collected::Nothing;
    CommFrame& f = Link().frame;
    // Bytes that would bring the total above kReceiveCapacity - 1 displace those gathered so far:
    // the count restarts at 0 and the copy below goes to the front of the buffer.
    if (f.ReceivedCount + n > CommFrame::kReceiveCapacity - 1) f.ReceivedCount = 0;
    const std::vector<uint8_t>& in = CommReadBuffer();
    std::copy_n(in.begin(), n, f.ReceiveBuffer.begin() + f.ReceivedCount);
    f.ReceivedCount = static_cast<uint16_t>(f.ReceivedCount + n);
    // The reply is everything gathered since ReceivedCount was last 0, not just this read. With 40
    // bytes expected, a total of 25 is CutShort and 40 is Complete.
    reply.assign(f.ReceiveBuffer.begin(), f.ReceiveBuffer.begin() + f.ReceivedCount);
    if (log && CommLogOn()) AddCommLogBytes(reply, 1, f.EchoOffset);
    return f.ReceivedCount >= f.ExpectedTotal ? Collected::Complete : Collected::CutShort;
}

void ok(std::string_view text) { platform::notify(text, platform::Buttons::Ok, platform::Icon::Warning); }

void programmingRetryRule() {
    LinkState& L = Link();
    // With ResendCount at 0 or 1 the command is repeated without asking; from 2 on, the step
    // decides between asking the user, ending the session and closing the port.
    if (L.frame.ResendCount < 2) {
        ResendCommand();
        return;
    }
    const int step = L.CommStep;
    if (step >= 1 && step <= 4) {
        const platform::Answer a =
            platform::notify(GetLangText(2003, "OTHER"), platform::Buttons::RetryCancel, platform::Icon::Question);
        if (!g_programming) {
            CloseCommPort();
        } else if (a == platform::Answer::Retry) {
            g_programming->RestartLink();
        } else {
            g_programming->CommEnd(false);
        }
    } else if (step == 69 && g_programming) {
        g_programming->CommEnd(true);  // the end of a finished transfer went unanswered
    } else {
        CloseCommPort();
        ok(GetLangText(99017, "OTHER"));
    }
}

// A failed line does not come back by resending or waiting: the port is closed at once,
// and the user may open it again.
void programmingLineFailedRule() {
    // Closed before the message appears, so the handle is already 0 while the user decides. The
    // pump's loop ends after this rule unless a port has been opened again by then.
    CloseCommPort();
    const int step = Link().CommStep;
    if (g_programming && step >= 1 && step <= 4) {
        const platform::Answer a = platform::notify(
            GetLangText(kTextConnectionLost, "OTHER") + "\n" + GetLangText(kTextRetryReopensPort, "OTHER"),
            platform::Buttons::RetryCancel, platform::Icon::Warning);
        g_programming->LineFailed(a == platform::Answer::Retry);
    } else if (g_programming && step == 69) {
        g_programming->CommEnd(true);  // every unit moved; only the end's answer is missing
    } else {
        ok(GetLangText(kTextConnectionLost, "OTHER"));
    }
}

}  // namespace

void DispatchProgrammingReply(std::span<const uint8_t> reply) {
    ProgrammingSession* s = g_programming;
    if (!s) {
        CloseCommPort();
        return;
    }
    // IsProgramAck is not given the reply, so it is asked before the frame's ReceivedCount is
    // zeroed; the tests below work on the reply passed in. The first test that matches wins.
    if (IsProgramAck()) {
        s->CommNextStep();  // ReceivedCount is left; the next send clears it
        return;
    }
    Link().frame.ReceivedCount = 0;
    if (IsAckFrame(reply)) {
        s->CommNextStep();
    } else if (s->ParseIdentifyReply(reply)) {
        if (s->CheckRadioModelMatch())
            s->CommNextStep();
        else
            s->CommEnd(false);
    } else if (s->CheckBootImageReadReply(reply)) {
        s->StoreReadBlock(reply);
        s->CommNextStep();
    } else if (s->IsReadBlockReply(reply)) {
        // PasswordStepPasses is asked about each block that gets here, so it has to return true
        // for blocks without a password too, or the transfer ends.
        s->StoreReadBlock(reply);
        if (s->PasswordStepPasses(reply))
            s->CommNextStep();
        else
            s->CommEnd(false);
    } else {
        // A complete reply that no test recognises is treated like a missing one.
        programmingRetryRule();
    }
}

namespace {

// clearUpdateMode is true for a complete but unrecognised reply and false for a missing or short
// one. It matters only in the last branch, where the port is closed.
void updateRetryRule(bool clearUpdateMode) {
    LinkState& L = Link();
    if (L.frame.ResendCount < 2) {
        ResendCommand();
        return;
    }
    // Without a session the step counts as 0, which leads to the last branch.
    const int step = g_update ? g_update->UpdateStep() : 0;
    if (g_update && step >= 1 && step <= 3) {
        g_update->AskRetryUpdateLink();
    } else if (g_update && step == 69) {
        g_update->EndUpdateSession(true);
    } else {
        if (clearUpdateMode) L.CommUpdateMode = false;
        CloseCommPort();
        ok("Communication Error!");
    }
}

}  // namespace

ProgrammingSession* SetProgrammingSession(ProgrammingSession* session) { return std::exchange(g_programming, session); }
UpdateSession* SetUpdateSession(UpdateSession* session) { return std::exchange(g_update, session); }

void RunCommPump() {
    LinkState& L = Link();
    if (L.CommPlayMode) {
        RunPlayPump();
        return;
    }
    if (!L.CommPumpStart) return;  // already running further up, or no session opened
    // Lowered before the loop because the steps serve window events, from which this function can
    // be called again; that inner call then returns at the test above.
    L.CommPumpStart = false;
    while (CommPortHandle() != 0) {
        if (!L.CommWaiting) {
            // A handler neither sent a frame nor ended the session: nothing would ever
            // arrive, so the session ends here instead of waiting forever.
            CloseCommPort();
            platform::notify(GetLangText(2002, "OTHER"), platform::Buttons::Ok, platform::Icon::Critical);
            break;
        }
        if (L.CommUpdateMode)
            CommPumpStepUpdate();
        else
            CommPumpStep();
    }
}

void RunPlayPump() {
    LinkState& L = Link();
    if (L.CommWaiting) return;  // the play loop is already running
    // Stays up for the whole loop, since CommPumpStepPlay doesn't lower it, and so turns away a
    // second call made from a window event.
    L.CommWaiting = true;
    while (CommPortHandle() != 0 && L.CommPumpStart) CommPumpStepPlay();
    L.CommWaiting = false;
}

void CommPumpStep() {
    // Lowered before the reply is handled, so that RunCommPump can tell afterwards whether the
    // handling put a new frame in flight.
    Link().CommWaiting = false;
    platform::processEvents();
    if (CommPortHandle() == 0) return;
    std::vector<uint8_t> reply;
    const Collected c = collectReply(reply, true);
    if (CommPortHandle() == 0) return;  // closed by the window while waiting
    // A complete reply is used even if the line has failed meanwhile; CommLineFailed is asked only
    // when the reply is missing or short.
    if (c == Collected::Complete)
        DispatchProgrammingReply(reply);
    else if (CommLineFailed())
        programmingLineFailedRule();
    else
        programmingRetryRule();
}

void CommPumpStepUpdate() {
    Link().CommWaiting = false;
    platform::processEvents();
    if (CommPortHandle() == 0) return;
    std::vector<uint8_t> reply;
    // Update replies are kept out of the log, unlike those of programming and play.
    const Collected c = collectReply(reply, false);
    if (CommPortHandle() == 0) return;
    if (c != Collected::Complete) {
        updateRetryRule(false);
        return;
    }
    Link().frame.ReceivedCount = 0;
    if (IsAckFrame(reply)) {
        if (g_update) g_update->UpdateNextStep();
    } else if (IsNakReply(reply)) {
        ResendCommand();
    } else if (g_update && g_update->ParseUpdateIdentifyReply(reply)) {
        g_update->UpdateNextStep();
    } else {
        updateRetryRule(true);
    }
}

void CommPumpStepPlay() {
    platform::processEvents();
    if (CommPortHandle() == 0) return;
    std::vector<uint8_t> reply;
    const Collected c = collectReply(reply, true);
    if (CommPortHandle() == 0) return;
    if (c == Collected::Complete)
        DispatchPlayReply(reply);
    else
        PlayNoReplyRule();
}

}  // namespace vesparin
