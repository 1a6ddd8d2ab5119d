/*
 * Describes the category tree as plain data and reads its node keys back. BuildCategoryNodes makes
 * the keys, "N" with a number or "C17" with a page, and DecideNodeClick and HelpForSelectedNode
 * both split them after the first letter. The key format is therefore shared by all three
 * functions and has to change in all of them together. Parents come before their children, so a
 * caller can attach each node as it arrives.
 */
#include "ui/main/category_tree.h"

#include <charconv>

#include "model/list_types.h"

namespace vesparin::ui {
namespace {

// The whole text has to be a number: "17" gives 17, while "R", "5x", an empty text or a value too
// large for int gives nullopt.
std::optional<int> numberOf(std::string_view s) {
    if (s.empty()) return std::nullopt;
    int n = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return n;
}

const char* groupOfList(int n) {
    switch (n) {
        case 0: case 2: case 3: case 6: case 13: case 18: case 19: return "NP";
        case 4: return "NA";
        default: return "ND";
    }
}

const char* groupOfWindowNode(int n) {
    switch (n) {
        case 21: case 26: case 27: case 28: case 29: case 32: return "NP";
        case 22: case 23: case 24: return "NA";
        default: return "ND";
    }
}

// Pages count from 0 and the rows shown from 1, so page 2 gives "40001---60000".
std::string pageText(int page) {
    return std::to_string(page * kContactDbPageRows + 1) + "---" +
           std::to_string(page * kContactDbPageRows + kContactDbPageRows);
}

}  // namespace

std::vector<CategoryNode> BuildCategoryNodes(const std::function<std::string(int)>& text, bool aprsOn) {
    std::vector<CategoryNode> nodes;
    nodes.push_back({"NR", "VESPARIN", "", true});
    nodes.push_back({"NP", text(13000), "NR", true});
    nodes.push_back({"ND", text(13001), "NR", true});
    nodes.push_back({"NA", text(13002), "NR", true});

    for (int n = 0; n <= 20; ++n) {
        if (n == 7 || (n >= 8 && n <= 11) || n == 14) continue;  // lists without a node
        const std::string key = 'N' + std::to_string(n);
        nodes.push_back({key, text(12000 + n), groupOfList(n), n == 17});
        if (n == 17) {
            for (int page = 0; page < kContactDbPages; ++page)
                nodes.push_back({"C17" + std::to_string(page), pageText(page), key, false});
        }
    }
    for (int n = 21; n <= 39; ++n) {
        if (n == 25) continue;
        std::string label = text(12000 + n);
        if (label.empty()) continue;  // the language file decides which of these exist
        if ((n == 29 || n == 32) && !aprsOn) continue;
        nodes.push_back({'N' + std::to_string(n), std::move(label), groupOfWindowNode(n), false});
    }
    return nodes;
}

NodeAction DecideNodeClick(std::string_view key) {
    if (key.empty()) return {};
    const std::string_view t = key.substr(1);
    // Three or more characters after the letter mean a page key: "C173" leaves "173", which is
    // list 17 and page 3, and "C1724" is page 24, the last one. Other keys leave at most two
    // characters.
    if (t.size() >= 3) {
        const auto list = numberOf(t.substr(0, 2));
        const auto page = numberOf(t.substr(2));
        if (!list || !page || *page < 0 || *page >= kContactDbPages) return {};
        return {NodeAction::Kind::ShowContactDbPage, *list, *page, -1};
    }
    const auto n = numberOf(t);
    if (!n) return {};  // root and group nodes
    // A list is looked for first, so a number reaches the window ranges below only when
    // ListOfTreeNode has no list for it.
    if (const int list = ListOfTreeNode(*n); list >= 0) return {NodeAction::Kind::ShowList, list, -1, -1};
    if (*n == 27) return {NodeAction::Kind::RadioInformation, -1, -1, 27};
    if ((*n >= 20 && *n <= 24) || (*n >= 26 && *n <= 31)) return {NodeAction::Kind::OpenWindow, -1, -1, *n};
    return {};
}

// Splits the key as DecideNodeClick does. The root and the groups have no number and give nullopt;
// a number that is neither a list nor 29 gives the default NodeHelp, the main topic.
std::optional<NodeHelp> HelpForSelectedNode(std::string_view key) {
    if (key.empty()) return std::nullopt;
    const std::string_view t = key.substr(1);
    if (t.size() >= 3) {
        const auto list = numberOf(t.substr(0, 2));
        const auto page = numberOf(t.substr(2));
        if (!list || !page || *page < 0 || *page >= kContactDbPages) return std::nullopt;
        return NodeHelp{NodeHelp::Kind::ListGrid, *list, *page};
    }
    const auto n = numberOf(t);
    if (!n) return std::nullopt;
    if (const int list = ListOfTreeNode(*n); list >= 0) return NodeHelp{NodeHelp::Kind::ListGrid, list, std::nullopt};
    if (*n == 29) return NodeHelp{NodeHelp::Kind::AprsWindow, -1, std::nullopt};
    return NodeHelp{};
}

}  // namespace vesparin::ui
