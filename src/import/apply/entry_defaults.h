#pragma once
// The record an imported list entry starts from: what a new data set holds in an entry that
// is not in use. An import replaces whole records, so a field the tree does not give takes
// this value, never the one of the data that was open. The entry is rewritten in place, as a
// list may hold hundreds of thousands of them.
#include <cstddef>

#include "model/dataset.h"

namespace vesparin::import {

void FreshEntry(CHData& entry, std::size_t index);
void FreshEntry(PersonData& entry, std::size_t index);
void FreshEntry(ZoneData& entry, std::size_t index);
void FreshEntry(ScanData& entry, std::size_t index);
void FreshEntry(CBData& entry, std::size_t index);
void FreshEntry(ContactData& entry, std::size_t index);
void FreshEntry(PreSMSData& entry, std::size_t index);
void FreshEntry(FMData& entry, std::size_t index);
void FreshEntry(GCallData& entry, std::size_t index);
void FreshEntry(EMGCode1Data& entry, std::size_t index);
void FreshEntry(TwoToneDecodeData& entry, std::size_t index);
void FreshEntry(WanderCHData& entry, std::size_t index);
void FreshEntry(RomaZoneData& entry, std::size_t index);

}  // namespace vesparin::import
