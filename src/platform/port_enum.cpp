/*
 * Builds the list of serial ports by matching names in the system's tty folder against a table of
 * prefixes and dropping entries without hardware or a device node. ListComPorts does the scan, the
 * sorting and the by-id lookup; the overloads that take no port list run a new scan on each call.
 * EnumComPorts also writes the paths into the one array that ComPortNames shares with its callers.
 * ComPortExists goes beyond the list and probes the path itself.
 */
#include "platform/port_enum.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <tuple>

#include "platform/serial/port_names.h"

namespace vesparin::platform {
namespace {

struct Kind {
    std::string_view prefix;
    int rank;
    std::string_view description;
    bool needsUartCheck;
};

constexpr std::array kKinds{
    Kind{"ttyUSB", 0, "USB serial adapter", false},
    Kind{"ttyACM", 1, "USB modem", false},
    Kind{"ttyS", 2, "serial port", true},
    Kind{"ttyAMA", 2, "serial port", false},
    Kind{"ttymxc", 2, "serial port", false},
};

std::optional<unsigned long> numberAfter(std::string_view name, std::string_view prefix) {
    std::string_view rest = name.substr(prefix.size());
    // The name must already start with prefix, or substr could throw. Digits alone, and at most
    // six of them, keep stoul from throwing: "ttyUSB12" gives 12, while a bare "ttyS" or a
    // "ttySAC0" gives nothing.
    if (rest.empty() || rest.size() > 6 || !std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoul(std::string(rest));
}

// Most machines list ttyS0..ttyS31 whether a UART is fitted or not; the driver reports
// type 0 (unknown) for the ones that are not.
bool uartPresent(const std::filesystem::path& entry) {
    std::ifstream in(entry / "type");
    int type = 0;
    return in >> type && type != 0;
}

}  // namespace

std::vector<ComPortInfo> ListComPorts(const std::filesystem::path& sysClassTty, const std::filesystem::path& devFolder) {
    struct Found {
        int rank;
        std::string prefix;
        unsigned long number;
        ComPortInfo info;
    };
    std::vector<Found> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(sysClassTty, ec)) {
        const std::string name = entry.path().filename().string();
        for (const Kind& kind : kKinds) {
            if (!name.starts_with(kind.prefix)) continue;
            auto number = numberAfter(name, kind.prefix);
            if (!number) continue;
            // The kind is settled from here on, so a failed test breaks out of the table loop and
            // the scan moves to the next entry.
            std::error_code e;
            if (!std::filesystem::exists(entry.path() / "device", e)) break;  // virtual terminal
            if (kind.needsUartCheck && !uartPresent(entry.path())) break;
            if (!std::filesystem::exists(devFolder / name, e)) break;
            found.push_back({kind.rank, std::string(kind.prefix), *number,
                             ComPortInfo{(devFolder / name).string(), std::string(kind.description)}});
            break;
        }
    }
    // Numbers compare as numbers, so ttyUSB2 comes before ttyUSB10. The three kinds of rank 2 are
    // then split by prefix in byte order: ttyAMA, ttyS, ttymxc.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return std::tie(a.rank, a.prefix, a.number) < std::tie(b.rank, b.prefix, b.number);
    });
    const auto byId = SerialByIdLinks(devFolder / "serial" / "by-id");
    std::vector<ComPortInfo> ports;
    ports.reserve(found.size());
    for (auto& f : found) {
        std::error_code ec;
        // The map's keys are canonical paths, so the device path has to be resolved the same way
        // before the lookup; a port that can't be resolved stays listed without a link.
        const auto device = std::filesystem::canonical(f.info.path, ec);
        if (const auto link = byId.find(device.string()); !ec && link != byId.end()) f.info.byIdPath = link->second;
        ports.push_back(std::move(f.info));
    }
    return ports;
}

std::array<std::string, kComPortSlots>& ComPortNames() {
    static std::array<std::string, kComPortSlots> names;
    return names;
}

std::string EnumComPorts(const std::vector<ComPortInfo>& ports) {
    auto& names = ComPortNames();
    std::fill(names.begin(), names.begin() + 16, std::string());
    std::string report;
    for (std::size_t i = 0; i < ports.size(); ++i) {
        // Ports past the last slot are left out of the array but still appear in the report.
        if (i < names.size()) names[i] = ports[i].path;
        report += ports[i].path + "  " + ports[i].description + "\n";
    }
    return report;
}

std::string EnumComPorts() { return EnumComPorts(ListComPorts()); }

bool ComPortExists(std::string_view path, const std::vector<ComPortInfo>& ports) {
    if (path.empty()) return false;
    const std::string wanted(path);
    // SameDevice comes last because it resolves links on disk, which the two string comparisons
    // avoid.
    if (std::any_of(ports.begin(), ports.end(), [&](const ComPortInfo& p) {
            return p.path == wanted || p.byIdPath == wanted || SameDevice(p.path, wanted);
        }))
        return true;
    return IsTerminalDevice(wanted);
}

bool ComPortExists(std::string_view path) { return ComPortExists(path, ListComPorts()); }

std::string GetFirstComPort(const std::vector<ComPortInfo>& ports) { return ports.empty() ? std::string() : ports.front().path; }

std::string GetFirstComPort() { return GetFirstComPort(ListComPorts()); }

}  // namespace vesparin::platform
