/*
 * Cuts a list of log lines into numbered pages.
 */
#include "ui/dialogs/log_pages.h"

namespace vesparin::ui {

int LastLogPage(size_t lineCount) {
    return static_cast<int>(lineCount / kLogPageLines);
}

std::vector<std::string> LogPageLines(const std::vector<std::string>& log, int page) {
    std::vector<std::string> lines;
    if (page < 0) return lines;
    const size_t first = static_cast<size_t>(page) * kLogPageLines;
    for (size_t i = first; i < log.size() && i < first + kLogPageLines; ++i)
        lines.push_back(std::to_string(i) + "--" + log[i]);
    return lines;
}

}  // namespace vesparin::ui
