#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>

#include "platform/background_writer.h"
#include "platform/file_io_hooks.h"
#include "platform/temporary_file.h"

namespace vesparin::platform {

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

// From here on a file is written and flushed in the background (a small one needs no thread).
constexpr std::size_t kBackgroundFrom = 2 * kWriteChunk;

}  // namespace

AtomicFileWriter::AtomicFileWriter(const std::filesystem::path& target) : target_(target), folder_(target.parent_path()) {
    if (folder_.empty()) folder_ = ".";
    TemporaryFile file = OpenTemporaryFile(target_);
    fd_ = file.fd;
    temporary_ = std::move(file.name);
    named_ = !temporary_.empty();
    pending_ = ok_ = fd_ >= 0;
}

AtomicFileWriter::~AtomicFileWriter() { discard(); }

void AtomicFileWriter::discard() {
    background_.reset();
    if (named_) ::unlink(temporary_.c_str());  // before the close lets go of its lock
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    pending_ = named_ = ok_ = false;
}

void AtomicFileWriter::put(std::size_t offset, std::span<const uint8_t> bytes) {
    if (!ok_) return;
    if (background_) {
        ok_ = background_->write(offset, bytes);
        return;
    }
    ok_ = WriteAllAt(fd_, offset, bytes);
    if (ok_) StartWriteback(fd_, offset, bytes.size());
}

bool AtomicFileWriter::write(std::span<const uint8_t> bytes) {
    for (std::size_t done = 0; ok_ && done < bytes.size();) {
        const std::span<const uint8_t> stretch = bytes.subspan(done, std::min(bytes.size() - done, kWriteChunk));
        put(written_, stretch);
        done += stretch.size();
        written_ += stretch.size();
        if (written_ >= kBackgroundFrom && !background_) {
            try {
                background_ = std::make_unique<BackgroundWriter>(fd_);
            } catch (const std::system_error&) {
                // No thread to spare: the rest is written here.
            }
        }
    }
    return ok_;
}

bool AtomicFileWriter::write(std::string_view bytes) {
    return write(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

bool AtomicFileWriter::writeAt(std::size_t offset, std::span<const uint8_t> bytes) {
    if (offset > written_ || bytes.size() > written_ - offset) ok_ = false;
    put(offset, bytes);
    return ok_;
}

bool AtomicFileWriter::commit() {
    if (!pending_) return false;
    if (background_ && !background_->finish()) ok_ = false;
    background_.reset();
    if (ok_ && !FlushFile(fd_, FlushKind::Final)) ok_ = false;
    // The temporary file gets its name only now, unless it had one from the start (a copy
    // that has one may take its place).
    if (ok_ && !named_) {
        TemporaryFile file{fd_, {}};
        named_ = NameTemporaryFile(file, target_);
        fd_ = file.fd;
        temporary_ = std::move(file.name);
        ok_ = named_;
    }
    // Its lock, which keeps another program's cleanup off the name, goes with the last
    // descriptor of the file: a second one holds it past the close, until the rename is done.
    const int lockHolder = ok_ ? ::dup(fd_) : -1;
    if (ok_ && lockHolder < 0) ok_ = false;
    if (::close(fd_) != 0) ok_ = false;
    fd_ = lockHolder;
    // Keep the permissions an existing file had; a new one gets the usual 0644 less umask.
    struct stat st {};
    mode_t mode = 0644;
    if (::stat(target_.c_str(), &st) == 0) mode = st.st_mode & 07777;
    else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    if (ok_ && ::fchmod(fd_, mode) != 0) ok_ = false;
    // A big file replaced keeps a link here past the rename, so that it is let go of elsewhere.
    const int replaced = ok_ && static_cast<std::size_t>(st.st_size) >= kBackgroundFrom
                             ? ::open(target_.c_str(), O_RDONLY | O_CLOEXEC)
                             : -1;
    if (ok_) BeforeRename();
    if (ok_ && std::rename(temporary_.c_str(), target_.c_str()) != 0) ok_ = false;
    if (replaced >= 0) {
        if (ok_) CloseInBackground(replaced);
        else ::close(replaced);
    }
    if (!ok_) {
        discard();
        return false;
    }
    named_ = pending_ = false;
    ::close(fd_);
    fd_ = -1;
    RemoveLeftTemporaryFiles(target_);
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
