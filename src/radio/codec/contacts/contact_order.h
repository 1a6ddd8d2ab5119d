#pragma once
// Ordering work done on the contact sets before they are written: moving used entries to the
// front, and the order of the radio's sorted ID tables. The radio reads the tables exactly as
// the historical one-by-one swap and selection-sort passes left them, so these give the same
// result (equal keys included) in linear or n log n time.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace vesparin::contacts {

// Moves the used entries of recs to the front, keeping their order, with exactly the swaps of
// a scan that swaps each unused entry with the first used one after it. For every swap of
// positions (i, j), i < j, onSwap(i, j) runs after the swap. Returns the number of used entries.
template <class Rec, class IsUsed, class OnSwap>
size_t compactToFront(std::span<Rec> recs, IsUsed isUsed, OnSwap onSwap) {
    const size_t n = recs.size();
    size_t j = 0;  // search position for the next used entry; never moves back
    for (size_t i = 0; i < n; ++i) {
        if (isUsed(recs[i])) continue;
        if (j <= i) j = i + 1;
        while (j < n && !isUsed(recs[j])) ++j;
        if (j >= n) return i;
        std::swap(recs[i], recs[j]);
        onSwap(i, j);
        ++j;  // position j now holds the unused entry: the next used one lies beyond it
    }
    return n;
}

// The permutation a selection sort applies to keys: for each position l in turn, the first of
// the smallest keys in l..n-1 is swapped into l. Result[l] is the original index of the key
// that ends at position l.
// onStep, when given, runs before each step with the step's number (for progress).
std::vector<uint32_t> selectionSortOrder(std::span<const uint64_t> keys,
                                         const std::function<void(size_t)>& onStep = {});

// Applies a permutation from selectionSortOrder to a companion array.
template <class T>
void applyOrder(std::span<T> values, std::span<const uint32_t> order) {
    std::vector<T> sorted;
    sorted.reserve(order.size());
    for (uint32_t from : order) sorted.push_back(values[from]);
    for (size_t i = 0; i < sorted.size(); ++i) values[i] = std::move(sorted[i]);
}

// Positions of listKeys to keep, in order: those whose key no key of dbKeys equals.
std::vector<uint32_t> keysNotIn(std::span<const uint64_t> listKeys, std::span<const uint64_t> dbKeys);

}  // namespace vesparin::contacts
