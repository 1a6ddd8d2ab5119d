#pragma once
// Writes of the program's own settings files on behalf of a command. The value in memory
// holds for the run either way; a write that fails is reported, so the user knows it will
// not be there at the next start.
#include <string_view>

#include "model/channel_record.h"

namespace vesparin::commands {

// Shown before the file's path when a settings file could not be written.
inline constexpr int kTextSettingsNotWritten = 99800;

// Reports the failed write of the file (its path follows the text); returns ok.
bool ReportSettingsWrite(bool ok, std::string_view file);

// A key of mysetup.ini; false (reported) when the file could not be written.
bool StoreMySetupKey(std::string_view key, std::string_view value);
// The feature table into Init.EXT; false (reported) on failure.
bool StoreExtendedOptions();
// The channel template into Default.ini; false (reported, the old file kept) on failure.
bool StoreDefaultChannel(const CHData& channel);

}  // namespace vesparin::commands
