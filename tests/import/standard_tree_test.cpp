#include "import/standard/standard_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vesparin::import {
namespace {

struct Links {
    int32_t prev, next, parent, first, last;
    friend bool operator==(const Links&, const Links&) = default;
};
Links linksOf(const StandardTree& t, int32_t n) {
    return {t.Prev(n), t.Next(n), t.Parent(n), t.FirstChild(n), t.LastChild(n)};
}

TEST(StandardTree, TopLevelNodesChainFromNodeZero) {
    StandardTree t;
    EXPECT_EQ(t.AddStandardNode("Model", "K240RBE", "", 0), 0);
    EXPECT_EQ(t.AddStandardNode("Band", "x", "", 0), 1);
    // A relation that differs only in letter case is a top-level add.
    EXPECT_EQ(t.AddStandardNode("Version", "V100", "child", 0), 2);
    EXPECT_EQ(linksOf(t, 0), (Links{-1, 1, -1, -1, -1}));
    EXPECT_EQ(linksOf(t, 1), (Links{0, 2, -1, -1, -1}));
    EXPECT_EQ(linksOf(t, 2), (Links{1, -1, -1, -1, -1}));
    EXPECT_EQ(t.Name(0), "Model");
    EXPECT_EQ(t.Value(0), "K240RBE");
}

TEST(StandardTree, EmptyNamesAddNothing) {
    StandardTree t;
    t.AddStandardNode("S", "", "", 0);
    for (std::string name : {std::string("  "), std::string(""), std::string("\0AB", 3)})
        EXPECT_EQ(t.AddStandardNode(name, "v", "Child", 0), -1);
    EXPECT_EQ(t.Count(), 1);
    // Names pass through RTrimNul: trailing blanks go, then the text is cut at a 0 character
    // (blanks before it stay).
    const int32_t n = t.AddStandardNode(std::string("Name  \0x", 8), "v", "Child", 0);
    EXPECT_EQ(t.Name(n), "Name  ");
}

TEST(StandardTree, ChildAndSiblingAddsKeepParentLinks) {
    StandardTree t;
    const int32_t s = t.AddStandardNode("S", "", "", 0);
    const int32_t a = t.AddStandardNode("A", "1", "Child", s);
    const int32_t b = t.AddStandardNode("B", "2", "Child", s);
    const int32_t c = t.AddStandardNode("C", "3", "Child", s);
    EXPECT_EQ(linksOf(t, s), (Links{-1, -1, -1, a, c}));
    EXPECT_EQ(linksOf(t, b), (Links{a, c, s, -1, -1}));

    // "Last" from any node of the chain appends after the current last and moves LastChild.
    const int32_t d = t.AddStandardNode("D", "4", "Last", a);
    EXPECT_EQ(t.LastChild(s), d);
    EXPECT_EQ(linksOf(t, d), (Links{c, -1, s, -1, -1}));
    // "First" from any node puts the new node in front and moves FirstChild.
    const int32_t e = t.AddStandardNode("E", "5", "First", c);
    EXPECT_EQ(t.FirstChild(s), e);
    EXPECT_EQ(linksOf(t, e), (Links{-1, a, s, -1, -1}));
    EXPECT_EQ(t.Prev(a), e);
    EXPECT_EQ(t.GetFirstStandardSibling(d), e);
    EXPECT_EQ(t.GetLastStandardSibling(e), d);

    // "First" at the top level goes before node 0, where readers never look.
    const int32_t f = t.AddStandardNode("F", "", "First", s);
    EXPECT_EQ(t.Next(f), 0);
    EXPECT_EQ(t.Prev(0), f);
}

// Short values are held apart from long ones; every byte of each comes back as given,
// whatever its value, beside values of every other length.
TEST(StandardTree, ValuesOfEveryShortLengthComeBackByteForByte) {
    const std::string values[] = {
        "", std::string(1, '\0'), "\xFF", "0", "-1", std::string("\x80\0", 2), "\xE2\x82\xAC", "12345",
        std::string("a\0b\xFF", 4), "\x7F\x80\x81\xFE\xFF", std::string(3, '\0'),
    };
    StandardTree t;
    const int32_t s = t.AddStandardNode("S", "", "", 0);
    std::vector<int32_t> nodes;
    for (const std::string& v : values) nodes.push_back(t.AddStandardNode("V", v, "Child", s));
    for (std::size_t i = 0; i < std::size(values); ++i) EXPECT_EQ(t.Value(nodes[i]), values[i]) << i;
}

TEST(StandardTree, ReferencesOutsideTheStoreFail) {
    StandardTree t;
    EXPECT_THROW(t.AddStandardNode("A", "", "Child", 0), StandardTreeError);  // empty store
    t.AddStandardNode("S", "", "", 0);
    for (int32_t ref : {-1, 1, 5000000}) {
        EXPECT_THROW(t.AddStandardNode("A", "", "Child", ref), StandardTreeError) << ref;
        EXPECT_THROW(t.AddStandardNode("A", "", "Last", ref), StandardTreeError) << ref;
    }
    EXPECT_EQ(t.Count(), 1);
}

TEST(StandardTree, GrowingKeepsEveryNodeAndValue) {
    StandardTree t;
    const int32_t s = t.AddStandardNode("RX_Contacts", "", "", 0);
    // Enough nodes and value bytes to cross several node and value blocks.
    constexpr int kItems = 150000;
    std::vector<int32_t> items;
    int32_t last = -1;
    for (int i = 0; i < kItems; ++i) {
        const int32_t item = t.AddStandardNode("RX_Contact", std::to_string(i), "Child", s);
        last = t.AddStandardNode("Name", std::string(i % 40, 'n') + std::to_string(i), "Child", item);
        t.AddStandardNode("Code", std::to_string(i * 7), "Last", last);
        items.push_back(item);
    }
    ASSERT_EQ(t.Count(), 1 + 3 * kItems);
    for (int i : {0, 1, 21845, 21846, 65535, kItems - 1}) {
        const int32_t item = items[static_cast<size_t>(i)];
        EXPECT_EQ(item, 1 + 3 * i);
        EXPECT_EQ(t.Value(item), std::to_string(i));
        EXPECT_EQ(t.Parent(item), s);
        EXPECT_EQ(t.Value(t.FirstChild(item)), std::string(i % 40, 'n') + std::to_string(i));
        EXPECT_EQ(t.Value(t.LastChild(item)), std::to_string(i * 7));
        EXPECT_EQ(t.Name(t.LastChild(item)), "Code");
    }
    EXPECT_EQ(t.LastChild(s), items.back());
    // A value longer than the length prefix's first group survives too, and so does an empty
    // one given without storage, between two others in one value block.
    const int32_t longValue = t.AddStandardNode("GpsExampleText", std::string(300, 'x'), "", 0);
    const int32_t empty = t.AddStandardNode("Band", std::string_view{}, "", 0);
    const int32_t after = t.AddStandardNode("Version", "V101", "", 0);
    EXPECT_EQ(t.Value(longValue), std::string(300, 'x'));
    EXPECT_EQ(t.Value(empty), "");
    EXPECT_EQ(t.Value(after), "V101");

    t.Init();
    EXPECT_EQ(t.Count(), 0);
    EXPECT_EQ(t.MemoryBytes(), 0u);
    EXPECT_EQ(t.AddStandardNode("Model", "", "", 0), 0);
}

}  // namespace
}  // namespace vesparin::import
