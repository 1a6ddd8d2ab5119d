#pragma once
// Rules of the port dialog: the list shows the ports present (device paths, with the by-id
// name that tells adapters apart) with the configured one selected; it is refilled only
// when the number of ports changes. Besides the list the user may type a device path (a
// by-id link, a pseudo-terminal). OK with a typed path stores it when it is a terminal
// device; OK with a selection stores that port; OK with neither leaves no port for this
// run and writes nothing.
#include <functional>
#include <string>
#include <vector>

#include "platform/port_enum.h"
#include "platform/serial/serial_port.h"

namespace vesparin::ui {

struct PortEntry {
    std::string value;  // what is stored: the by-id link where there is one, else the path
    std::string label;  // what the list shows
};

struct PortList {
    std::vector<PortEntry> entries;
    int selected = -1;   // -1: none
    std::string typed;   // the device path typed; "" = the list decides
};

// A typed path that is not listed is offered in the typed field when it is a terminal
// device (isTerminal).
PortList FillPortList(const std::vector<platform::ComPortInfo>& present, const std::string& comPort,
                      const std::function<bool(const std::string&)>& isTerminal);
bool PortListNeedsRefresh(const PortList& shown, const std::vector<platform::ComPortInfo>& present);
// The refill keeps what the user typed; the list then selects nothing, so one choice is shown.
PortList RefillPortList(const PortList& shown, const std::vector<platform::ComPortInfo>& present,
                        const std::string& comPort, const std::function<bool(const std::string&)>& isTerminal);

struct PortChoice {
    bool accepted = true;  // false: the typed path is no terminal device; the dialog stays
    std::string comPort;   // "" = no port
    bool store = false;    // write it to the configuration file
    std::string refused;   // the typed path refused, without blanks around it
};
PortChoice PortChoiceOnOk(const PortList& shown, const std::function<bool(const std::string&)>& isTerminal);

// What the dialog says of a refused path, given why it is no usable port: the reason lines
// a read of the radio gives (no such device; not this user's, and the group to join); for
// anything that is no terminal device at all, that no serial port answers there.
std::string PortRefusalText(const std::string& path, platform::OpenError why);

// How often the dialog looks for ports plugged in or out.
inline constexpr int kPortRefreshMs = 3000;

// Language texts of the typed path: its label and the refusal of a path that is no port.
inline constexpr int kTextTypedPortLabel = 1403;
inline constexpr int kTextNotAPort = 1404;

}  // namespace vesparin::ui
