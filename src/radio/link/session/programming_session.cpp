/*
 * Drives a programming session as a chain of replies: each accepted reply leads to CommNextStep,
 * which checks that it fits CommStep and lets advance send the next command. Open must succeed
 * before SendProgramCmd, whose first call lasts until the session is over. Units move through the
 * communication image in passes set by the transfer plan, and leavePass switches from one pass to
 * the next. A failure found along the way is kept in pendingFailure_ while "END" is sent, and is
 * reported afterwards.
 */
#include "radio/link/session/programming_session.h"

#include <array>
#include <chrono>
#include <exception>
#include <thread>
#include <utility>

#include "model/app_options.h"
#include "platform/notifier.h"
#include "platform/lang_text.h"
#include "radio/codec/block_marks.h"
#include "radio/codec/codec_state.h"
#include "radio/codec/contacts/contact_progress.h"
#include "radio/codec/driver.h"
#include "radio/link/comm_log.h"
#include "radio/link/comm_port.h"
#include "radio/link/comm_sender.h"
#include "radio/link/link_frames.h"
#include "radio/link/link_state.h"
#include "radio/link/reply_checks.h"
#include "radio/link/session_port.h"

namespace vesparin {

// The context refers to the program's own data, so a session changes it in place. Prompt and
// events start as null, and a caller that wants them fills them in.
SessionContext ProgramSessionContext() {
    return SessionContext{CommData(), workingCopy(), fileImage(), ModelIdentity(), radioInfo(), nullptr, nullptr, {}};
}

// ctx_ is declared before plan_, so the plan can take the image from ctx_ once the parameter has
// been moved from. The lambda holds this, which is why the machine must not be copied. The machine
// registers itself here and the destructor puts the previous one back, so nested machines must be
// destroyed in reverse order.
ProgrammingSessionMachine::ProgrammingSessionMachine(SessionContext context, int operation, SessionProgress* progress)
    : ctx_(std::move(context)),
      operation_(operation),
      progress_(progress),
      plan_(ctx_.image, AppOptions().CommObjSel, progress, [this] { return encodeForWrite(); }),
      previous_(SetProgrammingSession(this)) {}

ProgrammingSessionMachine::~ProgrammingSessionMachine() { SetProgrammingSession(previous_); }

bool ProgrammingSessionMachine::Open() {
    Link().CommOperation = operation_;
    if ((isPictureSession() && !picture_) || !OpenSessionPort()) {
        // OpenSessionPort has said why; the window was never shown.
        state_ = State::Failed;
        end_ = SessionEnd::PortNotOpened;
        Link().CommOperation = 0;
        return false;
    }
    // The read's preparation steps are logged after the port opened, which clears the log.
    const bool logRead = operation_ == op::Read && CommLogOn();
    if (logRead) AddCommLogText("初始化读取数据");
    // Has to come before the picture is copied in below, or the picture would be wiped.
    ClearCommData(ctx_.image);
    if (isPictureSession()) {
        // A picture session moves the picture area only; a write sends it from the image.
        if (operation_ == op::PictureWrite) ctx_.image.write(picture_->address, picture_->bytes);
        commAddress_ = kNoUnit;
        return true;
    }
    if (logRead) {
        AddCommLogText("初始化读取数据完毕");
        AddCommLogText("初始化读取优化");
    }
    plan_.BeginTransferPlan(operation_);
    if (logRead) AddCommLogText("初始化读取优化完毕");
    commAddress_ = kNoUnit;
    return true;
}

void ProgrammingSessionMachine::SendProgramCmd() {
    // Read before sending, since the pump changes the link state. A restart calls this from inside
    // the running pump, and then only the outer call may close the session.
    const bool outermost = Link().CommPumpStart;
    state_ = State::Linking;
    arrived_ = Arrival::None;
    // A new link has to earn identification and password again. dataUnitSent_ is not reset,
    // because units written before a restart have already changed the radio.
    identityAccepted_ = false;
    passwordChecked_ = false;
    pictureOffset_ = kNoUnit;
    lastPicturePercent_ = -1;
    Link().CommStep = 1;
    if (CommLogOn()) AddCommLogText("发送联机指令");
    SendCommand(MakeProgramFrame(), kProgramReplyLength);
    // The pump has returned: the port is closed. When that happened without the session
    // ending (a sender fault, the radio gone while ending), it ends here.
    if (outermost && end_ == SessionEnd::Running)
        finish(Link().CommStep == 68 ? pendingFailure_ : SessionEnd::LinkLost);
}

void ProgrammingSessionMachine::SendIdentifyCmd() { SendCommand(MakeIdentifyFrame(), kIdentifyReplyLength); }

void ProgrammingSessionMachine::CommNextStep() {
    LinkState& L = Link();
    // Taking the mark also clears it, so an identify or unit counts once. Left set, it would let a
    // later bare acknowledgement pass as a unit.
    const Arrival arrived = std::exchange(arrived_, Arrival::None);
    const int step = L.CommStep;
    // Each step goes on only with the reply it waits for: a bare acknowledgement never
    // stands in for an identify or a unit.
    // A picture write moves its units in step 3, each answered by a bare acknowledgement.
    const bool acknowledged = arrived == Arrival::None && !IsProgramAck();
    const bool unitStepFits = operation_ == op::PictureWrite ? acknowledged : arrived == Arrival::Unit;
    // An acknowledgement during step 2 does not fit, for example, and neither does a second answer
    // to "PROGRAM" during step 4, since acknowledged excludes it.
    const bool fits = (step == 1 && IsProgramAck()) || (step == 2 && arrived == Arrival::Identify) ||
                      (step == 3 && unitStepFits) || ((step == 4 || step == 68 || step == 69) && acknowledged);
    if (!fits) {
        replyOutOfStep();
        return;
    }
    advance();
}

// Acts on CommStep alone, because leavePass also calls it, without a new reply, to send the first
// command of a pass.
void ProgrammingSessionMachine::advance() {
    LinkState& L = Link();
    switch (L.CommStep) {
    case 1:
        if (progress_ && (operation_ == op::Read || operation_ == op::Write)) progress_->SetProgressValue(0);
        L.CommStep = 2;
        state_ = State::Identifying;
        SendIdentifyCmd();
        break;
    case 2:
        // Falls through, since the identify reply has no further answer to wait for and the first
        // unit is requested at once.
        L.CommStep = 3;
        state_ = operation_ == op::PictureWrite ? State::Writing : State::Reading;
        [[fallthrough]];
    case 3:
        if (operation_ == op::PictureRead)
            SendBootImageReadBlock();
        else if (operation_ == op::PictureWrite)
            SendBootImageWriteBlock();
        else
            SendReadNextBlock();
        break;
    case 4: SendWriteNextBlock(); break;
    case 68:
        finish(pendingFailure_);
        break;
    case 69: finish(SessionEnd::Completed); break;
    default: break;
    }
}

void ProgrammingSessionMachine::replyOutOfStep() {
    // With ResendCount at 0 or 1 the command goes out again; from 2 on the session finishes
    // without sending "END".
    if (Link().frame.ResendCount < 2) {
        ResendCommand();
        return;
    }
    finish(SessionEnd::UnexpectedReply);
}

void ProgrammingSessionMachine::SendReadNextBlock() {
    // The search starts one unit after the last: after 0x100 it begins at 0x110. A negative result
    // means the pass has no marked unit left.
    commAddress_ = plan_.NextMarkedAddress(commAddress_ + 16);
    if (commAddress_ >= 0) {
        if (plan_.IsCountedPass(operation_)) plan_.StepProgress();
        SendCommand(MakeReadUnitFrame(static_cast<uint32_t>(commAddress_)), kReadUnitReplyLength);
        return;
    }
    leavePass();
}

void ProgrammingSessionMachine::SendWriteNextBlock() {
    // Nothing goes to the radio unless it was identified, accepted and let us past its
    // password in this link.
    if (!identityAccepted_ || !passwordChecked_) {
        pendingFailure_ = SessionEnd::UnexpectedReply;
        EndCommSession(false);
        return;
    }
    // commAddress_ is shared with the read passes, so a write pass relies on the plan's addresses
    // in the same way.
    commAddress_ = plan_.NextMarkedAddress(commAddress_ + 16);
    if (commAddress_ >= 0) {
        if (plan_.IsCountedPass(operation_)) plan_.StepProgress();
        std::array<uint8_t, kUnitBytes> data{};
        ctx_.image.read(static_cast<uint32_t>(commAddress_), data);
        // Set before sending, because the radio may have stored the unit even if its
        // acknowledgement never arrives.
        if (operation_ == op::Write) dataUnitSent_ = true;
        SendCommand(MakeWriteUnitFrame(static_cast<uint32_t>(commAddress_), data), kWriteUnitReplyLength);
        return;
    }
    leavePass();
}

// Ends the session when the plan has no further pass, otherwise starts the next one. If the new
// pass is empty, advance leads straight back here, until a pass has units or none remain.
void ProgrammingSessionMachine::leavePass() {
    bool more = false;
    try {
        more = plan_.NextTransferPass(operation_);
    } catch (const CommRangeError&) {
        // An index from the radio points outside its memory: nothing more can be trusted.
        finish(SessionEnd::BadRadioData);
        return;
    }
    if (!more) {
        EndCommSession(true);
        return;
    }
    if (operation_ == op::Write && plan_.TransferPass() == 1) {
        // The encoders' result is judged before step 4 is entered, so after a failed encoding no
        // unit is written and the radio only gets "END".
        if (!plan_.CommEncodeOk()) {
            pendingFailure_ = SessionEnd::EncodeFailed;
            EndCommSession(false);
            return;
        }
        Link().CommStep = 4;
        state_ = State::Writing;
    }
    advance();
}

bool ProgrammingSessionMachine::encodeForWrite() {
    // The earlier progress target is put back below. Catching the encoder's exceptions here makes
    // sure that line is reached and turns them into a plain false.
    ContactWriteProgress* previous = SetContactWriteProgress(progress_ ? progress_->contactProgress() : nullptr);
    bool ok = false;
    try {
        ok = SetAllCommData(std::as_const(ctx_.working), ctx_.image);
    } catch (const std::exception&) {
        ok = false;  // a database that does not fit the radio, and the like
    }
    SetContactWriteProgress(previous);
    return ok;
}

void ProgrammingSessionMachine::EndCommSession(bool ok) {
    // The step is set before "END" goes out, because the acknowledgement is judged by it: 69
    // finishes as completed, 68 with pendingFailure_. A caller passing false must have set the
    // cause first.
    Link().CommStep = ok ? 69 : 68;
    state_ = State::Ending;
    SendEndCmd();
}

void ProgrammingSessionMachine::SendEndCmd() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    SendCommand(MakeEndFrame(), kEndReplyLength);
}

