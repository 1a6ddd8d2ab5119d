#pragma once
// The program's MainWindowServices: the start-up state of this run behind the main window.
#include <filesystem>

#include "ui/main/main_window_services.h"
#include "ui/main/program_grid_texts.h"

namespace vesparin::ui {

class NoPorts final : public PortEnumerator {
public:
    std::vector<std::string> EnumComPorts() override { return {}; }
};

class AppServices final : public MainWindowServices {
public:
    // resourceFolder holds "language" and "Help"; configFolder the files the program writes.
    AppServices(std::filesystem::path resourceFolder, std::filesystem::path configFolder);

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
    void setComPort(const std::string& path, bool store) override;
    bool isDataChanged() const override;
    std::string savePrompt() const override;
    bool saveData() override;
    void shutDown() override;
    std::vector<std::string> commLogLines() const override;

private:
    std::filesystem::path languageFolder() const { return resources_ / "language"; }
    std::filesystem::path resources_;
    std::filesystem::path config_;
    ProgramGridTexts gridTexts_;
    NoPorts ports_;
    int languageIndex_ = 1;
    std::string softFont_;
    std::string comPort_;
};

// Language file of a language index ("english.ini" for any index it does not know).
std::string LanguageFileOfIndex(int index);

}  // namespace vesparin::ui
