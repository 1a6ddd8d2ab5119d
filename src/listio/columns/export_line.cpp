#include "listio/columns/export_line.h"

#include <algorithm>
#include <charconv>

namespace vesparin::listio {

void ExportLine::clear() {
    used_ = 0;
    firstField_ = true;
    changed_ = false;
}

void ExportLine::grow(std::size_t size) { line_.resize(std::max(line_.size() * 2, size)); }

void ExportLine::beginField() {
    char16_t* out = room(2);
    if (!firstField_) *out++ = u',';
    *out++ = u'"';
    used_ = static_cast<std::size_t>(out - line_.data());
    firstField_ = false;
    afterCr_ = false;
}

void ExportLine::append(std::u16string_view text) {
    char16_t* out = room(text.size() * 2);  // every character doubled at most
    bool afterCr = afterCr_;
    for (const char16_t c : text) {
        // Above the quote nothing needs care: the common case, tested first.
        if (c > u'"' || (c != u'"' && c != u'\r' && c != u'\n')) {
            *out++ = c;
        } else if (c == u'"') {
            *out++ = c;
            *out++ = c;
        } else if (c == u'\n' && afterCr) {
            // the LF of a CR LF pair: its CR is already the blank
        } else {
            *out++ = u' ';
            changed_ = true;
        }
        afterCr = c == u'\r';
    }
    afterCr_ = afterCr;
    used_ = static_cast<std::size_t>(out - line_.data());
}

void ExportLine::appendDigits(int64_t value) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    char16_t* out = room(static_cast<std::size_t>(end - digits));
    for (const char* d = digits; d != end; ++d) *out++ = static_cast<char16_t>(*d);
    used_ = static_cast<std::size_t>(out - line_.data());
    afterCr_ = false;
}

void ExportLine::endField() {
    *room(1) = u'"';
    ++used_;
}

void ExportLine::appendTrailingComma() {
    *room(1) = u',';
    ++used_;
}

}  // namespace vesparin::listio
