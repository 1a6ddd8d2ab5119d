/*
 * Tells whether two paths lead to one device and whether a path is a terminal. Links are resolved
 * to canonical paths, which are also the keys of the by-id map, so a lookup there needs a
 * canonical path too. TerminalDeviceCheck looks at the file type first, then briefly opens the
 * device; IsTerminalDevice reduces its result to yes or no.
 */
#include "platform/serial/port_names.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace vesparin::platform {
namespace {

std::string canonicalOf(const std::string& path) {
    std::error_code ec;
    const auto c = std::filesystem::canonical(path, ec);
    return ec ? std::string() : c.string();
}

}  // namespace

std::map<std::string, std::string> SerialByIdLinks(const std::filesystem::path& byIdFolder) {
    std::vector<std::filesystem::path> links;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(byIdFolder, ec)) links.push_back(entry.path());
    // Directory order is unspecified; sorting makes the link kept for a device with several the
    // same on each run.
    std::sort(links.begin(), links.end());
    std::map<std::string, std::string> byDevice;
    for (const auto& link : links) {
        const std::string device = canonicalOf(link.string());
        if (!device.empty()) byDevice.emplace(device, link.string());  // keeps the first
    }
    return byDevice;
}

bool SameDevice(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    if (a == b) return true;
    const std::string ca = canonicalOf(a);
    // Two paths that can't be resolved both give an empty string, so without the empty test they
    // would count as one device.
    return !ca.empty() && ca == canonicalOf(b);
}

OpenError TerminalDeviceCheck(const std::string& path) {
    if (path.empty()) return OpenError::Missing;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        const OpenError e = OpenErrorFromErrno(errno);
        return e == OpenError::Other ? OpenError::Missing : e;  // ENOTDIR and the like: not there
    }
    // stat follows links, so a by-id link is judged by its target. Testing the type first avoids
    // opening ordinary files, folders or pipes.
    if (!S_ISCHR(st.st_mode)) return OpenError::NotSerial;
    // Non-blocking and without becoming our controlling terminal: the open neither waits
    // for a carrier nor ties the program to the line.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const OpenError e = OpenErrorFromErrno(errno);
        if (e == OpenError::Busy) return OpenError::None;  // held exclusively by another program: still a port
        return e == OpenError::Other ? OpenError::NotSerial : e;
    }
    const bool terminal = ::isatty(fd) == 1;
    ::close(fd);
    return terminal ? OpenError::None : OpenError::NotSerial;
}

bool IsTerminalDevice(const std::string& path) { return TerminalDeviceCheck(path) == OpenError::None; }

}  // namespace vesparin::platform
