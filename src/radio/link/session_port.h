#pragma once
// Opening the port for a programming session (operations 1 to 8): the configured port at
// 921600 baud, 8N1, the session time-outs, the handle mirrored to the settings file, and
// the pump armed for the first send.
namespace vesparin {

// False (no message) unless CommOperation is 1..8; false with language text 2002 when the
// port is missing, busy, not the user's to open or refuses the settings, with the reason
// under it where it is known.
bool OpenSessionPort();

// Opens the configured port again for a session in progress whose line failed: the same
// settings and time-outs, the handle mirrored, the log and the pump left as they are. False
// with text 2002 and the reason when it does not open.
bool ReopenSessionPort();

// Text 70503: a transfer with the radio is under way.
inline constexpr int kTextTransferUnderWay = 70503;
// While a transfer holds the port, a command that needs it says so and starts nothing (true);
// false when the port is free. Nothing of the transfer in progress is touched.
bool RefuseWhileTransferRuns();

}  // namespace vesparin
