/*
 * Cuts a list file into lines without copying them: next() moves rest_ forward over bytes that
 * whole_ keeps, so a restart only has to point rest_ at the start again.
 */
#include "listio/import/file_lines.h"

#include <span>
#include <utility>

#include "platform/code_page.h"

namespace vesparin::listio {

FileLines::FileLines(std::string_view bytes) : whole_(bytes), rest_(bytes) {}

// The views point into owned_, which is declared before them and therefore filled first.
FileLines::FileLines(std::string&& bytes) : owned_(std::move(bytes)), whole_(owned_), rest_(owned_) {}

std::unique_ptr<FileLines> FileLines::open(const std::filesystem::path& path, platform::FileReadFailure* why) {
    std::optional<std::string> bytes = platform::ReadWholeFile(path, why);
    if (!bytes) return nullptr;
    return std::unique_ptr<FileLines>(new FileLines(std::move(*bytes)));
}

std::optional<std::string_view> FileLines::next() {
    if (rest_.empty()) return std::nullopt;
    const size_t end = lineFeedEnds_ ? rest_.find_first_of("\r\n") : rest_.find('\r');
    // Last line without an end; a file that closes with a line end yields no extra empty line.
    if (end == std::string_view::npos) return std::exchange(rest_, {});
    const std::string_view line = rest_.substr(0, end);
    // "a\r\nb" gives "a" and drops three bytes.
    const bool crLf = rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n';
    rest_.remove_prefix(end + (crLf ? 2 : 1));
    return line;
}

void FileLines::restartWithLineFeedEnds() {
    lineFeedEnds_ = true;
    rest_ = whole_;
}

size_t DecodeListLine(std::string_view bytes, int codePage, std::u16string& out) {
    return platform::DecodeTextInto(
        codePage, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), out);
}

}  // namespace vesparin::listio
