#pragma once
// The bytes of one list file, handed out line by line: a line ends at a CR or a CR LF, and a
// lone LF belongs to the line, unless the file is read again with line-feed line ends. A file
// on disk is read whole first, as one version of it (one rewritten while it is read is read
// again or refused), so that no import takes a mixture of two versions; its lines are then
// walked in place.
// The bytes of a line are decoded from the list-file code page on their own: a CR or LF byte is never part of
// a character of any code page list files use, so each line decodes as it would within the whole file.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_read.h"

namespace vesparin::listio {

class FileLines {
public:
    // Walks bytes, which must outlive it.
    explicit FileLines(std::string_view bytes);
    FileLines(const FileLines&) = delete;
    FileLines& operator=(const FileLines&) = delete;
    // Nothing, and why, when the file cannot be had whole.
    static std::unique_ptr<FileLines> open(const std::filesystem::path& path, platform::FileReadFailure* why = nullptr);

    // The next line without its end; nothing at the end of the file. The view lasts as long
    // as this.
    std::optional<std::string_view> next();
    // Every byte of the file from its start, for the readers that walk it as one text.
    std::string_view whole() const { return whole_; }
    // Back to the file's first line, a lone LF ending a line from now on as well.
    void restartWithLineFeedEnds();

private:
    explicit FileLines(std::string&& bytes);

    std::string owned_;       // the file's bytes, when read from disk
    std::string_view whole_;  // every byte
    std::string_view rest_;   // the bytes not yet handed out
    bool lineFeedEnds_ = false;
};

// The bytes of a line in the code page as UTF-16, into out (its storage reused); the number of
// byte sequences that are no character of the code page, each read as U+FFFD.
size_t DecodeListLine(std::string_view bytes, int codePage, std::u16string& out);

}  // namespace vesparin::listio
