// Duplicate IDs and names within a run: the questions, the answers, the renames and the log.
#include <gtest/gtest.h>

#include <fstream>
#include <unordered_set>

#include "listio/import/import_run.h"
#include "listio/list_export.h"
#include "listio_fixture.h"
#include "model/utf16.h"
#include "scripted_notifier.h"
#include "temp_dir.h"

namespace vesparin::listio {
namespace {

namespace fs = std::filesystem;
using platform::Answer;

// Tests here write small CSV files into a temporary directory, queue the answers they need in the
// notifier and run an ImportRun over the file. Results are read from the run's staging lists, its
// conflict log and the messages shown; only the leading-blank test commits to d().
class ImportConflicts : public test::ListioTest {
protected:
    fs::path write(const std::string& name, const std::string& bytes) {
        const fs::path p = dir_ / name;
        // Binary mode keeps the "\r\n" of the texts as written. The stream is a temporary, so the
        // file is flushed and closed at the end of this statement, before an import opens it. A
        // second write under the same name replaces the first.
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    // There is no "No." column, so the rows fill the entries in order: the second name lands in
    // Channels[1].
    static std::string channels(std::initializer_list<const char*> names) {
        std::string file = "\"Channel Name\",\"RX Frequency\"\r\n";
        for (const char* n : names) file += std::string("\"") + n + "\",\"145.5\"\r\n";
        return file;
    }
    test::ScriptedNotifier notifier_;
    test::TempDir dir_;
};

// A clash raises two questions: whether to go on, where No refuses the file, and then whether to
// rename, where No keeps the equal names. Three equal names make two clashes, yet the count stays
// at two questions because the answers hold for the rest of the run.
TEST_F(ImportConflicts, DuplicateNamesFollowTheAnswersOfTheRun) {
    struct Case {
        const char* what;
        bool sameName;
        std::vector<Answer> answers;
        FileResult result;
        size_t questions;
        // Empty for the refused case, where it is not compared.
        std::u16string second;  // name of the second channel
    };
    const Case cases[] = {
        {"duplicate names allowed", true, {}, FileResult::Read, 0, u"Ch"},
        {"refused", false, {Answer::No}, FileResult::Refused, 1, u""},
        {"renamed", false, {Answer::Yes, Answer::Yes}, FileResult::Read, 2, u"Ch1"},
        {"kept", false, {Answer::Yes, Answer::No}, FileResult::Read, 2, u"Ch"},
    };
    for (const Case& c : cases) {
        setSameName(c.sameName);
        notifier_.clear();
        for (Answer a : c.answers) notifier_.answerNext(a);
        // A run remembers its answers, so a shared one would carry the answer of one case into the
        // next.
        ImportRun run;
        EXPECT_EQ(run.importFile(kPortChannels, write("c.csv", channels({"Ch", "Ch", "Ch"}))), c.result) << c.what;
        EXPECT_EQ(notifier_.messages().size(), c.questions) << c.what;
        if (c.result == FileResult::Read) {
            EXPECT_EQ(run.staging().lists->Channels[1].Name.value(), c.second) << c.what;
        }
        // A clash counts as reported whatever the answer was, even when the names are kept.
        EXPECT_EQ(run.conflictsReported(), c.questions > 0) << c.what;
    }
    // The renamed third one is free after the second took "Ch1"; the log has a line per clash.
    setSameName(false);
    notifier_.answerNext(Answer::Yes), notifier_.answerNext(Answer::Yes);
    ImportRun run;
    ASSERT_EQ(run.importFile(kPortChannels, write("c.csv", channels({"Ch", "Ch", "Ch"}))), FileResult::Read);
    EXPECT_EQ(run.staging().lists->Channels[2].Name.value(), u"Ch2");
    ASSERT_EQ(run.conflictLog().size(), 2u);
    // The line gives the name as it stood in the file, Ch and not Ch1, then the number of the
    // clashing entry followed by that of the earlier one.
    EXPECT_EQ(run.conflictLog()[0], "Two entries have the same name.,&Channel List:Ch(No.2,No.1)");

    // The answer holds for the next file of the run: no more questions.
    notifier_.clear();
    ASSERT_EQ(run.importFile(kPortZones, write("z.csv", "\"Zone Name\",\"Channel Members\"\r\n\"Z\",\"Ch\"\r\n\"Z\",\"Ch\"\r\n")),
              FileResult::Read);
    EXPECT_TRUE(notifier_.messages().empty());
    // The Yes to renaming was given for the channel file; the zones take it over without asking.
    EXPECT_EQ(run.staging().lists->Zones[1].ZoneName.value(), u"Z1");
}

TEST_F(ImportConflicts, ADuplicateIdEndsTheRun) {
    ImportRun run;
    // The names A and B differ, so the shared ID 5 is the clash. No answer is queued, since a
    // duplicate ID leaves no choice.
    const std::string file = "\"No.\",\"Radio ID\",\"Name\",\"Call Type\"\r\n\"1\",\"5\",\"A\",\"Group Call\"\r\n"
                             "\"2\",\"5\",\"B\",\"Group Call\"\r\n";
    EXPECT_EQ(run.importFile(kPortContacts, write("k.csv", file)), FileResult::Refused);
    EXPECT_EQ(notifier_.texts(), std::vector<std::string>{"Two entries have the same ID. The import stops; no list is changed."});
    EXPECT_TRUE(run.conflictsReported());
    // The clash is logged although the file is refused.
    ASSERT_EQ(run.conflictLog().size(), 1u);
}

// A rename drops the digits at the end of the name, then appends the first free counter from 1:
// CH5 becomes CH1, not CH6, and with Zone1 to Zone9 taken the next is Zone10. If the result
// exceeds 16 characters, the front is cut: A to P plus "1" makes 17, so the A goes.
TEST_F(ImportConflicts, RenamesFitTheFieldAndCountOn) {
    struct Case {
        std::vector<std::string> names;  // staged in order; the last one clashes
        std::u16string renamed;
    };
    const Case cases[] = {
        {{"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"}, u"BCDEFGHIJKLMNOP1"},
        {{"Zone1", "Zone2", "Zone3", "Zone4", "Zone5", "Zone6", "Zone7", "Zone8", "Zone9", "Zone9"}, u"Zone10"},
        {{"CH5", "CH5"}, u"CH1"},
        // Compared as stored: the 17th character is cut, so these two are the same name.
        {{"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOPZ"}, u"BCDEFGHIJKLMNOP1"},
    };
    for (const Case& c : cases) {
        notifier_.clear();
        notifier_.answerNext(Answer::Yes), notifier_.answerNext(Answer::Yes);
        std::string file = "\"Zone Name\"\r\n";
        for (const auto& n : c.names) file += "\"" + n + "\"\r\n";
        ImportRun run;
        ASSERT_EQ(run.importFile(kPortZones, write("z.csv", file)), FileResult::Read);
        EXPECT_EQ(run.staging().lists->Zones[c.names.size() - 1].ZoneName.value(), c.renamed) << c.names.back();
    }
}

TEST_F(ImportConflicts, TenThousandEqualContactNamesAreRenamedApart) {
    std::string file = "\"Radio ID\",\"Name\",\"Call Type\"\r\n";
    // The IDs run upwards from 100 without repeats, because a duplicate ID would end the run
    // before the names matter.
    for (int i = 0; i < kContactCount; ++i) file += '"' + std::to_string(100 + i) + "\",\"Same\",\"Private Call\"\r\n";
    notifier_.answerNext(Answer::Yes), notifier_.answerNext(Answer::Yes);
    ImportRun run;
    ASSERT_EQ(run.importFile(kPortContacts, write("k.csv", file)), FileResult::Read);
    std::unordered_set<std::u16string> names;
    for (const ContactData& c : run.staging().lists->Contacts) {
        ASSERT_EQ(c.Valid, 1);
        EXPECT_LE(c.Name.value().size(), 16u);
        names.insert(std::u16string(c.Name.value()));
    }
    // The set drops repeats, so a full count shows that no two names are equal.
    EXPECT_EQ(names.size(), static_cast<size_t>(kContactCount));
    // The first row keeps Same and the later ones count up from Same1, so the last of ten thousand
    // gets Same9999.
    EXPECT_TRUE(names.count(u"Same9999"));
    EXPECT_EQ(run.conflictLog().size(), static_cast<size_t>(kContactCount - 1));
}

// A clashing name with a leading blank is stored without it: the rename starts from the stored
// name, so the name it picks is really free, and reading the renamed list back renames nothing.
TEST_F(ImportConflicts, ARenameIsFreeWhenTheClashingNameHasALeadingBlank) {
    struct List {
        PortListType type;
        const char* header;
        std::u16string (*name)(const DataSet&, size_t);
    };
    const List lists[] = {
        {kPortChannels, "\"Channel Name\",\"RX Frequency\"",
         [](const DataSet& d, size_t i) { return std::u16string(d.Channels[i].Name.value()); }},
        {kPortRadioIds, "\"Radio ID\",\"Name\"",
         [](const DataSet& d, size_t i) { return std::u16string(d.RadioIds[i].Name.value()); }},
        {kPortContacts, "\"Radio ID\",\"Name\",\"Call Type\"",
         [](const DataSet& d, size_t i) { return std::u16string(d.Contacts[i].Name.value()); }},
    };
    for (const List& list : lists) {
        // Either way the second A becomes A1 first. The third row, stored as A1, then clashes with
        // it; its base is A and 1 is taken, so it becomes A2.
        for (const char* third : {" A1", "A1"}) {  // the name with a blank and without
            SCOPED_TRACE(std::to_string(list.type) + " [" + third + "]");
            std::string file = std::string(list.header) + "\r\n";
            const char* ids[] = {"\"100\",", "\"101\",", "\"102\","};
            const char* names[] = {"A", "A", third};
            for (size_t i = 0; i < 3; ++i) {
                // The fields must follow the order of the header: the channel header has no ID
                // column, and the other two start with one. The IDs differ so that only names
                // clash.
                if (list.type != kPortChannels) file.append(ids[i]);
                file.append("\"").append(names[i]).append("\"");
                if (list.type == kPortChannels) file.append(",\"145.5\"");
                if (list.type == kPortContacts) file.append(",\"Group Call\"");
                file.append("\r\n");
            }
            notifier_.clear();
            notifier_.answerNext(Answer::Yes), notifier_.answerNext(Answer::Yes);
            ImportRun run;
            ASSERT_EQ(run.importFile(list.type, write("l.csv", file)), FileResult::Read);
            run.commit(d());
            const std::vector<std::u16string> expected = {u"A", u"A1", u"A2"};
            for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(list.name(d(), i), expected[i]) << i;

            // The list read back as it was exported: no clash, no question, no new name.
            ExportRun exported;
            ASSERT_TRUE(ExportToFile(d(), list.type, dir_ / "back.csv", exported));
            notifier_.clear();
            // It has to be a new run: the first one already holds a Yes to renaming and would
            // settle a clash without a message, which the check for no messages would miss.
            ImportRun again;
            ASSERT_EQ(again.importFile(list.type, dir_ / "back.csv"), FileResult::Read);
            again.commit(d());
            EXPECT_TRUE(notifier_.messages().empty());
            for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(list.name(d(), i), expected[i]) << i;
        }
    }
}

}  // namespace
}  // namespace vesparin::listio
