#pragma once
// The senders: one command frame out, then the receive pump collects its reply. The first
// send after a port was opened enters the pump and returns only when the port has closed;
// every later send of that session (made by a reply's handler) returns at once.
#include <cstdint>
#include <span>

namespace vesparin {

// Programming and update sessions. resend = true sends LastCommand again with the frame's
// settings kept. A fault anywhere inside (the whole session, for the call that entered the
// pump) closes the port and shows language text 2002.
void SendCommand(std::span<const uint8_t> frame, uint16_t replyLength, bool resend = false);
// The recording window's sender: sets the read time-out per command (long wait for the
// link command); its fault text comes from the recording window's table.
void SendCommandTimed(std::span<const uint8_t> frame, uint16_t replyLength, bool resend, bool longWait);

void ResendCommand();
void ResendCommandTimed();

}  // namespace vesparin
