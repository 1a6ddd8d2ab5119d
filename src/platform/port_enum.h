#pragma once
// The serial ports present on this machine: USB serial adapters, USB modems (ACM) and real
// UARTs. A port is known by its device path ("/dev/ttyUSB0"); "no port" is the empty path.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vesparin::platform {

struct ComPortInfo {
    std::string path;         // "/dev/ttyUSB0"
    std::string description;  // "USB serial adapter", "USB modem", "serial port"
    std::string byIdPath = {};  // its link under <dev>/serial/by-id/, which names the adapter; may be empty
};

// Ports listed under sysClassTty whose device node exists under devFolder: USB adapters
// first, then USB modems, then UARTs that have hardware; in number order within each kind.
// Each carries its by-id link from devFolder/serial/by-id where the system made one.
std::vector<ComPortInfo> ListComPorts(const std::filesystem::path& sysClassTty = "/sys/class/tty",
                                      const std::filesystem::path& devFolder = "/dev");

// The port-name list of the port settings window: 65 slots, a slot in use when not empty.
inline constexpr std::size_t kComPortSlots = 65;
std::array<std::string, kComPortSlots>& ComPortNames();

// Blanks slots 0..15, then writes the present ports' paths from slot 0 on (at most 65);
// returns a text report, one port a line: path and description.
std::string EnumComPorts(const std::vector<ComPortInfo>& ports);
std::string EnumComPorts();

// A port is there when it is listed (by its path or its by-id link), or when the path
// is a terminal device of its own (one the user typed, such as a pseudo-terminal).
bool ComPortExists(std::string_view path, const std::vector<ComPortInfo>& ports);
bool ComPortExists(std::string_view path);

// The first port listed; empty when there is none.
std::string GetFirstComPort(const std::vector<ComPortInfo>& ports);
std::string GetFirstComPort();

}  // namespace vesparin::platform
