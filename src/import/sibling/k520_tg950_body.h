#pragma once
// The reader of K520RB and TG950 data file bodies (file versions V1000 to V1051). Their
// bodies hold the sections of the other siblings in another order, with a settings block,
// radio-ID names, scan records and a tail of their own, so they have their own walk over the
// shared section readers (body_reader.h) rather than a profile of the shared walk.
#include <cstdint>
#include <span>

#include "import/sibling/sibling_data.h"

namespace vesparin::import {

enum class V10xxModel { K520RB, TG950 };

inline constexpr std::size_t kK520RBRxCapacity = 500000;
inline constexpr std::size_t kTG950RxCapacity = 300000;
// The records a packed digital contact block yields at most.
inline constexpr std::size_t kK520RBPackedContactCap = 500000;
inline constexpr std::size_t kTG950PackedContactCap = 10000;

// Fills data (a fresh copy whose contact database has the model's capacity) from the body.
// False after the damaged-file refusal when the body is damaged, ends early or
// goes on past its last block.
bool LoadV10xxBody(std::span<const uint8_t> body, int version, V10xxModel model, SiblingData& data);

}  // namespace vesparin::import
