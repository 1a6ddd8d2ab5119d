#include "listio/import/file_lines.h"

#include <algorithm>
#include <span>

#include "listio/import/field_values.h"
#include "platform/code_page.h"

namespace vesparin::listio {
namespace {

constexpr size_t kBlockBytes = 1u << 20;

}  // namespace

FileLines::FileLines(std::string_view bytes) : memoryWhole_(bytes), memory_(bytes) {}

FileLines::FileLines(std::unique_ptr<std::ifstream> file) : file_(std::move(file)) {}

std::unique_ptr<FileLines> FileLines::open(const std::filesystem::path& path) {
    auto in = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*in) return nullptr;
    return std::unique_ptr<FileLines>(new FileLines(std::move(in)));
}

std::string_view FileLines::unread() const {
    return file_ ? std::string_view(buffer_.data() + begin_, filled_ - begin_) : memory_;
}

void FileLines::consume(size_t bytes) {
    if (file_) begin_ += bytes;
    else memory_.remove_prefix(bytes);
}

void FileLines::readBlock() {
    const size_t kept = filled_ - begin_;
    std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(begin_), buffer_.begin() + static_cast<std::ptrdiff_t>(filled_),
              buffer_.begin());
    begin_ = 0;
    if (buffer_.size() < kept + kBlockBytes) buffer_.resize(kept + kBlockBytes);
    file_->read(buffer_.data() + kept, static_cast<std::streamsize>(kBlockBytes));
    filled_ = kept + static_cast<size_t>(file_->gcount());
    if (file_->bad()) throw ImportFailure{"the file cannot be read"};
}

std::optional<std::string_view> FileLines::next() {
    for (;;) {
        const std::string_view rest = unread();
        const size_t cr = lineFeedEnds_ ? rest.find_first_of("\r\n") : rest.find('\r');
        if (cr != std::string_view::npos && rest[cr] == '\n') {
            consume(cr + 1);
            return rest.substr(0, cr);
        }
        // A CR at the end of what was read may have its LF in the next block.
        if (cr != std::string_view::npos && (cr + 1 < rest.size() || atEnd())) {
            size_t used = cr + 1;
            if (used < rest.size() && rest[used] == '\n') ++used;
            consume(used);
            return rest.substr(0, cr);
        }
        if (atEnd()) {
            if (rest.empty()) return std::nullopt;
            consume(rest.size());
            return rest;
        }
        readBlock();
    }
}

std::string_view FileLines::whole() {
    if (!file_) return memoryWhole_;
    buffer_.clear(), buffer_.shrink_to_fit(), begin_ = filled_ = 0;
    file_->clear();
    file_->seekg(0, std::ios::end);
    const std::streamoff size = file_->tellg();
    file_->seekg(0);
    whole_.resize(size > 0 ? static_cast<size_t>(size) : 0);
    file_->read(whole_.data(), static_cast<std::streamsize>(whole_.size()));
    if (file_->bad() || static_cast<size_t>(file_->gcount()) != whole_.size())
        throw ImportFailure{"the file cannot be read"};
    return whole_;
}

void FileLines::restartWithLineFeedEnds() {
    lineFeedEnds_ = true;
    if (!file_) {
        memory_ = memoryWhole_;
        return;
    }
    begin_ = filled_ = 0;
    file_->clear();
    file_->seekg(0);
    if (!*file_) throw ImportFailure{"the file cannot be read"};
}

size_t DecodeListLine(std::string_view bytes, int codePage, std::u16string& out) {
    return platform::DecodeTextInto(
        codePage, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), out);
}

}  // namespace vesparin::listio
