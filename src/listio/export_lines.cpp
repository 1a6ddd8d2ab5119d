#include "listio/export_lines.h"

#include <algorithm>

#include "listio/csv_line.h"

namespace vesparin::listio {
namespace {

// CR, LF and a CR LF pair each become one blank.
bool replaceLineBreaks(std::u16string& text) {
    if (std::none_of(text.begin(), text.end(), [](char16_t c) { return c == u'\r' || c == u'\n'; })) return false;
    std::u16string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        out += (c == u'\r' || c == u'\n') ? u' ' : c;
    }
    text = std::move(out);
    return true;
}

}  // namespace

ListLineWriter::ListLineWriter(const DataSet* data, PortListType type, const ColumnSwitches& switches)
    : data_(data),
      set_(GetListColumnSet(type)),
      columns_(ActiveColumns(set_, switches)),
      capacity_(GetListCapacity(type)) {}

std::u16string ListLineWriter::header() {
    std::vector<std::u16string> fields;
    for (const ListColumn* c : columns_) fields.push_back(HeaderText(c->header, set_.section, texts_));
    return JoinCsvFields(fields, set_.headerTrailingComma);
}

std::u16string ListLineWriter::dataLine(int32_t entry, bool* textChanged, std::vector<std::u16string>* standInNames) {
    std::u16string line;
    appendDataLine(entry, line, textChanged, standInNames);
    return line;
}

size_t ListLineWriter::linesFrom(int32_t entry) const {
    if (!data_ || !set_.hasLine) return 0;
    size_t lines = 0;
    for (int32_t index = std::max(entry, 1) - 1; index < capacity_; ++index) lines += set_.hasLine(*data_, index) ? 1 : 0;
    return lines;
}

bool ListLineWriter::appendDataLine(int32_t entry, std::u16string& line, bool* textChanged,
                                    std::vector<std::u16string>* standInNames) {
    if (!data_ || entry < 1 || entry > capacity_ || !set_.hasLine) return false;
    const int32_t index = entry - 1;
    if (!set_.hasLine(*data_, index)) return false;
    bool changed = false;
    const ExportRow row{*data_, index, texts_, &changed, standInNames};
    fields_.resize(columns_.size());
    for (size_t i = 0; i < columns_.size(); ++i) {
        fields_[i] = columns_[i]->value(row);
        if (replaceLineBreaks(fields_[i])) changed = true;
    }
    if (changed && textChanged) *textChanged = true;
    AppendCsvFields(line, fields_, set_.dataTrailingComma);
    return true;
}

std::u16string GetExportHeaderLine(PortListType type) {
    if (!IsPortListType(type)) return {};
    return ListLineWriter(nullptr, type, CurrentColumnSwitches()).header();
}

std::u16string GetExportDataLine(const DataSet& data, PortListType type, int32_t entry) {
    if (!IsPortListType(type)) return {};
    return ListLineWriter(&data, type, CurrentColumnSwitches()).dataLine(entry);
}

}  // namespace vesparin::listio
