#pragma once
// The input of the apply fuzz target and of its seeds: one byte of options, then the tree as
// add operations (tree_ops.h).
//   bit 0     the data set applied over: 0 a new data set, 1 one full of other data (every list
//             in use, every contact-database entry holding a contact), whose entries an item
//             replaces must be copied whole to be put back;
//   bits 2-7  n: n x 64 further contact-database items, indexes 0 up, without fields; over
//             other data they pass the one-pass undo's bound on whole copies as the fuzz target
//             lowers it (64 KB) from n = 4;
//   bit 1     those items stand before (1) or after (0) the items of the tree's database
//             section (a section of their own at the end when it has none).
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "import/standard/standard_tags.h"
#include "import/standard/standard_tree.h"
#include "tree_ops.h"

namespace vesparin::import::testing {

struct ApplyFuzzOptions {
    bool otherData = false;
    bool itemsFirst = false;
    int32_t databaseItems = 0;

    uint8_t byte() const {
        return static_cast<uint8_t>((otherData ? 1 : 0) | (itemsFirst ? 2 : 0) |
                                    (databaseItems / kItemStep) << 2);
    }
    static constexpr int32_t kItemStep = 64;
};

inline ApplyFuzzOptions ReadApplyFuzzOptions(uint8_t byte) {
    return {(byte & 1) != 0, (byte & 2) != 0, (byte >> 2) * ApplyFuzzOptions::kItemStep};
}

// The first database section DataFromStandard meets (walking the top-level nodes from node 0),
// else a new one at the end.
inline int32_t DatabaseSection(StandardTree& tree) {
    constexpr std::string_view kSection = "RX_Contacts";
    if (tree.Count() > 0)
        for (int32_t s = 0; s >= 0; s = tree.Next(s))
            if (tree.Name(s) == kSection) return s;
    return tree.AddStandardRootNode(kSection, "");
}

// The tree of an input (after Init): its operations, then the database items its options add.
// A reference the tree refuses ends the operations there.
inline ApplyFuzzOptions DecodeApplyFuzzInput(std::span<const uint8_t> input, StandardTree& tree) {
    tree.Init();
    if (input.empty()) return {};
    const ApplyFuzzOptions options = ReadApplyFuzzOptions(input[0]);
    try {
        DecodeTreeOps(input.subspan(1), tree);
    } catch (const StandardTreeError&) {
    }
    if (options.databaseItems == 0) return options;
    const int32_t section = DatabaseSection(tree);
    const TagId item = InternTag("RX_Contact");
    for (int32_t i = 0; i < options.databaseItems; ++i) {
        char digits[12];
        const std::string_view index(digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, i).ptr - digits));
        const int32_t first = tree.FirstChild(section);
        if (options.itemsFirst && first >= 0) {
            tree.AddStandardFirstSibling("RX_Contact", first, index);
        } else {
            tree.AddStandardChildNode(item, section, index);
        }
    }
    return options;
}

// A seed: the options byte, then the operations of tree, cut to fit limit bytes in all.
inline std::vector<uint8_t> EncodeApplyFuzzInput(ApplyFuzzOptions options, const StandardTree& tree,
                                                 std::size_t limit) {
    std::vector<uint8_t> out{options.byte()};
    const std::vector<uint8_t> ops = EncodeTreeOps(tree);
    out.insert(out.end(), ops.begin(), ops.begin() + static_cast<std::ptrdiff_t>(std::min(ops.size(), limit - 1)));
    return out;
}

}  // namespace vesparin::import::testing
