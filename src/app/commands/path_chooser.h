#pragma once
// Where a command asks the user for a file path: the platform's file dialogs in the program,
// a script in tests. Filters are in the "Text (*.rdt)|*.rdt|Text (*.dcf)|*.dcf" form.
#include <filesystem>
#include <optional>
#include <string>

namespace vesparin::commands {

class PathChooser {
public:
    virtual ~PathChooser() = default;
    // Nothing when the user cancelled.
    virtual std::optional<std::filesystem::path> openPath(const std::string& filter) = 0;
    virtual std::optional<std::filesystem::path> savePath(const std::filesystem::path& initial,
                                                          const std::string& filter) = 0;
};

}  // namespace vesparin::commands