bool ProgrammingSessionMachine::ParseIdentifyReply(std::span<const uint8_t> reply) {
    if (Link().CommStep != 2) return false;
    identify_ = ParseIdentifyBytes(reply, Link().frame.EchoOffset);
    if (!identify_) return false;
    // Fills the identity that CheckRadioModelMatch judges, so this must run first.
    TakeIdentify(*identify_, ctx_.identity);
    return true;
}

bool ProgrammingSessionMachine::CheckRadioModelMatch() {
    // The qualifier is needed: the member of the same name hides the free function.
    const ModelCheck check = vesparin::CheckRadioModelMatch(ctx_.identity, operation_);
    for (int text : check.messages) platform::notify(GetLangText(text, "OTHER"), platform::Buttons::Ok, platform::Icon::Warning);
    if (!check.accepted) {
        pendingFailure_ = check.wrongBand ? SessionEnd::WrongBand : SessionEnd::ModelRejected;
        return false;
    }
    // Both marks are set only for an accepted radio. Without them step 2 cannot be left and the
    // write steps refuse to send.
    identityAccepted_ = true;
    arrived_ = Arrival::Identify;
    return true;
}

bool ProgrammingSessionMachine::IsReadBlockReply(std::span<const uint8_t> reply) {
    // A negative address means no unit is in flight; the test also keeps it from being cast to a
    // large unsigned address below.
    if (Link().CommStep != 3 || commAddress_ < 0) return false;
    const std::optional<UnitFrame> unit = ParseUnitFrame(reply, Link().frame.EchoOffset);
    return unit && unit->length == kUnitBytes && unit->address == static_cast<uint32_t>(commAddress_);
}

