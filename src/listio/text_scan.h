#pragma once
// Searching UTF-16 text on the hot path of big list files, where most texts are a few dozen
// characters: long stretches are tested sixteen characters a block (the compiler makes the
// test wide), short ones four characters a 64-bit word.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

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
    if constexpr (std::endian::native == std::endian::little) {
        // A character equal to c leaves a zero lane in word ^ c; the lowest lane flagged by
        // the borrow test is always a true one.
        constexpr uint64_t kOnes = 0x0001000100010001u;
        constexpr uint64_t kHigh = 0x8000800080008000u;
        for (; i + 4 <= size; i += 4) {
            uint64_t word;
            std::memcpy(&word, text + i, sizeof word);
            const uint64_t flagged = (... | ([](uint64_t x) { return (x - kOnes) & ~x & kHigh; }(word ^ (kOnes * Wanted))));
            if (flagged) return i + static_cast<size_t>(std::countr_zero(flagged)) / 16;
        }
    }
    while (i < size && !((text[i] == Wanted) || ...)) ++i;
    return i;
}

}  // namespace vesparin::listio
