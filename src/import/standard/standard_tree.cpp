/*
 * Builds the tree by appending: append stores the value, then writes the node into the tail block,
 * and the calling adder links it into its sibling chain. A node leaves append with its parent set
 * but no next link, and neither the parent's child entry nor the root pair knows it yet. Adders
 * that take a parent or ref look that node up before appending, so a bad index throws with no node
 * added. Reads by node index go through at(), which refuses whatever count_ doesn't cover.
 */
#include "import/standard/standard_tree.h"

#include <cstring>
#include <string>

#include "model/conv/text_trim.h"

namespace vesparin::import {

namespace {
constexpr std::size_t kLengthBytes = 3;  // a value length is written in up to three 7-bit groups
// A length below 2^20 fits three 7-bit groups (21 bits), and the longest value plus its length
// fits an empty block.
constexpr std::size_t kMaxValueBytes = (std::size_t{1} << 20) - kLengthBytes;  // whatever the block size
}  // namespace

void StandardTree::outsideTheStore() { throw StandardTreeError("tree reference outside the store"); }

StandardTree::StandardTree() = default;
StandardTree::~StandardTree() { Init(); }

void StandardTree::Init() {
    for (auto* blocks : {&nodeBlocks_, &valueBlocks_}) {
        for (auto& block : *blocks) GiveBackTreeBlock(std::move(block));
        blocks->clear();
        blocks->shrink_to_fit();
    }
    nodeAt_.clear();
    nodeAt_.shrink_to_fit();
    valueAt_.clear();
    valueAt_.shrink_to_fit();
    children_.clear();
    children_.shrink_to_fit();
    // With count_ at 0, at() refuses every old index; tailEnd_ and valueRoom_ at 0 make the next
    // node and the next arena value take new blocks.
    count_ = 0;
    rootFirst_ = rootLast_ = kNone;
    tail_ = nullptr;
    tailFirst_ = tailEnd_ = 0;
    valueUsed_ = valueRoom_ = 0;
    // Left set, a new node with the same index would match in childrenOf and index the emptied
    // children_.
    lastParent_ = kNone;
}

StandardTree::Children& StandardTree::childrenOfAnother(int32_t node) {
    int32_t& c = at(node).children;  // -1, no node, is refused here
    if (c < 0) {
        c = static_cast<int32_t>(children_.size());
        children_.push_back({kNone, kNone});
    }
    // Kept as an index, since a later push_back may move children_.
    lastParent_ = node;
    lastParentChildren_ = static_cast<std::size_t>(c);
    return children_[lastParentChildren_];
}

namespace {
// Most values are a few bytes: two overlapping word copies instead of a call.
[[gnu::always_inline]] inline void copyShort(char* to, std::string_view value) {
    const char* from = value.data();
    const std::size_t n = value.size();  // more than 3: the view holds a pointer
    // For 5 bytes, head covers bytes 0 to 3 and tail 1 to 4, so nothing beyond the value is read
    // or written.
    if (n <= 8) {
        uint32_t head, tail;
        std::memcpy(&head, from, 4);
        std::memcpy(&tail, from + n - 4, 4);
        std::memcpy(to, &head, 4);
        std::memcpy(to + n - 4, &tail, 4);
    } else if (n <= 16) {
        uint64_t head, tail;
        std::memcpy(&head, from, 8);
        std::memcpy(&tail, from + n - 8, 8);
        std::memcpy(to, &head, 8);
        std::memcpy(to + n - 8, &tail, 8);
    } else {
        std::memcpy(to, from, n);
    }
}
}  // namespace

void StandardTree::startValueBlock(std::size_t valueBytes) {
    if (valueBytes > kMaxValueBytes) throw StandardTreeError("tree value too long");
    // Value references are 32 bits, the top one marking a value held in the node.
    if (valueAt_.size() >= (std::size_t{1} << (31 - kValueShift))) throw StandardTreeError("tree values exceed the store");
    // The rest of the previous block stays unused: a value never spans two blocks, so Value() can
    // return one view.
    valueBlocks_.push_back(TakeTreeBlock(kValueBlockBytes));
    valueAt_.push_back(valueBlocks_.back()->memory);
    valueUsed_ = 0;
    valueRoom_ = kValueBlockBytes;
}

// Inlined into each add, like append.
[[gnu::always_inline]] inline uint32_t StandardTree::storeValue(std::string_view value) {
    if (value.size() <= 3) {
        // "ab" becomes 0x82006261: the inline bit, length 2 in bits 24 and 25, then 'b' and 'a'.
        uint32_t inlined = kInlineValue | static_cast<uint32_t>(value.size()) << kInlineLengthShift;
        for (std::size_t i = 0; i < value.size(); ++i) inlined |= uint32_t{static_cast<uint8_t>(value[i])} << (8 * i);
        return inlined;
    }
    // The size is tested by itself so that an overlong value is refused even when the current
    // block has room. Three length bytes are reserved whatever the length needs.
    if (value.size() > kMaxValueBytes || valueUsed_ + value.size() + kLengthBytes > valueRoom_) [[unlikely]]
        startValueBlock(value.size());
    const uint32_t ref = static_cast<uint32_t>((valueAt_.size() - 1) << kValueShift) | valueUsed_;
    char* const block = valueAt_.back();
    char* at = block + valueUsed_;
    std::size_t length = value.size();
    // Low group first, the high bit meaning more follow: 300 is written as 0xAC 0x02.
    do {
        const auto group = static_cast<uint8_t>(length & 0x7F);
        length >>= 7;
        *at++ = static_cast<char>(length ? group | 0x80 : group);
    } while (length);
    copyShort(at, value);
    valueUsed_ = static_cast<uint32_t>(at + value.size() - block);
    return ref;
}

// Inlined into each add, as a converter adds millions of nodes.
[[gnu::always_inline]] inline int32_t StandardTree::append(TagId tag, std::string_view value, int32_t parent) {
    if (count_ == INT32_MAX) throw StandardTreeError("tree store full");
    // Stored before the node is written, so a value that is refused leaves count_ and the chains
    // unchanged.
    const uint32_t valueRef = storeValue(value);
    // Also true for the first node, as both are 0. Node 262144 opens the second block at its index
    // 0.
    if (static_cast<std::size_t>(count_) == tailEnd_) {
        nodeBlocks_.push_back(TakeTreeBlock(kNodeBlockNodes * sizeof(Node)));
        tail_ = reinterpret_cast<Node*>(nodeBlocks_.back()->memory);
        nodeAt_.push_back(tail_);
        tailFirst_ = tailEnd_;
        tailEnd_ += kNodeBlockNodes;
    }
    tail_[static_cast<std::size_t>(count_) - tailFirst_] = {tag, kNone, valueRef, parent, kNone};
    return count_++;
}

int32_t StandardTree::GetFirstStandardSibling(int32_t node) const {
    const int32_t parent = Parent(node);
    return parent >= 0 ? FirstChild(parent) : rootFirst_;
}

int32_t StandardTree::GetLastStandardSibling(int32_t node) const {
    const int32_t parent = Parent(node);
    return parent >= 0 ? LastChild(parent) : rootLast_;
}

int32_t StandardTree::Prev(int32_t node) const {
    // The walk ends because the adders link each node into the chain of its own parent, or of the
    // roots.
    int32_t before = GetFirstStandardSibling(node);
    if (before == node) return kNone;
    while (Next(before) != node) before = Next(before);
    return before;
}

int32_t StandardTree::AddStandardRootNode(std::string_view name, std::string_view value) {
    const int32_t last = rootLast_;
    const int32_t added = append(InternTag(name), value, kNone);
    if (last >= 0) at(last).next = added;
    if (rootFirst_ < 0) rootFirst_ = added;
    rootLast_ = added;
    return added;
}

int32_t StandardTree::AddStandardChildNode(std::string_view name, int32_t parent, std::string_view value) {
    return AddStandardChildNode(InternTag(name), parent, value);
}

int32_t StandardTree::AddStandardChildNode(TagId tag, int32_t parent, std::string_view value) {
    Children& c = childrenOf(parent);  // append leaves children_ in place
    const int32_t old = c.last;
    const int32_t added = append(tag, value, parent);
    // The former last child, if there is one, must point to the new node, or a walk by Next would
    // stop before it.
    if (old >= 0) at(old).next = added;
    if (c.first < 0) c.first = added;
    c.last = added;
    return added;
}

int32_t StandardTree::AddStandardLastSibling(std::string_view name, int32_t ref, std::string_view value) {
    const int32_t last = GetLastStandardSibling(ref);
    const int32_t parent = Parent(last);
    const int32_t added = append(InternTag(name), value, parent);
    at(last).next = added;
    (parent >= 0 ? childrenOf(parent).last : rootLast_) = added;
    return added;
}

// Chain order can thus differ from index order: with chain 3, 4 and ref 4, new node 5 gives 5, 3,
// 4.
int32_t StandardTree::AddStandardFirstSibling(std::string_view name, int32_t ref, std::string_view value) {
    const int32_t first = GetFirstStandardSibling(ref);
    const int32_t parent = Parent(first);
    const int32_t added = append(InternTag(name), value, parent);
    at(added).next = first;
    (parent >= 0 ? childrenOf(parent).first : rootFirst_) = added;
    return added;
}

int32_t StandardTree::AddStandardNode(std::string_view name, std::string_view value, std::string_view relation,
                                      int32_t ref) {
    const std::string tag = RTrimNul(name);
    if (tag.empty()) return kNone;
    // The match is exact, case included: "child" would make a top-level node, with ref not looked
    // at.
    if (relation == "Child") return AddStandardChildNode(tag, ref, value);
    if (relation == "Last") return AddStandardLastSibling(tag, ref, value);
    if (relation == "First") return AddStandardFirstSibling(tag, ref, value);
    return AddStandardRootNode(tag, value);
}

// Counts whole blocks, however little is used, so one node with a short value already reports over
// 5 MB. The tag pool, shared by all trees, is left out.
std::size_t StandardTree::MemoryBytes() const {
    return (nodeBlocks_.size() * kNodeBlockNodes * sizeof(Node)) + valueBlocks_.size() * kValueBlockBytes +
           children_.capacity() * sizeof(Children) +
           (nodeBlocks_.capacity() + nodeAt_.capacity() + valueBlocks_.capacity() + valueAt_.capacity()) * sizeof(void*);
}

}  // namespace vesparin::import
