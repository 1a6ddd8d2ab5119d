/*
 * Checks three steps behind the category tree: building the node list from a text lookup, deciding
 * what a click on a node key does, and choosing the help for the selected node. The lookup is
 * passed in as a function, so a test decides which nodes have a text without loading a language
 * file. The last test chains the three steps: keys from the built list go through the click
 * decision, and the help found for a key must belong to the same list.
 */
#include "ui/main/category_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "ui/main/grid_shapes.h"

namespace vesparin::ui {
namespace {

std::string textWithAll(int id) { return "T" + std::to_string(id); }
// Gives an empty text for ids 12021 to 12039, both ends included. A node whose text is empty is
// left out of the tree, which is how a test takes the optional ones away.
std::string textWithoutOptional(int id) { return id >= 12021 && id <= 12039 ? "" : textWithAll(id); }

// Collects direct children only and keeps the order of the node list, so comparing the result with
// a vector checks the order as well as the members.
std::vector<std::string> keysUnder(const std::vector<CategoryNode>& nodes, const std::string& parent) {
    std::vector<std::string> keys;
    for (const auto& n : nodes)
        if (n.parent == parent) keys.push_back(n.key);
    return keys;
}

TEST(CategoryTree, GroupsHoldTheirNodesInOrder) {
    const auto nodes = BuildCategoryNodes(textWithAll, true);
    // Stops the test here if the list is too short, because the next lines index into it.
    ASSERT_GE(nodes.size(), 4u);
    EXPECT_EQ(nodes[0].key, "NR");
    EXPECT_EQ(nodes[0].text, "VESPARIN");
    EXPECT_EQ(keysUnder(nodes, "NR"), (std::vector<std::string>{"NP", "ND", "NA"}));
    EXPECT_EQ(keysUnder(nodes, "NP"),
              (std::vector<std::string>{"N0", "N2", "N3", "N6", "N13", "N18", "N19", "N21", "N26", "N27", "N28",
                                        "N29", "N32"}));
    EXPECT_EQ(keysUnder(nodes, "ND"),
              (std::vector<std::string>{"N1", "N5", "N12", "N15", "N16", "N17", "N20", "N30", "N31", "N33", "N34",
                                        "N35", "N36", "N37", "N38", "N39"}));
    EXPECT_EQ(keysUnder(nodes, "NA"), (std::vector<std::string>{"N4", "N22", "N23", "N24"}));

    // The page keys are the list's number 17 followed by a page number from 0 to 24. A page covers
    // 20000 entries, so page 24 starts at 24 * 20000 + 1 = 480001 and ends at 500000.
    const auto pages = keysUnder(nodes, "N17");
    ASSERT_EQ(pages.size(), 25u);
    EXPECT_EQ(pages.front(), "C170");
    EXPECT_EQ(pages.back(), "C1724");
    const auto page24 = std::find_if(nodes.begin(), nodes.end(), [](const auto& n) { return n.key == "C1724"; });
    EXPECT_EQ(page24->text, "480001---500000");
    EXPECT_EQ(std::find_if(nodes.begin(), nodes.end(), [](const auto& n) { return n.key == "C170"; })->text,
              "1---20000");
}

TEST(CategoryTree, OptionalNodesFollowTheirTextsAndTheAprsFlag) {
    // With every text present the groups hold 13 + 16 + 4 = 33 nodes; without the optional texts
    // 15 of them remain, N17 with its pages among them.
    const auto bare = BuildCategoryNodes(textWithoutOptional, true);
    // Root, three groups, 15 list nodes and 25 pages.
    EXPECT_EQ(bare.size(), 4u + 15u + 25u);

    // Every text is present here, so only the flag can be what removes these two nodes.
    const auto noAprs = BuildCategoryNodes(textWithAll, false);
    for (const char* key : {"N29", "N32"})
        EXPECT_TRUE(std::none_of(noAprs.begin(), noAprs.end(), [&](const auto& n) { return n.key == key; })) << key;
}

TEST(CategoryTree, ClickDecisionsByKey) {
    using K = NodeAction::Kind;
    // A value of -1 means that the field does not apply to that kind of action. The number in a
    // key is not always the list type: N32 shows list 20 and N33 list 7. C1725 lies one past the
    // last page, and C17x has no page number at all.
    const struct {
        const char* key;
        K kind;
        int listType, page, node;
    } cases[] = {
        {"NR", K::None, -1, -1, -1},     {"NP", K::None, -1, -1, -1},     {"N0", K::ShowList, 0, -1, -1},
        {"N19", K::ShowList, 19, -1, -1}, {"N17", K::ShowList, 17, -1, -1}, {"C173", K::ShowContactDbPage, 17, 3, -1},
        {"C1724", K::ShowContactDbPage, 17, 24, -1}, {"C1725", K::None, -1, -1, -1}, {"C17x", K::None, -1, -1, -1},
        {"N32", K::ShowList, 20, -1, -1}, {"N33", K::ShowList, 7, -1, -1},  {"N20", K::OpenWindow, -1, -1, 20},
        {"N31", K::OpenWindow, -1, -1, 31}, {"N27", K::RadioInformation, -1, -1, 27},
        {"N25", K::None, -1, -1, -1},     {"N34", K::None, -1, -1, -1},    {"", K::None, -1, -1, -1},
    };
    for (const auto& c : cases) {
        const NodeAction a = DecideNodeClick(c.key);
        EXPECT_EQ(a.kind, c.kind) << c.key;
        EXPECT_EQ(a.listType, c.listType) << c.key;
        EXPECT_EQ(a.page, c.page) << c.key;
        EXPECT_EQ(a.node, c.node) << c.key;
    }
}

TEST(CategoryTree, HelpOfTheSelectedNode) {
    EXPECT_FALSE(HelpForSelectedNode("NR").has_value());
    EXPECT_EQ(HelpForSelectedNode("N5")->listType, 5);
    EXPECT_EQ(HelpForSelectedNode("N29")->kind, NodeHelp::Kind::AprsWindow);
    EXPECT_EQ(HelpForSelectedNode("N21")->kind, NodeHelp::Kind::MainTopic);
    EXPECT_EQ(HelpForSelectedNode("N32")->listType, 20);  // position-based zones
    EXPECT_EQ(HelpForSelectedNode("N33")->listType, 7);   // encryption codes
    // The key splits into list 17 and page 12.
    const auto page = HelpForSelectedNode("C1712");
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(page->listType, 17);
    EXPECT_EQ(page->contactDbPage, 12);
}

// Each list the tree shows has a quick-help topic of its own: two lists sharing a tag would
// show one list's help for the other.
TEST(CategoryTree, EveryListShownHasItsOwnHelpTopic) {
    // Maps a help tag to the first list type found with it.
    std::map<std::string, int> listOfTag;
    for (const auto& node : BuildCategoryNodes(textWithAll, true)) {
        const NodeAction act = DecideNodeClick(node.key);
        if (act.kind != NodeAction::Kind::ShowList) continue;
        const std::string tag(GridHelpTag(act.listType));
        EXPECT_FALSE(tag.empty()) << node.key;
        // emplace leaves an existing entry alone, so for a repeated tag the iterator points at the
        // earlier list. Two nodes that show the same list pass; two different lists with one tag
        // fail.
        const auto [it, added] = listOfTag.emplace(tag, act.listType);
        EXPECT_TRUE(added || it->second == act.listType) << tag << " is the topic of lists " << it->second << " and "
                                                         << act.listType;
        const auto help = HelpForSelectedNode(node.key);
        ASSERT_TRUE(help.has_value()) << node.key;
        EXPECT_EQ(help->listType, act.listType) << node.key;
    }
    // Keeps the test from passing on an empty or nearly empty tree, where the loop would have
    // checked little.
    EXPECT_GE(listOfTag.size(), 15u);
}

}  // namespace
}  // namespace vesparin::ui
