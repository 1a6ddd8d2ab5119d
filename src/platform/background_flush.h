#pragma once
// Flushes a file being written to the disk on a thread of its own, again each time more has
// been written, so that the flush that has to wait at the end finds little left to do. The
// writer's own final flush is still what makes the file safe: this one only starts early.
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vesparin::platform {

class BackgroundFlush {
public:
    // fd stays open (and the caller's) until this is destroyed.
    explicit BackgroundFlush(int fd);
    // Waits for a flush under way, starts no other.
    ~BackgroundFlush();
    BackgroundFlush(const BackgroundFlush&) = delete;
    BackgroundFlush& operator=(const BackgroundFlush&) = delete;

    // More has been written: it is flushed once the flush under way is done.
    void wrote();

private:
    void run();

    const int fd_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool unflushed_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: started once the members it uses exist
};

}  // namespace vesparin::platform
