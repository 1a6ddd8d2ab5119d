#include "ui/main/app_services.h"

#include "platform/lang_text.h"

namespace vesparin::ui {

std::string LanguageFileOfIndex(int index) {
    switch (index) {
        case 2: return "chinese.ini";
        case 3: return "Tchinese.ini";
        case 4: return "German.ini";
        case 5: return "Russian.ini";
        case 6: return "spanish.ini";
        default: return "english.ini";
    }
}

AppServices::AppServices(std::filesystem::path resourceFolder, std::filesystem::path configFolder)
    : resources_(std::move(resourceFolder)), config_(std::move(configFolder)) {
    chooseLanguage(languageIndex_);
}

std::string AppServices::bandText() const { return "UHF{400 - 480 MHz} VHF{136 - 174 MHz}"; }
std::string AppServices::currentFilePath() const { return "new.rdt"; }
std::string AppServices::modelName() const { return "VESPARIN"; }
std::string AppServices::bandLines() const { return "UHF{400 - 480 MHz}\nVHF{136 - 174 MHz}"; }
std::string AppServices::versionText() const { return "V1.00"; }
std::string AppServices::editionWord() const { return {}; }
bool AppServices::factoryTestMode() const { return false; }
std::string AppServices::softFont() const { return softFont_; }
void AppServices::storeSoftFont(const std::string& name) { softFont_ = name; }
int AppServices::languageIndex() const { return languageIndex_; }
std::string AppServices::languageFile() const { return LanguageFileOfIndex(languageIndex_); }

void AppServices::chooseLanguage(int index) {
    languageIndex_ = index;
    platform::setLanguageFiles(languageFolder() / languageFile(), languageFolder() / "english.ini");
}

std::filesystem::path AppServices::helpFolder() const { return resources_ / "Help"; }
std::string AppServices::comPort() const { return comPort_; }
void AppServices::setComPort(const std::string& path, bool) { comPort_ = path; }
bool AppServices::isDataChanged() const { return false; }
std::string AppServices::savePrompt() const { return GetLangText(9001, "MSG"); }
bool AppServices::saveData() { return false; }
void AppServices::shutDown() {}
std::vector<std::string> AppServices::commLogLines() const { return {}; }

}  // namespace vesparin::ui
