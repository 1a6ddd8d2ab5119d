#pragma once
// The steps around the data model that a new data set and the radio's read take: the row
// clipboard emptied, the data untitled as "new.rdt", the channel template reloaded, and the
// main window refilled.
#include <filesystem>
#include <string>

namespace vesparin::commands {

inline constexpr const char* kUntitledFileName = "new.rdt";

// Installs the preparer that InitNewData runs first. Call once at start-up.
void InstallNewDataPreparer();

// The default data set, then the main window refilled (File New, a band-set change).
void ResetDataAndShow();

// The main window refilled from the working copy, when a window is installed.
void ShowListByData();

// The working copy holds what was read from the radio: it is untitled "new.rdt" (a save asks
// for a name, never overwrites the file opened before), then the main window is refilled.
void ShowReadData();

// Remembers the path as LastFile (memory and mysetup.ini); false (reported) when the file
// could not be written.
bool RememberLastFile(const std::filesystem::path& file);

}  // namespace vesparin::commands
