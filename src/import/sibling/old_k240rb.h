#pragma once
// K240RB data files of the older layout: no container, a header record and then list records
// of fixed size, in a counted form (a table of counts and the records in use) or a fixed form
// (every list in full). Records are the model's records written field by field, no padding.
#include <cstdint>
#include <span>

#include "import/sibling/sibling_data.h"

namespace vesparin::import {

inline constexpr std::size_t kOldK240HeaderBytes = 12579;
inline constexpr std::size_t kOldK240WholeFileBytes = 33032348;  // such a file has the longer header
inline constexpr std::size_t kOldK240WholeHeaderExtra = 400;

// Fills data from the file (and, for the fixed form, the own model's call-record, message and
// legacy lists of image). False after language text 99113 when a count, record number, member
// count or block length does not fit its list or the file. "Open file RX_Contact Error!" for a
// packed block that ends before its count, and the load goes on.
bool LoadOldK240RBFile(std::span<const uint8_t> file, SiblingData& data, DataSet& image);

// The older format's entry for the legacy loader of the data file.
void RegisterOldK240RBFormat();

}  // namespace vesparin::import
