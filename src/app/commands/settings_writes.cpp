/*
 * Each store runs its write and passes the outcome through ReportSettingsWrite, which warns with
 * the file's path on failure and returns the result unchanged. Callers therefore need no message
 * of their own.
 */
#include "app/commands/settings_writes.h"

#include <string>

#include "app/extended_options.h"
#include "model/maint/defaults/default_channel.h"
#include "platform/config_files.h"
#include "platform/lang_text.h"
#include "platform/notifier.h"

namespace vesparin::commands {

bool ReportSettingsWrite(bool ok, std::string_view file) {
    if (!ok)
        platform::notify(GetLangText(kTextSettingsNotWritten, "OTHER") + " " + std::string(file),
                         platform::Buttons::Ok, platform::Icon::Warning);
    return ok;
}

bool StoreMySetupKey(std::string_view key, std::string_view value) {
    return ReportSettingsWrite(platform::WriteMySetupString(key, value), platform::MySetupFile().string());
}

bool StoreExtendedOptions() {
    // The save takes its flags from AppOptions(), so a change must already be in there when this
    // is called.
    return ReportSettingsWrite(SaveExtendedOptions(), platform::ExtendedOptionsFile().string());
}

bool StoreDefaultChannel(const CHData& channel) {
    return ReportSettingsWrite(SaveDefaultChannel(channel, platform::DefaultChannelFile()),
                               platform::DefaultChannelFile().string());
}

}  // namespace vesparin::commands
