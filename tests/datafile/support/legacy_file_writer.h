#pragma once
// Writes data files in the legacy fixed-record layout, as earlier program versions did, so
// the loader can be tested on every form: whole or counted lists, current or older header,
// packed or record contacts, current or older group lists.
#include <cstdint>
#include <vector>

#include "datafile/legacy/legacy_layout.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::test {

struct LegacyFileForm {
    datafile::legacy::FormatFlags flags{1, 1, 0, 0, 1};
    bool olderHeader = false;        // 400 bytes of older settings after the version text
    uint8_t olderHeaderFill = 0xEE;  // what those bytes hold (the loader discards them)
};

std::vector<uint8_t> WriteLegacyFile(const DataSet& data, const LegacyFileForm& form);

// The byte offset in a counted file where the count table starts.
std::size_t LegacyCountTableOffset(const LegacyFileForm& form);

}  // namespace vesparin::test
