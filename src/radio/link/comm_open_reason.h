#pragma once
// Why the communication port did not open, said so that the user knows what to do: no port
// chosen, no such device, another program holds it, or this user may not open it (then the
// device's group to join, and that the membership counts from the next login).
#include <string>
#include <string_view>

#include "platform/serial/serial_port.h"

namespace vesparin {

// The line that goes under the message that the port cannot be opened; empty when the
// reason is none of these. accessGroup: the device's group, empty when none grants access.
std::string CommOpenFailureReason(platform::OpenError error, const std::string& path, const std::string& accessGroup);
// The same, with the group that grants access looked up on the device itself.
std::string CommOpenFailureReason(platform::OpenError error, const std::string& path);

// A device path as a message shows it: a message box breaks a line after a "/" or a "-", so
// word joiners (U+2060, invisible) stand beside such characters and the path stays on one line.
std::string KeepPathOnOneLine(std::string_view path);

}  // namespace vesparin
