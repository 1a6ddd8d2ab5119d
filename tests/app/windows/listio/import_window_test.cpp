// The import window's rules without widgets: a run commits only when every file was read,
// and a failed or refused run leaves the working copy byte for byte as it was.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <utility>

#include "app/windows/listio/import_window.h"
#include "file_io_faults.h"
#include "model/dataset.h"
#include "platform/file_read.h"
#include "platform/lang_text.h"
#include "scripted_notifier.h"
#include "temp_dir.h"

namespace vesparin::windows {
namespace {

namespace fs = std::filesystem;
using platform::Answer;

// Answers the open dialog from a queue, one entry per call; nullopt or an empty queue is a
// cancelled dialog. The save dialog has no part in these tests and is always cancelled.
class Paths final : public commands::PathChooser {
public:
    std::optional<fs::path> openPath(const std::string& filter) override {
        filters.push_back(filter);
        if (answers.empty()) return std::nullopt;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<fs::path> savePath(const fs::path&, const std::string&) override { return std::nullopt; }
    std::deque<std::optional<fs::path>> answers;
    std::vector<std::string> filters;
};

// A hash of every list and settings block (the bytes as they lie in memory).
uint64_t digest(const DataSet& d) {
    // Each byte is mixed in by XOR and then a multiplication that wraps around, so the result
    // depends on the order of the bytes as well as on their values.
    uint64_t h = 1469598103934665603ull;
    // Takes the block by reference so that sizeof gives the size of the whole array. Only bytes
    // inside the object are hashed: a block that kept its data elsewhere would go unnoticed, and
    // so would a change in it.
    auto mix = [&h](const auto& object) {
        const auto* p = reinterpret_cast<const unsigned char*>(&object);
        for (size_t i = 0; i < sizeof object; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    // A block counts only if it is named here, so a list added to DataSet needs its own mix() call
    // or the "nothing changed" checks will miss it.
    mix(d.Header), mix(d.Channels), mix(d.RadioIds), mix(d.Zones), mix(d.ScanLists), mix(d.CallBook);
    mix(d.Contacts), mix(d.ContactDb), mix(d.Messages), mix(d.FM), mix(d.GroupLists), mix(d.AutoRepFreqs);
    mix(d.RoamChannels), mix(d.RoamZones), mix(d.APRS);
    return h;
}

class ImportWindowTest : public ::testing::Test {
protected:
    ImportWindowTest() {
        const auto english = fs::path(VESPARIN_RESOURCE_DIR) / "language" / "english.ini";
        platform::setLanguageFiles(english, english);
        // Channel 0 and contact 0 are the old content. The tests use them to tell a replaced list
        // from one that was left alone.
        CHData& ch = data_->Channels[0];
        ch.Valid = 1, ch.RX_Fre = 438.5, ch.ScanList = 255, ch.Name.assignWithNul(u"Home");
        ContactData& c = data_->Contacts[0];
        c.Valid = 1, c.Code = 5, c.Call_Type = 1, c.Name.assignWithNul(u"Old");
    }
    // The temporary stream is closed at the end of its statement, so the file is complete before
    // the path is returned. Writing a name again replaces the earlier file.
    fs::path file(const std::string& name, const std::string& bytes) {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    // The list type is also the number of its box, and the same number appears in the error
    // messages, such as 5 for contacts.
    void box(listio::PortListType t, const fs::path& p) { window_.pathBoxes[static_cast<size_t>(t)].set(p.u16string()); }

    // window_ is built from data_ and paths_ and must stay declared after them.
    std::unique_ptr<DataSet> data_ = makeDataSet();
    test::ScriptedNotifier notifier_;
    test::TempDir dir_;
    Paths paths_;
    ImportWindow window_{*data_, paths_};
    // Collects one log for each call of showConflicts, over all cases of a test.
    std::vector<std::vector<std::string>> shown_;
};

const char* kIds = "\"No.\",\"Radio ID\",\"Name\"\r\n\"1\",\"7\",\"Me\"\r\n";
// Both records carry ID 5 with the same call type, which is what makes them a conflict.
const char* kDuplicateIds =
    "\"No.\",\"Radio ID\",\"Name\",\"Call Type\"\r\n\"1\",\"5\",\"A\",\"Group Call\"\r\n\"2\",\"5\",\"B\",\"Group Call\"\r\n";

TEST_F(ImportWindowTest, AFailedOrRefusedRunChangesNothing) {
    struct Case {
        const char* what;
        std::string contacts;  // the second of three files
        std::vector<Answer> answers;
        std::string message;
    };
    // In every case the file before the contacts is good and the contacts file is the one that
    // fails. Only the first case is asked a question, so only it queues an answer. In the second
    // case the record number is 0, while records count from 1: number 1 belongs in slot 0.
    const Case cases[] = {
        {"a refused record", kDuplicateIds, {Answer::Yes}, "Two entries have the same ID."},
        {"a value that cannot be stored", "\"No.\",\"Radio ID\",\"Name\",\"Call Type\"\r\n\"0\",\"5\",\"A\",\"Group Call\"\r\n", {},
         "ImportFromFileErrorr---5--"},
        {"a missing file", "", {}, "ImportFromFileErrorr---5--"},
        {"a line of 100 fields", "\"Radio ID\",\"Name\"\r\n" + std::string(199, ',') + "\r\n", {}, "Data Error,"},
        {"a header of another language", "\"Funk-ID\",\"Rufname\"\r\n\"1\",\"A\"\r\n", {}, "ImportFromFileError---5--"},
    };
    for (const Case& c : cases) {
        notifier_.clear();
        for (Answer a : c.answers) notifier_.answerNext(a);
        window_.showConflicts = [this](const std::vector<std::string>& log) { shown_.push_back(log); };
        // The radio IDs are valid and are read before the contacts. Their records must still not
        // show up in the data, because a later file of the same run fails.
        box(listio::kPortRadioIds, file("ids.csv", kIds));
        // Empty text in a case means that there is no file at all, not a file of length 0.
        box(listio::kPortContacts, c.contacts.empty() ? dir_ / "missing.csv" : file("k.csv", c.contacts));
        // This file does not exist. If the run went on after the contacts, it would report an
        // error for list 16, and the check at the end of the loop looks for that message.
        box(listio::kPortAutoRepFreqs, dir_ / "never-read.csv");
        const uint64_t before = digest(*data_);
        EXPECT_FALSE(window_.Command_Import_Click()) << c.what;
        EXPECT_EQ(digest(*data_), before) << c.what;
        EXPECT_FALSE(window_.ListImportDone()) << c.what;
        EXPECT_TRUE(notifier_.saw(c.message)) << c.what;
        EXPECT_FALSE(notifier_.saw("Import Complete!")) << c.what;
        EXPECT_FALSE(notifier_.saw("ImportFromFileErrorr---16--")) << c.what;  // the third file is not read
    }
    // The logs add up over all five cases, so a size of 1 also shows that the other four opened no
    // conflicts window.
    ASSERT_EQ(shown_.size(), 1u);  // the conflicts window after the refused run
    EXPECT_EQ(shown_[0].size(), 1u);
}

TEST_F(ImportWindowTest, ACleanRunCommitsEveryFile) {
    box(listio::kPortRadioIds, file("ids.csv", kIds));
    // This file has no "No." column. Its only record still lands in slot 0 and replaces the
    // contact "Old".
    box(listio::kPortContacts, file("k.csv", "\"Radio ID\",\"Name\",\"Call Type\"\r\n\"9\",\"New\",\"Group Call\"\r\n"));
    EXPECT_TRUE(window_.Command_Import_Click());
    EXPECT_TRUE(window_.ListImportDone());
    // Comparing the whole list of texts, not just looking for one, shows that a good run raises no
    // other message.
    EXPECT_EQ(notifier_.texts(), std::vector<std::string>{"Import Complete!"});
    EXPECT_EQ(data_->RadioIds[0].Code, 7);
    EXPECT_EQ(data_->Contacts[0].Name.value(), u"New");
    EXPECT_EQ(data_->Channels[0].Call_ID, 0);
    EXPECT_EQ(data_->Channels[0].Name.value(), u"Home");  // a list without a file stays
}

TEST_F(ImportWindowTest, NoBoxFilledCompletesWithoutAChange) {
    const uint64_t before = digest(*data_);
    EXPECT_TRUE(window_.Command_Import_Click());
    EXPECT_EQ(digest(*data_), before);
    EXPECT_TRUE(notifier_.saw("Import Complete!"));
}

TEST_F(ImportWindowTest, AListIndexIsAskedForThenReadBesideItself) {
    file("ids.csv", kIds);
    // The first line is the number of files. Each further line holds a list type and a quoted file
    // name, here type 1 for the radio IDs, and the name is looked up in the folder of the index.
    const fs::path index = file("set.LST", "1\r\n1,\"ids.csv\"\r\n");
    paths_.answers = {index, index};
    notifier_.answerNext(Answer::No);
    EXPECT_FALSE(window_.Command_List_Click());
    EXPECT_EQ(paths_.filters[0], GetLangText(29104) + " (*.LST)|*.LST");
    // Declining comes after the index was chosen, and must leave the radio IDs as empty as they
    // were.
    EXPECT_EQ(data_->RadioIds[0].Valid, 0);

    notifier_.answerNext(Answer::Yes);
    EXPECT_TRUE(window_.Command_List_Click());
    EXPECT_EQ(data_->RadioIds[0].Code, 7);

    // An index that names a file outside its folder is refused as a whole.
    const fs::path outside = file("out.LST", "1\r\n1,\"../ids.csv\"\r\n");
    paths_.answers = {outside};
    notifier_.clear();
    notifier_.answerNext(Answer::Yes);
    EXPECT_FALSE(window_.Command_List_Click());
    EXPECT_TRUE(notifier_.saw("ImportFromFileListError"));
    const fs::path empty = file("empty.LST", "0\r\n");
    paths_.answers = {empty};
    notifier_.clear();
    notifier_.answerNext(Answer::Yes);
    EXPECT_FALSE(window_.Command_List_Click());
    EXPECT_TRUE(notifier_.saw("ImportFromFileListError"));  // a count of 0 is said, not silent
}

// A read error, even on the read that finds the end, or an index rewritten while it is read,
// is the index's refusal with the reason: nothing is imported.
TEST_F(ImportWindowTest, AListIndexThatCannotBeReadWholeIsRefused) {
    file("ids.csv", kIds);
    const fs::path index = file("set.LST", "1\r\n1,\"ids.csv\"\r\n");
    // Each fault is paired with the reason it must be reported with. The -1 rewrites the index
    // under every read, so reading it again cannot succeed either.
    const std::pair<platform::FileIoHooks, platform::FileReadFailure> cases[] = {
        {test::FailingReadAtEnd(index), platform::FileReadFailure::Unreadable},
        {test::RewrittenWhileRead(index, -1), platform::FileReadFailure::Changed},
    };
    const uint64_t before = digest(*data_);
    for (const auto& [hooks, why] : cases) {
        paths_.answers = {index};
        notifier_.clear();
        notifier_.answerNext(Answer::Yes);
        {
            // The fault is in force only while this object lives. The inner block ends it before
            // the messages and the data are checked.
            const test::FileIoFaults fault(hooks);
            EXPECT_FALSE(window_.Command_List_Click());
        }
        EXPECT_TRUE(notifier_.saw("ImportFromFileListError\r\n" + platform::FileReadFailureReason(why, index)));
        EXPECT_EQ(digest(*data_), before);
    }
}

// A list file, given in its box or named by a list index, that cannot be read whole (a read
// error at any byte, or rewritten in place under every read) is refused with the file and the
// reason, and nothing is imported; one rewritten once is read again and imported whole.
TEST_F(ImportWindowTest, AListFileThatCannotBeReadWholeIsRefusedWithItsReason) {
    const fs::path ids = file("ids.csv", kIds);
    const fs::path index = file("set.LST", "1\r\n1,\"ids.csv\"\r\n");
    const uint64_t before = digest(*data_);
    // The same faults run over both routes to the file, its own box and a list index. Both must
    // end in the same message.
    for (const bool fromIndex : {false, true}) {
        // Built anew for each route, so the second route does not reuse the hooks of the first.
        // SameBytes rewrites the file with its own content: comparing the text alone could not
        // reveal that, yet it must be reported as changed.
        const std::pair<platform::FileIoHooks, platform::FileReadFailure> cases[] = {
            {test::FailingRead(ids, 1, 8), platform::FileReadFailure::Unreadable},
            {test::FailingRead(ids, 3, 8), platform::FileReadFailure::Unreadable},
            {test::FailingReadAtEnd(ids), platform::FileReadFailure::Unreadable},
            {test::RewrittenWhileRead(ids, -1, test::Rewrite::SameBytes), platform::FileReadFailure::Changed},
        };
        for (const auto& [hooks, why] : cases) {
            SCOPED_TRACE(fromIndex ? "named by an index" : "in its box");
            notifier_.clear();
            {
                const test::FileIoFaults fault(hooks);
                // The index route asks for a path and a confirmation, so both answers are queued
                // first. The box route asks nothing.
                if (fromIndex) {
                    paths_.answers = {index};
                    notifier_.answerNext(Answer::Yes);
                    EXPECT_FALSE(window_.Command_List_Click());
                } else {
                    box(listio::kPortRadioIds, ids);
                    EXPECT_FALSE(window_.Command_Import_Click());
                }
            }
            EXPECT_TRUE(notifier_.saw("ImportFromFileErrorr---1--" + ids.string() + "\r\n" +
                                      platform::FileReadFailureReason(why, ids)));
            EXPECT_FALSE(notifier_.saw("Import Complete!"));
            EXPECT_EQ(digest(*data_), before);
        }
    }
    notifier_.clear();
    box(listio::kPortRadioIds, ids);
    {
        // Rewritten a single time, so the first read is spoiled and the next one finds the file at
        // rest. The only message is the completion, so the repeated read goes unmentioned.
        const test::FileIoFaults once(test::RewrittenWhileRead(ids, 1, test::Rewrite::SameBytes));
        EXPECT_TRUE(window_.Command_Import_Click());
    }
    EXPECT_EQ(notifier_.texts(), std::vector<std::string>{"Import Complete!"});
    EXPECT_EQ(data_->RadioIds[0].Code, 7);
}

// A file that is not there names itself and says so, with no line it was never read to.
TEST_F(ImportWindowTest, AMissingListFileIsNamed) {
    box(listio::kPortRadioIds, dir_ / "gone.csv");
    EXPECT_FALSE(window_.Command_Import_Click());
    EXPECT_TRUE(notifier_.saw("ImportFromFileErrorr---1--" + (dir_ / "gone.csv").string() +
                              "\r\nthe file is missing or not a plain file"));
}

TEST_F(ImportWindowTest, ContactFilesMayBeDownloadedLists) {
    paths_.answers = {dir_ / "a.csv", dir_ / "b.cgi"};
    // The buttons carry the numbers of the boxes: 0 is the channels and 15 the contact database,
    // which alone of the two also offers *.cgi files.
    window_.CommandButton1_Click(0);
    window_.CommandButton1_Click(15);
    // A filter is made of pairs of description and pattern, separated by bars, so the second one
    // below holds two choices.
    EXPECT_EQ(paths_.filters[0], "Channels (*.CSV)|*.CSV");
    EXPECT_EQ(paths_.filters[1], "Contact Database (*.CSV)|*.CSV|Down Contact List (*.cgi)|*.cgi");
    EXPECT_EQ(window_.pathBoxes[15].text, fs::path(dir_ / "b.cgi").u16string());
}

}  // namespace
}  // namespace vesparin::windows
