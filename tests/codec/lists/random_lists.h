#pragma once
// A data set whose lists hold random values the radio can store, for round trips.
#include <cstdint>
#include <random>
#include <string>

#include "model/dataset.h"
#include "radio/codec/comm_data.h"

namespace vesparin::test {

// Fills every list the list codecs carry. used: the share of entries in use (1.0 = all).
void FillRandomLists(DataSet& data, uint32_t seed, double used);

// Runs every list encoder in the driver's order; false when one failed.
bool EncodeAllLists(DataSet& data, CommImage& image);
// Runs every list decoder in the driver's order; false when one failed.
bool DecodeAllLists(const CommImage& image, DataSet& data);

}  // namespace vesparin::test
