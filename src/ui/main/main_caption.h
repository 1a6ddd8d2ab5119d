#pragma once
// The main window's title and the version line shared with the About box.
#include <string>
#include <string_view>

namespace vesparin::ui {

struct AppVersion {
    int major = 1, minor = 0, revision = 0;
};
inline constexpr AppVersion kAppVersion{1, 0, 0};

// Major, ".", then minor and revision written one after the other: 1.0.5 gives "1.05".
std::string VersionNumberText(AppVersion v);

// "VESPARIN[TORVEN:<band>][<file label>:<path>] <version label> <version>", nothing after it
std::string MainWindowCaption(std::string_view bandText, std::string_view fileLabel, std::string_view filePath,
                              std::string_view versionLabel, AppVersion version = kAppVersion);

}  // namespace vesparin::ui
