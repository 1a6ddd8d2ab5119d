/*
 * Keeps the help topics as a flat vector of nodes that refer to each other by index, and follows
 * those links to find the text to show. SetHelpForm searches the chain that starts at node 0 and
 * notes the match in HelpCurNode; the lookups by name, control path and tab index then search
 * below that node. They end in ShowHelpTreeNodeText, which remembers the text and passes it to the
 * main pane and the extra panes. Reading a file does not switch the help on: the caller passes the
 * result to setLoaded.
 */
#include "ui/help/help_tree.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

namespace vesparin::ui {
namespace {

// Trailing blanks removed, then cut before the first NUL: how fixed texts are compared.
std::string_view trimmedName(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    // The blanks go first, so "TAB1" followed by a NUL and blanks still gives "TAB1", while a
    // blank directly before the NUL stays part of the name.
    if (auto nul = s.find('\0'); nul != std::string_view::npos) s = s.substr(0, nul);
    return s;
}

}  // namespace

std::filesystem::path HelpTipFilePath(const std::filesystem::path& helpFolder,
                                      std::string_view languageFile) {
    std::string name(languageFile);
    // A name shorter than three characters keeps nothing, so "ab" gives just "HPT"; the test also
    // stops the unsigned subtraction from wrapping round.
    name = name.substr(0, name.size() >= 3 ? name.size() - 3 : 0) + "HPT";
    return helpFolder / name;
}

bool HelpTopics::ReadHelpTipFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    std::optional<std::vector<HelpNode>> nodes = ParseHelpTipFile(all.str());
    if (!nodes) return false;
    nodes_ = std::move(*nodes);
    return true;
}

bool HelpTopics::LoadHelpTipFile(const std::filesystem::path& path) {
    std::error_code ec;
    // The error_code form reports a missing or unreachable path as false instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    return ReadHelpTipFile(path);
}

int HelpTopics::FindHelpChild(int node, std::string_view name) const {
    if (!valid(node)) return -1;
    const std::string_view wanted = trimmedName(name);
    // A malformed file could link children in a circle: never walk more steps than nodes.
    int child = nodes_[static_cast<size_t>(node)].FirstChild;
    for (int steps = 0; valid(child) && steps < HelpNodeCount(); ++steps) {
        const HelpNode& c = nodes_[static_cast<size_t>(child)];
        if (trimmedName(c.NodeName) == wanted) return child;
        child = c.NextNode;
    }
    return -1;
}

std::vector<std::string_view> HelpTopics::TopicTextsFrom(int node) const {
    std::vector<std::string_view> texts;
    if (!valid(node)) return texts;
    texts.push_back(nodes_[static_cast<size_t>(node)].NodeText);
    // Depth first over the children's chains; a malformed file could link them in a circle,
    // so no node is visited twice.
    std::vector<bool> seen(nodes_.size(), false);
    seen[static_cast<size_t>(node)] = true;
    std::vector<int> pending{nodes_[static_cast<size_t>(node)].FirstChild};
    while (!pending.empty()) {
        const int at = pending.back();
        pending.pop_back();
        if (!valid(at) || seen[static_cast<size_t>(at)]) continue;
        seen[static_cast<size_t>(at)] = true;
        const HelpNode& n = nodes_[static_cast<size_t>(at)];
        texts.push_back(n.NodeText);
        // The stack gives back the last entry first, so pushing the sibling before the child
        // yields a topic, then all below it, then its next sibling. The start node's own sibling
        // is not pushed, which keeps neighbouring windows out. The views point into nodes_ and
        // hold only until the tree is replaced.
        pending.push_back(n.NextNode);
        pending.push_back(n.FirstChild);
    }
    return texts;
}

void HelpTopics::SetHelpForm(std::string_view windowTag) {
    if (!loaded_) return;
    const std::string_view wanted = trimmedName(windowTag);
    int node = 0;
    for (int steps = 0; valid(node) && steps < HelpNodeCount(); ++steps) {
        if (trimmedName(nodes_[static_cast<size_t>(node)].NodeName) == wanted) {
            HelpCurNode = node;
            ShowHelpTreeNodeText(node, {});
            return;
        }
        node = nodes_[static_cast<size_t>(node)].NextNode;
    }
    // With no match the lookups by name and control do nothing until a topic is set again; the
    // text already shown stays.
    HelpCurNode = -1;
}

void HelpTopics::ShowHelpByName(std::string_view key) {
    if (!loaded_ || HelpCurNode < 0) return;
    const int child = FindHelpChild(HelpCurNode, key);
    if (child >= 0) ShowHelpTreeNodeText(child, {});
}

void HelpTopics::ShowHelpByControl(const std::vector<std::string>& tagsInnermostFirst) {
    if (!loaded_ || HelpCurNode < 0) return;
    const size_t used = std::min(tagsInnermostFirst.size(), static_cast<size_t>(kMaxControlTags));
    int node = HelpCurNode;
    // Walks from the outermost container inwards: for {"Edit", "Frame"} it finds "Frame" below the
    // current topic, then "Edit" below that. A missing step shows nothing new, and an empty path
    // shows the current topic itself.
    for (size_t i = used; i-- > 0;) {
        node = FindHelpChild(node, tagsInnermostFirst[i]);
        if (node < 0) return;
    }
    ShowHelpTreeNodeText(node, {});
}

void HelpTopics::ShowHelpByIndex(int tabIndex) {
    ShowHelpByName("TAB" + std::to_string(tabIndex));
}

void HelpTopics::ShowHelpTreeNodeText(int node, const std::string& caption) {
    if (!loaded_ || node < 0) return;
    if (pane_ && !caption.empty()) pane_->setHelpCaption(caption);
    if (node >= HelpNodeCount()) return;
    shownText_ = nodes_[static_cast<size_t>(node)].NodeText;
    if (pane_) pane_->setHelpText(shownText_);
    for (HelpPane* pane : extraPanes_) pane->setHelpText(shownText_);
}

void HelpTopics::addPane(HelpPane* pane) {
    if (std::find(extraPanes_.begin(), extraPanes_.end(), pane) == extraPanes_.end()) extraPanes_.push_back(pane);
}

void HelpTopics::removePane(HelpPane* pane) {
    extraPanes_.erase(std::remove(extraPanes_.begin(), extraPanes_.end(), pane), extraPanes_.end());
}

HelpTopics& QuickHelp() {
    static HelpTopics topics;
    return topics;
}

}  // namespace vesparin::ui
