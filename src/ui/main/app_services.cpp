/*
 * Answers the main window from program-wide state: the text and number getters read the model
 * identity, language, configuration or current document at the moment of the call, so a change
 * shows at the next call. The font and port setters change the configuration in memory before they
 * write it to the setup. Saving is handed in from outside through setSaveCommand.
 */
#include "ui/main/app_services.h"

#include "app/app_config.h"
#include "app/program_hooks.h"
#include "app/startup.h"
#include "app/tools/service_tools.h"
#include "datafile/data_copies.h"
#include "datafile/data_file.h"
#include "model/identity/band_sets.h"
#include "model/identity/model_identity.h"
#include "platform/config_files.h"
#include "platform/folders.h"
#include "platform/lang_text.h"
#include "platform/port_enum.h"
#include "platform/serial/port_names.h"
#include "radio/link/comm_port.h"

namespace vesparin::ui {

std::vector<platform::ComPortInfo> SystemPorts::EnumComPorts() {
    // One query serves both the port-name table and the caller.
    auto ports = platform::ListComPorts();
    platform::EnumComPorts(ports);  // the port-name table follows what is shown
    return ports;
}

bool SystemPorts::isTerminalDevice(const std::string& path) { return platform::IsTerminalDevice(path); }
platform::OpenError SystemPorts::portCheck(const std::string& path) { return platform::TerminalDeviceCheck(path); }

std::string AppServices::bandText() const { return ModelIdentity().BandText; }

std::string AppServices::currentFilePath() const { return datafile::CurrentDocument().CurrentFile.string(); }

std::string AppServices::modelName() const { return GetModelName(ModelIdentity().ModelText); }

std::string AppServices::bandLines() const {
    // One line a line: the CR of each CR LF is dropped.
    const std::string crlf = GetBandLines(ModelIdentity().BandSet);
    std::string lines;
    lines.reserve(crlf.size());
    // Just a CR directly before an LF goes: "A\r\nB\rC" becomes "A\nB\rC". The i + 1 test keeps
    // the look ahead inside the string when a CR comes last.
    for (size_t i = 0; i < crlf.size(); ++i)
        if (!(crlf[i] == '\r' && i + 1 < crlf.size() && crlf[i + 1] == '\n')) lines.push_back(crlf[i]);
    return lines;
}

std::string AppServices::versionText() const { return FormatVersionText(ModelIdentity().VersionText); }
std::string AppServices::editionWord() const { return LangState().EditionWord; }
bool AppServices::factoryTestMode() const { return tools::FactoryTestMode(); }
std::string AppServices::softFont() const { return AppConfig().Soft_Font; }

void AppServices::storeSoftFont(const std::string& name) {
    AppConfig().Soft_Font = name;
    platform::WriteMySetupString("Soft_Font", name);  // a failed write still keeps the font for the run
}

int AppServices::languageIndex() const { return LangState().LanguageIndex; }
std::string AppServices::languageFile() const { return LangState().LanguageFile; }
void AppServices::chooseLanguage(int index) { SetLanguageByIndex(index); }
std::filesystem::path AppServices::helpFolder() const { return platform::ShippedFilesFolder() / "Help"; }
std::string AppServices::comPort() const { return AppConfig().comPort; }

void AppServices::setComPort(const std::string& path, bool store) {
    AppConfig().comPort = path;
    ApplyConfiguredPort();  // the next session opens the port just chosen
    // Without store the port holds for this run, and the setup keeps its earlier entry.
    if (store) platform::WriteMySetupString("comPort", path);
}

bool AppServices::isDataChanged() const { return datafile::IsDataChanged(); }
// While no save command is set this gives false, which Form_QueryUnload passes on, so a Yes then
// keeps the window open.
bool AppServices::saveData() { return save_ && save_(); }

std::string AppServices::savePrompt() const { return platform::ReadCurrentLangFile(9001, "MSG", 512); }

// Only names the two closing steps; RunShutdown decides when each of them runs.
void AppServices::shutDown(const std::function<void()>& unloadWindows) {
    ShutdownHooks hooks;
    hooks.ClosePort = [] { CloseCommPort(); };
    hooks.UnloadWindows = unloadWindows;
    RunShutdown(hooks);
}

}  // namespace vesparin::ui
