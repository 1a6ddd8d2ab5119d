#pragma once
// Hooks the alarm and one-touch dialogs to the main window: the alarm settings open from tree
// node 26 and the menu item MnuViewAlert, the one-touch settings from tree node 28.
namespace vesparin::ui {

class frmMain;
class MainWindowServices;

void RegisterAlarmAndOneTouchWindows(frmMain& window, const MainWindowServices& services);

}  // namespace vesparin::ui
