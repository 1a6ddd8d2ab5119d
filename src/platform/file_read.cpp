#include "platform/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <utility>

#include "platform/file_io_hooks.h"
#include "platform/lang_text.h"
#include "platform/large_block.h"

namespace vesparin::platform {

namespace {

// Reads of a file that changed each time before it is refused.
constexpr int kReadAttempts = 3;

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

bool sameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// Any write to the file moves its change times; truncation or growth its size too.
bool unchanged(const struct stat& before, const struct stat& after) {
    return before.st_size == after.st_size && sameTime(before.st_mtim, after.st_mtim) &&
           sameTime(before.st_ctim, after.st_ctim);
}

ssize_t readSome(int fd, void* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ReadSome(fd, buffer, size);
        if (n >= 0 || errno != EINTR) return n;
    }
}

// Fills bytes (of the size the file had) and appends whatever lies after them, up to the end
// of the file; false on any error of any read, the one that finds the end included.
template <class Bytes>
bool readToEnd(int fd, Bytes& bytes) {
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = readSome(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0) return false;
        if (n == 0) {
            bytes.resize(got);
            return true;
        }
        got += static_cast<std::size_t>(n);
    }
    // A file whose size the system does not know (as under /proc) has more than it said.
    std::string more;
    char block[1 << 16];
    for (;;) {
        const ssize_t n = readSome(fd, block, sizeof block);
        if (n < 0) return false;
        if (n == 0) break;
        more.append(block, static_cast<std::size_t>(n));
    }
    bytes.append(more);
    return true;
}

// The file read into make(its size), whole and as one version of it.
template <class Make>
auto readWhole(const std::filesystem::path& path, FileReadFailure* why, Make&& make)
    -> std::optional<decltype(make(std::size_t{}))> {
    FileReadFailure failure = FileReadFailure::Changed;
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        // Not blocking: a named pipe given for a file is refused, not waited on.
        const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
        if (fd.get() < 0) {
            failure = errno == ENOENT || errno == ENOTDIR ? FileReadFailure::Missing : FileReadFailure::Unreadable;
            break;
        }
        struct stat before {};
        if (::fstat(fd.get(), &before) != 0) {
            failure = FileReadFailure::Unreadable;
            break;
        }
        if (!S_ISREG(before.st_mode)) {
            failure = FileReadFailure::Missing;
            break;
        }
        try {
            auto bytes = make(static_cast<std::size_t>(before.st_size));
            if (!readToEnd(fd.get(), bytes)) {
                failure = FileReadFailure::Unreadable;
                break;
            }
            AfterWholeRead(fd.get());
            struct stat after {};
            if (::fstat(fd.get(), &after) != 0) {
                failure = FileReadFailure::Unreadable;
                break;
            }
            if (unchanged(before, after)) {
                if (why) *why = FileReadFailure::None;
                return bytes;
            }
        } catch (const std::bad_alloc&) {
            failure = FileReadFailure::Unreadable;  // more than this machine can hold
            break;
        }
    }
    if (why) *why = failure;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, FileReadFailure* why) {
    return readWhole(path, why, [](std::size_t size) {
        std::string bytes;
        bytes.reserve(size);
        AdviseHugePages(bytes.data(), size);  // a big data file then costs a few page faults
        bytes.resize(size);
        return bytes;
    });
}

FileBytes::FileBytes(std::size_t size) : data_(std::make_unique_for_overwrite<uint8_t[]>(size)), size_(size) {
    AdviseHugePages(data_.get(), size);
}

void FileBytes::resize(std::size_t size) { size_ = std::min(size, size_); }

void FileBytes::append(std::string_view more) {
    if (more.empty()) return;
    FileBytes longer(size_ + more.size());
    std::copy_n(data_.get(), size_, longer.data());
    std::copy(more.begin(), more.end(), longer.data() + size_);
    *this = std::move(longer);
}

std::optional<FileBytes> ReadFileBytes(const std::filesystem::path& path, FileReadFailure* why) {
    return readWhole(path, why, [](std::size_t size) { return FileBytes(size); });
}

std::string FileReadFailureReason(FileReadFailure why, const std::filesystem::path& path) {
    int text = 0;
    switch (why) {
        case FileReadFailure::None:
        case FileReadFailure::Missing: return {};
        case FileReadFailure::Unreadable: text = 70100; break;
        case FileReadFailure::Changed: text = 70101; break;
    }
    return GetLangText(text, "OTHER") + " " + path.string();
}

}  // namespace vesparin::platform
