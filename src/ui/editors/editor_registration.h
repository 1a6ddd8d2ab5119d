#pragma once
// Hooking a record editor to its grid: a double click or Enter on a row of the list opens
// the editor on that row (GridCommands sets CurRow first and redraws the row the editor
// ended on afterwards); rows that Previous / Next store are redrawn as they are stored.
//
// Use (once, where the main window's commands are set up):
//   RegisterRecordEditor<windows::PersonEditor, FrmXPerson>(grids, window, kListRadioIds);
#include <functional>

#include "model/list_types.h"
#include "ui/commands/grid_commands.h"
#include "ui/common/record_editor_dialog.h"
#include "ui/main/frm_main.h"

namespace vesparin::ui {

// Redraws one row (1-based) of the main window's grid of a list.
std::function<void(ListType, int32_t)> GridRowRedraw(frmMain& window);

template <class Rules, class Dialog>
void RegisterRecordEditor(GridCommands& grids, frmMain& window, ListType type) {
    grids.setEditor(type, [&window] { RunRecordEditor<Rules, Dialog>(&window, GridRowRedraw(window)); });
}

}  // namespace vesparin::ui
