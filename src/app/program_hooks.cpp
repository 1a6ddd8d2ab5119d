/*
 * Connects the start-up sequence and the link to the core subsystems. The hooks are small lambdas
 * that reach program-wide state when RunStartup calls them, not when they are built. The other two
 * functions carry the port handle from the link to the configuration, and the chosen port from the
 * configuration to the link.
 */
#include "app/program_hooks.h"

#include <string>

#include "app/app_config.h"
#include "app/tools/service_tools.h"
#include "datafile/data_file.h"
#include "import/sibling/sibling_registry.h"
#include "model/maint/lists/list_state.h"
#include "model/radio_info.h"
#include "platform/config_files.h"
#include "radio/codec/block_marks.h"
#include "radio/codec/codec_state.h"
#include "radio/link/comm_log.h"
#include "radio/link/comm_port.h"
#include "radio/link/link_settings.h"
#include "radio/link/link_state.h"
#include "radio/link/session/password.h"

namespace vesparin {

StartupHooks ProgramStartupHooks() {
    // Before the last file is opened, which may be a sibling model's.
    import::RegisterSiblingImporters();
    // InitCTCSSList, ResetFileCommandState, LoadHelpTipFile, ListComPorts and InitNewData stay
    // empty here. RunStartup then lists the ports through the platform and skips the other four.
    StartupHooks hooks;
    hooks.InitTestExportSelection = [] {
        // Encoders mark the units they write in the transfer marks (normal mode).
        CodecState() = CodecStateData{};
        TestExportMarks().clear();
    };
    // The calls inside these lambdas reach the free functions, not the hooks of the same name, so
    // no hook calls itself.
    hooks.ResetLinkState = [] {
        CloseCommPort();
        ResetLinkState();
        SetCommLogOn(false);
        SessionPassWord().clear();
    };
    hooks.ResetListState = [] { ResetListState(); };
    hooks.ReadFactoryTestMarker = [] { tools::ReadFactoryTestMarker(); };
    hooks.InitRadioInfoDefaults = [] { InitRadioInfoDefaults(); };
    hooks.GetCurrentFileName = [] { return datafile::CurrentDocument().CurrentFile.string(); };
    // RunStartup sets this name before it calls OpenDataFile, and puts back the earlier name if
    // the load fails.
    hooks.SetCurrentFileName = [](const std::string& name) { datafile::CurrentDocument().CurrentFile = name; };
    hooks.OpenDataFile = [](bool quiet) { return datafile::OpenDataFile(quiet); };
    return hooks;
}

// A handle other than 0 still in the file at the next start is cleared by ReadMySetup.
void InstallCommHandleMirror() {
    SetCommHandleMirror([](int32_t handle) {
        AppConfig().CommHandle = handle;
        platform::WriteMySetupString("CommHandle", std::to_string(handle));
    });
}

void ApplyConfiguredPort() { LinkConfig().comPort = AppConfig().comPort; }

}  // namespace vesparin
