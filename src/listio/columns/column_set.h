#pragma once
// The columns of every list file as data: per list type, the header of each column, the
// switch that adds it, its column id (the number the import maps the header to) and the
// text the export writes for an entry. Export and import go by the same table.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "listio/port_list.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::listio {

// A header: language text A; text A, the joiner, text B; or a literal key.
struct HeaderSpec {
    constexpr HeaderSpec(int a = 0, int b = 0, std::u16string_view join = u" ") : textA(a), textB(b), joiner(join) {}
    constexpr HeaderSpec(std::u16string_view key) : literal(key) {}
    int textA = 0;
    int textB = 0;
    std::u16string_view literal;
    std::u16string_view joiner = u" ";
};

// What adds an optional column: the duplicate-name mode, or one of the feature bytes 0..4
// of the digital-contact list (City, Callsign, State, Country, Remarks).
enum class ColumnGate : uint8_t { Always, SameName, ExtCity, ExtCallsign, ExtState, ExtCountry, ExtRemarks };

// The switches read when a file is written.
struct ColumnSwitches {
    bool sameName = false;
    bool extFlags[5] = {};  // bytes 0..4 of the feature table
};
ColumnSwitches CurrentColumnSwitches();

// Language texts looked up once per file: a list of 500000 entries repeats a handful.
class ListTexts {
public:
    const std::u16string& get(int id, std::string_view section = "OTHER");

private:
    std::unordered_map<int, std::u16string> other_;
    std::unordered_map<int, std::u16string> option_;
    // The texts asked for last, by id: a line asks for the same few again and again.
    struct Recent {
        int id = 0;
        bool option = false;
        const std::u16string* text = nullptr;
    };
    std::array<Recent, 64> recent_{};
};

// The entry an export value is asked for (index 0-based in its list).
struct ExportRow {
    const DataSet& data;
    int32_t index;
    ListTexts& texts;
    bool* textChanged = nullptr;  // set when a text had to be written changed
    std::vector<std::u16string>* standInNames = nullptr;  // member names written with a stand-in
    const std::u16string& text(int id) const { return texts.get(id); }
};

class ExportLine;

// A column gives its text, or writes it straight into the line (the columns of the lists
// that run to hundreds of thousands of entries).
using ExportValueFn = std::u16string (*)(const ExportRow&);
using ExportWriteFn = void (*)(const ExportRow&, ExportLine&);

// A column with neither is read by the import only.
struct ListColumn {
    ListColumn(int16_t columnId, HeaderSpec h, ColumnGate g = ColumnGate::Always, ExportValueFn v = nullptr,
               bool members = false)
        : id(columnId), header(h), gate(g), value(v), memberList(members) {}
    ListColumn(int16_t columnId, HeaderSpec h, ColumnGate g, ExportWriteFn w)
        : id(columnId), header(h), gate(g), write(w) {}
    int16_t id;  // 0 the entry-number column, 1.. data columns
    HeaderSpec header;
    ColumnGate gate;
    ExportValueFn value = nullptr;
    ExportWriteFn write = nullptr;
    bool memberList = false;  // the value is items joined by "|"
};

struct ListColumnSet {
    std::string_view section = "OTHER";  // of the header texts
    std::vector<ListColumn> columns;
    bool (*hasLine)(const DataSet&, int32_t index) = nullptr;  // nullptr: no data lines
    bool headerTrailingComma = false;
    bool dataTrailingComma = false;
};

const ListColumnSet& GetListColumnSet(PortListType type);

// The columns a file written under these switches has, in order.
std::vector<const ListColumn*> ActiveColumns(const ListColumnSet& set, const ColumnSwitches& switches);

std::u16string HeaderText(const HeaderSpec& header, std::string_view section, ListTexts& texts);

// The column tables, one file each.
ListColumnSet ChannelColumns();
ListColumnSet ContactColumns(PortListType type);
ListColumnSet NamedListColumns(PortListType type);     // radio IDs, zones, scan lists, call book
ListColumnSet SimpleListColumns(PortListType type);    // messages, FM, group lists, roaming
ListColumnSet SignallingColumns(PortListType type);    // 5-tone, 2-tone, DTMF, one-touch block
ListColumnSet AprsColumns();

}  // namespace vesparin::listio
