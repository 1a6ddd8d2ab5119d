#pragma once
// Conflicts of an import run: an ID or a name that an entry staged earlier in the run already
// holds. The staged names and IDs are kept in hash indexes, updated as records are stored, so
// a check costs one look-up whatever the size of the list.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "listio/columns/column_set.h"
#include "listio/import/staging.h"

namespace vesparin::listio {

inline constexpr int kConflictNone = 0;
inline constexpr int kConflictId = 1;
inline constexpr int kConflictName = 2;
inline constexpr int kConflictNameKeep = 3;  // only as the second question's code
inline constexpr size_t kConflictLogLines = 10000;

// 16 for the lists whose names must be unique (channels, radio IDs, zones, scan lists,
// contacts and the database), 0 for the others.
int GetListNameWidth(PortListType type);

std::u16string GetConflictMessage(int code, ListTexts& texts);

class ConflictIndex {
public:
    // Forgets the entries and renames of a type (its staging list was reset).
    void clear(PortListType type);
    // Before a record is stored into an entry / after it.
    void remove(const ImportStaging& s, PortListType type, int32_t index);
    void add(const ImportStaging& s, PortListType type, int32_t index);

    // The conflict of a field of a record for entry (1-based) and the 0-based position it
    // clashes with (the lowest one).
    int check(PortListType type, int16_t column, std::u16string_view field, bool sameName, int32_t& other) const;

    // True when no used staged entry of the type has the name (as stored: cut to the field).
    bool isNameFree(PortListType type, std::u16string_view name) const;
    // The name made unique with a counter, no longer than the list's name width in bytes of
    // the radio-text code page, and free after the cut to the field.
    std::u16string makeUniqueName(PortListType type, std::u16string_view name) const;

private:
    struct Keys {
        std::unordered_map<std::u16string, std::set<int32_t>> names;
        std::unordered_map<int32_t, std::set<int32_t>> ids;
    };
    void update(const ImportStaging& s, PortListType type, int32_t index, bool add);
    void forgetRenames(PortListType type);
    std::map<PortListType, Keys> keys_;
    // Where the last rename of a name stopped: the next search goes on from there instead of
    // walking every taken counter again (10000 equal names would cost 50 million steps).
    struct RenameState {
        std::u16string name;
        size_t digits = 1;
        int32_t counter = 1;
    };
    mutable std::map<std::pair<PortListType, std::u16string>, RenameState> renames_;
};

// T(99006 + code),T(29110 + type):field(T(99012)entry,T(99012)other)
std::string FormatConflictLine(int code, PortListType type, int32_t entry, int32_t other, std::u16string_view field,
                               ListTexts& texts);

}  // namespace vesparin::listio
