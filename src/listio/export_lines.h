#pragma once
// The header line and the data lines of one list type, built from its column table.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "listio/columns/column_set.h"
#include "listio/columns/export_line.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::listio {

// The lines of one list type over a data set, with the switches fixed for the whole file so
// that the header and every data line have the same columns.
class ListLineWriter {
public:
    // data may be nullptr for a writer of the header alone.
    ListLineWriter(const DataSet* data, PortListType type, const ColumnSwitches& switches);

    int32_t capacity() const { return capacity_; }
    std::u16string header();
    // The line of entry 1..capacity, empty when the entry gets none. textChanged is set when a
    // text had to be written changed: a line break (read back as the end of the line) becomes
    // a blank, a "|" inside a member name becomes kMemberSeparatorStandIn (and standInNames
    // gets that name once).
    std::u16string dataLine(int32_t entry, bool* textChanged = nullptr,
                            std::vector<std::u16string>* standInNames = nullptr);
    // The same built in the writer's own buffer, which line() then shows until the next one;
    // false when the entry gets none.
    bool buildDataLine(int32_t entry, std::vector<std::u16string>* standInNames = nullptr);
    std::u16string_view line() const { return line_.text(); }
    bool lineChanged() const { return line_.changed(); }

private:
    const DataSet* data_;
    const ListColumnSet& set_;
    std::vector<const ListColumn*> columns_;
    int32_t capacity_;
    ListTexts texts_;
    ExportLine line_;
};

// With the switches in force now; empty texts for a type outside 0..19 or an entry that
// gets no line.
std::u16string GetExportHeaderLine(PortListType type);
std::u16string GetExportDataLine(const DataSet& data, PortListType type, int32_t entry);
// The channel columns of the roaming restriction (roam_forbid) and the TDMA setting.
inline constexpr int16_t kChannelRoamForbidColumn = 45;
inline constexpr int16_t kChannelTdmaSettingColumn = 46;

// Whether the line is the header the export writes for the type, under any setting of the
// switches (a file may have been written under other settings than now), or for channels the
// header of IsExchangedChannelHeader.
bool IsExportHeaderLine(PortListType type, std::u16string_view line);

// Whether split header fields are the channel header the export writes (under any switches)
// but with the headers of the roaming-restriction and TDMA-setting columns exchanged. Earlier
// editions whose language files gave the two texts the other way round wrote their channel
// files so; their columns hold what the export writes there, whatever the header says.
bool IsExchangedChannelHeader(std::span<const std::u16string_view> fields);

}  // namespace vesparin::listio