void ProgrammingSessionMachine::StoreReadBlock(std::span<const uint8_t> reply) {
    const std::optional<UnitFrame> unit = ParseUnitFrame(reply, Link().frame.EchoOffset);
    // A frame that does not parse or lies outside the image's range is dropped without a message.
    if (unit && CommImage::inRange(unit->address, unit->length)) ctx_.image.write(unit->address, unit->data);
}

bool ProgrammingSessionMachine::PasswordStepPasses(std::span<const uint8_t> reply) {
    const size_t echo = Link().frame.EchoOffset;
    // Any other unit passes at once, marked as arrived for CommNextStep.
    if (!IsInfoBlockReply(reply, echo)) {
        arrived_ = Arrival::Unit;
        return true;
    }
    const std::optional<UnitFrame> unit = ParseUnitFrame(reply, echo);
    if (!unit) return false;
    const std::span<const uint8_t, 16> data(unit->data.data(), 16);
    // A password typed earlier in the run is tried first, so the user is asked only if it does not
    // match. There is one prompt per reply; cancelling it leaves the old password, and the second
    // check fails too.
    bool passes = CheckRadioPassWord(data, SessionPassWord());
    if (!passes && ctx_.prompt) {
        if (std::optional<std::u16string> typed = ctx_.prompt->askPassword())
            SessionPassWord() = std::u16string(rtrimNul(*typed));
        passes = CheckRadioPassWord(data, SessionPassWord());
    }
    if (!passes) {
        pendingFailure_ = SessionEnd::PasswordRefused;
        return false;
    }
    // SendWriteNextBlock refuses to send without this, so a write has to read the password unit in
    // an earlier pass.
    passwordChecked_ = true;
    arrived_ = Arrival::Unit;
    return true;
}

