/*
 * Decides what the port dialog lists, selects and stores, without touching a widget. FillPortList
 * builds the state, PortListNeedsRefresh and RefillPortList renew it while the dialog is open, and
 * PortChoiceOnOk turns it into the result. Device checks come in through the isTerminal callback.
 */
#include "ui/dialogs/port_choice.h"

#include <algorithm>

#include "platform/lang_text.h"
#include "radio/link/comm_open_reason.h"

namespace vesparin::ui {
namespace {

// Cuts spaces and tabs at both ends; blanks alone give an empty string, which the callers take as
// nothing typed.
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The label ends in the link's file name, or the description when there is no link. Path
// /dev/ttyUSB0 with link /dev/serial/by-id/usb-A stores the link and shows /dev/ttyUSB0, three
// spaces and usb-A.
PortEntry entryOf(const platform::ComPortInfo& port) {
    const std::string byIdName = std::filesystem::path(port.byIdPath).filename().string();
    const std::string tail = byIdName.empty() ? port.description : byIdName;
    return {port.byIdPath.empty() ? port.path : port.byIdPath, tail.empty() ? port.path : port.path + "   " + tail};
}

// The configured name may be the device path or the by-id link. An empty name is ruled out first,
// as it would match a port that has no link.
bool names(const platform::ComPortInfo& port, const std::string& path) {
    return !path.empty() && (port.path == path || port.byIdPath == path);
}

}  // namespace

PortList FillPortList(const std::vector<platform::ComPortInfo>& present, const std::string& comPort,
                      const std::function<bool(const std::string&)>& isTerminal) {
    PortList list;
    for (const platform::ComPortInfo& port : present) {
        if (port.path.empty()) continue;
        // The entry is appended just after, so the size so far is its position. Counting in
        // entries, not in present, keeps it right when ports without a path were skipped.
        if (names(port, comPort)) list.selected = static_cast<int>(list.entries.size());
        list.entries.push_back(entryOf(port));
    }
    if (list.selected < 0 && !comPort.empty() && isTerminal(comPort)) list.typed = comPort;
    return list;
}

bool PortListNeedsRefresh(const PortList& shown, const std::vector<platform::ComPortInfo>& present) {
    // Leaves out ports without a path just as FillPortList does; counting them would make the
    // numbers differ for good and refill the list at each look.
    const auto count =
        std::count_if(present.begin(), present.end(), [](const platform::ComPortInfo& p) { return !p.path.empty(); });
    return static_cast<size_t>(count) != shown.entries.size();
}

PortList RefillPortList(const PortList& shown, const std::vector<platform::ComPortInfo>& present,
                        const std::string& comPort, const std::function<bool(const std::string&)>& isTerminal) {
    PortList list = FillPortList(present, comPort, isTerminal);
    // Blanks alone do not count as typed. Other text is carried over untrimmed, so a refill does
    // not alter what the user is typing.
    if (!trimmed(shown.typed).empty()) {
        list.typed = shown.typed;
        list.selected = -1;
    }
    return list;
}

PortChoice PortChoiceOnOk(const PortList& shown, const std::function<bool(const std::string&)>& isTerminal) {
    const std::string typed = trimmed(shown.typed);
    // Typed text goes before a selection; when it is refused, the selected entry is not used in
    // its place.
    if (!typed.empty()) {
        if (!isTerminal(typed)) return {false, {}, false, typed};
        return {true, typed, true, {}};
    }
    // A missing or outdated selection gives the default PortChoice: accepted, no port, nothing to
    // write.
    if (shown.selected < 0 || shown.selected >= static_cast<int>(shown.entries.size())) return {};
    return {true, shown.entries[static_cast<size_t>(shown.selected)].value, true, {}};
}

std::string PortRefusalText(const std::string& path, platform::OpenError why) {
    const std::string reason = CommOpenFailureReason(why, path);
    // Without a specific reason, the general text is used, with the path on a line of its own.
    if (!reason.empty()) return reason;
    return GetLangText(kTextNotAPort, "OTHER") + "\n" + KeepPathOnOneLine(path);
}

}  // namespace vesparin::ui
