#pragma once
// Faults put into the file layer's system calls: a read that fails with EIO at a chosen call,
// flushes that fail, a file changed between a read and the look after it.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/file_io_hooks.h"

namespace vesparin::test {

// Installs hooks for the life of the object.
class FileIoFaults {
public:
    explicit FileIoFaults(platform::FileIoHooks hooks);
    ~FileIoFaults();
    FileIoFaults(const FileIoFaults&) = delete;
    FileIoFaults& operator=(const FileIoFaults&) = delete;

private:
    platform::FileIoHooks previous_;
};

// Each fault touches the reads of `file` only: the language texts a refusal looks up are read
// as they always are.

// Reads of file of at most `most` bytes each, so that it takes many; the call numbered failAt
// (from 1) fails with EIO. reads, when given, counts the calls.
platform::FileIoHooks FailingRead(const std::filesystem::path& file, int failAt, std::size_t most = 4096,
                                  std::shared_ptr<int> reads = {});

// The read that would find the end of file (after every byte was read) fails with EIO.
platform::FileIoHooks FailingReadAtEnd(const std::filesystem::path& file);

// The flush of the given kind fails with EIO, the other works. For the early flush the
// background writer holds its second chunk until the flusher has tried, so that the early
// flush is certain to run before the commit.
platform::FileIoHooks FailingFlush(platform::FlushKind kind);

// After each read, until `times` reads are done (always when negative), the file is rewritten
// in place at the same size and gets a change time of its own, as a program rewriting it at
// the same moment would leave it: with every byte inverted, or with the bytes it had (so that
// a test can still tell that the program itself left the file as it was).
enum class Rewrite { Inverted, SameBytes };
platform::FileIoHooks RewrittenWhileRead(const std::filesystem::path& file, int times, Rewrite how = Rewrite::Inverted);

}  // namespace vesparin::test
