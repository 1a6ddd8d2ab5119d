/*
 * Drives a programming session as a chain of single frames, with the position kept in the link's
 * CommStep: 1 program, 2 identify, 3 reads, 4 writes, 69 end. run() opens the port and sends the
 * first frame; each CommNextStep then sends the next one, and CommEnd closes the port and sets the
 * step back to 0. The reply checks work on the raw reply and skip the echoed command bytes by the
 * link's EchoOffset.
 */
#include "scripted_session.h"

#include <array>

#include "radio/link/comm_port.h"
#include "radio/link/comm_sender.h"
#include "radio/link/link_frames.h"
#include "radio/link/link_state.h"
#include "radio/link/session_port.h"

namespace vesparin::sim {

// Takes the place of the current programming session and gives it back on destruction, so sessions
// that overlap must end in reverse order.
ScriptedSession::ScriptedSession() : previous_(SetProgrammingSession(this)) {}
ScriptedSession::~ScriptedSession() { SetProgrammingSession(previous_); }

// True says only that the port opened; how the session went is in endedOk.
bool ScriptedSession::run(int operation) {
    Link().CommOperation = operation;
    if (!OpenSessionPort()) return false;
    sendProgram();
    return true;
}

// Resetting next_ makes a restart go through the unit lists from their beginning, not from where
// the link broke.
void ScriptedSession::sendProgram() {
    Link().CommStep = 1;
    next_ = 0;
    SendCommand(MakeProgramFrame(), kProgramReplyLength);
}

// With two read units and one write unit, four calls send read, read, write, end. The call that
// finds the reads used up switches to step 4 and sends in the same call, so no call before the end
// passes without a frame. With both lists empty the first call sends the end frame.
void ScriptedSession::sendNextUnit() {
    LinkState& L = Link();
    if (L.CommStep == 3 && next_ >= readUnits.size()) {
        L.CommStep = 4;
        next_ = 0;
    }
    if (L.CommStep == 3) {
        // Kept so that IsReadBlockReply can refuse a reply for another unit.
        address_ = static_cast<int32_t>(readUnits[next_++]);
        SendCommand(MakeReadUnitFrame(static_cast<uint32_t>(address_)), kReadUnitReplyLength);
    } else if (next_ < writeUnits.size()) {
        const uint32_t a = writeUnits[next_++];
        std::array<uint8_t, kUnitBytes> data;
        // Taken from the image only now, so a unit stored earlier in this session goes out with
        // the bytes just read.
        image.read(a, data);
        SendCommand(MakeWriteUnitFrame(a, data), kWriteUnitReplyLength);
    } else {
        L.CommStep = 69;
        SendCommand(MakeEndFrame(), kEndReplyLength);
    }
}

void ScriptedSession::CommNextStep() {
    LinkState& L = Link();
    switch (L.CommStep) {
    case 1:
        L.CommStep = 2;
        SendCommand(MakeIdentifyFrame(), kIdentifyReplyLength);
        break;
    // The identify reply needs no step of its own: the same call goes on to the first unit.
    case 2: L.CommStep = 3; [[fallthrough]];
    case 3:
    case 4: sendNextUnit(); break;
    case 69: CommEnd(true); break;
    default: break;
    }
}

bool ScriptedSession::ParseIdentifyReply(std::span<const uint8_t> reply) {
    const size_t echo = Link().frame.EchoOffset;
    if (reply.size() != echo + kIdentifyReplyLength) return false;
    std::span<const uint8_t> r = reply.subspan(echo);
    if (r[0] != 'I' || r[15] != kAck) return false;
    modelText.clear();
    // The model ends at the first 0 or 0xFF, while the version below skips such bytes and goes on:
    // 'V', 0, '1', '0' gives "V10".
    for (size_t i = 1; i <= 7 && r[i] != 0 && r[i] != 0xFF; ++i) modelText += static_cast<char>(r[i]);
    bandCode = r[8];
    versionText.clear();
    for (size_t i = 9; i <= 12; ++i)
        if (r[i] != 0 && r[i] != 0xFF) versionText += static_cast<char>(r[i]);
    return true;
}

bool ScriptedSession::CheckRadioModelMatch() {
    return !endOnModelMismatch || (modelText == "VESPARN" && versionText == "V100");
}

bool ScriptedSession::IsReadBlockReply(std::span<const uint8_t> reply) {
    const std::optional<UnitFrame> unit = ParseUnitFrame(reply, Link().frame.EchoOffset);
    return unit && static_cast<int32_t>(unit->address) == address_;
}

void ScriptedSession::StoreReadBlock(std::span<const uint8_t> reply) {
    const std::optional<UnitFrame> unit = ParseUnitFrame(reply, Link().frame.EchoOffset);
    if (unit && CommImage::inRange(unit->address, kUnitBytes)) image.write(unit->address, unit->data);
}

// Only the unit at 0x02FA0020 is checked. Its bytes 8 to 11 lie at 0x02FA0028, the simulator's
// kPasswordAddress. A radio without a password accepts any session password.
bool ScriptedSession::PasswordStepPasses(std::span<const uint8_t> reply) {
    const std::optional<UnitFrame> unit = ParseUnitFrame(reply, Link().frame.EchoOffset);
    if (!unit || unit->address != 0x02FA0020) return true;
    std::string radio;
    for (size_t i = 8; i < 12 && unit->data[i] != 0 && unit->data[i] != 0xFF; ++i)
        radio += static_cast<char>(unit->data[i]);
    return radio.empty() || radio == sessionPassword;
}

void ScriptedSession::CommEnd(bool ok) {
    endedOk = ok;
    CloseCommPort();
    Link().CommStep = 0;
    Link().CommOperation = 0;
}

void ScriptedSession::RestartLink() {
    ++restarts;
    sendProgram();
}

// The reopen flag is ignored: a failed line ends the session at once.
void ScriptedSession::LineFailed(bool) {
    ++lineFailures;
    CommEnd(false);
}

}  // namespace vesparin::sim
