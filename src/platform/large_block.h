#pragma once
// Memory for the few very large objects the program holds (data sets of some 140 MB), taken
// straight from the system in huge pages where it offers them: a fresh data set then costs
// a few dozen page faults instead of tens of thousands, and is given back in one piece.
#include <cstddef>

namespace vesparin::platform {

// Zero-filled memory of at least bytes, aligned for any object; throws std::bad_alloc.
void* AllocateLargeBlock(std::size_t bytes);
// Gives back a block from AllocateLargeBlock with the same size.
void FreeLargeBlock(void* block, std::size_t bytes) noexcept;

// Asks for huge pages under the whole huge pages inside [begin, begin + bytes) of memory
// not touched yet (a big buffer about to be filled); only advice.
void AdviseHugePages(void* begin, std::size_t bytes) noexcept;

}  // namespace vesparin::platform
