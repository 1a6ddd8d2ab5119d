/*
 * Runs the File commands over the one shared document, asking the user first and touching data or
 * file name only once the answers allow it. New and Open pass through OfferSave, which can run
 * Save; Save turns into Save As for untitled data, and both end in SaveDataFile. Loading and
 * saving take no path: they work on the document's CurrentFile, so a command sets that name before
 * the call and puts the old one back when the call fails.
 */
#include "app/commands/file_commands.h"

#include "app/commands/document_steps.h"
#include "datafile/data_copies.h"
#include "datafile/data_file.h"
#include "platform/lang_text.h"
#include "platform/notifier.h"

namespace vesparin::commands {
namespace {

std::string text(int id) { return GetLangText(id, "OTHER"); }
std::string rdtFilter() { return text(kTextDataFiles) + " (*.rdt)|*.rdt"; }
std::string dcfFilter() { return text(kTextOlderDataFiles) + " (*.dcf)|*.dcf"; }

}  // namespace

std::filesystem::path WithDataFileExtension(std::filesystem::path typed) {
    // The has_filename test keeps an empty path, or one that ends in a separator, from becoming a
    // bare ".rdt".
    if (!typed.has_extension() && typed.has_filename()) typed += ".rdt";
    return typed;
}

std::string ReadSavePrompt() { return platform::ReadCurrentLangFile(9001, "MSG", 512); }

FileCommands::FileCommands(PathChooser& paths, FileCommandHooks hooks)
    : paths_(paths), hooks_(std::move(hooks)), dialogFilter_(rdtFilter()) {}

void FileCommands::showHelp(const char* topic) const {
    if (hooks_.showHelp) hooks_.showHelp(topic);
}

bool FileCommands::OfferSave(std::string_view prompt) {
    if (!datafile::IsDataChanged()) return true;
    switch (platform::notify(prompt, platform::Buttons::YesNoCancel, platform::Icon::Warning)) {
        case platform::Answer::No: return true;
        // Save asks its own question, so a Cancel there also comes back as false and stops the
        // caller.
        case platform::Answer::Yes: return mnuFileSave_Click();
        default: return false;
    }
}

void FileCommands::mnuFileNew_Click() {
    showHelp("FileNew");
    if (!OfferSave(ReadSavePrompt())) return;
    // Set > Initialization skips this second question, but the save prompt above still comes.
    if (!setInitialization_ &&
        platform::notify(text(kTextNewConfirm), platform::Buttons::OkCancel, platform::Icon::Warning) !=
            platform::Answer::Ok)
        return;
    ResetDataAndShow();
}

void FileCommands::MnuSetInit_Click() {
    showHelp("SetInitialization");
    setInitialization_ = true;
    mnuFileNew_Click();
    setInitialization_ = false;
}

void FileCommands::mnuFileOpen_Click() {
    showHelp("FileOpen");
    if (!OfferSave(text(kTextOpenSavePrompt))) return;
    OpenDataFileDialog();
}

void FileCommands::OpenDataFileDialog() {
    datafile::DocumentState& doc = datafile::CurrentDocument();
    // A copy, because doc refers to the live document and its name is overwritten below.
    const std::filesystem::path kept = doc.CurrentFile;
    dialogFilter_ = rdtFilter() + "|" + dcfFilter();
    const auto chosen = paths_.openPath(dialogFilter_);
    if (!chosen) return;  // the two-entry filter stays until an open runs to its end

    doc.CurrentFile = *chosen;
    const bool loaded = datafile::OpenDataFile(false);
    std::string name = doc.CurrentFile.string();
    // Only the last three characters count, so the test is made on the name's text and not on its
    // extension.
    const bool ownName = name.size() >= 3 && name.compare(name.size() - 3, 3, "rdt") == 0;
    if (!loaded) {
        // A failed open leaves the data as it was, so the data keeps its name too.
        doc.CurrentFile = kept;
    } else if (!ownName) {
        // Data read from another name is saved as an own file beside it, never over it.
        name.replace(name.size() >= 3 ? name.size() - 3 : 0, std::string::npos, "rdt");
        // "old.dcf" becomes "old.rdt" here. It is not remembered as LastFile yet, since no such
        // file has been written; SaveDataFile does that after a save.
        doc.CurrentFile = name;
        ShowListByData();  // the caption names the new file
    } else {
        RememberLastFile(doc.CurrentFile);
    }
    // Reached after a failed load too. Save As uses the same string, so it offers the .rdt entry
    // alone again.
    dialogFilter_ = rdtFilter();
}

bool FileCommands::mnuFileSave_Click() {
    showHelp("FileSave");
    const datafile::DocumentState& doc = datafile::CurrentDocument();
    if (doc.IsUntitled) return mnuFileSaveAs_Click();
    const std::string question = '"' + doc.CurrentFile.filename().string() + "\"" + text(kTextSaveQuestion);
    if (platform::notify(question, platform::Buttons::OkCancel, platform::Icon::Question) != platform::Answer::Ok)
        return false;
    return SaveDataFile();
}

bool FileCommands::mnuFileSaveAs_Click() {
    showHelp("FileSaveAs");
    datafile::DocumentState& doc = datafile::CurrentDocument();
    const auto chosen = paths_.savePath(doc.CurrentFile, dialogFilter_);
    if (!chosen) return false;
    const std::filesystem::path kept = doc.CurrentFile;
    // Must come before SaveDataFile, which writes to and remembers CurrentFile.
    doc.CurrentFile = WithDataFileExtension(*chosen);
    if (SaveDataFile()) return true;
    doc.CurrentFile = kept;  // nothing was written there, so the data keeps its old name
    return false;
}

bool FileCommands::SaveDataFile() {
    // Reports its own outcome. Only a written file is worth reopening at the next start.
    if (!datafile::SaveCurAllData()) return false;
    // The result is not passed on: the data is already written, so the save counts as done.
    RememberLastFile(datafile::CurrentDocument().CurrentFile);
    return true;
}

void FileCommands::MnuToolExport_Click() {
    // Without an exporter no dialog is shown.
    if (!hooks_.exportFile) return;
    const auto chosen = paths_.savePath({}, dcfFilter());
    if (!chosen) return;
    hooks_.exportFile(*chosen);
}

}  // namespace vesparin::commands
