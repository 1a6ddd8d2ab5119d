// CommEnd: how a session ends. The window goes first, then the port, then the user is told;
// a successful read takes the decoded data over only when every decoder succeeded.
#include <exception>

#include "model/new_data.h"
#include "model/program_records.h"
#include "platform/lang_text.h"
#include "platform/notifier.h"
#include "radio/codec/codec_state.h"
#include "radio/codec/driver.h"
#include "radio/link/comm_log.h"
#include "radio/link/comm_port.h"
#include "radio/link/link_state.h"
#include "radio/link/session/programming_session.h"
#include "radio/link/session/radio_info_block.h"

namespace vesparin {
namespace {

void tell(int text, platform::Icon icon = platform::Icon::Warning) {
    platform::notify(GetLangText(text, "OTHER"), platform::Buttons::Ok, icon);
}

constexpr int kEndNotConfirmedText = 2009;
constexpr int kPartlyWrittenText = 2011;

int failureText(int operation) {
    switch (operation) {
    case op::Read:
    case op::PictureRead: return 2006;
    case op::Write:
    case op::PictureWrite: return 2007;
    default: return 2008;
    }
}

}  // namespace

bool SessionSucceeded(SessionEnd end) { return end == SessionEnd::Completed || end == SessionEnd::EndUnanswered; }

std::string_view SessionEndName(SessionEnd end) {
    switch (end) {
    case SessionEnd::Running: return "running";
    case SessionEnd::Completed: return "completed";
    case SessionEnd::PortNotOpened: return "port not opened";
    case SessionEnd::NoAnswer: return "no answer";
    case SessionEnd::ModelRejected: return "model rejected";
    case SessionEnd::WrongBand: return "wrong band";
    case SessionEnd::PasswordRefused: return "password refused";
    case SessionEnd::EncodeFailed: return "encode failed";
    case SessionEnd::BadRadioData: return "bad radio data";
    case SessionEnd::UnexpectedReply: return "unexpected reply";
    case SessionEnd::EndUnanswered: return "end unanswered";
    case SessionEnd::LinkLost: return "link lost";
    case SessionEnd::ModelFailed: return "model failed";
    case SessionEnd::DecodeFailed: return "decode failed";
    }
    return "?";
}

void ProgrammingSessionMachine::finish(SessionEnd end) {
    if (end_ != SessionEnd::Running) return;
    end_ = end;
    try {
        if (progress_) progress_->sessionEnded(end);
        CloseCommPort();
        if (!SessionSucceeded(end)) {
            showFailure(end);
        } else if (operation_ == op::Read) {
            completeRead();
        } else if (operation_ == op::Write) {
            completeWrite();
        } else if (operation_ == op::RadioInfo) {
            completeRadioInfo();
        } else if (isPictureSession()) {
            completePicture();
        }
        // Every unit moved and checked: only the radio's last acknowledgement is missing.
        if (end_ == SessionEnd::EndUnanswered) tell(kEndNotConfirmedText);
    } catch (const std::exception&) {
        CloseCommPort();
        platform::notify("CommEnd_Error", platform::Buttons::Ok, platform::Icon::Critical);
        if (SessionSucceeded(end_)) end_ = SessionEnd::DecodeFailed;
    }
    state_ = SessionSucceeded(end_) ? State::Done : State::Failed;
    Link().CommStep = 0;
    Link().CommOperation = 0;
}

void ProgrammingSessionMachine::showFailure(SessionEnd end) {
    if (end == SessionEnd::BadRadioData) tell(2002, platform::Icon::Critical);
    if (dataUnitSent_) {
        // The radio kept what arrived before the failure: say how to make it whole again.
        platform::notify(GetLangText(failureText(operation_), "OTHER") + "\n\n" + GetLangText(kPartlyWrittenText, "OTHER"),
                         platform::Buttons::Ok, platform::Icon::Warning);
    } else {
        tell(failureText(operation_));
    }
    if (end == SessionEnd::EncodeFailed) tell(99005);
}

void ProgrammingSessionMachine::completeRead() {
    const ModelIdentityData identityBefore = ctx_.identity;
    CodecState().CommDecodeOk = true;
    if (!GetModel(ctx_.identity)) {
        // A radio band this program does not know: nothing is decoded, the data stays.
        CodecState().CommDecodeOk = false;
        saveLog();
        platform::notify("GetModel_Error", platform::Buttons::Ok, platform::Icon::Critical);
        tell(failureText(operation_));
        end_ = SessionEnd::ModelFailed;
        return;
    }
    std::unique_ptr<DataSet> scratch = makeDataSet();
    *scratch = ctx_.working;
    bool decoded = false;
    SetCodecTrace(CommLogOn() ? AddCommLogText : nullptr);  // the decoders' trace lines
    try {
        decoded = GetAllCommData(ctx_.image, *scratch);
    } catch (const std::exception&) {
        decoded = false;
    }
    SetCodecTrace(nullptr);
    saveLog();
    if (!decoded) {
        // The failing decoder has shown its message; the user's data and band stay.
        ctx_.identity = identityBefore;
        tell(failureText(operation_));
        end_ = SessionEnd::DecodeFailed;
        return;
    }
    // The VFO rows are always in use: one whose record did not read starts from its default.
    const NewDataInputs defaults{bandRxLimitsOf(ctx_.identity), DefaultChannel(), ctx_.identity.BandSet};
    for (int vfo : {kVfoAEntry, kVfoBEntry})
        if (scratch->Channels[vfo].Valid <= 0) SetVfoDefault(*scratch, defaults, vfo);
    ctx_.working = *scratch;
    scratch.reset();
    TakeFileSnapshot(ctx_.working, ctx_.fileImage, ctx_.identity.BandSet);
    if (ctx_.events) ctx_.events->readApplied();
    tell(2004, platform::Icon::Information);
}

void ProgrammingSessionMachine::completeWrite() {
    // The radio now holds the tidied form of the data; the working copy follows it.
    PrepareDataForWrite(ctx_.working);
    saveLog();
    if (ctx_.events) ctx_.events->writeCompleted();
    tell(2005, platform::Icon::Information);
}

void ProgrammingSessionMachine::completeRadioInfo() {
    GetEMGFromCommData(ctx_.image, ctx_.radioInfo);
    if (ctx_.events) ctx_.events->showRadioInfo();
}

void ProgrammingSessionMachine::saveLog() {
    if (CommLogOn() && !ctx_.logFile.empty()) SaveCommLog(ctx_.logFile);
}

}  // namespace vesparin
