#pragma once
// The bytes of one list file, handed out line by line: a line ends at a CR or a CR LF, and a
// lone LF belongs to the line, unless the file is read again with line-feed line ends. A file
// on disk is read in blocks, so a large one is never held whole; bytes already in memory are walked in place.
// The bytes of a line are decoded from the list-file code page on their own: a CR or LF byte is never part of
// a character of any code page list files use, so each line decodes as it would within the whole file.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vesparin::listio {

class FileLines {
public:
    explicit FileLines(std::string_view bytes);
    // Nothing when the file cannot be opened.
    static std::unique_ptr<FileLines> open(const std::filesystem::path& path);

    // The next line without its end; nothing at the end of the file. The view lasts until
    // the next call. A read error: ImportFailure.
    std::optional<std::string_view> next();
    // Every byte of the file from its start, for the readers that walk it as one text.
    std::string_view whole();
    // Back to the file's first line, a lone LF ending a line from now on as well.
    void restartWithLineFeedEnds();

private:
    explicit FileLines(std::unique_ptr<std::ifstream> file);
    std::string_view unread() const;
    void consume(size_t bytes);
    bool atEnd() const { return !file_ || file_->eof(); }
    void readBlock();

    std::string_view memoryWhole_;
    std::string_view memory_;  // the bytes in memory not yet handed out
    std::unique_ptr<std::ifstream> file_;
    // File only: the bytes read and not yet handed out are buffer_[begin_, filled_). The
    // buffer keeps its size from block to block, so a block is not cleared before its read.
    std::string buffer_;
    size_t begin_ = 0;
    size_t filled_ = 0;
    std::string whole_;
    bool lineFeedEnds_ = false;
};

// The bytes of a line in the code page as UTF-16, into out (its storage reused); the number of
// byte sequences that are no character of the code page, each read as U+FFFD.
size_t DecodeListLine(std::string_view bytes, int codePage, std::u16string& out);

}  // namespace vesparin::listio
