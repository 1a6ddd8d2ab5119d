/*
 * Keeps the document's name, its untitled mark and the display in step when data is replaced or
 * read, and records the last file used.
 */
#include "app/commands/document_steps.h"

#include "app/app_config.h"
#include "app/commands/settings_writes.h"
#include "datafile/data_file.h"
#include "model/maint/clipboard/row_clipboard.h"
#include "model/maint/defaults/default_channel.h"
#include "model/new_data.h"
#include "model/program_records.h"
#include "platform/config_files.h"

namespace vesparin::commands {

void InstallNewDataPreparer() {
    SetNewDataPreparer([] {
        ClearRowClipboardFlags();
        datafile::DocumentState& doc = datafile::CurrentDocument();
        doc.CurrentFile = kUntitledFileName;
        doc.IsUntitled = true;
        // The limits are fetched when the preparer runs, not when it is installed.
        LoadDefaultChannel(DefaultChannel(), platform::DefaultChannelFile(), CurrentNewDataInputs().Limits);
    });
}

void ShowListByData() {
    // With no callback set, this does nothing.
    if (const auto& show = datafile::CurrentDocument().ShowListByData) show();
}

void ShowReadData() {
    datafile::DocumentState& doc = datafile::CurrentDocument();
    doc.CurrentFile = kUntitledFileName;
    doc.IsUntitled = true;
    // Shown last, so the callback finds the untitled state already set.
    ShowListByData();
}

void ResetDataAndShow() {
    InitNewData();
    ShowListByData();
}

bool RememberLastFile(const std::filesystem::path& file) {
    // Set before storing, so this run keeps the name even if the store returns false.
    AppConfig().LastFile = file.string();
    return StoreMySetupKey("LastFile", file.string());
}

}  // namespace vesparin::commands
