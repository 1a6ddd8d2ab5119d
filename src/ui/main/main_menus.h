#pragma once
// The main window's menus and toolbar as tables: object name, caption text number,
// shortcut and quick-help key of every item, in menu bar order. Items that are never
// shown are not listed.
#include <string_view>
#include <vector>

namespace vesparin::ui {

struct MenuItemEntry {
    std::string_view name;      // "-" for a separator
    int textId = 0;
    std::string_view shortcut;  // QKeySequence text, empty for none
    std::string_view helpKey;   // quick-help topic shown before the command, empty for none
};

struct TopMenuEntry {
    std::string_view name;
    int textId = 0;
    std::vector<MenuItemEntry> items;
    bool hidden = false;  // never on the menu bar; its commands run from elsewhere (the tree)
};

// The menu bar, left to right.
const std::vector<TopMenuEntry>& MainMenuTable();
// The row menu that pops up over the grids.
const TopMenuEntry& RowMenuEntry();

struct ToolButtonEntry {
    std::string_view key;         // "-" for a separator
    std::string_view actionName;  // the menu item it runs, or its own action
    int tipId = 0;                // 0: none
    std::string_view tipText;     // fixed tooltip when there is no number
};
const std::vector<ToolButtonEntry>& ToolbarTable();

}  // namespace vesparin::ui
