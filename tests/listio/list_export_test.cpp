// Writing list files to disk: the export of all lists, texts the format cannot carry as they
// stand, and writes that fail.
#include <gtest/gtest.h>

#include <fstream>

#include "listio/csv_line.h"
#include "listio/export_lines.h"
#include "listio/list_export.h"
#include "listio_fixture.h"
#include "model/utf16.h"
#include "scripted_notifier.h"
#include "temp_dir.h"

namespace vesparin::listio {
namespace {

namespace fs = std::filesystem;

// The data lines of a written file, each split.
std::vector<std::vector<std::u16string>> splitFile(const fs::path& path, PortListType type) {
    std::vector<std::vector<std::u16string>> lines;
    const std::string text = test::ReadFileText(path);
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        if (end == std::string::npos) break;
        lines.push_back(SplitCsvLine(utf8ToUtf16(text.substr(start, end - start)), type).fields);
        start = end + 2;
    }
    return lines;
}

class ListExport : public test::ListioTest {
protected:
    test::ScriptedNotifier notifier_;
    test::TempDir dir_;
};

TEST_F(ListExport, AllListsWriteTheIndexAndEveryFileIntoItsFolder) {
    test::FillListSample(d());
    std::ofstream(dir_ / "Zones.CSV") << "old contents";
    ExportRun run;
    ASSERT_TRUE(ExportToFileList(d(), dir_ / "all.LST", DefaultListIndex(), run));
    EXPECT_TRUE(run.allWritten);
    EXPECT_TRUE(notifier_.messages().empty());

    EXPECT_EQ(dir_.entryCount(), 21u);
    const std::string index = test::ReadFileText(dir_ / "all.LST");
    const std::string head = "20\r\n0,\"ChannelList.CSV\"\r\n";
    EXPECT_EQ(index.substr(0, head.size()), head);
    for (const ListFileEntry& e : DefaultListIndex()) {
        const fs::path file = dir_ / utf16ToUtf8(e.fileName);
        ASSERT_TRUE(fs::exists(file)) << file;
        const std::vector<uint8_t> expected = BuildListFile(d(), e.type, CurrentColumnSwitches());
        EXPECT_EQ(test::ReadFileText(file), std::string(expected.begin(), expected.end())) << file;
        EXPECT_NE(index.find(std::to_string(e.type) + ",\"" + utf16ToUtf8(e.fileName) + "\"\r\n"), std::string::npos);
    }
    EXPECT_NE(test::ReadFileText(dir_ / "Zones.CSV"), "old contents");
}

TEST_F(ListExport, AListWithNoEntryInUseIsItsHeaderAlone) {
    ExportRun run;
    ASSERT_TRUE(ExportToFile(d(), kPortRadioIds, dir_ / "ids.csv", run));
    EXPECT_EQ(test::ReadFileText(dir_ / "ids.csv"), "\"No.\",\"Radio ID\",\"Name\"\r\n");
}

// Quotes and bars read back as they were; line breaks, a bar inside a member name and a
// character of another code page are written changed and their entries named. No line ever
// splits into more or fewer fields than its header.
TEST_F(ListExport, TextsTheFormatCannotCarryAreNamedAndNeverShiftColumns) {
    test::FillListSample(d());
    d().Channels[0].Name.assignWithNul(u"Say \"hi\"");
    d().Channels[1].Name.assignWithNul(u"A|B,\"C");
    d().Channels[3].Name.assignWithNul(u"Line\r\nbreak");
    d().Messages[0].Context.assignWithNul(u"one\rtwo\nthree \"q\"");
    d().RadioIds[0].Name.assignWithNul(u"\"\"");
    d().Contacts[0].Name.assignWithNul(u"\x4e2d\x6587");  // not in the Western code page

    for (PortListType type : {kPortChannels, kPortZones, kPortScanLists, kPortMessages, kPortRadioIds, kPortContacts}) {
        ExportRun run;
        const fs::path file = dir_ / ('t' + std::to_string(type) + ".csv");
        ASSERT_TRUE(ExportToFile(d(), type, file, run));
        const auto lines = splitFile(file, type);
        ASSERT_GT(lines.size(), 1u);
        for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), lines[0].size()) << type << " line " << i;
    }

    const auto channels = splitFile(dir_ / "t0.csv", kPortChannels);
    EXPECT_EQ(channels[1][1], u"Say \"hi\"");
    EXPECT_EQ(channels[2][1], u"A|B,\"C");
    EXPECT_EQ(channels[3][1], u"Line break");
    EXPECT_EQ(splitFile(dir_ / "t2.csv", kPortZones)[1][2], u"Say \"hi\"||A/B,\"C");
    EXPECT_EQ(splitFile(dir_ / "t6.csv", kPortMessages)[1][1], u"one two three \"q\"");
    EXPECT_EQ(splitFile(dir_ / "t1.csv", kPortRadioIds)[1][2], u"\"\"");
    EXPECT_EQ(splitFile(dir_ / "t5.csv", kPortContacts)[1][2], u"??");

    ExportRun run;
    ASSERT_TRUE(ExportToFile(d(), kPortChannels, dir_ / "c.csv", run));
    ASSERT_TRUE(ExportToFile(d(), kPortZones, dir_ / "z.csv", run));
    ASSERT_TRUE(ExportToFile(d(), kPortScanLists, dir_ / "s.csv", run));
    ASSERT_TRUE(ExportToFile(d(), kPortContacts, dir_ / "k.csv", run));
    ASSERT_EQ(run.changed.size(), 4u);
    EXPECT_EQ(run.changed[0].type, kPortChannels);
    // The line break of entry 4; entry 1 and VFO A name the contact of the other code page.
    EXPECT_EQ(run.changed[0].entries, (std::vector<int32_t>{1, 4, 4001}));
    EXPECT_EQ(run.changed[1].entries, (std::vector<int32_t>{1}));     // the zone naming A|B
    EXPECT_EQ(run.changed[2].entries, (std::vector<int32_t>{1, 2}));  // naming A|B, the line break
    EXPECT_EQ(run.changed[3].type, kPortContacts);
    EXPECT_EQ(run.changed[3].entries, (std::vector<int32_t>{1}));

    ShowChangedTexts(run);
    ASSERT_EQ(notifier_.messages().size(), 1u);
    const std::string& text = notifier_.messages()[0].text;
    EXPECT_NE(text.find("Channel List: 1 4 4001"), std::string::npos) << text;
    EXPECT_NE(text.find("Digital Contacts: 1"), std::string::npos) << text;
}

