/*
 * Turns chosen paths into list exports. The per-list buttons only fill path boxes; writing starts
 * with one of the two export commands, which collects its results in a single ExportRun and hands
 * that to reportEnd. Export walks the boxes in list-type order, while the list command ignores
 * them and works from the default index. The data set and path chooser are held by reference and
 * must outlive the window.
 */
#include "app/windows/listio/export_window.h"

#include <system_error>

#include "listio/list_export.h"
#include "listio/list_index.h"
#include "model/fixed_text.h"
#include "model/utf16.h"
#include "platform/lang_text.h"
#include "platform/notifier.h"

namespace vesparin::windows {
namespace {

// Button captions mark their access key with an ampersand, which would show up as a stray
// character in the file dialog's filter.
std::string withoutAmpersands(std::u16string_view caption) {
    std::u16string out;
    for (char16_t c : caption)
        if (c != u'&') out += c;
    return utf16ToUtf8(out);
}

std::filesystem::path pathOf(std::u16string_view text) { return std::filesystem::path(utf16ToUtf8(text)); }

void reportEnd(const listio::ExportRun& run) {
    listio::ShowChangedTexts(run);
    // Only a run in which every file was written is complete; each failure was shown already.
    if (run.allWritten) platform::notify("Export Complete!");
}

}  // namespace

ExportWindow::ExportWindow(const DataSet& data, commands::PathChooser& paths) : data_(data), paths_(paths) {}

void ExportWindow::Command1_Click(int index) {
    if (index < 0 || index >= listio::kPortListTypeCount) return;
    const std::string filter =
        withoutAmpersands(listio::GetListButtonCaption(static_cast<listio::PortListType>(index))) + " (*.CSV)|*.CSV";
    const auto chosen = paths_.savePath(pathOf(pathBoxes[static_cast<size_t>(index)].text), filter);
    // Cancelling leaves the box as it was, so an earlier choice still counts.
    if (!chosen || chosen->empty()) return;
    TextFieldModel& box = pathBoxes[static_cast<size_t>(index)];
    // With the error_code overload a failed check does not throw; it counts as no existing file,
    // and the path is taken without a question.
    std::error_code ec;
    if (std::filesystem::exists(*chosen, ec)) {
        const std::string question = chosen->string() + "\r\n" + GetLangText(kTextReplaceFile);
        const bool replace = platform::notify(question, platform::Buttons::YesNo, platform::Icon::Question) ==
                             platform::Answer::Yes;
        // Answering No empties the box instead of restoring its earlier path, so this list drops
        // out of the export until a file is picked again.
        box.set(replace ? utf8ToUtf16(chosen->string()) : std::u16string());
        return;
    }
    box.set(utf8ToUtf16(chosen->string()));
}

bool ExportWindow::Command_Export_Click() {
    listio::ExportRun run;
    for (listio::PortListType t = 0; t < listio::kPortListTypeCount; ++t) {
        const std::u16string_view path = rtrimNul(pathBoxes[static_cast<size_t>(t)].text);
        if (!path.empty()) listio::ExportToFile(data_, t, pathOf(path), run);
    }
    reportEnd(run);
    return true;
}

bool ExportWindow::Command_List_Click() {
    const std::string filter = GetLangText(kTextListIndexFiles) + " (*.LST)|*.LST";
    const auto chosen = paths_.savePath({}, filter);
    // A path that ends in a separator names a folder and gives no index file to write, so it is
    // treated like a cancel.
    if (!chosen || chosen->empty() || !chosen->has_filename()) return false;
    if (platform::notify(GetLangText(kTextExportAllLists), platform::Buttons::YesNo, platform::Icon::Question) !=
        platform::Answer::Yes)
        return false;
    listio::ExportRun run;
    listio::ExportToFileList(data_, *chosen, listio::DefaultListIndex(), run);
    reportEnd(run);
    return true;
}

}  // namespace vesparin::windows
