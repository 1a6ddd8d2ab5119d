/*
 * Builds each path afresh from the user configuration folder and reads or writes single keys of
 * mysetup.ini, so that callers never name the file or its section themselves.
 */
#include "platform/config_files.h"

#include "platform/folders.h"
#include "platform/ini_file.h"

namespace vesparin::platform {

std::filesystem::path MySetupFile() { return UserConfigFolder() / "mysetup.ini"; }
std::filesystem::path SettingFile() { return UserConfigFolder() / "Setting.ini"; }
std::filesystem::path ExtendedOptionsFile() { return UserConfigFolder() / "Init.EXT"; }
std::filesystem::path DefaultChannelFile() { return UserConfigFolder() / "Default.ini"; }
std::filesystem::path CommLogFile() { return UserConfigFolder() / "Log_Str.txt"; }

std::string ReadMySetupString(std::string_view key) {
    // With the empty default, callers cannot tell an absent key from an empty value.
    return GetPrivateProfileString(kMySetupSection, key, "", kProfileBufferSize, MySetupFile());
}

bool WriteMySetupString(std::string_view key, std::string_view value) {
    return WritePrivateProfileString(kMySetupSection, key, value, MySetupFile());
}

}  // namespace vesparin::platform
