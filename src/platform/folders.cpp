#include "platform/folders.h"

#include <cstdlib>
#include <system_error>

namespace vesparin::platform {
namespace {

std::filesystem::path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

bool isFolder(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_directory(p, ec);
}

}  // namespace

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

std::filesystem::path ShippedFilesFolder() {
    if (auto home = environmentPath("VESPARIN_HOME"); !home.empty()) return home;
    auto exe = ExecutableFolder();
    if (isFolder(exe / "language")) return exe;
    auto share = (exe / ".." / "share" / "vesparin").lexically_normal();
    if (isFolder(share)) return share;
    return exe;
}

std::filesystem::path UserConfigFolder() {
    std::filesystem::path folder = environmentPath("VESPARIN_HOME");
    if (folder.empty()) {
        if (auto xdg = environmentPath("XDG_CONFIG_HOME"); !xdg.empty() && xdg.is_absolute())
            folder = xdg / "vesparin";
        else if (auto home = environmentPath("HOME"); !home.empty())
            folder = home / ".config" / "vesparin";
        else
            folder = std::filesystem::temp_directory_path() / "vesparin";
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder;
}

}  // namespace vesparin::platform
