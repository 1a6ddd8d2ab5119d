#pragma once
// Tags of the Standard tree are interned once for the whole program: a node holds a 16-bit
// tag number instead of a string, and the applier's tables find their rule by that number.
// The vocabulary is the converters' fixed set of names, so the pool stays small.
#include <cstdint>
#include <string_view>

namespace vesparin::import {

using TagId = uint16_t;
inline constexpr TagId kNoTag = 0xFFFF;

// The number of the tag, interned on first use. Throws StandardTreeError when the pool is full.
TagId InternTag(std::string_view tag);
// kNoTag when the tag was never interned.
TagId FindTag(std::string_view tag);
std::string_view TagName(TagId tag);
// How many tags the pool holds (tag numbers are 0 .. TagCount() - 1).
std::size_t TagCount();
std::size_t TagPoolBytes();

}  // namespace vesparin::import
