#pragma once
// The category tree of the main window as data: which nodes exist, in which order and
// under which group, and what a click on a node's key asks for. The Qt tree only mirrors it.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesparin::ui {

struct CategoryNode {
    std::string key;     // "NR", "NP", "N5", "C173" ...
    std::string text;
    std::string parent;  // empty for the root
    bool expanded = false;
};

// Contact database pages hang under "N17": 25 pages of 20000 entries.
inline constexpr int kContactDbPages = 25;
inline constexpr int kContactDbPageRows = 20000;

// Builds every node in the order they are added. text(n) gives language text n;
// aprsOn is the extended-function byte of APRS (it also gates the position-zone node).
std::vector<CategoryNode> BuildCategoryNodes(const std::function<std::string(int)>& text, bool aprsOn);

// What a node's key asks for.
struct NodeAction {
    enum class Kind { None, ShowList, ShowContactDbPage, OpenWindow, RadioInformation };
    Kind kind = Kind::None;
    int listType = -1;  // ShowList, ShowContactDbPage
    int page = -1;      // ShowContactDbPage
    int node = -1;      // OpenWindow: the node number (20 model info, 21 settings, ...)
};
NodeAction DecideNodeClick(std::string_view key);

// The quick-help choice for the selected node when the window is activated.
struct NodeHelp {
    enum class Kind { MainTopic, ListGrid, AprsWindow };
    Kind kind = Kind::MainTopic;
    int listType = -1;
    std::optional<int> contactDbPage;  // a page node also makes its page the current one
};
// nullopt: the key ends the step (nothing more is shown than the main topic).
std::optional<NodeHelp> HelpForSelectedNode(std::string_view key);

}  // namespace vesparin::ui
