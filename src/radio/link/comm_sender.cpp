#include "radio/link/comm_sender.h"

#include <exception>
#include <vector>

#include "platform/lang_text.h"
#include "platform/notifier.h"
#include "radio/link/comm_log.h"
#include "radio/link/comm_port.h"
#include "radio/link/comm_pump.h"
#include "radio/link/link_settings.h"
#include "radio/link/link_state.h"
#include "radio/link/record_link.h"
#include "radio/link/reply_checks.h"

namespace vesparin {
namespace {

// Takes the frame over (unless resending) and prepares collection of its reply.
void prepareFrame(std::span<const uint8_t> frame, uint16_t replyLength, bool resend) {
    LinkState& L = Link();
    CommFrame& f = L.frame;
    if (!resend) {
        // A copy first: the frame given may be LastCommand itself.
        std::vector<uint8_t> copy(frame.begin(), frame.end());
        f.ReplyLength = replyLength;
        f.ResendCount = 0;
        f.LastCommandLength = static_cast<uint16_t>(copy.size());
        f.LastCommand = std::move(copy);
        f.EchoOffset = L.CommNoEcho ? 0 : f.LastCommandLength;
    }
    f.ReceivedCount = 0;
    f.ExpectedTotal = static_cast<uint16_t>(f.EchoOffset + f.ReplyLength);
}

void writeLastCommand() {
    LinkState& L = Link();
    WriteCommPort(CommPortHandle(), L.frame.LastCommand);
    ++L.framesSent;
}

void failSession(const std::string& text) {
    if (CommPortHandle() != 0) CloseCommPort();
    platform::notify(text, platform::Buttons::Ok, platform::Icon::Critical);
}

}  // namespace

void SendCommand(std::span<const uint8_t> frame, uint16_t replyLength, bool resend) {
    try {
        prepareFrame(frame, replyLength, resend);
        PurgeCommPort(CommPortHandle(), true, true);
        if (CommLogOn()) AddCommLogBytes(Link().frame.LastCommand, 0);
        writeLastCommand();
        Link().CommWaiting = true;
        RunCommPump();
    } catch (const std::exception&) {
        failSession(GetLangText(2002, "OTHER"));
    }
}

void SendCommandTimed(std::span<const uint8_t> frame, uint16_t replyLength, bool resend, bool longWait) {
    try {
        prepareFrame(frame, replyLength, resend);
        const int32_t handle = CommPortHandle();
        PurgeCommPort(handle, true, true);
        const LinkSettings& cfg = LinkConfig();
        SetCommPortTimeouts(handle, longWait ? cfg.timedLongReadMs : cfg.timedShortReadMs, cfg.timedWriteMs);
        if (CommLogOn()) AddCommLogBytes(Link().frame.LastCommand, 0);
        Link().CommPumpStart = true;
        writeLastCommand();
        RunCommPump();
    } catch (const std::exception&) {
        failSession(RecordText(RecordTextId::PortFailure));
    }
}

void ResendCommand() {
    CommFrame& f = Link().frame;
    ++f.ResendCount;
    SendCommand(f.LastCommand, f.ReplyLength, true);
}

void ResendCommandTimed() {
    CommFrame& f = Link().frame;
    ++f.ResendCount;
    SendCommandTimed(f.LastCommand, f.ReplyLength, true, IsLastSentProgram());
}

}  // namespace vesparin
