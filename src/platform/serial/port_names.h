#pragma once
// Names a serial port goes by besides its kernel device path: the stable links under
// /dev/serial/by-id/ that name the adapter (maker, product, serial number), and a device
// path the user types (a by-id link, a pseudo-terminal, any terminal device).
#include <filesystem>
#include <map>
#include <string>

#include "platform/serial/serial_port.h"

namespace vesparin::platform {

// Canonical device path -> by-id link path ("/dev/ttyUSB0" ->
// "/dev/serial/by-id/usb-Maker_Cable_A1B2-if00-port0"). Empty when the folder is missing.
// Where several links name one device, the first in name order is taken.
std::map<std::string, std::string> SerialByIdLinks(const std::filesystem::path& byIdFolder = "/dev/serial/by-id");

// True when both paths name the same device (a link and its target, or the same path).
bool SameDevice(const std::string& a, const std::string& b);

// True when path is a character device that opens as a terminal, or one that another
// program holds exclusively at the moment.
bool IsTerminalDevice(const std::string& path);
// Why a path is no port the user can use, as an open of it says: None when it is a terminal
// device (held by another program included), Missing, Denied (the user may not open it) or
// NotSerial (something that is no terminal).
OpenError TerminalDeviceCheck(const std::string& path);

}  // namespace vesparin::platform
