#include "listio/csv_line.h"

#include "model/fixed_text.h"

namespace vesparin::listio {

CsvFields SplitCsvLine(std::u16string_view line, PortListType type) {
    CsvFields out;
    if (line.size() > kRawContactLineLength && type == kPortContactDb) {
        out.rawContactMode = true;
        return out;
    }
    if (line.size() > kMaxSplitLineLength) {
        out.tooLong = true;
        return out;
    }
    std::u16string field;
    int quotes = 0;
    for (char16_t c : line) {
        if (c == u'"') {
            // The first quote opens, the next closes; a quote right after a closing one is
            // a literal quote and opens again.
            if (quotes != 0 && quotes % 2 == 0) field += c;
            ++quotes;
        } else if (c == u',' && quotes % 2 == 0) {
            if (out.fields.size() == kMaxCsvFields) {
                out.tooManyFields = true;
                return out;
            }
            out.fields.push_back(std::move(field));
            field.clear();
            quotes = 0;
        } else {
            field += c;
        }
    }
    if (out.fields.size() == kMaxCsvFields) {
        out.tooManyFields = true;
        return out;
    }
    out.fields.emplace_back(rtrimNul(field));
    return out;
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
    size_t size = fields.size() * 3 + 1;
    for (const auto& f : fields) size += f.size();
    std::u16string line;
    line.reserve(size);
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += u',';
        appendQuoted(line, fields[i]);
    }
    if (trailingComma) line += u',';
    return line;
}

}  // namespace vesparin::listio
