/*
 * A bounded queue carries copies of the caller's bytes to one thread that writes them, while a
 * second thread flushes what has been written. One mutex guards the queue, the spare buffers and
 * the flags, and is released during disk calls. A failure on either thread sets failed_ for good.
 * Call finish() before destruction: stop() alone abandons chunks still waiting.
 */
#include "platform/background_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/file_io_hooks.h"

namespace vesparin::platform {

namespace {
// Chunks waiting before the producer waits too: a few megabytes at most.
constexpr std::size_t kMostWaiting = 4;
}  // namespace

// A short write only moves done on: if 60 of 100 bytes at offset 50 are taken, the next call
// writes 40 at offset 110. A result of 0 counts as failure, since retrying it might never end.
bool WriteAllAt(int fd, std::size_t offset, std::span<const uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = WriteSomeAt(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void StartWriteback(int fd, std::size_t offset, std::size_t length) {
#if defined(SYNC_FILE_RANGE_WRITE)
    ::sync_file_range(fd, static_cast<off_t>(offset), static_cast<off_t>(length), SYNC_FILE_RANGE_WRITE);
#else
    (void)fd, (void)offset, (void)length;
#endif
}

void CloseInBackground(int fd) {
    try {
        std::thread([fd] { ::close(fd); }).detach();
    } catch (const std::system_error&) {
        ::close(fd);
    }
}

BackgroundWriter::BackgroundWriter(int fd) : fd_(fd), writer_([this] { writeChunks(); }) {
    try {
        flusher_ = std::thread([this] { flushWritten(); });
    } catch (...) {
        // No destructor runs for an object whose constructor throws, and destroying a joinable
        // std::thread ends the program, so writer_ must be joined here.
        stop();
        throw;
    }
}

BackgroundWriter::~BackgroundWriter() { stop(); }

void BackgroundWriter::stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_.notify_all();
    moreWritten_.notify_all();
    if (writer_.joinable()) writer_.join();
    if (flusher_.joinable()) flusher_.join();
}

bool BackgroundWriter::write(std::size_t offset, std::span<const uint8_t> bytes) {
    Chunk chunk{offset, {}};
    {
        std::unique_lock lock(mutex_);
        // Waking on failed_ as well keeps the producer from waiting on a queue that no longer
        // matters.
        progress_.wait(lock, [&] { return waiting_.size() < kMostWaiting || failed_; });
        if (failed_) return false;
        if (!spare_.empty()) {
            chunk.bytes = std::move(spare_.back());
            spare_.pop_back();
        }
    }
    chunk.bytes.assign(bytes.begin(), bytes.end());  // outside the lock: the thread goes on
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(chunk));
    }
    work_.notify_one();
    return true;
}

bool BackgroundWriter::finish() {
    {
        std::unique_lock lock(mutex_);
        // An empty queue is not enough: the last chunk leaves it before its bytes are written, and
        // writing_ covers that gap.
        progress_.wait(lock, [&] { return (waiting_.empty() && !writing_) || failed_; });
    }
    // The flush under way is waited for too: a failed one must fail the save.
    stop();
    const std::lock_guard lock(mutex_);
    return !failed_;
}

void BackgroundWriter::writeChunks() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [&] { return !waiting_.empty() || stopping_; });
        if (stopping_) return;
        Chunk chunk = std::move(waiting_.front());
        waiting_.pop_front();
        writing_ = true;
        lock.unlock();
        const bool written = WriteAllAt(fd_, chunk.offset, chunk.bytes);
        if (written) StartWriteback(fd_, chunk.offset, chunk.bytes.size());
        lock.lock();
        writing_ = false;
        unflushed_ = true;
        if (!written) failed_ = true;
        // The buffer goes back with its capacity, so later chunks of similar size need no new
        // allocation.
        spare_.push_back(std::move(chunk.bytes));
        progress_.notify_all();
        moreWritten_.notify_one();
    }
}

void BackgroundWriter::flushWritten() {
    std::unique_lock lock(mutex_);
    for (;;) {
        moreWritten_.wait(lock, [&] { return unflushed_ || stopping_; });
        // Stopping wins over unflushed_, so the last chunks may still need the caller's final
        // flush.
        if (stopping_) return;
        unflushed_ = false;
        lock.unlock();
        // A write-back error is reported to one flush of this file only, so the final flush
        // would not see it again: it fails the save here.
        const bool flushed = FlushFile(fd_, FlushKind::Early);
        lock.lock();
        if (!flushed) failed_ = true;
    }
}

}  // namespace vesparin::platform
