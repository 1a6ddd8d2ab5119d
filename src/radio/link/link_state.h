#pragma once
// The program-wide state of the radio link: the frame in flight and the flags that the
// senders, the receive pump and the session steps share. One window thread uses it.
#include <array>
#include <cstdint>
#include <vector>

namespace vesparin {

// The frame in flight (CommFrameBuffer).
struct CommFrame {
    static constexpr int kReceiveCapacity = 128;

    std::vector<uint8_t> LastCommand;  // the last frame sent, kept for resending
    uint16_t LastCommandLength = 0;
    uint16_t ReplyLength = 0;    // reply bytes expected after the echo
    uint16_t EchoOffset = 0;     // echo bytes ahead of the reply (0 when the cable does not echo)
    uint16_t ExpectedTotal = 0;  // EchoOffset + ReplyLength
    uint16_t ReceivedCount = 0;
    std::array<uint8_t, kReceiveCapacity> ReceiveBuffer{};
    uint16_t ResendCount = 0;
};

struct LinkState {
    CommFrame frame;
    bool CommNoEcho = true;      // the cable does not echo sent bytes
    bool CommPumpStart = false;  // the next send enters the receive pump (play mode: keep running)
    bool CommWaiting = false;    // a reply is awaited
    bool CommUpdateMode = false; // the firmware-update window owns the link
    bool CommPlayMode = false;   // the recording window owns the link
    int32_t CommOperation = 0;   // 0 none, 1 read, 2 write, 3 radio information, 4..8 service tools
    int16_t CommStep = 0;        // the step word of the session in progress
    uint64_t framesSent = 0;     // every frame written, resends included
};

LinkState& Link();
// Back to the start-up state (no port, no frame, the cable taken as not echoing).
void ResetLinkState();

}  // namespace vesparin
