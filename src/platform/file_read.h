#pragma once
// Reading a whole file, one rule for every reader: the bytes, or nothing and why. Whatever
// the system reports at whatever byte (the end of the file included) is a refusal, never an
// exception. A file changed while it is read (a program rewriting it in place) is read again,
// and refused when it keeps changing, so no reader is handed a mixture of two versions.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vesparin::platform {

enum class FileReadFailure {
    None,
    Missing,     // not there, or not a plain file
    Unreadable,  // the system refused to open or read it
    Changed,     // it changed under every one of a few reads
};

// The file's bytes; nullopt (and, when asked, why) when it cannot be had whole.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, FileReadFailure* why = nullptr);

// The same in a buffer the read fills straight away, not zero-filled first: a big file then
// costs one pass over its memory instead of two.
class FileBytes {
public:
    explicit FileBytes(std::size_t size);
    uint8_t* data() { return data_.get(); }
    std::size_t size() const { return size_; }
    std::span<const uint8_t> bytes() const { return {data_.get(), size_}; }
    void resize(std::size_t size);  // to at most the size it has
    void append(std::string_view more);

private:
    std::unique_ptr<uint8_t[]> data_;
    std::size_t size_;
};
std::optional<FileBytes> ReadFileBytes(const std::filesystem::path& path, FileReadFailure* why = nullptr);

// The file is there but could not be had whole: a writer that keeps part of it must not go on.
inline bool ThereButNotRead(FileReadFailure why) {
    return why == FileReadFailure::Unreadable || why == FileReadFailure::Changed;
}

// The line a refusal adds under its own text, naming the file; empty for a missing file,
// which the refusal's own text covers.
std::string FileReadFailureReason(FileReadFailure why, const std::filesystem::path& path);

}  // namespace vesparin::platform
