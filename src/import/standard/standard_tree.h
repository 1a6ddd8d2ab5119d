#pragma once
// The Standard tree: the interchange form every sibling-model converter writes and the one
// applier (DataFromStandard) reads. Nodes are named text values linked by index (previous,
// next, parent, first and last child); a node's index is its place in the order of adding
// and never changes.
//
// Storage is compact because a tree of the 500000-entry contact database holds millions of
// nodes: a node is a 16-bit interned tag, a value and three links (next, parent, and an entry
// in a side table for its first and last child, since most nodes are leaves), in 20 bytes side
// by side, as a walk along a chain reads a node's tag, value and next link together. A value of up to
// three bytes (a flag, a small number, an empty text) lies in the node itself, a longer one in
// a value arena. The previous node is not stored: it is found by walking from the first node
// of the chain, as neither the applier nor a converter asks for it. Nodes and values are
// kept in blocks taken as the tree grows, so nothing is reserved up front and growing never
// moves a node or a value; a tree gives its blocks back for the next tree (tree_blocks.h).
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "import/standard/standard_tags.h"
#include "import/standard/tree_blocks.h"

namespace vesparin::import {

// A range failure of the tree (a reference that names no node, a full store). It ends the
// conversion; the importer reports it.
class StandardTreeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class StandardTree {
    struct Node {
        TagId tag;
        int32_t next;
        uint32_t value;
        int32_t parent;
        int32_t children;  // index into children_, -1 while the node has none
    };

public:
    static constexpr int32_t kNone = -1;

    StandardTree();
    ~StandardTree();
    StandardTree(const StandardTree&) = delete;
    StandardTree& operator=(const StandardTree&) = delete;

    // InitStandardTree: drops every node and gives the storage back.
    void Init();

    // AddStandardNode: name is cut by RTrimNul; an empty result adds nothing and gives -1.
    // relation "Child": last child of ref; "Last": after the last node of ref's sibling chain;
    // "First": before the first node of ref's chain; anything else: a new top-level node.
    // A ref that is not a node of the tree throws StandardTreeError.
    int32_t AddStandardNode(std::string_view name, std::string_view value, std::string_view relation, int32_t ref);

    int32_t AddStandardRootNode(std::string_view name, std::string_view value);
    int32_t AddStandardChildNode(std::string_view name, int32_t parent, std::string_view value);
    // The same with the tag interned beforehand (InternTag).
    int32_t AddStandardChildNode(TagId tag, int32_t parent, std::string_view value);
    int32_t AddStandardLastSibling(std::string_view name, int32_t ref, std::string_view value);
    int32_t AddStandardFirstSibling(std::string_view name, int32_t ref, std::string_view value);
    int32_t GetFirstStandardSibling(int32_t node) const;
    int32_t GetLastStandardSibling(int32_t node) const;

    // StandardNodeCount: nodes 0 .. Count() - 1 in the order they were added.
    int32_t Count() const { return count_; }

    // Inline: the applier reads every node through these.
    TagId Tag(int32_t node) const { return at(node).tag; }
    std::string_view Name(int32_t node) const { return TagName(Tag(node)); }
    std::string_view Value(int32_t node) const {
        const uint32_t& ref = at(node).value;
        if (ref & kInlineValue) return {reinterpret_cast<const char*>(&ref), (ref >> kInlineLengthShift) & 3};
        const char* text = valueAt_[ref >> kValueShift] + (ref & (kValueBlockBytes - 1));
        std::size_t length = 0;
        for (int shift = 0;; shift += 7) {
            const auto b = static_cast<uint8_t>(*text++);
            length |= static_cast<std::size_t>(b & 0x7F) << shift;
            if (b < 0x80) break;
        }
        return {text, length};
    }
    int32_t Prev(int32_t node) const;  // walks the chain: not for reading a tree in bulk
    int32_t Next(int32_t node) const { return at(node).next; }
    int32_t Parent(int32_t node) const { return at(node).parent; }
    int32_t FirstChild(int32_t node) const {
        const int32_t c = at(node).children;
        return c < 0 ? kNone : children_[static_cast<std::size_t>(c)].first;
    }
    int32_t LastChild(int32_t node) const {
        const int32_t c = at(node).children;
        return c < 0 ? kNone : children_[static_cast<std::size_t>(c)].last;
    }

    // Bytes the tree holds allocated (nodes, values, child table), for the memory budget.
    std::size_t MemoryBytes() const;

private:
    // Node blocks of 2^18 nodes (5 MB): a node is found by two shifts, and a small tree faults
    // in only the first pages of its one block.
    static constexpr int kNodeBlockShift = 18;
    static constexpr std::size_t kNodeBlockNodes = std::size_t{1} << kNodeBlockShift;
    // Value blocks of one huge page each; a value is its length in 7-bit groups, then its bytes.
    static constexpr int kValueShift = 21;
    static constexpr uint32_t kValueBlockBytes = 1u << kValueShift;
    // A value held in the node: this bit set, its length above its bytes, which lie first in
    // memory on a little-endian machine.
    static constexpr uint32_t kInlineValue = 1u << 31;
    static constexpr int kInlineLengthShift = 24;
    static_assert(std::endian::native == std::endian::little);
    struct Children {
        int32_t first;
        int32_t last;
    };

    [[noreturn, gnu::cold]] static void outsideTheStore();
    // A node, after the range check every read makes.
    const Node& at(int32_t node) const {
        if (static_cast<uint32_t>(node) >= static_cast<uint32_t>(count_)) [[unlikely]] outsideTheStore();
        const auto i = static_cast<std::size_t>(node);
        return nodeAt_[i >> kNodeBlockShift][i & (kNodeBlockNodes - 1)];
    }
    Node& at(int32_t node) { return const_cast<Node&>(std::as_const(*this).at(node)); }

    int32_t append(TagId tag, std::string_view value, int32_t parent);
    uint32_t storeValue(std::string_view value);
    [[gnu::cold]] void startValueBlock(std::size_t valueBytes);
    // A node's entry in children_, created on first use; the one of the node children were
    // last added to is at hand.
    Children& childrenOf(int32_t node) {
        if (node == lastParent_ && node >= 0) return children_[lastParentChildren_];
        return childrenOfAnother(node);
    }
    Children& childrenOfAnother(int32_t node);

    std::vector<std::unique_ptr<TreeBlock>> nodeBlocks_;
    std::vector<Node*> nodeAt_;  // the nodes of each block
    std::vector<std::unique_ptr<TreeBlock>> valueBlocks_;
    std::vector<char*> valueAt_;  // the bytes of each block
    std::vector<Children> children_;
    int32_t count_ = 0;
    // The chain of top-level nodes.
    int32_t rootFirst_ = kNone;
    int32_t rootLast_ = kNone;
    // The last node block, where nodes are appended, and the nodes it spans.
    Node* tail_ = nullptr;
    std::size_t tailFirst_ = 0;
    std::size_t tailEnd_ = 0;
    uint32_t valueUsed_ = 0;  // bytes used in the last value block
    uint32_t valueRoom_ = 0;  // its size, 0 before the first
    // The node children were last added to, and its entry in children_: a converter adds the
    // fields of an entry one after another.
    int32_t lastParent_ = kNone;
    std::size_t lastParentChildren_ = 0;
};

}  // namespace vesparin::import
