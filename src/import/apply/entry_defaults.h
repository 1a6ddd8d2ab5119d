#pragma once
// The record an imported list entry starts from: what a new data set holds in an entry that
// is not in use. An import replaces whole records, so a field the tree does not give takes
// this value, never the one of the data that was open.
#include <cstddef>

#include "model/dataset.h"

namespace vesparin::import {

CHData FreshEntry(const CHData*, std::size_t index);
PersonData FreshEntry(const PersonData*, std::size_t index);
ZoneData FreshEntry(const ZoneData*, std::size_t index);
ScanData FreshEntry(const ScanData*, std::size_t index);
CBData FreshEntry(const CBData*, std::size_t index);
ContactData FreshEntry(const ContactData*, std::size_t index);
PreSMSData FreshEntry(const PreSMSData*, std::size_t index);
FMData FreshEntry(const FMData*, std::size_t index);
GCallData FreshEntry(const GCallData*, std::size_t index);
EMGCode1Data FreshEntry(const EMGCode1Data*, std::size_t index);
TwoToneDecodeData FreshEntry(const TwoToneDecodeData*, std::size_t index);
WanderCHData FreshEntry(const WanderCHData*, std::size_t index);
RomaZoneData FreshEntry(const RomaZoneData*, std::size_t index);

}  // namespace vesparin::import
