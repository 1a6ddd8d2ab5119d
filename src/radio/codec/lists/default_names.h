#pragma once
// Names given to decoded entries whose stored name is empty. Stand-ins until the list
// maintenance's NewChannelName / NewZoneName / NewScanListName are available: "Channel n",
// "Zone n", "Scan List n" with n the entry number.
#include <string>

#include "model/dataset.h"

namespace vesparin::codec {

std::u16string DefaultChannelName(const DataSet& data, int index);
std::u16string DefaultZoneName(const DataSet& data, int index);
std::u16string DefaultScanListName(const DataSet& data, int index);

}  // namespace vesparin::codec
