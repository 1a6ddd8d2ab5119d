#include "ui/dialogs/port_choice.h"

#include <algorithm>

namespace vesparin::ui {

PortList FillPortList(const std::vector<std::string>& present, const std::string& comPort) {
    PortList list;
    for (const std::string& name : present) {
        if (name.empty()) continue;
        if (!comPort.empty() && name == comPort) list.selected = static_cast<int>(list.entries.size());
        list.entries.push_back(name);
    }
    return list;
}

bool PortListNeedsRefresh(const PortList& shown, const std::vector<std::string>& present) {
    const auto count = std::count_if(present.begin(), present.end(), [](const std::string& s) { return !s.empty(); });
    return static_cast<size_t>(count) != shown.entries.size();
}

PortChoice PortChoiceOnOk(const PortList& shown) {
    if (shown.selected < 0 || shown.selected >= static_cast<int>(shown.entries.size())) return {};
    return {shown.entries[static_cast<size_t>(shown.selected)], true};
}

}  // namespace vesparin::ui