// pendingFailure_ is NoAnswer unless a check has replaced it, so silence and a refused check can
// share the false branch.
void ProgrammingSessionMachine::CommEnd(bool ok) {
    // The pump ends the session itself only when the user cancelled after the radio fell
    // silent, when a check failed, or when "END" went unanswered after a complete transfer.
    if (ok)
        finish(Link().CommStep == 69 ? SessionEnd::EndUnanswered : SessionEnd::Completed);
    else
        finish(pendingFailure_);
}

void ProgrammingSessionMachine::LineFailed(bool reopen) {
    // A port that does not open again has said why; the session then ends as lost.
    if (!reopen || !ReopenSessionPort()) {
        finish(SessionEnd::LinkLost);
        return;
    }
    RestartLink();
}

// Starts over from the first pass on the same port. The cause is reset so that an older failure is
// not reported for the new link. Unlike Open it does not clear the image, so a picture waiting to
// be written is still there. SendProgramCmd comes last, as it resets the remaining state and sends
// immediately.
void ProgrammingSessionMachine::RestartLink() {
    pendingFailure_ = SessionEnd::NoAnswer;
    if (!isPictureSession()) plan_.BeginTransferPlan(operation_);
    commAddress_ = kNoUnit;
    SendProgramCmd();
}

}  // namespace vesparin