TEST_F(ListExport, AFailedWriteLeavesNoFileAndSaysSo) {
    test::FillListSample(d());
    std::ofstream(dir_ / "blocker") << "a file, not a folder";
    const fs::path inside = dir_ / "blocker" / "x.csv";
    ExportRun run;
    EXPECT_FALSE(ExportToFile(d(), kPortChannels, inside, run));
    EXPECT_FALSE(run.allWritten);
    EXPECT_TRUE(notifier_.saw("ExportToFileError---0--" + inside.string()));

    // A target that cannot be replaced keeps what it holds; no temporary file stays behind.
    fs::create_directory(dir_ / "taken.csv");
    std::ofstream(dir_ / "taken.csv" / "keep") << "kept";
    EXPECT_FALSE(ExportToFile(d(), kPortZones, dir_ / "taken.csv", run));
    EXPECT_EQ(test::ReadFileText(dir_ / "taken.csv" / "keep"), "kept");
    EXPECT_EQ(dir_.entryCount(), 2u);

    EXPECT_FALSE(ExportToFile(d(), 20, dir_ / "x.csv", run));
    EXPECT_TRUE(notifier_.saw("ExportToFileError---20--"));
    EXPECT_FALSE(fs::exists(dir_ / "x.csv"));
}

TEST_F(ListExport, AFailedListKeepsTheIndexUnwritten) {
    test::FillListSample(d());
    std::vector<ListFileEntry> entries = DefaultListIndex();
    fs::create_directory(dir_ / utf16ToUtf8(entries[3].fileName));  // scan lists cannot be written
    entries.push_back({kPortZones, u"../outside.csv"});
    ExportRun run;
    EXPECT_FALSE(ExportToFileList(d(), dir_ / "all.LST", entries, run));
    EXPECT_FALSE(run.allWritten);
    EXPECT_FALSE(fs::exists(dir_ / "all.LST"));
    EXPECT_FALSE(fs::exists(dir_.path().parent_path() / "outside.csv"));
    EXPECT_TRUE(notifier_.saw("ExportToFileError---3--"));
    EXPECT_TRUE(notifier_.saw("ExportToFileError---2--"));
    EXPECT_TRUE(notifier_.saw("ExportToFileListError"));
    EXPECT_TRUE(fs::exists(dir_ / "RadioIDs.CSV"));  // the other lists are still written
}

}  // namespace
}  // namespace vesparin::listio
