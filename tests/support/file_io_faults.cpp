/*
 * Builds FileIoHooks that make the real system calls except where a fault is wanted. FileIoFaults
 * installs such a set and puts the former one back on destruction. The builders keep their
 * counters behind shared_ptr, so that copies of a hook advance the same count.
 */
#include "file_io_faults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace vesparin::test {

// SetFileIoHooks returns the hooks it replaces, so nested objects have to be destroyed in reverse
// order of construction.
FileIoFaults::FileIoFaults(platform::FileIoHooks hooks) : previous_(platform::SetFileIoHooks(std::move(hooks))) {}

FileIoFaults::~FileIoFaults() { platform::SetFileIoHooks(std::move(previous_)); }

namespace {

// Compares device and inode, so the spelling of the path or a link to the file makes no
// difference. The path is looked up at each call: once another file is renamed over it,
// descriptors of the old one no longer match.
bool isFile(int fd, const std::filesystem::path& file) {
    struct stat opened {}, named {};
    return ::fstat(fd, &opened) == 0 && ::stat(file.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

}  // namespace

platform::FileIoHooks FailingRead(const std::filesystem::path& file, int failAt, std::size_t most,
                                  std::shared_ptr<int> reads) {
    if (!reads) reads = std::make_shared<int>(0);
    platform::FileIoHooks hooks;
    hooks.read = [=](int fd, void* buffer, std::size_t size) -> ssize_t {
        if (!isFile(fd, file)) return ::read(fd, buffer, size);
        // The failing call is counted too. With failAt 3 and most 4096, two reads give up to 8192
        // bytes, the third fails and later ones work again.
        if (++*reads == failAt) {
            errno = EIO;
            return -1;
        }
        return ::read(fd, buffer, std::min(size, most));
    };
    return hooks;
}

platform::FileIoHooks FailingReadAtEnd(const std::filesystem::path& file) {
    platform::FileIoHooks hooks;
    hooks.read = [=](int fd, void* buffer, std::size_t size) -> ssize_t {
        const ssize_t n = ::read(fd, buffer, size);
        if (n != 0 || !isFile(fd, file)) return n;
        errno = EIO;
        return -1;
    };
    return hooks;
}

namespace {

// Whether the early flush was tried, for the writer to wait on.
struct EarlyFlushTried {
    std::mutex mutex;
    std::condition_variable changed;
    bool tried = false;
};

}  // namespace

platform::FileIoHooks FailingFlush(platform::FlushKind kind) {
    platform::FileIoHooks hooks;
    auto early = std::make_shared<EarlyFlushTried>();
    hooks.flush = [=](int fd, platform::FlushKind asked) {
        if (asked == platform::FlushKind::Early) {
            // Setting tried under the mutex that guards the writer's wait keeps the wake-up from
            // being lost.
            const std::lock_guard lock(early->mutex);
            early->tried = true;
            early->changed.notify_all();
        }
        if (asked == kind) {
            errno = EIO;
            return -1;
        }
        return asked == platform::FlushKind::Early ? ::fdatasync(fd) : ::fsync(fd);
    };
    if (kind == platform::FlushKind::Early) {
        // The thread that builds the hooks is taken for the saver, so FailingFlush() has to be
        // called on the thread that saves.
        const std::thread::id saver = std::this_thread::get_id();
        auto backgroundWrites = std::make_shared<int>(0);
        hooks.writeAt = [=](int fd, const void* bytes, std::size_t size, off_t offset) {
            // Only the background writer runs on another thread; the bound only guards a hang.
            if (std::this_thread::get_id() != saver && ++*backgroundWrites == 2) {
                std::unique_lock lock(early->mutex);
                early->changed.wait_for(lock, std::chrono::minutes(2), [&] { return early->tried; });
            }
            return ::pwrite(fd, bytes, size, offset);
        };
    }
    return hooks;
}

platform::FileIoHooks RewrittenWhileRead(const std::filesystem::path& file, int times, Rewrite how) {
    platform::FileIoHooks hooks;
    auto done = std::make_shared<int>(0);
    hooks.afterRead = [=](int readFd) {
        // With times 2 the third read is left alone.
        if (!isFile(readFd, file) || (times >= 0 && *done >= times)) return;
        ++*done;
        const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) return;
        struct stat st {};
        ::fstat(fd, &st);
        std::vector<unsigned char> bytes(static_cast<std::size_t>(st.st_size));
        if (::pread(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size())) {
            // Inverting twice restores the bytes, so an even number of rewrites ends with the
            // original content.
            if (how == Rewrite::Inverted)
                for (unsigned char& b : bytes) b = static_cast<unsigned char>(b ^ 0xFF);
            (void)::pwrite(fd, bytes.data(), bytes.size(), 0);
        }
        // Two writes within one tick of the file system's clock may leave the same times.
        const timespec stamps[2] = {{0, UTIME_OMIT}, {st.st_mtim.tv_sec + 1 + *done, 0}};
        ::futimens(fd, stamps);
        ::close(fd);
    };
    return hooks;
}

}  // namespace vesparin::test
