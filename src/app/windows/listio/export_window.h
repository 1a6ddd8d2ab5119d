#pragma once
// The rules of the list export window: one path box per list type, a button per list that
// asks for its file, "Export" for the lists whose box holds a path, and the export of all
// lists into one folder with a list index. Only the working copy's lists are read.
#include <array>
#include <string>

#include "app/commands/path_chooser.h"
#include "app/windows/common/text_field_model.h"
#include "listio/port_list.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::windows {

inline constexpr int kTextExportCaption = 29130;
inline constexpr int kTextExportAllLists = 29131;  // the button and its question
inline constexpr int kTextExportButton = 29132;
inline constexpr int kTextExportClose = 29103;
inline constexpr int kTextListIndexFiles = 29104;
inline constexpr int kTextReplaceFile = 99120;

class ExportWindow {
public:
    ExportWindow(const DataSet& data, commands::PathChooser& paths);

    // TextBox1(0..19): the file chosen for each list type; empty: that list is not written.
    std::array<TextFieldModel, listio::kPortListTypeCount> pathBoxes;

    // Command1(i): asks for the file of list type i; an existing file must be confirmed.
    void Command1_Click(int index);
    // Writes every list whose box holds a path. True: the window closes.
    bool Command_Export_Click();
    // Asks for the index file and writes every list beside it. True: the window closes.
    bool Command_List_Click();

private:
    const DataSet& data_;
    commands::PathChooser& paths_;
};

}  // namespace vesparin::windows
