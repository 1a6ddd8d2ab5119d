/*
 * Reads list files into a local ImportRun and commits it to the working data set at the end. Both
 * import commands follow the same path: a failed read offers the conflict log and returns false, a
 * good one goes through finish, which commits, reports and redraws. Because the run is local, an
 * early return discards what it had read. Once finish sets done_, it stays set for the window's
 * lifetime.
 */
#include "app/windows/listio/import_window.h"

#include "listio/import/import_run.h"
#include "model/fixed_text.h"
#include "model/maint/lists/list_state.h"
#include "model/maint/repair/grid_redraw.h"
#include "model/utf16.h"
#include "platform/lang_text.h"
#include "platform/notifier.h"
#include "platform/show_progress.h"

namespace vesparin::windows {
namespace {

constexpr int kTextListIndexFiles = 29104;

std::filesystem::path pathOf(std::u16string_view text) { return std::filesystem::path(utf16ToUtf8(text)); }

}  // namespace

ImportWindow::ImportWindow(DataSet& working, commands::PathChooser& paths) : working_(working), paths_(paths) {}
ImportWindow::~ImportWindow() = default;

void ImportWindow::CommandButton1_Click(int index) {
    if (index < 0 || index >= listio::kPortListTypeCount) return;
    std::string caption;
    for (char c : utf16ToUtf8(listio::GetListButtonCaption(static_cast<listio::PortListType>(index))))
        if (c != '&') caption += c;
    std::string filter = caption + " (*.CSV)|*.CSV";
    // Each filter is a pair of label and pattern separated by a bar, so the two contact lists get
    // a second pair appended rather than a changed first one.
    if (index == listio::kPortContacts || index == listio::kPortContactDb) filter += "|Down Contact List (*.cgi)|*.cgi";
    const auto chosen = paths_.openPath(filter);
    if (chosen && !chosen->empty()) pathBoxes[static_cast<size_t>(index)].set(utf8ToUtf16(chosen->string()));
}

// Serves failed runs as well as finished ones, so the user can see the conflicts found before a
// file stopped the import.
void ImportWindow::offerConflicts(const listio::ImportRun& run) {
    if (!run.conflictsReported()) return;
    if (platform::notify(GetLangText(kTextShowConflicts), platform::Buttons::YesNo, platform::Icon::Question) ==
            platform::Answer::Yes &&
        showConflicts)
        showConflicts(run.conflictLog());
}

// The commit comes first: the conflict log is purely informative by then and no answer undoes the
// import. The redraw must follow the commit, or the grid would show the old records.
void ImportWindow::finish(listio::ImportRun& run) {
    run.commit(working_);
    done_ = true;
    platform::notify("Import Complete!");
    offerConflicts(run);
    ReShow_GridData(listState().CurListType);
}

bool ImportWindow::Command_Import_Click() {
    listio::ImportRun run;
    std::vector<listio::PortListType> filled;
    platform::Init_Show_Progress();
    // The first pass registers one progress stage per filled box, weighted by the list's capacity,
    // so that the total is known before the display starts. The second pass reads the files in the
    // same order.
    for (listio::PortListType t = 0; t < listio::kPortListTypeCount; ++t)
        if (!rtrimNul(pathBoxes[static_cast<size_t>(t)].text).empty()) {
            filled.push_back(t);
            platform::Add_Show_Progress_Stage(listio::GetListCapacity(t));
        }
    if (!filled.empty()) platform::StartShow_Progress(GetLangText(listio::kTextImportProgress));
    for (listio::PortListType t : filled) {
        // The stage is noted before reading so that the check after it can tell whether the import
        // moved the progress on itself. Advancing only when it did not keeps one stage per file;
        // otherwise a stage would be skipped or counted twice.
        const int stage = platform::Show_Progress_Stage();
        if (run.importFile(t, pathOf(rtrimNul(pathBoxes[static_cast<size_t>(t)].text))) != listio::FileResult::Read) {
            // The first file that cannot be read ends the run, including lists already read.
            // Progress is closed before the question appears.
            platform::EndShow_Progress();
            offerConflicts(run);
            return false;
        }
        if (platform::Show_Progress_Stage() == stage) platform::Next_Show_Progress_Index();
    }
    platform::EndShow_Progress();
    finish(run);
    return true;
}

bool ImportWindow::Command_List_Click() {
    const auto chosen = paths_.openPath(GetLangText(kTextListIndexFiles) + " (*.LST)|*.LST");
    if (!chosen || chosen->empty()) return false;
    if (platform::notify(GetLangText(kTextImportAllLists), platform::Buttons::YesNo, platform::Icon::Question) !=
        platform::Answer::Yes)
        return false;
    listio::ImportRun run;
    if (!run.importFileList(*chosen)) {
        offerConflicts(run);
        return false;
    }
    finish(run);
    return true;
}

}  // namespace vesparin::windows
