#pragma once
// Where the program finds its files. Files we ship and only read (language files,
// CountryData.ini, quick help) sit next to the executable in the build tree or in the
// installed share folder; files the program writes live in the user's configuration
// folder. VESPARIN_HOME, when set, points both at one folder (tests, portable use).
#include <filesystem>

namespace vesparin::platform {

// The folder of the running executable.
std::filesystem::path ExecutableFolder();

// Shipped read-only files: $VESPARIN_HOME, else the executable's folder when it holds a
// "language" folder, else <executable>/../share/vesparin when that exists, else the
// executable's folder.
std::filesystem::path ShippedFilesFolder();

// Writable configuration: $VESPARIN_HOME, else $XDG_CONFIG_HOME/vesparin, else
// ~/.config/vesparin. Created when missing (a failure to create is left to the writer,
// whose write then fails and says so).
std::filesystem::path UserConfigFolder();

}  // namespace vesparin::platform
