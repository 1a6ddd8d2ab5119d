#pragma once
// The signalling dialogs on their tree nodes and View menu items.
namespace vesparin::ui {

class frmMain;

void RegisterSignallingWindows(frmMain& window);

}  // namespace vesparin::ui
