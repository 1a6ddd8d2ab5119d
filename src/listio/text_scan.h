#pragma once
// Searching UTF-16 text on the hot path of big list files: a block of characters without a
// wanted one is passed over whole, and the compiler makes the test of a block wide.
#include <cstddef>

namespace vesparin::listio {

// The first position from `from` holding one of the wanted characters, or size.
template <char16_t... Wanted>
size_t FindAnyOf(const char16_t* text, size_t from, size_t size) {
    constexpr size_t kBlock = 16;
    size_t i = from;
    for (; i + kBlock <= size; i += kBlock) {
        char16_t hit = 0;
        for (size_t k = 0; k < kBlock; ++k) hit |= ((text[i + k] == Wanted) | ...) ? 0xFFFF : 0;
        if (hit) break;
    }
    while (i < size && !((text[i] == Wanted) || ...)) ++i;
    return i;
}

}  // namespace vesparin::listio
