#pragma once
// Writes a file's chunks on a thread of its own, so that whoever produces them goes on with
// the next chunk meanwhile, and flushes what is written on another, again each time more has
// been written: the flush a commit has to wait for then finds little left. (On a virtual machine's disk a flush
// takes time in proportion to what is dirty when it is asked for, however early write-back
// was started.) The final flush is still the committer's; this one only starts early.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace vesparin::platform {

// All of bytes written at offset; false on any failure.
bool WriteAllAt(int fd, std::size_t offset, std::span<const uint8_t> bytes);
// Sets the disk to work on bytes just written; only a start, never a flush.
void StartWriteback(int fd, std::size_t offset, std::size_t length);
// Closes fd on a thread of its own (here when none can be started): when fd is the last link
// of a big file just replaced, giving back its cached pages and blocks takes some 15 ms for
// a data file, which nobody needs to wait for.
void CloseInBackground(int fd);

class BackgroundWriter {
public:
    // fd stays open (and the caller's) until this is destroyed.
    explicit BackgroundWriter(int fd);
    // Drops the chunks still waiting, after the one under way.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // A copy of bytes is written at offset after every chunk handed over before; waits while
    // a few chunks are still waiting. False once any write failed.
    bool write(std::size_t offset, std::span<const uint8_t> bytes);
    // Waits until every chunk is written and the threads have ended; false when any write or
    // flush failed.
    bool finish();

private:
    struct Chunk {
        std::size_t offset = 0;
        std::vector<uint8_t> bytes;
    };
    void writeChunks();
    void flushWritten();
    void stop();

    const int fd_;
    std::mutex mutex_;
    std::condition_variable work_;      // to the writer: a chunk, or the end
    std::condition_variable moreWritten_;  // to the flusher: more to flush, or the end
    std::condition_variable progress_;  // to the producer: a chunk written
    std::deque<Chunk> waiting_;
    std::vector<std::vector<uint8_t>> spare_;  // buffers of written chunks, for reuse
    bool writing_ = false;                     // a chunk is under way
    bool unflushed_ = false;
    bool failed_ = false;
    bool stopping_ = false;
    // Last: started once the members they use exist.
    std::thread writer_;
    std::thread flusher_;
};

}  // namespace vesparin::platform
