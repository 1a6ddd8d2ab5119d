// File > New, Open, Save and Save As through the window's menu items, over real files.
#include <QAction>
#include <fstream>

#include "app/app_config.h"
#include "commands_fixture.h"
#include "datafile/data_copies.h"
#include "datafile/data_file.h"
#include "model/dataset.h"
#include "platform/config_files.h"
#include "platform/lang_text.h"

namespace vesparin::test {
namespace {

using platform::Answer;

// Uses channel entry 9 as a marker for the data the document holds: an edit names it, and the name
// read back shows whether the data was kept, replaced or loaded from a file.
class FileCommandsTest : public CommandsFixture {
protected:
    datafile::DocumentState& doc() { return datafile::CurrentDocument(); }
    // An edit the modified-data check sees.
    void editChannel(const char16_t* name) {
        // Without this the name would not count, as channelName reads a channel that is not in use
        // as empty.
        workingCopy().Channels[9].Valid = 1;
        workingCopy().Channels[9].Name.assign(name);
    }
    // Empty while the channel is not in use (the default data set).
    std::u16string channelName() const {
        const CHData& ch = workingCopy().Channels[9];
        return ch.Valid > 0 ? std::u16string(ch.Name.value()) : std::u16string();
    }
    // Saves the edited data to a file and leaves it titled and unchanged.
    std::filesystem::path savedFile(const char* name, const char16_t* channel) {
        editChannel(channel);
        // An untitled document takes this path, because Save then acts as Save As.
        paths.answers.push_back(home / name);
        trigger("mnuFileSave");
        EXPECT_FALSE(datafile::IsDataChanged());
        return home / name;
    }
    // Expected messages come from the loaded language file, so the tests do not repeat its
    // wording.
    std::string text(int id) const { return GetLangText(id, "OTHER"); }
};

TEST_F(FileCommandsTest, SaveOnUntitledDataIsSaveAsAndTheFileOpensAgain) {
    editChannel(u"Harbour");
    paths.answers.push_back(home / "harbour.rdt");
    trigger("mnuFileSave");
    // One save dialog was shown, and it offered the document's current name.
    ASSERT_EQ(paths.initials.size(), 1u);
    EXPECT_EQ(paths.initials[0], "new.rdt");
    EXPECT_TRUE(std::filesystem::exists(home / "harbour.rdt"));
    EXPECT_FALSE(doc().IsUntitled);
    EXPECT_FALSE(datafile::IsDataChanged());
    EXPECT_EQ(platform::ReadMySetupString("LastFile"), (home / "harbour.rdt").string());

    // New discards it (unchanged data: only the confirmation), Open brings it back.
    trigger("mnuFileNew");
    EXPECT_TRUE(notifier.saw(text(99112)));
    EXPECT_NE(channelName(), u"Harbour");
    EXPECT_EQ(doc().CurrentFile, "new.rdt");
    EXPECT_TRUE(doc().IsUntitled);

    paths.answers.push_back(home / "harbour.rdt");
    trigger("mnuFileOpen");
    EXPECT_EQ(channelName(), u"Harbour");
    EXPECT_EQ(doc().CurrentFile, home / "harbour.rdt");
    EXPECT_FALSE(datafile::IsDataChanged());
    // The filter string is made of pairs, a label and then its pattern, with the data file's own
    // extension first and the older one second.
    EXPECT_EQ(paths.filters.back(), text(99116) + " (*.rdt)|*.rdt|" + text(99121) + " (*.dcf)|*.dcf");
}

TEST_F(FileCommandsTest, SaveOnATitledFileAsksWithTheQuotedNameAndWritesOnOk) {
    const auto file = savedFile("radio.rdt", u"One");
    editChannel(u"Two");
    // Drops the messages from the first save, so the count below covers only the question asked by
    // the next one.
    notifier.clear();
    notifier.answerNext(Answer::Cancel);
    trigger("mnuFileSave");
    ASSERT_EQ(notifier.messages().size(), 1u);
    EXPECT_EQ(notifier.messages()[0].text, "\"radio.rdt\"" + text(99114));
    EXPECT_TRUE(datafile::IsDataChanged());

    notifier.answerNext(Answer::Ok);
    trigger("mnuFileSave");
    EXPECT_FALSE(datafile::IsDataChanged());
    // New throws away the edit in memory, so the name "Two" read after the open can only have come
    // from the file.
    trigger("mnuFileNew");
    paths.answers.push_back(file);
    trigger("mnuFileOpen");
    EXPECT_EQ(channelName(), u"Two");
}

// One run of New on changed data, with the answers in the order in which the questions come up.
struct PromptCase {
    const char* what;
    std::vector<Answer> answers;  // save prompt, then the save question or 99112
    bool saveFails;
    bool dataKept;
};

TEST_F(FileCommandsTest, NewWithUnsavedChangesGoesOnOnlyAsTheAnswersAndTheSaveAllow) {
    // A full run asks three questions: Yes at the prompt to save, OK to overwrite the named file,
    // OK to go on with New. Where the save fails or is cancelled there are only two answers,
    // because the last question must not be reached.
    const PromptCase cases[] = {
        {"Cancel at the prompt", {Answer::Cancel}, false, true},
        {"No, then Cancel at the confirmation", {Answer::No, Answer::Cancel}, false, true},
        {"No, then OK", {Answer::No, Answer::Ok}, false, false},
        {"Yes, the save fails", {Answer::Yes, Answer::Ok}, true, true},
        {"Yes, the save is cancelled", {Answer::Yes, Answer::Cancel}, false, true},
        {"Yes, saved, then OK", {Answer::Yes, Answer::Ok, Answer::Ok}, false, false},
    };
    for (const PromptCase& c : cases) {
        SCOPED_TRACE(c.what);
        savedFile("kept.rdt", u"Saved");
        // Set after the good save, so that only the save started by New aims at a folder that does
        // not exist.
        if (c.saveFails) doc().CurrentFile = home / "no such folder" / "kept.rdt";
        editChannel(u"Unsaved");
        // A confirmation seen in an earlier case would otherwise count in this one.
        notifier.clear();
        for (Answer a : c.answers) notifier.answerNext(a);
        trigger("mnuFileNew");
        EXPECT_EQ(channelName() == u"Unsaved", c.dataKept);
        // After a Yes, kept data means that the save did not go through, and then New must stop
        // before its own confirmation. The case of No and then Cancel is left out, since there the
        // confirmation is the question being cancelled.
        if (c.dataKept && c.answers[0] == Answer::Yes) { EXPECT_FALSE(notifier.saw(text(99112))); }
        if (c.saveFails) {
            EXPECT_TRUE(notifier.saw(text(99113)));
            EXPECT_FALSE(std::filesystem::exists(home / "no such folder"));
        }
        // Puts the path back after the failing case; the document is still titled, so the next
        // savedFile would otherwise save into the missing folder.
        doc().CurrentFile = home / "kept.rdt";
    }
}

TEST_F(FileCommandsTest, OpenWithAFailingSaveKeepsTheDataAndAsksForNoFile) {
    savedFile("a.rdt", u"Saved");
    doc().CurrentFile = home / "no such folder" / "a.rdt";
    editChannel(u"Unsaved");
    // savedFile has already used a dialog, so the check compares with this count and not with
    // zero.
    const int asked = paths.asked;
    notifier.answerNext(Answer::Yes);
    notifier.answerNext(Answer::Ok);
    trigger("mnuFileOpen");
    EXPECT_TRUE(notifier.saw(text(99115)));
    EXPECT_EQ(paths.asked, asked);
    EXPECT_EQ(channelName(), u"Unsaved");
}

TEST_F(FileCommandsTest, OpenedNamesBecomeOwnNamesOnlyWhenTheOpenSucceeded) {
    const auto good = savedFile("source.rdt", u"Source");
    // Both copies hold the same valid data under other extensions, while the two y files hold text
    // that cannot be opened as data.
    std::filesystem::copy_file(good, home / "x.dcf");
    std::filesystem::copy_file(good, home / "X.RDT");
    { std::ofstream(home / "y.dcf") << "not a data file"; }
    { std::ofstream(home / "y.rdt") << "not a data file"; }
    trigger("mnuFileNew");
    // Left by the save above. Opening a file must not change it, whether the open succeeds or
    // fails.
    const std::string lastFile = platform::ReadMySetupString("LastFile");

    struct Case {
        const char* file;
        const char* expectedName;  // empty: the name before the dialog
    };
    const Case cases[] = {{"x.dcf", "x.rdt"}, {"X.RDT", "X.rdt"}, {"y.dcf", ""}, {"y.rdt", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A name that none of the files would produce, so a failed open can be seen to leave it
        // alone.
        doc().CurrentFile = home / "before.rdt";
        paths.answers.push_back(home / c.file);
        trigger("mnuFileOpen");
        // Opening x.dcf names the document x.rdt, and X.RDT becomes X.rdt: the base name keeps its
        // case and the extension becomes the data file's own. The y files leave before.rdt in
        // place.
        EXPECT_EQ(doc().CurrentFile, *c.expectedName ? home / c.expectedName : home / "before.rdt");
        EXPECT_EQ(platform::ReadMySetupString("LastFile"), lastFile);
        EXPECT_FALSE(std::filesystem::exists(home / "x.rdt"));  // the opened file is never written
    }
    EXPECT_TRUE(notifier.saw(text(99113)));
}

TEST_F(FileCommandsTest, CancelledDialogsChangeAndWriteNothing) {
    editChannel(u"Unsaved");
    // Declines to save the edit, so the command goes on to the file dialog. No path is queued,
    // which cancels that dialog and the Save As after it.
    notifier.answerNext(Answer::No);
    trigger("mnuFileOpen");  // the dialog is cancelled
    trigger("mnuFileSaveAs");
    EXPECT_EQ(channelName(), u"Unsaved");
    EXPECT_EQ(doc().CurrentFile, "new.rdt");
    EXPECT_TRUE(doc().IsUntitled);
    EXPECT_TRUE(platform::ReadMySetupString("LastFile").empty());
    // Counts every entry in the home folder, so a settings file written by mistake would be caught
    // as well.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 0);
    // A Save As after a cancelled open still offers the two filters until an open ends.
    EXPECT_EQ(paths.filters.back(), paths.filters.front());
}

TEST_F(FileCommandsTest, ExportWritesTheOlderLayoutAndLeavesTheDocumentAlone) {
    editChannel(u"Unsaved");
    trigger("MnuToolExport");  // cancelled
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 0);
    paths.answers.push_back(home / "old.dcf");
    trigger("MnuToolExport");
    // Export offers only the older layout, unlike Open with its two filters.
    EXPECT_EQ(paths.filters.back(), text(99121) + " (*.dcf)|*.dcf");
    EXPECT_TRUE(std::filesystem::exists(home / "old.dcf"));
    // An export is not a save: the document takes no name from it and stays untitled, and the last
    // file is not recorded.
    EXPECT_EQ(doc().CurrentFile, "new.rdt");
    EXPECT_TRUE(doc().IsUntitled);
    EXPECT_TRUE(platform::ReadMySetupString("LastFile").empty());
}

TEST_F(FileCommandsTest, SetInitializationBuildsTheDefaultDataWithoutAskingWhenUnchanged) {
    savedFile("init.rdt", u"Saved");
    // Removes what the save reported, so that any question asked by the initialization would show
    // up below.
    notifier.clear();
    trigger("MnuSetInit");
    EXPECT_TRUE(notifier.messages().empty());
    EXPECT_NE(channelName(), u"Saved");
    EXPECT_EQ(doc().CurrentFile, "new.rdt");
}

TEST_F(FileCommandsTest, AFailedSaveAsKeepsTheOldNameAndTheLastFile) {
    editChannel(u"Unsaved");
    // The missing folder makes the write fail after a name has been chosen.
    paths.answers.push_back(home / "no such folder" / "z.rdt");
    trigger("mnuFileSaveAs");
    EXPECT_TRUE(notifier.saw(text(99113)));
    EXPECT_EQ(doc().CurrentFile, "new.rdt");
    EXPECT_TRUE(doc().IsUntitled);
    EXPECT_TRUE(platform::ReadMySetupString("LastFile").empty());
    // The edit still counts as unsaved, so a later New or Open has something to ask about.
    EXPECT_TRUE(datafile::IsDataChanged());
}

TEST_F(FileCommandsTest, ALastFileThatCannotBeWrittenIsReported) {
    // Only the settings file is blocked this way; the data file itself can still be written.
    std::filesystem::create_directories(platform::MySetupFile());  // a folder where the file should be
    editChannel(u"Saved");
    paths.answers.push_back(home / "saved.rdt");
    trigger("mnuFileSave");
    EXPECT_TRUE(std::filesystem::exists(home / "saved.rdt"));
    EXPECT_TRUE(notifier.saw(text(99800)));
    EXPECT_EQ(AppConfig().LastFile, (home / "saved.rdt").string());  // holds for the run
}

TEST_F(FileCommandsTest, SaveAsGivesANameTypedWithoutExtensionTheDataFileExtension) {
    struct Case {
        const char* typed;
        const char* written;
    };
    // A name without an extension gets .rdt, so "mine" is written as mine.rdt. A name that already
    // ends in .rdt or .dcf stays as typed.
    const Case cases[] = {{"mine", "mine.rdt"}, {"two.rdt", "two.rdt"}, {"older.dcf", "older.dcf"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        editChannel(u"Unsaved");
        paths.answers.push_back(home / c.typed);
        trigger("mnuFileSaveAs");
        EXPECT_TRUE(std::filesystem::exists(home / c.written));
        EXPECT_EQ(doc().CurrentFile, home / c.written);
        // The recorded path is the completed one, not the name as typed.
        EXPECT_EQ(platform::ReadMySetupString("LastFile"), (home / c.written).string());
        EXPECT_FALSE(datafile::IsDataChanged());
    }
    // The bare name must not have been written alongside mine.rdt.
    EXPECT_FALSE(std::filesystem::exists(home / "mine"));
}

}  // namespace
}  // namespace vesparin::test
