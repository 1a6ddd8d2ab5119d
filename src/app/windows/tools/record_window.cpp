/*
 * Keeps the recording list and the play mode in step with the radio link. The list button starts a
 * list read or, in play mode, sends the END frame; play() and END share one queue and one way of
 * opening the port. The operation number and play flag in the link state are set before the port
 * is opened and taken back if that fails.
 */
#include "app/windows/tools/record_window.h"

#include <cstdio>

#include "radio/link/comm_log.h"
#include "radio/link/comm_sender.h"
#include "radio/link/link_frames.h"
#include "radio/link/link_state.h"

namespace vesparin::tools {

// The window registered before is remembered and put back by the destructor, so nested managers
// must be destroyed in reverse order.
RecordManager::RecordManager() : previous_(SetRecordWindow(this)) {
    SetCommLogOn(false);
    logOn_ = CommLogOn();
}

RecordManager::~RecordManager() { SetRecordWindow(previous_); }

void RecordManager::listButton(const std::string& portPath) {
    if (playMode_) {
        // Leaving play mode: the radio is told "END".
        queue_.assign(1, MakeEndFrame());
        runPlayQueue(portPath);
        return;
    }
    RecordList() = RecordListData{};
    rows_.clear();
    LinkState& L = Link();
    L.CommOperation = 1;
    L.CommPlayMode = true;
    if (!OpenRecordPort(portPath)) {
        L.CommPlayMode = false;
        L.CommOperation = 0;
        return;
    }
    // Play mode is then read from the caption's wording, so changing that text also changes the
    // state.
    SendProgramCmdPlay();
    // The list read ends with the radio in play mode when it had recordings.
    playMode_ = caption_ == "Quit Play Mode";
}

void RecordManager::play(const std::string& portPath, size_t row, bool start) {
    if (!playMode_ || row >= rows_.size()) return;
    // assign replaces the queue, so a frame not yet sent is dropped in favour of this one.
    queue_.assign(1, MakePlayFrame(static_cast<uint32_t>(rows_[row].position), start));
    runPlayQueue(portPath);
}

void RecordManager::runPlayQueue(const std::string& portPath) {
    LinkState& L = Link();
    L.CommOperation = 2;
    L.CommPlayMode = true;
    lastWasEnd_ = false;
    if (!OpenRecordPort(portPath)) {
        L.CommPlayMode = false;
        L.CommOperation = 0;
        queue_.clear();
        return;
    }
    SendNextPlayCommand();
}

bool RecordManager::MakeRecordList() {
    rows_.clear();
    for (const RecordRawEntry& e : RecordList().RecordRawList) {
        RecordingRow row;
        row.position = e.position;
        // Two digits and the closing NUL: byte 10 is written as "0A".
        char hex[3];
        for (uint8_t b : e.raw) {
            std::snprintf(hex, sizeof hex, "%02X", b);
            row.rawText += hex;
        }
        rows_.push_back(std::move(row));
    }
    return !rows_.empty();
}

bool RecordManager::SendNextPlayCommand() {
    if (queue_.empty()) return false;
    std::vector<uint8_t> frame = std::move(queue_.front());
    queue_.pop_front();
    // The END frame is recognised by its bytes, since its reply has a different length from that
    // of a play frame.
    lastWasEnd_ = frame == MakeEndFrame();
    const uint16_t reply = lastWasEnd_ ? kRecordingReplyLength : kPlayReplyLength;
    SendCommandTimed(frame, reply, false, false);
    return true;
}

void RecordManager::ShowQuitPlayMode() {
    playMode_ = false;
    playing_ = false;
    caption_ = "Get File List";
}

}  // namespace vesparin::tools
