/*
 * Builds the quoted CSV header and data lines of one list type and recognises header lines such an
 * export could have produced. A ListLineWriter settles its columns once from the type and the
 * switches; the header and the data lines then walk that same vector, which keeps their fields
 * aligned. Data lines are built in one reused buffer, so what line() shows lasts until the next
 * build. The header tests build the header under one switch setting after another and compare, so
 * a file need not match the settings in force now.
 */
#include "listio/export_lines.h"

#include <algorithm>

#include "listio/csv_line.h"

namespace vesparin::listio {

// columns_ is computed from set_, which works because the class declares set_ first: members are
// initialised in declaration order, whatever the order written here.
ListLineWriter::ListLineWriter(const DataSet* data, PortListType type, const ColumnSwitches& switches)
    : data_(data),
      set_(GetListColumnSet(type)),
      columns_(ActiveColumns(set_, switches)),
      capacity_(GetListCapacity(type)) {}

namespace {

// The header field of each column, in order.
std::vector<std::u16string> HeaderFields(const ListColumnSet& set, const std::vector<const ListColumn*>& columns,
                                         ListTexts& texts) {
    std::vector<std::u16string> fields;
    for (const ListColumn* c : columns) fields.push_back(HeaderText(c->header, set.section, texts));
    return fields;
}

}  // namespace

std::u16string ListLineWriter::header() {
    return JoinCsvFields(HeaderFields(set_, columns_, texts_), set_.headerTrailingComma);
}

std::u16string ListLineWriter::dataLine(int32_t entry, bool* textChanged, std::vector<std::u16string>* standInNames) {
    if (!buildDataLine(entry, standInNames)) return {};
    if (lineChanged() && textChanged) *textChanged = true;
    return std::u16string(line());
}

bool ListLineWriter::buildDataLine(int32_t entry, std::vector<std::u16string>* standInNames) {
    // Cleared before the tests, so an entry that gets no line does not leave the previous entry's
    // line in the buffer.
    line_.clear();
    if (!data_ || entry < 1 || entry > capacity_ || !set_.hasLine) return false;
    // Callers count entries from 1, the tables from 0: entry 1 reads index 0.
    const int32_t index = entry - 1;
    if (!set_.hasLine(*data_, index)) return false;
    bool changed = false;
    const ExportRow row{*data_, index, texts_, &changed, standInNames};
    for (const ListColumn* c : columns_) {
        line_.beginField();
        if (c->write) c->write(row, line_);
        else line_.append(c->value(row));
        line_.endField();
    }
    if (set_.dataTrailingComma) line_.appendTrailingComma();
    if (changed) line_.markChanged();
    return true;
}

namespace {

// Runs test over every setting of the switches a file may have been written under, until it
// gives true.
template <class Test>
bool AnySwitches(const Test& test) {
    // One bit for each ext flag: with three flags ext would run from 0 to 7, and ext 5 would set
    // flags 0 and 2. Both values of sameName double the settings tried.
    constexpr unsigned kExtFlagSettings = 1u << std::size(ColumnSwitches{}.extFlags);
    for (bool sameName : {false, true})
        for (unsigned ext = 0; ext < kExtFlagSettings; ++ext) {
            ColumnSwitches switches;
            switches.sameName = sameName;
            for (size_t k = 0; k < std::size(switches.extFlags); ++k)
                switches.extFlags[k] = (ext >> k & 1u) != 0;
            if (test(switches)) return true;
        }
    return false;
}

// The header fields of a channel list file whose roaming-restriction and TDMA-setting
// headers are exchanged, as earlier editions wrote them.
std::vector<std::u16string> ExchangedChannelHeaderFields(const ColumnSwitches& switches, ListTexts& texts) {
    const ListColumnSet& set = GetListColumnSet(kPortChannels);
    std::vector<const ListColumn*> columns = ActiveColumns(set, switches);
    const auto at = [&](int16_t id) {
        return std::find_if(columns.begin(), columns.end(), [id](const ListColumn* c) { return c->id == id; });
    };
    // Either column can be missing under the given switches, and then nothing is swapped. The swap
    // moves pointers in this local vector, so the shared column table keeps its order.
    const auto roamForbid = at(kChannelRoamForbidColumn), tdmaSetting = at(kChannelTdmaSettingColumn);
    if (roamForbid != columns.end() && tdmaSetting != columns.end()) std::iter_swap(roamForbid, tdmaSetting);
    return HeaderFields(set, columns, texts);
}

}  // namespace

bool IsExportHeaderLine(PortListType type, std::u16string_view line) {
    if (!IsPortListType(type)) return false;
    ListTexts texts;
    return AnySwitches([&](const ColumnSwitches& switches) {
        // No data set is needed here, since header() reads just the columns and the texts.
        if (ListLineWriter(nullptr, type, switches).header() == line) return true;
        return type == kPortChannels &&
               JoinCsvFields(ExchangedChannelHeaderFields(switches, texts), GetListColumnSet(type).headerTrailingComma) ==
                   line;
    });
}

bool IsExchangedChannelHeader(std::span<const std::u16string_view> fields) {
    ListTexts texts;
    return AnySwitches([&](const ColumnSwitches& switches) {
        const std::vector<std::u16string> exchanged = ExchangedChannelHeaderFields(switches, texts);
        // With both ends given, a different number of fields compares unequal instead of reading
        // past the shorter list.
        return std::equal(exchanged.begin(), exchanged.end(), fields.begin(), fields.end());
    });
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
