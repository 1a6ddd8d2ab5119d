#include "radio/link/record_link.h"

#include <charconv>
#include <exception>
#include <utility>

#include "platform/notifier.h"
#include "radio/link/comm_log.h"
#include "radio/link/comm_port.h"
#include "radio/link/comm_sender.h"
#include "radio/link/link_frames.h"
#include "radio/link/link_settings.h"
#include "radio/link/link_state.h"
#include "radio/link/reply_checks.h"

namespace vesparin {
namespace {

int g_language = 1;
RecordListData g_list;
RecordWindow* g_window = nullptr;

void message(std::string_view text) { platform::notify(text, platform::Buttons::Ok, platform::Icon::Information); }

// Exactly EchoOffset + length bytes, `lead` first and 0x06 last; returns the reply proper.
std::span<const uint8_t> replyOf(std::span<const uint8_t> reply, size_t length, uint8_t lead) {
    const size_t echo = Link().frame.EchoOffset;
    if (reply.size() != echo + length) return {};
    std::span<const uint8_t> r = reply.subspan(echo);
    if (r.front() != lead || r.back() != kAck) return {};
    return r;
}

}  // namespace

void SetRecordLanguage(int language) { g_language = language; }

std::string RecordText(RecordTextId id) {
    const bool chinese = g_language == 2;
    switch (id) {
    case RecordTextId::PortFailure: return chinese ? "不能打开通信端口！" : "Cannot Open Communication Port.";
    case RecordTextId::CommFailed: return chinese ? "通信失败！" : "Communication failed!";
    case RecordTextId::ReadCompleted: return chinese ? "读取完成。" : "Read Completed.";
    case RecordTextId::ReadFailed: return chinese ? "读取失败。" : "Read Failed.";
    }
    return {};
}

RecordListData& RecordList() { return g_list; }
RecordWindow* SetRecordWindow(RecordWindow* window) { return std::exchange(g_window, window); }

bool OpenRecordPort(const std::string& path) {
    LinkState& L = Link();
    if (L.CommOperation != 1 && L.CommOperation != 2) return false;
    bool opened = false;
    try {
        L.CommStep = 0;
        const int32_t handle = OpenCommPort(path);
        if (handle != 0) {
            if (SetCommPortState2(handle, 921600, 8, 0, 0, 26)) {
                opened = true;
                if (CommLogOn() && L.CommOperation == 1) ClearCommLog();
            } else {
                CloseCommPort();
            }
        }
    } catch (const std::exception&) {
        if (CommPortHandle() != 0) CloseCommPort();
        opened = false;
    }
    if (!opened) message(WithCommOpenFailureReason(RecordText(RecordTextId::PortFailure)));
    return opened;
}

bool OpenUpdatePort(const std::string& path, std::string_view speedText, int updateMode) {
    if (updateMode != 1 && updateMode != 2) return false;
    const int32_t handle = OpenCommPort(path);
    if (handle == 0) {
        message(WithCommOpenFailureReason("Open Comport Failed."));
        return false;
    }
    uint32_t baud = 0;
    while (!speedText.empty() && speedText.front() == ' ') speedText.remove_prefix(1);
    std::from_chars(speedText.data(), speedText.data() + speedText.size(), baud);
    if (!SetCommPortState(handle, baud, 8, 0, 0, 26)) {
        CloseCommPort();
        message("Open Comport Failed.");
        return false;
    }
    SetCommPortTimeouts(handle, LinkConfig().sessionReadMs, LinkConfig().sessionWriteMs);
    Link().CommPumpStart = true;
    WriteCommHandleMirror(handle);
    return true;
}

void SendProgramCmdPlay() {
    Link().CommStep = 1;
    SendCommandTimed(MakeProgramFrame(), kProgramReplyLength, false, true);
}
void SendRecordModeWord() { SendCommandTimed(MakeRecordModeFrame(), kRecordModeReplyLength, false, false); }
void SendRecordCountRequest() { SendCommandTimed(MakeRecordCountFrame(), kRecordCountReplyLength, false, false); }
void SendRecordNameRequest() { SendCommandTimed(MakeRecordNameFrame(), kRecordNameReplyLength, false, false); }
void SendRecordingCmd() { SendCommandTimed(MakeRecordingFrame(), kRecordingReplyLength, false, false); }

bool SendRecordInfoRequest(int32_t position) {
    if (position < 0) position = g_list.RecordIndex + 1;
    g_list.RecordIndex = position;
    if (position >= g_list.RecordCount) return false;
    SendCommandTimed(MakeRecordInfoFrame(static_cast<uint32_t>(position)), kRecordInfoReplyLength, false, false);
    return true;
}

bool IsRecordModeReply(std::span<const uint8_t> reply) {
    std::span<const uint8_t> r = replyOf(reply, kRecordModeReplyLength, 'r');
    if (r.empty() || r[1] >= 2) return false;
    g_list.RecordModeByte = r[1];
    return true;
}

bool IsRecordCountReply(std::span<const uint8_t> reply) {
    std::span<const uint8_t> r = replyOf(reply, kRecordCountReplyLength, 'X');
    if (r.empty() || r[1] >= 0x80) return false;
    const uint32_t count = GetBE32(r, 1);
    if (count > static_cast<uint32_t>(RecordListData::kMaxRecords)) return false;
    g_list.RecordCount = static_cast<int32_t>(count);
    if (count > 0) {
        g_list.RecordRawList.assign(count, RecordRawEntry{});
        for (uint32_t i = 0; i < count; ++i) g_list.RecordRawList[i].position = static_cast<int32_t>(i);
    }
    return true;
}

bool IsRecordNameReply(std::span<const uint8_t> reply) {
    std::span<const uint8_t> r = replyOf(reply, kRecordNameReplyLength, 'H');
    if (r.empty()) return false;
    g_list.RecordRadioID.assign(r.begin() + 1, r.begin() + 17);
    return true;
}

bool IsRecordInfoReply(std::span<const uint8_t> reply) {
    std::span<const uint8_t> r = replyOf(reply, kRecordInfoReplyLength, 'V');
    if (r.empty() || r[1] >= 0x80) return false;
    const uint32_t position = GetBE32(r, 1);
    return position < g_list.RecordRawList.size() && position == static_cast<uint32_t>(g_list.RecordIndex);
}

void StoreRecordInfoReply(std::span<const uint8_t> reply) {
    std::span<const uint8_t> r = replyOf(reply, kRecordInfoReplyLength, 'V');
    if (r.empty()) return;
    const uint32_t position = GetBE32(r, 1);
    if (position >= g_list.RecordRawList.size()) return;
    std::copy(r.begin() + 5, r.begin() + 5 + kRecordEntryBytes, g_list.RecordRawList[position].raw.begin());
}

int GetPlayReply() {
    const CommFrame& f = Link().frame;
    if (f.LastCommand.size() != 8 || f.LastCommand[0] != 'Z') return -1;
    return f.LastCommand[5];
}

void RecordListStep() {
    LinkState& L = Link();
    if (L.CommOperation == 2) {
        if (!g_window || !g_window->SendNextPlayCommand()) FinishRecordSession(true);
        return;
    }
    if (L.CommOperation != 1) return;
    switch (L.CommStep) {
    case 1:
        L.CommStep = 11;
        SendRecordModeWord();
        break;
    case 11:
        L.CommStep = 2;
        SendRecordCountRequest();
        break;
    case 2:
        if (g_list.RecordCount < 1) {
            L.CommStep = 69;
            FinishRecordSession(true);
        } else {
            L.CommStep = 3;
            if (g_list.RecordModeByte == 1)
                SendRecordNameRequest();
            else
                RecordListStep();
        }
        break;
    case 3:
        L.CommStep = 4;
        SendRecordInfoRequest(0);
        break;
    case 4:
        if (!SendRecordInfoRequest(-1)) {
            L.CommStep = 68;
            RecordListStep();
        }
        break;
    case 68:
        L.CommStep = 69;
        if (g_window && g_window->MakeRecordList())
            SendRecordingCmd();
        else
            FinishRecordSession(true);
        break;
    case 69: FinishRecordSession(true); break;
    default: break;
    }
}

void FinishRecordSession(bool ok) {
    LinkState& L = Link();
    CloseCommPort();
    L.CommPlayMode = false;
    if (ok) {
        if (L.CommOperation == 1) {
            if (g_window) g_window->ListReadCompleted();
            message(RecordText(RecordTextId::ReadCompleted));
        } else if (L.CommOperation == 2) {
            if (g_window && g_window->LastPlayCommandWasEnd()) g_window->ShowQuitPlayMode();
        }
    } else if (L.CommOperation == 1) {
        message(RecordText(RecordTextId::ReadFailed));
    }
    L.CommStep = 0;
    L.CommOperation = 0;
}

void DispatchPlayReply(std::span<const uint8_t> reply) {
    const bool linkAnswer = IsProgramAck();
    Link().frame.ReceivedCount = 0;
    if (linkAnswer) {
        if (g_window) {
            if (IsLastSent("recording"))
                g_window->SetListButtonCaption("Quit Play Mode");
            else if (IsLastSent("END"))
                g_window->SetListButtonCaption("Get File List");
        }
        RecordListStep();
    } else if (IsAckReply(reply)) {
        const int flag = GetPlayReply();
        if (g_window && flag == 0) g_window->PlayStopped();
        if (g_window && flag == 1) g_window->PlayStarted();
        RecordListStep();
    } else if (IsReplyCode0A(reply)) {
        ResendCommandTimed();
    } else if (IsReplyCode0B(reply)) {
        message("Is Playing!");
        FinishRecordSession(false);
    } else if (IsRecordModeReply(reply) || IsRecordCountReply(reply) || IsRecordNameReply(reply)) {
        RecordListStep();
    } else if (IsRecordInfoReply(reply)) {
        StoreRecordInfoReply(reply);
        RecordListStep();
    }
    // Nothing matched: the loop goes on reading.
}

void PlayNoReplyRule() {
    LinkState& L = Link();
    if (L.frame.ResendCount < 2) {
        ResendCommandTimed();
        return;
    }
    if (L.CommOperation == 1) {
        if (L.CommStep >= 1 && L.CommStep <= 3) {
            FinishRecordSession(false);
        } else if (L.CommStep == 69) {
            FinishRecordSession(true);
        } else {
            CloseCommPort();
            message(RecordText(RecordTextId::CommFailed));
        }
    } else if (L.CommOperation == 2) {
        CloseCommPort();
        message(RecordText(RecordTextId::CommFailed));
        FinishRecordSession(false);
    } else {
        CloseCommPort();
    }
}

}  // namespace vesparin
