/*
 * Builds the window title and the version text as plain strings; the title ends with that same
 * version text.
 */
#include "ui/main/main_caption.h"

namespace vesparin::ui {

std::string VersionNumberText(AppVersion v) {
    // Nothing separates minor and revision, so 1.2.13 and 1.21.3 both give "1.213".
    return std::to_string(v.major) + "." + std::to_string(v.minor) + std::to_string(v.revision);
}

std::string MainWindowCaption(std::string_view bandText, std::string_view fileLabel, std::string_view filePath,
                              std::string_view versionLabel, AppVersion version) {
    std::string caption = "VESPARIN[TORVEN:";
    caption.append(bandText).append("][").append(fileLabel).append(":").append(filePath).append("] ");
    caption.append(versionLabel).append(" ").append(VersionNumberText(version));
    return caption;
}

}  // namespace vesparin::ui
