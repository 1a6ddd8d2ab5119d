#include "listio/csv_line.h"

#include <algorithm>

#include "model/fixed_text.h"

namespace vesparin::listio {

CsvFields SplitCsvLine(std::u16string_view line, PortListType type) {
    CsvFields out;
    SplitCsvLine(line, type, out);
    return out;
}

void SplitCsvLine(std::u16string_view line, PortListType type, CsvFields& out) {
    out.rawContactMode = out.tooManyFields = out.tooLong = false;
    if (line.size() > kRawContactLineLength && type == kPortContactDb) {
        out.rawContactMode = true;
        out.fields.clear();
        return;
    }
    if (line.size() > kMaxSplitLineLength) {
        out.tooLong = true;
        out.fields.clear();
        return;
    }
    // Field n is built in place; one slot past the last field holds a field that would be one
    // too many until the line is refused.
    size_t n = 0;
    const auto slot = [&out](size_t at) -> std::u16string& {
        if (out.fields.size() <= at) out.fields.resize(at + 1);
        std::u16string& f = out.fields[at];
        f.clear();
        return f;
    };
    std::u16string* field = &slot(0);
    int quotes = 0;
    for (size_t i = 0; i < line.size();) {
        // Every character but a quote and a comma outside quotes goes into the field as it is.
        // Inside quotes only a quote is special.
        size_t special = i;
        if (quotes % 2 == 1) {
            special = std::min(line.find(u'"', i), line.size());
        } else {
            while (special < line.size() && line[special] != u'"' && line[special] != u',') ++special;
        }
        if (special > i) field->append(line.data() + i, special - i);
        if (special == line.size()) break;
        const char16_t c = line[special];
        i = special + 1;
        if (c == u'"') {
            // The first quote opens, the next closes; a quote right after a closing one is
            // a literal quote and opens again.
            if (quotes != 0 && quotes % 2 == 0) *field += c;
            ++quotes;
        } else if (quotes % 2 == 0) {
            if (n == kMaxCsvFields) {
                out.tooManyFields = true;
                out.fields.resize(kMaxCsvFields);
                return;
            }
            field = &slot(++n);
            quotes = 0;
        } else {
            *field += c;
        }
    }
    if (n == kMaxCsvFields) {
        out.tooManyFields = true;
        out.fields.resize(kMaxCsvFields);
        return;
    }
    field->resize(rtrimNul(*field).size());
    out.fields.resize(n + 1);
}

namespace {

void appendQuoted(std::u16string& out, std::u16string_view text) {
    out += u'"';
    for (size_t quote; (quote = text.find(u'"')) != std::u16string_view::npos; text.remove_prefix(quote + 1)) {
        out.append(text.substr(0, quote + 1));
        out += u'"';
    }
    out.append(text);
    out += u'"';
}

}  // namespace

std::u16string QuoteCsvField(std::u16string_view text) {
    std::u16string quoted;
    appendQuoted(quoted, text);
    return quoted;
}

std::u16string JoinCsvFields(std::span<const std::u16string> fields, bool trailingComma) {
    std::u16string line;
    AppendCsvFields(line, fields, trailingComma);
    return line;
}

void AppendCsvFields(std::u16string& line, std::span<const std::u16string> fields, bool trailingComma) {
    size_t size = line.size() + fields.size() * 3 + 1;
    for (const auto& f : fields) size += f.size();
    line.reserve(size);
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += u',';
        appendQuoted(line, fields[i]);
    }
    if (trailingComma) line += u',';
}

}  // namespace vesparin::listio
