#pragma once
// Start-up and shut-down of the program. Start-up runs once, before any window exists,
// and builds all the global state the windows rely on; the user interface's main
// calls RunStartup, then shows the main window. Other subsystems take part through hooks;
// a hook left empty is skipped.
#include <functional>
#include <string>
#include <vector>

#include "platform/port_enum.h"

namespace vesparin {

struct StartupHooks {
    // Production-test export selection to its defaults.
    std::function<void()> InitTestExportSelection;
    // The CTCSS tone text table.
    std::function<void()> InitCTCSSList;
    // Link state of a new run: log off, cable without echo, no session password.
    std::function<void()> ResetLinkState;
    // The File commands' set-initialization flag cleared.
    std::function<void()> ResetFileCommandState;
    // Loads the quick-help file of the current language; its result is QuickHelpLoaded.
    std::function<bool()> LoadHelpTipFile;
    // The ports present (default: platform::ListComPorts()).
    std::function<std::vector<platform::ComPortInfo>()> ListComPorts;
    // Current list type, contact database page, and current rows and columns to 0.
    std::function<void()> ResetListState;
    // The default data set; the current file name becomes "new.rdt".
    std::function<void()> InitNewData;
    std::function<void()> InitRadioInfoDefaults;
    std::function<void()> ReadFactoryTestMarker;
    // The data file's current file name, and the loader of the file it names (quiet: no
    // success message). OpenDataFile reports its own failures.
    std::function<std::string()> GetCurrentFileName;
    std::function<void(const std::string&)> SetCurrentFileName;
    std::function<bool(bool quiet)> OpenDataFile;
};

struct ShutdownHooks {
    // Closes the serial port if the link holds one open.
    std::function<void()> ClosePort;
    // The main window's part: unload every other window, store its own position and size.
    std::function<void()> UnloadWindows;
};

// The start-up sequence; never stops on a missing or damaged configuration file.
void RunStartup(const StartupHooks& hooks);

// What the program must do when the main window unloads, in this order: the port closed
// (CommHandle 0 in memory and file), the windows unloaded, Setting.ini written back.
void RunShutdown(const ShutdownHooks& hooks);

// Start-up steps, in their order, each usable on its own.
void ReadEditionWord();
void ChooseStartupLanguage();
void ReadMySetup(const std::vector<platform::ComPortInfo>& ports);

}  // namespace vesparin
