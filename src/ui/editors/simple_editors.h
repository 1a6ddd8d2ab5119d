#pragma once
// Opens the editors of radio IDs, call book, messages, encryption codes and keys, FM channels
// and auto-repeater offsets from their grids (double click and Enter).
namespace vesparin::ui {

class GridCommands;
class frmMain;

void RegisterSimpleEditors(GridCommands& grids, frmMain& window);

}  // namespace vesparin::ui
