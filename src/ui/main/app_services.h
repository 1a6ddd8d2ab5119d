/*
 * Declares the link between the main window's service interface and the program's state. Besides
 * the save command, an AppServices holds only the grid texts and the port lister, which it hands
 * out by reference, so those references last as long as the object.
 */
#pragma once
// The program's MainWindowServices: the state of this run (configuration, language,
// model identity, working copy) behind the main window.
#include <functional>

#include "ui/main/main_window_services.h"
#include "ui/main/program_grid_texts.h"

namespace vesparin::ui {

// The serial ports the system lists.
class SystemPorts final : public PortEnumerator {
public:
    // More than a query: it also passes the list on to the program's port-name table.
    std::vector<platform::ComPortInfo> EnumComPorts() override;
    bool isTerminalDevice(const std::string& path) override;
    platform::OpenError portCheck(const std::string& path) override;
};

// frmMain works on the services object it is given, so this one has to outlive the window.
class AppServices final : public MainWindowServices {
public:
    const GridTextSource& gridTexts() const override { return gridTexts_; }
    std::string bandText() const override;
    std::string currentFilePath() const override;
    std::string modelName() const override;
    std::string bandLines() const override;
    std::string versionText() const override;
    std::string editionWord() const override;
    bool factoryTestMode() const override;
    std::string softFont() const override;
    void storeSoftFont(const std::string& name) override;
    int languageIndex() const override;
    std::string languageFile() const override;
    void chooseLanguage(int index) override;
    std::filesystem::path helpFolder() const override;
    PortEnumerator& ports() override { return ports_; }
    std::string comPort() const override;
    // With store false the path is changed in memory but not written to the setup.
    void setComPort(const std::string& path, bool store) override;
    bool isDataChanged() const override;
    std::string savePrompt() const override;
    bool saveData() override;
    void shutDown(const std::function<void()>& unloadWindows) override;

    // The File > Save command the close question runs.
    void setSaveCommand(std::function<bool()> save) { save_ = std::move(save); }

private:
    // Empty until setSaveCommand is called; saveData() tests for that and gives false.
    std::function<bool()> save_;
    ProgramGridTexts gridTexts_;
    SystemPorts ports_;
};

}  // namespace vesparin::ui
