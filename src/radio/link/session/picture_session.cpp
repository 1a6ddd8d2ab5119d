// The picture sessions: after link and identify, the 2560 units of the picture area move in
// ascending order, read ('R', reply 24) or written ('W', reply 1), then "END".
#include <algorithm>

#include "platform/lang_text.h"
#include "platform/notifier.h"
#include "radio/link/comm_sender.h"
#include "radio/link/link_frames.h"
#include "radio/link/link_state.h"
#include "radio/link/session/programming_session.h"

namespace vesparin {

// Moves to the next unit before anything is sent, so pictureOffset_ names the unit in flight until
// its reply is accepted. At the end of the area "END" has already been sent from here, and a
// caller that gets false must send nothing more.
bool ProgrammingSessionMachine::nextPictureUnit() {
    pictureOffset_ += static_cast<int32_t>(kUnitBytes);
    if (pictureOffset_ >= static_cast<int32_t>(kPictureBytes)) {
        EndCommSession(true);
        return false;
    }
    constexpr uint32_t units = kPictureBytes / kUnitBytes;
    // The unit about to move is counted from one: offset 32 is unit 3 of 2560. The window is told
    // only when the percentage changes.
    const int percent = PassPercent(static_cast<uint32_t>(pictureOffset_) / kUnitBytes + 1, units);
    if (progress_ && percent != lastPicturePercent_) progress_->SetProgressValue(percent);
    lastPicturePercent_ = percent;
    return true;
}

void ProgrammingSessionMachine::SendBootImageReadBlock() {
    if (!nextPictureUnit()) return;
    SendCommand(MakeReadUnitFrame(picture_->address + static_cast<uint32_t>(pictureOffset_)), kReadUnitReplyLength);
}

void ProgrammingSessionMachine::SendBootImageWriteBlock() {
    // Nothing goes to the radio unless it was identified and accepted in this link.
    if (!identityAccepted_) {
        // Set before ending, because step 68 reports whatever pendingFailure_ holds.
        pendingFailure_ = SessionEnd::UnexpectedReply;
        EndCommSession(false);
        return;
    }
    if (!nextPictureUnit()) return;
    const uint32_t address = picture_->address + static_cast<uint32_t>(pictureOffset_);
    std::array<uint8_t, kUnitBytes> data{};
    // The bytes come from the image, into which Open copied the picture.
    ctx_.image.read(address, data);
    SendCommand(MakeWriteUnitFrame(address, data), kWriteUnitReplyLength);
}

bool ProgrammingSessionMachine::CheckBootImageReadReply(std::span<const uint8_t> reply) {
    if (operation_ != op::PictureRead || Link().CommStep != 3 || pictureOffset_ < 0) return false;
    const std::optional<UnitFrame> unit = ParseUnitFrame(reply, Link().frame.EchoOffset);
    // The address must be that of the unit in flight, so a late or repeated unit is refused. For
    // the boot image at offset 32 that is 0x2AC0020.
    if (!unit || unit->length != kUnitBytes ||
        unit->address != picture_->address + static_cast<uint32_t>(pictureOffset_))
        return false;
    // Without this mark CommNextStep would treat the reply as out of step.
    arrived_ = Arrival::Unit;
    return true;
}

void ProgrammingSessionMachine::CopyBootImageFromMemory() { ctx_.image.read(picture_->address, picture_->bytes); }

void ProgrammingSessionMachine::completePicture() {
    if (operation_ == op::PictureRead) {
        // Copied before the event, so the buffer is already filled when pictureRead is called.
        CopyBootImageFromMemory();
        if (ctx_.events) ctx_.events->pictureRead();
        platform::notify(GetLangText(2004, "OTHER"), platform::Buttons::Ok, platform::Icon::Information);
    } else {
        platform::notify(GetLangText(2005, "OTHER"), platform::Buttons::Ok, platform::Icon::Information);
    }
}

}  // namespace vesparin
