#pragma once
// A Standard tree as a byte string of add operations, the input form of the apply fuzz target
// and of its seeds. Each operation: one byte whose low two bits pick the relation ("", "Child",
// "Last", "First"), the reference node (3 bytes, little-endian), the name (1 length byte and
// the bytes) and the value (2 length bytes and the bytes). Decoding stops at the first
// operation that does not fit the bytes left.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "import/standard/standard_tree.h"

namespace vesparin::import::testing {

inline constexpr std::string_view kTreeOpRelations[] = {"", "Child", "Last", "First"};

// Adds the operations to tree (after Init); a reference the tree refuses ends it there (the
// StandardTreeError is the caller's).
inline void DecodeTreeOps(std::span<const uint8_t> in, StandardTree& tree) {
    tree.Init();
    std::size_t at = 0;
    auto text = [&](std::size_t lengthBytes, std::string_view& out) {
        if (in.size() - at < lengthBytes) return false;
        std::size_t n = 0;
        for (std::size_t i = 0; i < lengthBytes; ++i) n |= std::size_t{in[at + i]} << (8 * i);
        at += lengthBytes;
        if (in.size() - at < n) return false;
        out = {reinterpret_cast<const char*>(in.data() + at), n};
        at += n;
        return true;
    };
    while (in.size() - at >= 4) {
        const std::string_view relation = kTreeOpRelations[in[at] & 3];
        const auto ref = static_cast<int32_t>(in[at + 1] | in[at + 2] << 8 | in[at + 3] << 16);
        at += 4;
        std::string_view name, value;
        if (!text(1, name) || !text(2, value)) return;
        tree.AddStandardNode(name, value, relation, ref);
    }
}

// The operations that rebuild a tree whose children were all added last, in node order (as
// every converter builds them); names and values longer than their length field are cut.
inline std::vector<uint8_t> EncodeTreeOps(const StandardTree& tree) {
    std::vector<uint8_t> out;
    auto put = [&](std::size_t lengthBytes, std::string_view s) {
        const std::size_t n = std::min(s.size(), (std::size_t{1} << (8 * lengthBytes)) - 1);
        for (std::size_t i = 0; i < lengthBytes; ++i) out.push_back(static_cast<uint8_t>(n >> (8 * i)));
        out.insert(out.end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n));
    };
    for (int32_t node = 0; node < tree.Count(); ++node) {
        const int32_t parent = tree.Parent(node);
        const auto ref = static_cast<uint32_t>(parent < 0 ? 0 : parent);
        out.push_back(parent < 0 ? 0 : 1);
        for (int i = 0; i < 3; ++i) out.push_back(static_cast<uint8_t>(ref >> (8 * i)));
        put(1, tree.Name(node));
        put(2, tree.Value(node));
    }
    return out;
}

}  // namespace vesparin::import::testing
