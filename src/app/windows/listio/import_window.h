#pragma once
// The rules of the list import window: one file box per list type, Import for the boxes that
// hold a path, and the import of every list a list index names. One press is one run: the
// files are read into a fresh staging, and only a run in which every file was read commits
// into the working copy; a failed or refused run leaves the working copy as it was.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/commands/path_chooser.h"
#include "app/windows/common/text_field_model.h"
#include "listio/port_list.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::listio {
class ImportRun;
}

namespace vesparin::windows {

inline constexpr int kTextImportCaption = 29100;
inline constexpr int kTextImportAllLists = 29101;  // the button and its question
inline constexpr int kTextImportButton = 29102;
inline constexpr int kTextImportClose = 29103;
inline constexpr int kTextShowConflicts = 99011;
inline constexpr int kTextConflictsCaption = 29210;
inline constexpr int kTextConflictsHeader = 29211;

class ImportWindow {
public:
    ImportWindow(DataSet& working, commands::PathChooser& paths);
    ~ImportWindow();

    // TextBox1(0..19): the file of each list type; empty: that list is not read.
    std::array<TextFieldModel, listio::kPortListTypeCount> pathBoxes;

    // Shows the conflict log of the run (the conflicts window); set by the view.
    std::function<void(const std::vector<std::string>&)> showConflicts;

    // CommandButton1(i): picks the file of list type i.
    void CommandButton1_Click(int index);
    // Reads the files in the boxes and commits them. True: the window closes.
    bool Command_Import_Click();
    // Reads the files a list index names and commits them. True: the window closes.
    bool Command_List_Click();

    // Lists were imported into the working copy (the main window then redraws everything).
    bool ListImportDone() const { return done_; }

private:
    void finish(listio::ImportRun& run);
    void offerConflicts(const listio::ImportRun& run);

    DataSet& working_;
    commands::PathChooser& paths_;
    bool done_ = false;
};

}  // namespace vesparin::windows
