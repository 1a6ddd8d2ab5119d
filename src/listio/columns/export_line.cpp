#include "listio/columns/export_line.h"

#include <algorithm>
#include <charconv>
#include <cstring>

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

namespace {

bool needsCare(char16_t c) { return c == u'"' || c == u'\r' || c == u'\n'; }

// One character of a field's text; afterCr tells whether the one before was a CR.
char16_t* put(char16_t c, char16_t* out, bool& afterCr, bool& changed) {
    if (!needsCare(c)) {
        *out++ = c;
    } else if (c == u'"') {
        *out++ = c;
        *out++ = c;
    } else if (c == u'\n' && afterCr) {
        // the LF of a CR LF pair: its CR is already the blank
    } else {
        *out++ = u' ';
        changed = true;
    }
    afterCr = c == u'\r';
    return out;
}

}  // namespace

void ExportLine::append(std::u16string_view text) {
    char16_t* out = room(text.size() * 2);  // every character doubled at most
    const char16_t* in = text.data();
    const std::size_t size = text.size();
    bool afterCr = afterCr_;
    // Eight at a time: a block with nothing to take care of is copied whole (the compiler
    // turns the fixed-length loops into vector code).
    constexpr std::size_t kBlock = 8;
    std::size_t i = 0;
    for (; i + kBlock <= size; i += kBlock) {
        char16_t block[kBlock];
        std::memcpy(block, in + i, sizeof block);
        int care = 0;  // bitwise, without branches, so that it becomes vector code
        for (const char16_t c : block) care |= (c == u'"') | (c == u'\r') | (c == u'\n');
        if (!care) {
            std::memcpy(out, block, sizeof block);
            out += kBlock;
            afterCr = false;
            continue;
        }
        for (const char16_t c : block) out = put(c, out, afterCr, changed_);
    }
    for (; i < size; ++i) out = put(in[i], out, afterCr, changed_);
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
