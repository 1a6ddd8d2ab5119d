#pragma once
// The main window's commands wired to their menu items and tool buttons: the File commands,
// the radio commands (when the program has a transfer session), the grid and row commands,
// and the Tools and Model dialogs. It also installs the window as the target of the data
// file's refresh and caption and of the list maintenance's grid redraws.
#include <functional>
#include <memory>

#include "app/commands/file_commands.h"
#include "app/commands/radio_commands.h"

namespace vesparin::ui {

class frmMain;
class GridCommands;
class MainWindowServices;

struct MainCommandParts {
    commands::PathChooser* paths = nullptr;          // nullptr: the platform's file dialogs
    commands::TransferSession* session = nullptr;   // nullptr: the radio commands stay off
    // Tools > Export of the older layout; empty: the data file's exporter.
    std::function<void(const std::filesystem::path&)> exportFile;
    // Tools > Import: runs the import window to its end; true when lists were imported.
    // Empty: the list import window.
    std::function<bool()> runImport;
};

class MainCommands {
public:
    MainCommands(frmMain& window, MainWindowServices& services, MainCommandParts parts);
    ~MainCommands();
    MainCommands(const MainCommands&) = delete;
    MainCommands& operator=(const MainCommands&) = delete;

    commands::FileCommands& files() { return *files_; }
    GridCommands& grids() { return *grids_; }

    void MnuModelInfo_Click();
    void MnuToolMode_Click();
    void MnuToolExtended_Click();
    void MnuToolAnnex_Click();
    void MnuToolIn_Click();
    void MnuToolOut_Click();
    bool RunImportWindow();
    void RegisterServiceTools();  // service_tool_commands.cpp
    void chooseTransferObjects();

private:
    frmMain& window_;
    MainWindowServices& services_;
    MainCommandParts parts_;
    std::unique_ptr<commands::PathChooser> ownPaths_;
    commands::PathChooser* paths_ = nullptr;
    std::unique_ptr<commands::FileCommands> files_;
    std::unique_ptr<commands::RadioCommands> radio_;
    GridCommands* grids_ = nullptr;  // owned by the window
};

}  // namespace vesparin::ui
