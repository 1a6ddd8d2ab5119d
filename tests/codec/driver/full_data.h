#pragma once
// A data set with every list full and every settings block holding random values the radio
// can store, for round trips through the whole codec.
#include <cstddef>
#include <cstdint>

#include "model/dataset.h"
#include "radio/codec/comm_data.h"

namespace vesparin::test {

// dbCount: contact database entries in use (from entry 0).
void FillFullDataSet(DataSet& data, uint32_t seed, size_t dbCount);

// The first address where the two images differ, or -1.
int64_t FirstDifference(const CommImage& a, const CommImage& b);

}  // namespace vesparin::test
