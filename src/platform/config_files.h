#pragma once
// The program's writable configuration files, all in the user configuration folder, and
// the keys of "mysetup.ini" (section "language"), which several subsystems read and write.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace vesparin::platform {

inline constexpr std::string_view kMySetupSection = "language";

std::filesystem::path MySetupFile();        // mysetup.ini: port, modes, last file
std::filesystem::path SettingFile();        // Setting.ini: the 8-byte view menu record
std::filesystem::path ExtendedOptionsFile();  // Init.EXT: the 100 feature bytes
std::filesystem::path DefaultChannelFile(); // Default.ini: the channel template
std::filesystem::path CommLogFile();        // Log_Str.txt: the communication log

// A key of section "language" of mysetup.ini: empty default, 512-byte buffer, trimmed.
std::string ReadMySetupString(std::string_view key);
// False when the file could not be written.
bool WriteMySetupString(std::string_view key, std::string_view value);

}  // namespace vesparin::platform
