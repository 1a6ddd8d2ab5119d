#pragma once
// Rules of the port dialog: the list shows the ports present (device paths) with the
// configured one selected; it is refilled only when the number of ports changes; OK with
// a selection stores it, OK without one leaves no port for this run and writes nothing.
#include <string>
#include <vector>

namespace vesparin::ui {

struct PortList {
    std::vector<std::string> entries;
    int selected = -1;  // -1: none
};

PortList FillPortList(const std::vector<std::string>& present, const std::string& comPort);
bool PortListNeedsRefresh(const PortList& shown, const std::vector<std::string>& present);

struct PortChoice {
    std::string comPort;  // "" = no port
    bool store = false;   // write it to the configuration file
};
PortChoice PortChoiceOnOk(const PortList& shown);

// How often the dialog looks for ports plugged in or out.
inline constexpr int kPortRefreshMs = 3000;

}  // namespace vesparin::ui
