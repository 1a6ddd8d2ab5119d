#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/large_block.h"

namespace vesparin::platform {

namespace {

// One read of the size the file has into a buffer of that size (make(size)); whatever it gained
// since is appended after it.
template <class Make>
auto readWhole(const std::filesystem::path& path, Make&& make) {
    std::optional<decltype(make(std::size_t{}))> read;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return read;
    std::ifstream in(path, std::ios::binary);
    if (!in) return read;
    const auto size = static_cast<std::size_t>(std::filesystem::file_size(path, ec));
    if (ec) return read;
    auto bytes = make(size);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in) bytes.append(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    if (!in.bad()) read = std::move(bytes);
    return read;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    return readWhole(path, [](std::size_t size) {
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

void FileBytes::resize(std::size_t size) {
    size_ = std::min(size, size_);
}

void FileBytes::append(std::string_view more) {
    if (more.empty()) return;
    FileBytes longer(size_ + more.size());
    std::copy_n(data_.get(), size_, longer.data());
    std::copy(more.begin(), more.end(), longer.data() + size_);
    *this = std::move(longer);
}

std::optional<FileBytes> ReadFileBytes(const std::filesystem::path& path) {
    return readWhole(path, [](std::size_t size) { return FileBytes(size); });
}

namespace {

// The rename lives in the folder's entries: flushing the folder makes the completed save
// survive a power cut. The file itself is already in place, so a folder that cannot be
// flushed (some file systems refuse) does not turn the save into a failure.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    while (::fsync(fd) != 0 && errno == EINTR) {
    }
    ::close(fd);
}

// A big file is written a stretch at a time, and the disk is set to work on each stretch at
// once: the flush at the end then waits for far less, and the dirty pages never pile up (a
// single write of tens of megabytes costs several times the processor time of the copy).
constexpr std::size_t kWriteChunk = std::size_t{1} << 20;

void startWriteback(int fd, std::size_t offset, std::size_t length) {
#if defined(SYNC_FILE_RANGE_WRITE)
    // Only a start: the flush before the rename is what makes the file safe.
    ::sync_file_range(fd, static_cast<off_t>(offset), static_cast<off_t>(length), SYNC_FILE_RANGE_WRITE);
#else
    (void)fd, (void)offset, (void)length;
#endif
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(const std::filesystem::path& target) : target_(target), folder_(target.parent_path()) {
    if (folder_.empty()) folder_ = ".";
    temporary_ = (folder_ / ('.' + target.filename().string() + ".XXXXXX")).string();
    fd_ = ::mkstemp(temporary_.data());
    pending_ = ok_ = fd_ >= 0;
}

AtomicFileWriter::~AtomicFileWriter() { discard(); }

void AtomicFileWriter::discard() {
    if (fd_ >= 0) ::close(fd_);
    if (pending_) ::unlink(temporary_.c_str());
    fd_ = -1;
    pending_ = ok_ = false;
}

bool AtomicFileWriter::write(std::string_view bytes) {
    std::size_t done = 0;
    while (ok_ && done < bytes.size()) {
        ssize_t n = ::write(fd_, bytes.data() + done, std::min(bytes.size() - done, kWriteChunk));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok_ = false;
        } else {
            startWriteback(fd_, written_, static_cast<std::size_t>(n));
            done += static_cast<std::size_t>(n);
            written_ += static_cast<std::size_t>(n);
        }
    }
    return ok_;
}

bool AtomicFileWriter::write(std::span<const uint8_t> bytes) {
    return write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool AtomicFileWriter::commit() {
    if (!pending_) return false;
    if (ok_ && ::fsync(fd_) != 0) ok_ = false;
    if (::close(fd_) != 0) ok_ = false;
    fd_ = -1;
    // Keep the permissions an existing file had; a new one gets the usual 0644 less umask.
    struct stat st {};
    mode_t mode = 0644;
    if (::stat(target_.c_str(), &st) == 0) mode = st.st_mode & 07777;
    else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    if (ok_ && ::chmod(temporary_.c_str(), mode) != 0) ok_ = false;
    if (ok_ && std::rename(temporary_.c_str(), target_.c_str()) != 0) ok_ = false;
    if (!ok_) {
        discard();
        return false;
    }
    pending_ = false;
    syncFolder(folder_);
    return true;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    AtomicFileWriter file(path);
    return file.write(bytes) && file.commit();
}

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    return WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace vesparin::platform
