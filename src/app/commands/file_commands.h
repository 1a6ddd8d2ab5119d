#pragma once
// The File commands of the main window (New, Open, Save, Save As, Set > Initialization,
// Tools > Export) over the program's document: the current file name, the untitled flag,
// the working copy and the file image. A command that asked for a save goes on only when
// the save succeeded; a failed or cancelled save keeps the data and the window as they were.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "app/commands/path_chooser.h"

namespace vesparin::commands {

// Language texts of these commands (section "OTHER").
inline constexpr int kTextNewConfirm = 99112;
inline constexpr int kTextSaveQuestion = 99114;  // follows the quoted file name
inline constexpr int kTextOpenSavePrompt = 99115;
inline constexpr int kTextDataFiles = 99116;
inline constexpr int kTextOlderDataFiles = 99121;

struct FileCommandHooks {
    std::function<void(const std::string&)> showHelp;  // quick-help topic by key
    // Tools > Export: writes the older layout and reports the outcome; empty while the
    // program has no exporter.
    std::function<void(const std::filesystem::path&)> exportFile;
};

// A name typed without an extension ("mine") is a data file ("mine.rdt"); any other name
// stays as typed.
std::filesystem::path WithDataFileExtension(std::filesystem::path typed);

// The save prompt of New and Read: key 9001 of section "MSG" of the current language file,
// without fallback (a missing key gives an empty prompt).
std::string ReadSavePrompt();

class FileCommands {
public:
    FileCommands(PathChooser& paths, FileCommandHooks hooks);

    void mnuFileNew_Click();
    void MnuSetInit_Click();
    void mnuFileOpen_Click();
    // True when the data was written.
    bool mnuFileSave_Click();
    bool mnuFileSaveAs_Click();
    void MnuToolExport_Click();
    bool canExport() const { return static_cast<bool>(hooks_.exportFile); }

    // With unsaved changes, asks the prompt with Yes, No and Cancel. True when the caller may
    // go on: No, or Yes and the save succeeded.
    bool OfferSave(std::string_view prompt);

    // The filter the open and save dialog offers now.
    const std::string& dialogFilter() const { return dialogFilter_; }

private:
    void showHelp(const char* topic) const;
    bool SaveDataFile();
    void OpenDataFileDialog();

    PathChooser& paths_;
    FileCommandHooks hooks_;
    std::string dialogFilter_;
    bool setInitialization_ = false;
};

}  // namespace vesparin::commands
