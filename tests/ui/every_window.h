#pragma once
// Every window of the program, opened as a user opens it: from the menus, from the category
// tree and from the grids; the few that only open from inside another window are built
// directly. check(dialog, name) runs on each while it is up; a modal window still up after
// check is closed with Cancel. Returns how many windows came up, by where they opened from.
#include <functional>
#include <string>

#include "model/list_types.h"

class QDialog;

namespace vesparin::ui {
class frmMain;
class MainCommands;
}  // namespace vesparin::ui

namespace vesparin::test {

using WindowCheck = std::function<void(QDialog& dialog, const std::string& name)>;

struct WindowsOpened {
    int fromMenus = 0;
    int fromTree = 0;
    int fromGrids = 0;  // the record editors
    int built = 0;
    int total() const { return fromMenus + fromTree + fromGrids + built; }
};

WindowsOpened ForEveryWindow(ui::frmMain& window, ui::MainCommands& commands, int languageIndex, const WindowCheck& check);

// The record editor of the grid of list type, opened on the grid's first row as a double click
// opens it; check runs while it is up. False when no editor came up.
bool OpenGridEditor(ui::frmMain& window, ui::MainCommands& commands, ListType type, const std::string& name,
                    const WindowCheck& check);

}  // namespace vesparin::test
