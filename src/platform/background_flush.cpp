/*
 * One worker sleeps until wrote() or the destructor sets a flag under the mutex, then flushes with
 * the mutex released.
 */
#include "platform/background_flush.h"

#include <unistd.h>

namespace vesparin::platform {

BackgroundFlush::BackgroundFlush(int fd) : fd_(fd), thread_([this] { run(); }) {}

BackgroundFlush::~BackgroundFlush() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_one();
    thread_.join();
}

void BackgroundFlush::wrote() {
    {
        const std::lock_guard lock(mutex_);
        unflushed_ = true;
    }
    changed_.notify_one();
}

void BackgroundFlush::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return unflushed_ || stopping_; });
        if (stopping_) return;
        // Cleared before the flush, so a wrote() that arrives during it sets the flag again and
        // gets another round.
        unflushed_ = false;
        lock.unlock();
        // A failure here is the final flush's to report.
        ::fdatasync(fd_);
        lock.lock();
    }
}

}  // namespace vesparin::platform
