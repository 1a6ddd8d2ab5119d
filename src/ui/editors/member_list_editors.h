#pragma once
// Hooks the editors of the zones, scan lists, roaming zones, receive group lists, roaming
// channels and position-based zones to their grids.
namespace vesparin::ui {

class GridCommands;
class frmMain;

void RegisterMemberListEditors(GridCommands& grids, frmMain& window);

}  // namespace vesparin::ui
