#include "platform/temporary_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <system_error>

#include "platform/file_io_hooks.h"

namespace vesparin::platform {

namespace {

constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kRandomLetters = 6;
constexpr int kNameAttempts = 100;

std::filesystem::path folderOf(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

std::string namePrefix(const std::filesystem::path& target) {
    return (folderOf(target) / ('.' + target.filename().string() + '.')).string();
}

// Letters that differ from call to call and between programs; a clash only costs another try.
std::string randomLetters() {
    static std::atomic<uint64_t> calls{0};
    uint64_t x = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                 (static_cast<uint64_t>(::getpid()) << 32) ^ (calls.fetch_add(1) * 0x9E3779B97F4A7C15u);
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    x ^= x >> 31;
    std::string letters;
    for (std::size_t i = 0; i < kRandomLetters; ++i, x /= kNameLetters.size())
        letters += kNameLetters[x % kNameLetters.size()];
    return letters;
}

void lock(int fd) {
    // A file system without locks leaves the file unlocked: then no cleanup can take a lock
    // either, and nothing is removed.
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

// The name still leads to the open file: no cleanup removed it in the moment before the lock.
bool stillNamed(int fd, const std::string& path) {
    struct stat opened {}, named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

bool canLinkUnnamed() {
    static const bool procFds = ::access("/proc/self/fd", X_OK) == 0;
    return procFds;
}

mode_t modeOf(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? st.st_mode & 07777 : 0600;
}

TemporaryFile openNamed(const std::filesystem::path& target) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string name = namePrefix(target) + std::string(kRandomLetters, 'X');
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) return {};
        lock(fd);
        if (stillNamed(fd, name)) return {fd, name, modeOf(fd)};
        ::close(fd);
    }
    return {};
}

// A file as a killed save leaves it: a plain file of this user, with a temporary file's
// permissions.
bool leftBySave(const struct stat& st, mode_t freshMode) {
    return S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 07777) == freshMode && st.st_nlink == 1;
}

void removeIfNobodyHolds(const std::string& path, mode_t freshMode) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && leftBySave(st, freshMode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        stillNamed(fd, path))
        ::unlink(path.c_str());
    ::close(fd);
}

}  // namespace

TemporaryFile OpenTemporaryFile(const std::filesystem::path& target) {
#ifdef O_TMPFILE
    if (UnnamedTemporaryAllowed() && canLinkUnnamed()) {
        const int fd = ::open(folderOf(target).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd >= 0) {
            lock(fd);  // the name it gets at the commit is then held as well
            return {fd, {}, modeOf(fd)};
        }
    }
#endif
    return openNamed(target);
}

bool NameTemporaryFile(TemporaryFile& file, const std::filesystem::path& target) {
    if (!file.name.empty()) return true;
    const std::string open = "/proc/self/fd/" + std::to_string(file.fd);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string name = namePrefix(target) + randomLetters();
        if (::linkat(AT_FDCWD, open.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            file.name = std::move(name);
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

void RemoveLeftTemporaryFiles(const std::filesystem::path& target, mode_t freshMode) {
    const std::string targetName = target.filename().string();
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folderOf(target), ec), end; !ec && it != end; it.increment(ec))
        if (IsTemporaryNameOf(it->path().filename().string(), targetName))
            removeIfNobodyHolds(it->path().string(), freshMode);
}

bool IsTemporaryNameOf(std::string_view fileName, std::string_view targetName) {
    if (fileName.size() != targetName.size() + 2 + kRandomLetters || fileName.front() != '.' ||
        fileName.substr(1, targetName.size()) != targetName || fileName[targetName.size() + 1] != '.')
        return false;
    for (const char c : fileName.substr(targetName.size() + 2))
        if (kNameLetters.find(c) == std::string_view::npos) return false;
    return true;
}

}  // namespace vesparin::platform
