#pragma once
// The text a failing settings decoder shows: its label, the entry it was at, and the areas
// it read as address and hex dump pairs.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "radio/codec/comm_data.h"

namespace vesparin::settings {

struct DumpArea {
    uint32_t address;
    int count;
};

// label + entry + "---" CR LF, then each area's address CR LF dump, separated by CR LF.
std::string DecodeFailureText(const CommImage& image, std::string_view label, std::string_view entry,
                              std::initializer_list<DumpArea> areas);

}  // namespace vesparin::settings
