// The export window's rules without widgets: choosing files, exporting chosen lists and
// exporting all lists with an index.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>

#include "app/windows/listio/export_window.h"
#include "model/dataset.h"
#include "platform/lang_text.h"
#include "scripted_notifier.h"
#include "temp_dir.h"

namespace vesparin::windows {
namespace {

namespace fs = std::filesystem;

// Answers the save dialog from a queue, one entry per call. An entry of nullopt and an empty queue
// both act as a cancelled dialog, and the filter is recorded in either case.
class Paths final : public commands::PathChooser {
public:
    std::optional<fs::path> openPath(const std::string&) override { return std::nullopt; }
    std::optional<fs::path> savePath(const fs::path&, const std::string& filter) override {
        filters.push_back(filter);
        if (answers.empty()) return std::nullopt;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<std::optional<fs::path>> answers;
    std::vector<std::string> filters;
};

// Binary mode keeps each CR LF as it was written, so the expected strings can spell out the line
// ends.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ExportWindowTest : public ::testing::Test {
protected:
    ExportWindowTest() {
        const auto english = fs::path(VESPARIN_RESOURCE_DIR) / "language" / "english.ini";
        // Needed before a test compares texts, since the expected messages and filters are those
        // of the English file.
        platform::setLanguageFiles(english, english);
        CHData& ch = data_->Channels[0];
        ch.Valid = 1, ch.RX_Fre = 438.5, ch.ScanList = 255;
        ch.Name.assignWithNul(u"Home");
        data_->RadioIds[0].Valid = 1, data_->RadioIds[0].Code = 7, data_->RadioIds[0].Name.assignWithNul(u"Me");
    }
    // window_ is built from data_ and paths_, so both must be declared before it; that order also
    // destroys the window first.
    std::unique_ptr<DataSet> data_ = makeDataSet();
    test::ScriptedNotifier notifier_;
    test::TempDir dir_;
    Paths paths_;
    ExportWindow window_{*data_, paths_};
};

TEST_F(ExportWindowTest, ChoosingAFileFillsItsBoxOnceAnExistingOneIsConfirmed) {
    std::ofstream(dir_ / "old.csv") << "x";
    // One answer for each click, in order: a new file, an existing file that is declined, the same
    // file accepted, and a cancelled dialog.
    paths_.answers = {dir_ / "new.csv", dir_ / "old.csv", dir_ / "old.csv", std::nullopt};
    window_.Command1_Click(0);
    EXPECT_EQ(window_.pathBoxes[0].text, fs::path(dir_ / "new.csv").u16string());
    EXPECT_EQ(paths_.filters[0], "Channels (*.CSV)|*.CSV");
    EXPECT_TRUE(notifier_.messages().empty());

    // The reply must be queued before the click, because the question is asked inside it.
    notifier_.answerNext(platform::Answer::No);
    window_.Command1_Click(1);
    EXPECT_TRUE(window_.pathBoxes[1].text.empty());
    ASSERT_EQ(notifier_.messages().size(), 1u);
    EXPECT_EQ(notifier_.messages()[0].text, (dir_ / "old.csv").string() + "\r\n" + GetLangText(kTextReplaceFile));

    notifier_.answerNext(platform::Answer::Yes);
    window_.Command1_Click(1);
    EXPECT_EQ(window_.pathBoxes[1].text, fs::path(dir_ / "old.csv").u16string());

    window_.Command1_Click(1);  // cancelled: the box keeps its path
    EXPECT_EQ(window_.pathBoxes[1].text, fs::path(dir_ / "old.csv").u16string());
    EXPECT_EQ(readAll(dir_ / "old.csv"), "x");  // nothing is written while choosing
}

TEST_F(ExportWindowTest, ExportWritesTheFilledBoxesOnly) {
    // Boxes 0 and 1 name the same file. Lists are written in box order, so the radio IDs of box 1
    // replace the channels of box 0, and a box of blanks counts as empty.
    window_.pathBoxes[0].set(fs::path(dir_ / "same.csv").u16string());
    window_.pathBoxes[1].set(fs::path(dir_ / "same.csv").u16string());
    window_.pathBoxes[2].set(u"   ");
    EXPECT_TRUE(window_.Command_Export_Click());
    EXPECT_EQ(readAll(dir_ / "same.csv"), "\"No.\",\"Radio ID\",\"Name\"\r\n\"1\",\"7\",\"Me\"\r\n");  // the later list
    // A single entry in the folder shows that the blank box produced no file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 1);
    EXPECT_TRUE(notifier_.saw("Export Complete!"));
}

TEST_F(ExportWindowTest, NothingChosenStillCompletes) {
    EXPECT_TRUE(window_.Command_Export_Click());
    EXPECT_EQ(notifier_.texts(), std::vector<std::string>{"Export Complete!"});
}

TEST_F(ExportWindowTest, AFailedFileIsReportedAndTheRunIsNotComplete) {
    // The folder "missing" is never created, so this file cannot be opened for writing.
    window_.pathBoxes[0].set(fs::path(dir_ / "missing" / "c.csv").u16string());
    window_.pathBoxes[1].set(fs::path(dir_ / "ids.csv").u16string());
    // The return value does not tell whether the files were written: it is true here too, and only
    // the messages show the failure.
    EXPECT_TRUE(window_.Command_Export_Click());
    EXPECT_TRUE(notifier_.saw("ExportToFileError---0--"));
    EXPECT_FALSE(notifier_.saw("Export Complete!"));
    // One failed list does not stop the run; box 1 is still exported after box 0 has failed.
    EXPECT_TRUE(fs::exists(dir_ / "ids.csv"));
}

TEST_F(ExportWindowTest, AllListsAskFirstAndWriteEveryFileBesideTheIndex) {
    // Two answers serve the first two clicks. The third click finds the queue empty, which is the
    // cancelled dialog.
    paths_.answers = {dir_ / "set.LST", dir_ / "set.LST"};
    notifier_.answerNext(platform::Answer::No);
    // The path is chosen first and the question comes after it, so declining must leave the folder
    // empty although a file name was given.
    EXPECT_FALSE(window_.Command_List_Click());
    EXPECT_EQ(paths_.filters[0], GetLangText(kTextListIndexFiles) + " (*.LST)|*.LST");
    EXPECT_TRUE(fs::is_empty(dir_.path()));

    notifier_.answerNext(platform::Answer::Yes);
    EXPECT_TRUE(window_.Command_List_Click());
    // The index and 20 list files make 21 entries, and the first line of the index carries the
    // same count of 20.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 21);
    EXPECT_EQ(readAll(dir_ / "set.LST").substr(0, 4), "20\r\n");
    EXPECT_TRUE(fs::exists(dir_ / "Channels.CSV"));
    EXPECT_TRUE(notifier_.saw("Export Complete!"));

    notifier_.clear();
    EXPECT_FALSE(window_.Command_List_Click());  // cancelled file dialog: nothing asked
    EXPECT_TRUE(notifier_.messages().empty());
}

}  // namespace
}  // namespace vesparin::windows
