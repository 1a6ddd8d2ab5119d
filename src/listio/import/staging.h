#pragma once
// The staging of an import run: a data set that holds the lists read from files, and beside
// some of them the references read as texts (names, and for channels frequencies), turned
// into indexes only after every file was read. Nothing here touches the working copy.
#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "listio/port_list.h"
#include "model/dataset.h"

namespace vesparin::listio {

// A channel named by a reference: name and frequencies in MHz (-1 none).
struct ChannelRef {
    std::u16string name;
    double rx = -1;
    double tx = -1;
};

struct ContactRef {
    std::u16string name;
    int16_t callType = -1;
    int32_t id = -1;
};

struct ChannelRefs {
    ContactRef contact;
    std::u16string radioIdName, scanListName, groupListName, roamZoneName;
};

// The values of a member list's other column (frequencies, IDs) by their parts: none for an
// empty part and for one that is not a value; everyRead false when a part that is not empty
// was not a value.
template <class T>
struct PartValues {
    std::vector<std::optional<T>> byPart;
    bool everyRead = true;
};

// The part of its member field that each name read from it came from, so that a name can take
// the value of another member column written at its own place.
template <size_t N>
struct MemberPlaces {
    std::array<size_t, N> parts{};
    size_t kept = 0;
    size_t total = 0;  // the parts of the field, empty ones included

    // The value of each kept name (none past them). By place when the value column has as many
    // parts as the name column and each of them reads (the program's own export writes an empty
    // part for a member without a name); otherwise the empty parts are dropped on both sides and
    // names and values pair by rank.
    template <class T>
    std::array<T, N> paired(const PartValues<T>& values, T none) const {
        std::array<T, N> out;
        out.fill(none);
        if (values.byPart.size() == total && values.everyRead) {
            for (size_t m = 0; m < kept; ++m)
                if (const auto& v = values.byPart[parts[m]]) out[m] = *v;
            return out;
        }
        size_t m = 0;
        for (const auto& v : values.byPart)
            if (v && m < kept) out[m++] = *v;
        return out;
    }
};

// The member frequencies as read, by their parts.
struct PartFrequencies {
    PartValues<double> rx, tx;
};

struct ZoneRefs {
    std::array<ChannelRef, kZoneMemberSlots> members;
    ChannelRef a, b;
    MemberPlaces<kZoneMemberSlots> names;
    PartFrequencies frequencies;
};

struct ScanRefs {
    std::array<ChannelRef, kScanMemberSlots> members;
    ChannelRef priority1, priority2;
    MemberPlaces<kScanMemberSlots> names;
    PartFrequencies frequencies;
};

struct GroupRefs {
    std::array<std::u16string, kGroupMemberSlots> names;
    std::array<int32_t, kGroupMemberSlots> ids;
    // As read from a file with one member column: where each name came from, and the IDs by
    // their part of the ID field.
    MemberPlaces<kGroupMemberSlots> nameParts;
    PartValues<int32_t> partIds;
};

struct RoamZoneRefs {
    std::array<std::u16string, kRoamZoneMemberSlots> names;
};

// The data columns (by column id) the header of a list's file named.
using ColumnsRead = std::bitset<80>;

struct ImportStaging {
    // The lists come from the program's staging store (a data set allocated at full size on
    // first use and kept for the life of the program, so that an import does not fault in
    // 140 MB of fresh memory each time) and go back to it; they start as a fresh data set
    // would, except that the contact database may hold its staging defaults.
    ImportStaging();
    ~ImportStaging();
    ImportStaging(const ImportStaging&) = delete;
    ImportStaging& operator=(const ImportStaging&) = delete;

    std::unique_ptr<DataSet> lists;
    std::vector<ChannelRefs> channels;
    std::vector<ZoneRefs> zones;
    std::vector<ScanRefs> scans;
    std::vector<GroupRefs> groups;
    std::vector<ContactRef> keys;  // one-touch targets (name holds the target text)
    std::vector<RoamZoneRefs> roamZones;
    std::array<bool, kPortListTypeCount> imported{};
    std::array<ColumnsRead, kPortListTypeCount> columnsRead{};
    // Lists (with their references) known to hold their defaults. A list is reset only when
    // a file of its type is read, so a run touches no more of the large staging than it uses.
    std::array<bool, kPortListTypeCount> atDefaults{};
    // Contact-database entries from the first on that may differ from their defaults: a reset
    // rewrites only these, so a file of a few records does not cost half a million.
    size_t contactDbTouched = kContactDbCount;
    // The reset of the contact database is done entry by entry just before an entry is first
    // stored into (it is then in the cache for the store) and for the rest when the file has
    // been read: the entries from contactDbResetFrom up to contactDbResetTo still wait for it.
    size_t contactDbResetFrom = 0;
    size_t contactDbResetTo = 0;
    // Whether a channel file carried the roaming-zone column (a file our export wrote does not).
    bool channelRoamZoneRead = false;
};

// The staging list of a type and its references at their defaults.
void ImportInitStaging(ImportStaging& s, PortListType type);
// The same for a list about to receive a file's records, unless it still holds its defaults.
void ImportStageList(ImportStaging& s, PortListType type);
// The entries waiting for their reset up to index (0-based) at their defaults. Of the entry at
// index only the fields no record stores (its number, its friend mark) when wholeRecord: the
// record about to be stored writes every other one.
void ImportResetContactDbUpTo(ImportStaging& s, size_t index, bool wholeRecord);
// Before a store into contact-database entry index (0-based): the entry at its defaults (see
// above for wholeRecord). Runs for every record of the database, so the usual case stays inline.
inline void ImportPrepareContactDbEntry(ImportStaging& s, size_t index, bool wholeRecord) {
    if (index >= s.contactDbResetFrom && index < s.contactDbResetTo)
        ImportResetContactDbUpTo(s, index, wholeRecord);
    if (index >= s.contactDbTouched) s.contactDbTouched = index + 1;
}
// After a file: every contact-database entry not stored into at its defaults.
void ImportFinishContactDbReset(ImportStaging& s);

}  // namespace vesparin::listio
