// The fast compaction, de-duplication and sort against the one-by-one forms the radio's
// tables were first built with, on inputs full of equal keys.
#include <gtest/gtest.h>

#include <random>

#include "radio/codec/contacts/contact_order.h"

namespace vesparin::contacts {
namespace {

// The least an entry needs here: a flag to compact by and an identity to follow.
struct Entry {
    int used = 0;
    int tag = 0;  // tells entries apart after they move
};

// The historical scan: each unused entry is swapped with the first used one after it.
size_t literalCompact(std::vector<Entry>& v, std::vector<std::pair<size_t, size_t>>& swaps) {
    // With used flags 0 1 0 1 the swaps are (0,1) and (1,3), and the result is 2.
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].used) {
            for (size_t j = i + 1; j < v.size(); ++j)
                if (v[j].used) {
                    std::swap(v[i], v[j]);
                    swaps.emplace_back(i, j);
                    break;
                }
        }
        // Still unused after the scan means no used entry follows, so i is the number of used
        // ones.
        if (!v[i].used) return i;
    }
    return v.size();
}

// The historical selection sort with its companion column.
void literalSelectionSort(std::vector<uint64_t>& keys, std::vector<uint32_t>& companion) {
    // This sort is not stable, and the fast form must match that. Keys 2 2 1 with companions 0 1 2
    // end as 1 2 2 with 2 1 0, where a stable sort would give 2 0 1. Writing l + 1 < size also
    // keeps an empty input out of the loop.
    for (size_t l = 0; l + 1 < keys.size(); ++l) {
        size_t best = l;
        for (size_t p = l + 1; p < keys.size(); ++p)
            if (keys[p] < keys[best]) best = p;
        if (best > l) {
            std::swap(keys[l], keys[best]);
            std::swap(companion[l], companion[best]);
        }
    }
}

// Returns positions in list, not keys, and keeps duplicates: list 5 7 5 against db 7 gives 0 and
// 2.
std::vector<uint32_t> literalKeysNotIn(const std::vector<uint64_t>& list, const std::vector<uint64_t>& db) {
    std::vector<uint32_t> kept;
    for (size_t i = 0; i < list.size(); ++i) {
        bool found = false;
        for (uint64_t k : db) found = found || k == list[i];
        if (!found) kept.push_back(static_cast<uint32_t>(i));
    }
    return kept;
}

// One input profile, run through all three comparisons; usedPercent matters to compaction alone.
struct Shape {
    const char* name;
    size_t size;
    uint64_t distinctKeys;  // few distinct keys: many duplicates
    int usedPercent;
};

// distinctKeys must be at least 1 even for the empty shape, because the tests use it as a divisor.
const Shape kShapes[] = {
    {"empty", 0, 1, 50},        {"single", 1, 1, 100},     {"all equal", 200, 1, 50},
    {"two keys", 301, 2, 70},   {"few keys", 500, 7, 30},  {"some dups", 777, 300, 90},
    {"all used", 256, 5, 100},  {"none used", 64, 3, 0},   {"distinct", 400, 1u << 30, 60},
};

class ContactOrderTest : public ::testing::TestWithParam<Shape> {};

TEST_P(ContactOrderTest, SelectionOrderEqualsSelectionSort) {
    const Shape& s = GetParam();
    // Seeding from the shape makes each case repeatable.
    std::mt19937_64 rng(s.size * 31 + s.distinctKeys);
    std::vector<uint64_t> keys(s.size);
    for (auto& k : keys) k = rng() % s.distinctKeys;
    std::vector<uint32_t> companion(s.size);
    for (size_t i = 0; i < s.size; ++i) companion[i] = static_cast<uint32_t>(i);

    // The order is computed once from the keys and then applied to both columns, so each companion
    // stays with its key.
    auto order = selectionSortOrder(keys);
    std::vector<uint64_t> fastKeys = keys;
    std::vector<uint32_t> fastCompanion = companion;
    applyOrder<uint64_t>(fastKeys, order);
    applyOrder<uint32_t>(fastCompanion, order);

    literalSelectionSort(keys, companion);
    EXPECT_EQ(fastKeys, keys);
    EXPECT_EQ(fastCompanion, companion);  // equal keys in the same order
}

TEST_P(ContactOrderTest, CompactionMakesTheSameSwaps) {
    const Shape& s = GetParam();
    std::mt19937_64 rng(s.size + 7);
    std::vector<Entry> entries(s.size);
    for (size_t i = 0; i < s.size; ++i)
        entries[i] = {static_cast<int>(rng() % 100) < s.usedPercent, static_cast<int>(i)};
    auto literal = entries;
    std::vector<std::pair<size_t, size_t>> literalSwaps, fastSwaps;

    size_t literalUsed = literalCompact(literal, literalSwaps);
    // The callback reports each swap as it happens. The sequence is compared as well as the
    // result, since references to moved entries are updated from such swaps.
    size_t fastUsed = compactToFront(std::span<Entry>(entries), [](const Entry& e) { return e.used != 0; },
                                     [&](size_t i, size_t j) { fastSwaps.emplace_back(i, j); });
    EXPECT_EQ(fastUsed, literalUsed);
    EXPECT_EQ(fastSwaps, literalSwaps);
    // Tags are compared over the whole array, so the unused entries behind the used ones must
    // match too.
    for (size_t i = 0; i < s.size; ++i) EXPECT_EQ(entries[i].tag, literal[i].tag) << i;
}

TEST_P(ContactOrderTest, KeysNotInEqualsPairwiseScan) {
    const Shape& s = GetParam();
    std::mt19937_64 rng(s.size * 3 + 1);
    // The extra element keeps db from being empty. Doubling the key range lets even the one-key
    // shapes draw 0 or 1, so list keys can be absent from db.
    std::vector<uint64_t> list(s.size), db(s.size / 2 + 1);
    for (auto& k : list) k = rng() % (s.distinctKeys * 2);
    for (auto& k : db) k = rng() % (s.distinctKeys * 2);
    EXPECT_EQ(keysNotIn(list, db), literalKeysNotIn(list, db));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ContactOrderTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "two keys" becomes "two_keys".
                             std::string n = info.param.name;
                             for (auto& c : n)
                                 if (c == ' ') c = '_';
                             return n;
                         });

}  // namespace
}  // namespace vesparin::contacts
