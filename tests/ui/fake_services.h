/*
 * Stands in for the services the main window asks for, answering from public fields that a test
 * fills beforehand and inspects afterwards. Calls that would save, store a port or shut down only
 * update fields and counters, apart from running the callback they are given. The language calls
 * are the exception: with switchLanguageFiles set they go through to the program's real language
 * state.
 */
#pragma once
// Main-window services for tests: plain fields the test sets and reads back.
#include <filesystem>
#include <map>
#include <set>

#include "fake_grid_texts.h"
#include "platform/lang_text.h"
#include "ui/main/main_window_services.h"

namespace vesparin::test {

class FakePorts final : public ui::PortEnumerator {
public:
    std::vector<platform::ComPortInfo> EnumComPorts() override {
        std::vector<platform::ComPortInfo> ports;
        // A path without an entry in byId is reported with an empty link, and the lookup adds that
        // empty entry to the map.
        for (const std::string& path : present) ports.push_back({path, "USB serial adapter", byId[path]});
        return ports;
    }
    // Independent of present, so a test can have a listed port that is no terminal, or a terminal
    // that is not listed.
    bool isTerminalDevice(const std::string& path) override { return terminals.count(path) > 0; }
    std::vector<std::string> present;
    std::map<std::string, std::string> byId;  // path -> by-id link
    std::set<std::string> terminals;          // paths that open as terminals
};

class FakeServices final : public ui::MainWindowServices {
public:
    const ui::GridTextSource& gridTexts() const override { return texts; }
    std::string bandText() const override { return "UHF{400 - 480 MHz} VHF{136 - 174 MHz}"; }
    std::string currentFilePath() const override { return filePath; }
    std::string modelName() const override { return "VESPARIN"; }
    std::string bandLines() const override { return "UHF{400 - 480 MHz}\nVHF{136 - 174 MHz}"; }
    std::string versionText() const override { return "V1.00"; }
    std::string editionWord() const override { return edition; }
    bool factoryTestMode() const override { return factoryTest; }
    std::string softFont() const override { return font; }
    void storeSoftFont(const std::string& name) override { font = name; }
    int languageIndex() const override { return language; }
    std::string languageFile() const override { return switchLanguageFiles ? LangState().LanguageFile : "english.ini"; }
    // The header prefix changes with the index: after index 2 the fake's column 1 of list 0 reads
    // "lang2:H0.1". The process-wide language is touched only when switchLanguageFiles is set, and
    // that change outlives this object.
    void chooseLanguage(int index) override {
        language = index;
        texts.language = "lang" + std::to_string(index) + ":";
        if (switchLanguageFiles) SetLanguageByIndex(index);
    }
    std::filesystem::path helpFolder() const override {
        return std::filesystem::path(VESPARIN_SOURCE_DIR) / "resources/Help";
    }
    ui::PortEnumerator& ports() override { return portList; }
    std::string comPort() const override { return port; }
    void setComPort(const std::string& path, bool store) override {
        port = path;
        // A port chosen for the session only changes port and leaves storedPort as it was.
        if (store) storedPort = path;
    }
    bool isDataChanged() const override { return changed; }
    std::string savePrompt() const override { return "Save changes?"; }
    // Counts the attempt even when saveSucceeds makes it fail, and leaves changed as the test set
    // it.
    bool saveData() override {
        ++saves;
        return saveSucceeds;
    }
    void shutDown(const std::function<void()>& unloadWindows) override {
        ++shutDowns;
        // Calling an empty std::function would throw, so a missing callback is skipped.
        if (unloadWindows) unloadWindows();
    }

    FakeGridTexts texts;
    FakePorts portList;
    std::string filePath = "new.rdt";
    std::string edition;
    bool factoryTest = false;
    std::string font;
    int language = 1;
    bool switchLanguageFiles = false;  // a language change also switches the shipped language file
    std::string port;
    // A starting value that is no port path tells "never stored" apart from storing an empty path.
    std::string storedPort = "unchanged";
    bool changed = false;
    bool saveSucceeds = true;
    int saves = 0;
    int shutDowns = 0;
};

}  // namespace vesparin::test
