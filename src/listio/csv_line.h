#pragma once
// One line of a list file in both directions. Every field is written between double quotes,
// fields separated by one comma. The reader (SplitCsvLine) treats a quote as opening or
// closing quoting and two quotes in a row inside quotes as one literal quote, so the writer
// doubles a quote inside a text and the text reads back unchanged.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "listio/port_list.h"

namespace vesparin::listio {

inline constexpr std::size_t kMaxCsvFields = 100;
// A contact-database line longer than this is a file of line-feed line ends.
inline constexpr std::size_t kRawContactLineLength = 10000;
// The longest line the splitter takes (its character counter is 16-bit).
inline constexpr std::size_t kMaxSplitLineLength = 32767;

struct CsvFields {
    std::vector<std::u16string> fields;  // at most kMaxCsvFields
    bool rawContactMode = false;  // contact-database line too long to be a CSV line: no fields
    bool tooManyFields = false;   // more than kMaxCsvFields: the first 100 are kept
    bool tooLong = false;         // longer than kMaxSplitLineLength: no fields
};

// The fields of a line split in place: views into the line's own storage, a line of UTF-16
// text or of bytes.
template <class Char>
struct CsvFieldViewsOf {
    std::vector<std::basic_string_view<Char>> fields;  // at most kMaxCsvFields
    bool rawContactMode = false;
    bool tooManyFields = false;
    bool tooLong = false;
    bool holdsNul = true;  // false only when the split line held no NUL: no field does
    // Bytes only: the line holds a byte above 0x7F, and no field was split. The bytes of any
    // other line are the characters it decodes to in every code page list files use.
    bool nonAscii = false;
    // Kept for the next line: where the line's quotes and commas are, and the same as bits, one
    // a character.
    std::vector<uint16_t> specials;
    std::vector<uint64_t> quoteBits, commaBits;
};
using CsvFieldViews = CsvFieldViewsOf<char16_t>;
using CsvByteFieldViews = CsvFieldViewsOf<char>;

// Splits one line (without its line end). Only the last field is trimmed (RTrimNul).
CsvFields SplitCsvLine(std::u16string_view line, PortListType type);
// The same into out, whose field texts keep their storage from line to line.
void SplitCsvLine(std::u16string_view line, PortListType type, CsvFields& out);
// The same over the line's own storage, which it rewrites: a field that loses quotes has its
// text moved up over them, so no field is copied. The views last as long as the storage, and
// the line no longer reads as it did.
void SplitCsvLineInPlace(std::span<char16_t> line, PortListType type, CsvFieldViews& out);
// The same over the bytes of a line, split as the characters of an ASCII line; a line with any
// other byte is only marked nonAscii. Counts (the long-line limits) are of bytes.
void SplitCsvLineInPlace(std::span<char> line, PortListType type, CsvByteFieldViews& out);

// The text between double quotes, each quote inside it doubled.
std::u16string QuoteCsvField(std::u16string_view text);

// The quoted fields joined by commas; trailingComma adds one more comma after the last.
std::u16string JoinCsvFields(std::span<const std::u16string> fields, bool trailingComma);
// The same appended to line.
void AppendCsvFields(std::u16string& line, std::span<const std::u16string> fields, bool trailingComma);

}  // namespace vesparin::listio
