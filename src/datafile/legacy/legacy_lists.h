#pragma once
// The list blocks of a legacy data file, in file order, as one table read by one walk.
#include "datafile/legacy/legacy_layout.h"
#include "datafile/payload_reader.h"
#include "model/list_counts.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::datafile::legacy {

struct ListReadContext {
    FormatFlags flags;
    const ListCountTable* counts = nullptr;  // counted lists; nullptr: whole lists
    bool counted() const { return counts != nullptr; }
};

// Reads every list block the file's form holds, into slots 0, 1, 2 ... of each list.
// Throws PayloadError on a count or length outside the list or the file, a member count
// above its array, a record number naming no slot, or a damaged packed block.
void ReadLegacyLists(PayloadReader& r, DataSet& out, const ListReadContext& ctx);

}  // namespace vesparin::datafile::legacy
