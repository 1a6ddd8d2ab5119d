#pragma once
// The data line of one entry as its columns write it: every field between double quotes,
// fields separated by one comma, written straight into one buffer that is kept from line to
// line, so that a list of 500000 entries builds no string per field.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vesparin::listio {

class ExportLine {
public:
    void clear();
    // Opens the next field, after a comma unless it is the line's first.
    void beginField() {
        if (!firstField_) push(u',');
        push(u'"');
        firstField_ = false;
        afterCr_ = false;
    }
    // Adds to the open field. A quote is doubled, so that it reads back as one. A line break
    // (CR, LF or the pair CR LF) would end the line early: it becomes one blank and the line
    // counts as changed.
    void append(std::u16string_view text);
    void appendDigits(int64_t value);
    void endField() { push(u'"'); }
    // One more comma after the last field.
    void appendTrailingComma() { push(u','); }

    std::u16string_view text() const { return {line_.data(), used_}; }
    // A text was written changed.
    bool changed() const { return changed_; }
    void markChanged() { changed_ = true; }

private:
    // Room for at least n more characters; written ones are counted in used_.
    char16_t* room(std::size_t n) {
        if (line_.size() < used_ + n) grow(used_ + n);
        return line_.data() + used_;
    }
    void grow(std::size_t size);
    void push(char16_t c) {
        *room(1) = c;
        ++used_;
    }

    std::u16string line_;  // only the first used_ characters are the line
    std::size_t used_ = 0;
    bool firstField_ = true;
    bool afterCr_ = false;  // the open field's last character was a CR, written as a blank
    bool changed_ = false;
};

}  // namespace vesparin::listio
