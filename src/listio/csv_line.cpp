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
    std::u16string copy(line);
    CsvFieldViews views;
    SplitCsvLineInPlace(copy, type, views);
    out.rawContactMode = views.rawContactMode;
    out.tooManyFields = views.tooManyFields;
    out.tooLong = views.tooLong;
    out.fields.resize(views.fields.size());
    for (size_t i = 0; i < views.fields.size(); ++i) out.fields[i].assign(views.fields[i]);
}

void SplitCsvLineInPlace(std::span<char16_t> line, PortListType type, CsvFieldViews& out) {
    out.rawContactMode = out.tooManyFields = out.tooLong = false;
    out.fields.clear();
    if (line.size() > kRawContactLineLength && type == kPortContactDb) {
        out.rawContactMode = true;
        return;
    }
    if (line.size() > kMaxSplitLineLength) {
        out.tooLong = true;
        return;
    }
    char16_t* const text = line.data();
    const size_t size = line.size();
    // The field being built is text[start, start + length). Its text never lies behind what
    // has been read, so a part of it is moved up only when quotes came in between.
    size_t start = 0;
    size_t length = 0;
    const auto append = [&](size_t from, size_t n) {
        if (n == 0) return;
        if (length == 0) start = from;
        else if (start + length != from) std::copy_n(text + from, n, text + start + length);
        length += n;
    };
    int quotes = 0;
    for (size_t i = 0; i < size;) {
        // Every character but a quote and a comma outside quotes goes into the field as it is.
        // Inside quotes only a quote is special.
        size_t special = i;
        if (quotes % 2 == 1) {
            while (special < size && text[special] != u'"') ++special;
        } else {
            while (special < size && text[special] != u'"' && text[special] != u',') ++special;
        }
        append(i, special - i);
        if (special == size) break;
        const char16_t c = text[special];
        i = special + 1;
        if (c == u'"') {
            // The first quote opens, the next closes; a quote right after a closing one is
            // a literal quote and opens again.
            if (quotes != 0 && quotes % 2 == 0) append(special, 1);
            ++quotes;
        } else if (quotes % 2 == 0) {
            // One field too many: the line is refused with the first 100.
            if (out.fields.size() == kMaxCsvFields) {
                out.tooManyFields = true;
                return;
            }
            out.fields.emplace_back(text + start, length);
            start = i, length = 0;
            quotes = 0;
        } else {
            append(special, 1);
        }
    }
    if (out.fields.size() == kMaxCsvFields) {
        out.tooManyFields = true;
        return;
    }
    out.fields.push_back(rtrimNul(std::u16string_view(text + start, length)));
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
