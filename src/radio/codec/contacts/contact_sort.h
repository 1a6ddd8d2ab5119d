#pragma once
// Preparing the contact sets for a write: used entries to the front (with the references to
// list contacts following them) and the sort keys of the radio's ID tables.
#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "model/dataset.h"

namespace vesparin {

// The radio's lookup key: the contact ID's 8 decimal digits read as hexadecimal, doubled,
// plus 1 for a group call. Throws CodecValueError for an ID outside 0..79999999 (its key
// would not fit the table's 32 bits).
uint32_t ContactSortKey(const ContactData& contact);

// Keys of the list contacts that go into the list's sorted table (those no database entry
// shares), then every database entry's key in database order.
struct ContactSortTables {
    std::vector<uint64_t> listKeys;
    std::vector<uint32_t> listIndex;  // list position of each kept key
    std::vector<uint64_t> dbKeys;
};

// (new, old) list positions of the contacts the compaction moved.
using ContactMove = std::pair<uint32_t, uint32_t>;

// Every reference to list contact old becomes new: used channels' Call_ID, members of used
// receive group lists, one-touch keys calling a contact. Applied for all moves in one pass.
void RenumberContactRefs(DataSet& data, std::span<const ContactMove> moves);

// Moves the used entries of the selected sets (sel as CommObjSel: [0] database, [1] list)
// and of the call book to the front, renumbering the moved entries' IDs and the references
// to moved list contacts. True when anything moved.
bool CompactContacts(DataSet& data, std::array<int16_t, 2> sel);

// Whether CompactContacts would move anything.
bool ContactsNeedCompaction(const DataSet& data, std::array<int16_t, 2> sel);

// The keys of compacted data. Throws CodecValueError for a contact ID the table cannot hold.
ContactSortTables BuildContactSortTables(const DataSet& data, std::array<int16_t, 2> sel);

// Both steps on the data model, as a write prepares it.
ContactSortTables CompactAndSortContacts(DataSet& data, std::array<int16_t, 2> sel);

}  // namespace vesparin
