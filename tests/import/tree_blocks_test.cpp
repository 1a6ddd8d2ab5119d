// A tree built in the blocks an earlier tree gave back reads only what it was given: nothing
// of the earlier tree's nodes, links or values shows through. Of what a big tree gives back,
// only the reserve stays with the program.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "import/standard/standard_tree.h"

namespace vesparin::import {
namespace {

TEST(TreeBlocks, ALaterTreeSeesNothingOfTheTreeBeforeIt) {
    constexpr int kItems = 200000;  // several node blocks and value blocks
    {
        StandardTree first;
        const int32_t s = first.AddStandardRootNode("RX_Contacts", "");
        for (int i = 0; i < kItems; ++i) {
            const int32_t item = first.AddStandardChildNode("RX_Contact", s, std::to_string(i));
            first.AddStandardChildNode("Name", item, "a long name of contact " + std::to_string(i));
            first.AddStandardChildNode("Code", item, std::to_string(1000000 + i));
        }
    }
    StandardTree second;
    const int32_t s = second.AddStandardRootNode("Channel", "x");
    for (int i = 0; i < 3 * kItems; ++i) second.AddStandardChildNode("CH", s, i % 2 ? "" : std::to_string(i));
    ASSERT_EQ(second.Count(), 3 * kItems + 1);
    for (int i : {0, 1, 2, kItems, 3 * kItems - 2, 3 * kItems - 1}) {
        const int32_t node = i + 1;
        EXPECT_EQ(second.Name(node), "CH") << i;
        EXPECT_EQ(second.Value(node), i % 2 ? "" : std::to_string(i)) << i;
        EXPECT_EQ(second.Parent(node), s) << i;
        EXPECT_EQ(second.FirstChild(node), StandardTree::kNone) << i;
        EXPECT_EQ(second.LastChild(node), StandardTree::kNone) << i;
        EXPECT_EQ(second.Next(node), i + 1 < 3 * kItems ? node + 1 : StandardTree::kNone) << i;
    }
    EXPECT_EQ(second.Next(s), StandardTree::kNone);
    EXPECT_EQ(second.Value(s), "x");
}

TEST(TreeBlocks, ABigTreeGivesBackAllButTheReserve) {
    constexpr std::size_t kReserve = std::size_t{32} << 20;
    constexpr std::size_t kBlock = std::size_t{6} << 20;
    std::vector<std::unique_ptr<TreeBlock>> blocks;  // untouched, so they cost no memory
    for (int i = 0; i < 40; ++i) blocks.push_back(TakeTreeBlock(kBlock));
    for (auto& block : blocks) GiveBackTreeBlock(std::move(block));
    EXPECT_GE(KeptTreeBlockBytes(), kReserve - kBlock);
    EXPECT_LE(KeptTreeBlockBytes(), kReserve);
}

}  // namespace
}  // namespace vesparin::import
