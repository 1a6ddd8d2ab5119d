#pragma once
// The count table of the older fixed-record data layout, which stores only the entries in use
// of each list, each record still carrying its entry number.
//   0 channels (VFO rows included)   1 radio IDs        2 zones          3 scan lists
//   4 call book                      5 contacts         6 contact database
//   7, 8, 9 call-record lists 1, 2 and list type 8      10, 11, 12 message lists 9, 10, 11
//   13 prefabricated messages        14 FM (FM VFO included)   15 legacy list A
//   16 receive group lists           17 2-tone decode entries  18..99 not used
#include <array>
#include <cstdint>

namespace vesparin {

class DataSet;

inline constexpr int kListCountSlots = 100;
inline constexpr int kRestoredListCount = 17;  // table indexes 0..16 are restored
using ListCountTable = std::array<int32_t, kListCountSlots>;

ListCountTable& listCounts();

// The number of entries in use (Valid > 0) of each list of the table; the rest 0.
ListCountTable CountUsedListEntries(const DataSet& data);

// Puts the records a loader read one after another (entries 0 .. count - 1 of each list) back
// into the slots their entry numbers name, marks every other slot not in use and renumbers
// every entry index + 1. Legacy list B (and its bytes) moves with list A, record for record.
// Damaged input is tolerated: counts are clamped to the list, a number that names no slot or
// a slot another record already claimed leaves its record where it is when that slot is free,
// else drops it; no record overwrites another that is kept.
void RestoreCompactedLists(DataSet& data, const ListCountTable& counts);

// Program-wide forms over fileImage() and listCounts().
void CountUsedListEntries();
void RestoreCompactedLists();

}  // namespace vesparin
