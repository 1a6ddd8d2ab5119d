#pragma once
// Crash-safe writes: a write goes to a temporary file in the target's folder, is flushed, and
// is renamed over the target, so the old file stays whole on failure. The temporary file has
// no name until the commit where the file system allows (an interrupted save then leaves
// nothing behind); elsewhere it has a hidden name of this program's own form beside the
// target, locked while it is written, and the next save of that target removes any such file
// nobody holds.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace vesparin::platform {

class BackgroundWriter;

// Replaces (or creates) the file; false, with the old file untouched, on any failure.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes);
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The same for a file written piece by piece, so that a big one needs no buffer of its size:
// the pieces go to a temporary file beside the target, and only commit puts it in place.
// Dropped without a successful commit, it leaves the target as it was and no temporary file;
// killed, it leaves at most a named one that the next save removes.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const std::filesystem::path& target);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // False once anything failed, and from then on.
    bool write(std::string_view bytes);
    bool write(std::span<const uint8_t> bytes);
    // Rewrites bytes already written, at their offset from the file's start (a length known
    // only once what it counts has been written); false, and failed from then on, when they
    // do not lie wholly inside what was written.
    bool writeAt(std::size_t offset, std::span<const uint8_t> bytes);
    // Flushes the file and renames it over the target; false, with the target untouched, when
    // anything failed.
    bool commit();

private:
    void discard();
    // The bytes at offset, written here or handed to the background writer.
    void put(std::size_t offset, std::span<const uint8_t> bytes);

    std::filesystem::path target_;
    std::filesystem::path folder_;
    std::string temporary_;  // its name in the folder, while it has one
    int fd_ = -1;
    bool pending_ = false;  // the temporary file is there and not yet renamed
    bool named_ = false;    // it has a name in the folder
    bool ok_ = false;
    std::size_t written_ = 0;  // bytes in the temporary file so far
    // A big file's stretches are written and flushed on a thread of their own.
    std::unique_ptr<BackgroundWriter> background_;
};

}  // namespace vesparin::platform
