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
#include <span>
#include <system_error>

#include "platform/background_writer.h"
#include "platform/file_io_hooks.h"

namespace vesparin::platform {

namespace {

constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kRandomLetters = 6;
// What sets this program's temporary files apart from every other file beside a target.
constexpr std::string_view kMark = ".vesparin-save";
constexpr int kNameAttempts = 100;

std::filesystem::path folderOf(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

std::string temporaryName(const std::filesystem::path& target, const std::string& letters) {
    return (folderOf(target) / ('.' + target.filename().string() + '.' + letters + std::string(kMark))).string();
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

TemporaryFile openNamed(const std::filesystem::path& target) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string name = temporaryName(target, std::string(kRandomLetters, 'X'));
        const int fd = ::mkostemps(name.data(), static_cast<int>(kMark.size()), O_CLOEXEC);
        if (fd < 0) return {};
        lock(fd);
        if (stillNamed(fd, name)) return {fd, name};
        ::close(fd);
    }
    return {};
}

// The bytes of from, whole, in a named temporary file of target, flushed as a commit flushes.
TemporaryFile copyIntoNamed(int from, const std::filesystem::path& target) {
    TemporaryFile copy = openNamed(target);
    if (copy.fd < 0) return {};
    uint8_t block[1 << 16];
    bool ok = true;
    for (std::size_t offset = 0; ok;) {
        const ssize_t n = ::pread(from, block, sizeof block, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0 && FlushFile(copy.fd, FlushKind::Final);
            break;
        }
        ok = WriteAllAt(copy.fd, offset, std::span(block, static_cast<std::size_t>(n)));
        offset += static_cast<std::size_t>(n);
    }
    if (ok) return copy;
    ::unlink(copy.name.c_str());  // before the close lets go of its lock
    ::close(copy.fd);
    return {};
}

// Takes the whole-file lock, so that no writer takes the file up while it is removed; false
// when someone else holds that one or a record lock on any part of the file.
bool lockedHere(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return false;
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    return !(::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK);
}

void removeIfLeftBySave(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1 && lockedHere(fd) &&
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
            return {fd, {}};
        }
    }
#endif
    return openNamed(target);
}

bool NameTemporaryFile(TemporaryFile& file, const std::filesystem::path& target) {
    if (!file.name.empty()) return true;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string name = temporaryName(target, randomLetters());
        if (LinkUnnamed(file.fd, name.c_str()) == 0) {
            file.name = std::move(name);
            return true;
        }
        if (errno != EEXIST) break;
    }
    // Refused (some file systems make unnamed files but cannot link them in): the save goes
    // on in a named file, as where no unnamed one can be made.
    TemporaryFile copy = copyIntoNamed(file.fd, target);
    if (copy.fd < 0) return false;
    ::close(file.fd);
    file = std::move(copy);
    return true;
}

void RemoveLeftTemporaryFiles(const std::filesystem::path& target) {
    const std::string targetName = target.filename().string();
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folderOf(target), ec), end; !ec && it != end; it.increment(ec))
        if (IsTemporaryNameOf(it->path().filename().string(), targetName))
            removeIfLeftBySave(it->path().string());
}

bool IsTemporaryNameOf(std::string_view fileName, std::string_view targetName) {
    if (fileName.size() != targetName.size() + 2 + kRandomLetters + kMark.size() || fileName.front() != '.' ||
        fileName.substr(1, targetName.size()) != targetName || fileName[targetName.size() + 1] != '.' ||
        !fileName.ends_with(kMark))
        return false;
    for (const char c : fileName.substr(targetName.size() + 2, kRandomLetters))
        if (kNameLetters.find(c) == std::string_view::npos) return false;
    return true;
}

}  // namespace vesparin::platform
