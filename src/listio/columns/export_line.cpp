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

// Whether one of the four 16-bit characters packed in word is c: the lanes of word ^ c...c
// that are zero are exactly the matches, and (x - 1...1) & ~x keeps the top bit of a lane only
// when some lane up to it is zero.
bool holds(uint64_t word, char16_t c) {
    constexpr uint64_t kOnes = 0x0001000100010001;
    constexpr uint64_t kTops = 0x8000800080008000;
    const uint64_t x = word ^ (kOnes * c);
    return ((x - kOnes) & ~x & kTops) != 0;
}

}  // namespace

void ExportLine::append(std::u16string_view text) {
    char16_t* out = room(text.size() * 2);  // every character doubled at most
    const char16_t* in = text.data();
    const std::size_t size = text.size();
    bool afterCr = afterCr_;
    // Four characters at a time: four with nothing to take care of are copied as one word.
    constexpr std::size_t kWord = sizeof(uint64_t) / sizeof(char16_t);
    std::size_t i = 0;
    for (; i + kWord <= size; i += kWord) {
        uint64_t word;
        std::memcpy(&word, in + i, sizeof word);
        if (holds(word, u'"') || holds(word, u'\r') || holds(word, u'\n')) {
            for (std::size_t k = 0; k < kWord; ++k) out = put(in[i + k], out, afterCr, changed_);
        } else {
            std::memcpy(out, &word, sizeof word);
            out += kWord;
            afterCr = false;
        }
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

}  // namespace vesparin::listio
