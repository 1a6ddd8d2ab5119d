#include "radio/codec/contacts/contact_order.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace vesparin::contacts {

namespace {

// A tournament tree over positions whose root names the first position holding the smallest
// key among the positions still open. Each node holds key << 20 | position, so the smallest
// value is the smallest key at the lowest position. Closing a position or changing what it
// holds costs log n, which turns each selection step from a scan into a lookup.
class FirstMinimumTree {
public:
    static constexpr int kPositionBits = 20;
    static constexpr uint64_t kClosed = UINT64_MAX;

    explicit FirstMinimumTree(std::span<const uint64_t> keys) {
        while (size_ < keys.size()) size_ *= 2;
        node_.assign(2 * size_, kClosed);
        for (size_t p = 0; p < keys.size(); ++p) node_[size_ + p] = entry(keys[p], p);
        for (size_t v = size_ - 1; v >= 1; --v) node_[v] = std::min(node_[2 * v], node_[2 * v + 1]);
    }

    size_t first() const { return static_cast<size_t>(node_[1] & ((uint64_t{1} << kPositionBits) - 1)); }
    void set(size_t p, uint64_t key) { propagate(p, entry(key, p)); }
    void close(size_t p) { propagate(p, kClosed); }

private:
    static uint64_t entry(uint64_t key, size_t p) { return key << kPositionBits | p; }

    void propagate(size_t p, uint64_t value) {
        size_t v = size_ + p;
        node_[v] = value;
        for (v /= 2; v >= 1; v /= 2) node_[v] = std::min(node_[2 * v], node_[2 * v + 1]);
    }

    size_t size_ = 1;
    std::vector<uint64_t> node_;
};

}  // namespace

std::vector<uint32_t> selectionSortOrder(std::span<const uint64_t> keys,
                                         const std::function<void(size_t)>& onStep) {
    const size_t n = keys.size();
    std::vector<uint32_t> holder(n);  // original index of the key now at each position
    for (size_t p = 0; p < n; ++p) holder[p] = static_cast<uint32_t>(p);
    // Keys already in order (a database kept sorted by ID) stay where they are: the first
    // smallest key is then always the one at the step's own position.
    if (n < 2 || std::is_sorted(keys.begin(), keys.end())) return holder;
    // Keys and positions share one 64-bit word in the tree.
    if (n >= (size_t{1} << FirstMinimumTree::kPositionBits)) throw std::length_error("too many keys to order");
    for (uint64_t k : keys)
        if (k >> (64 - FirstMinimumTree::kPositionBits)) throw std::length_error("key too wide to order");
    FirstMinimumTree tree(keys);
    for (size_t l = 0; l < n; ++l) {
        if (onStep && l + 1 < n) onStep(l);
        const size_t p = tree.first();
        if (p != l) {
            std::swap(holder[l], holder[p]);
            tree.set(p, keys[holder[p]]);
        }
        tree.close(l);
    }
    return holder;
}

std::vector<uint32_t> keysNotIn(std::span<const uint64_t> listKeys, std::span<const uint64_t> dbKeys) {
    // The list is the small side: hash its keys, then strike those the database holds.
    std::unordered_set<uint64_t> shared;
    if (!listKeys.empty()) {
        std::unordered_set<uint64_t> inList(listKeys.begin(), listKeys.end());
        for (uint64_t k : dbKeys)
            if (inList.count(k)) shared.insert(k);
    }
    std::vector<uint32_t> kept;
    kept.reserve(listKeys.size());
    for (size_t i = 0; i < listKeys.size(); ++i)
        if (!shared.count(listKeys[i])) kept.push_back(static_cast<uint32_t>(i));
    return kept;
}

}  // namespace vesparin::contacts
