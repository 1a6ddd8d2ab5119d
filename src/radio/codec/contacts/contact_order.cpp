#include "radio/codec/contacts/contact_order.h"

#include <unordered_set>

namespace vesparin::contacts {

namespace {

// A tournament tree over positions whose root names the first position holding the smallest
// key among the positions still open. Closing a position or changing what it holds costs
// log n, which turns each selection step from a scan into a lookup.
class FirstMinimumTree {
public:
    FirstMinimumTree(std::span<const uint64_t> keys, const std::vector<uint32_t>& holder)
        : keys_(keys), holder_(holder) {
        size_ = 1;
        while (size_ < holder.size()) size_ *= 2;
        node_.assign(2 * size_, kNone);
        for (size_t p = 0; p < holder.size(); ++p) node_[size_ + p] = static_cast<uint32_t>(p);
        for (size_t v = size_ - 1; v >= 1; --v) node_[v] = better(node_[2 * v], node_[2 * v + 1]);
    }

    uint32_t first() const { return node_[1]; }
    void refresh(size_t p) { propagate(p, static_cast<uint32_t>(p)); }
    void close(size_t p) { propagate(p, kNone); }

private:
    static constexpr uint32_t kNone = UINT32_MAX;

    uint32_t better(uint32_t a, uint32_t b) const {
        if (a == kNone) return b;
        if (b == kNone) return a;
        uint64_t ka = keys_[holder_[a]], kb = keys_[holder_[b]];
        if (kb < ka) return b;
        if (ka < kb) return a;
        return a < b ? a : b;
    }

    void propagate(size_t p, uint32_t leaf) {
        size_t v = size_ + p;
        node_[v] = leaf;
        for (v /= 2; v >= 1; v /= 2) node_[v] = better(node_[2 * v], node_[2 * v + 1]);
    }

    std::span<const uint64_t> keys_;
    const std::vector<uint32_t>& holder_;
    size_t size_ = 1;
    std::vector<uint32_t> node_;
};

}  // namespace

std::vector<uint32_t> selectionSortOrder(std::span<const uint64_t> keys,
                                         const std::function<void(size_t)>& onStep) {
    const size_t n = keys.size();
    std::vector<uint32_t> holder(n);  // original index of the key now at each position
    for (size_t p = 0; p < n; ++p) holder[p] = static_cast<uint32_t>(p);
    if (n < 2) return holder;
    FirstMinimumTree tree(keys, holder);
    for (size_t l = 0; l < n; ++l) {
        if (onStep && l + 1 < n) onStep(l);
        size_t p = tree.first();
        if (p != l) {
            std::swap(holder[l], holder[p]);
            tree.refresh(p);
        }
        tree.close(l);
    }
    return holder;
}

std::vector<uint32_t> keysNotIn(std::span<const uint64_t> listKeys, std::span<const uint64_t> dbKeys) {
    std::unordered_set<uint64_t> inDb(dbKeys.begin(), dbKeys.end());
    std::vector<uint32_t> kept;
    kept.reserve(listKeys.size());
    for (size_t i = 0; i < listKeys.size(); ++i)
        if (!inDb.count(listKeys[i])) kept.push_back(static_cast<uint32_t>(i));
    return kept;
}

}  // namespace vesparin::contacts
