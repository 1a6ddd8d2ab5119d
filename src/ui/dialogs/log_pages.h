#pragma once
// The communication log viewer shows the log 1000 lines a page, each line as its
// number, "--" and its text.
#include <string>
#include <vector>

namespace vesparin::ui {

inline constexpr int kLogPageLines = 1000;

// The highest page number offered (pages run from 0).
int LastLogPage(size_t lineCount);
std::vector<std::string> LogPageLines(const std::vector<std::string>& log, int page);

}  // namespace vesparin::ui
