#pragma once
// A writer of K240RB files of the older layout for the tests, written from the record layout
// byte by byte (independent of the loader's tables).
#include <cstdint>
#include <vector>

#include "import/sibling/sibling_data.h"

namespace vesparin::import::testing {

struct OldLayoutOptions {
    bool counted = true;        // counted form (else fixed form)
    bool wholeFileHeader = false;  // the longer header record
    bool contactsPacked = true;
    bool rxPacked = true;
    bool groupsNewLayout = false;
    bool scanPriorityNew = true;
    std::vector<int> channelOrder;  // counted form: the channel entries to store, in this order
};

// The file holding d (and, for the fixed form, the own model's lists of image).
std::vector<uint8_t> WriteOldK240File(const SiblingData& d, const OldLayoutOptions& o, const DataSet* image = nullptr);

}  // namespace vesparin::import::testing
