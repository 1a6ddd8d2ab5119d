// Save and open through the real file flow: what is saved comes back, and saving it again
// gives the same bytes.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "datafile/data_copies.h"
#include "datafile/data_file.h"
#include "datafile/payload.h"
#include "model/dataset.h"
#include "populated_data.h"
#include "scripted_notifier.h"
#include "temp_dir.h"

namespace vesparin::datafile {
namespace {

// Fills a working copy with populated data, saves it, and checks the container bytes before
// opening the file into a second, separate pair of copies. The second pair is saved again and its
// file compared byte for byte with the first, then opened into a third pair and compared as data.
// The whole path runs once for each edition, while a notifier collects the messages that the open
// and save calls report.
std::vector<uint8_t> readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Both copies start from the same defaults, so a difference between them comes only from what a
// test writes into one. Save and open are each expected to leave the two equal.
struct Copies {
    std::unique_ptr<DataSet> working = MakeReaderDefaults();
    std::unique_ptr<DataSet> image = MakeReaderDefaults();
};

class RoundTrip : public ::testing::TestWithParam<int> {};  // the file edition

TEST_P(RoundTrip, SaveOpenGivesTheDataBackAndASecondSaveTheSameBytes) {
    test::ScriptedNotifier notes;
    test::TempDir dir;
    const int edition = GetParam();
    const SaveSettings settings{3, edition};

    Copies first;
    *first.working = *test::PopulatedDataSet();
    ASSERT_TRUE(SaveCurAllData(dir / "a.rdt", *first.working, *first.image, settings));
    EXPECT_FALSE(IsDataChanged(*first.working, *first.image));

    const auto bytes = readFile(dir / "a.rdt");
    const std::string head(bytes.begin(), bytes.begin() + 5), tail(bytes.end() - 5, bytes.end());
    EXPECT_EQ(head, "V1274");
    EXPECT_EQ(tail, "V1274");
    // The length is stored low byte first in bytes 5 to 8. The container adds 14 bytes to it: 5 of
    // version text, 4 of length and 5 of trailer. The top byte is widened to unsigned before the
    // shift so that a value of 0x80 or more cannot overflow a signed int.
    const uint32_t n = bytes[5] | bytes[6] << 8 | bytes[7] << 16 | static_cast<uint32_t>(bytes[8]) << 24;
    EXPECT_EQ(bytes.size(), n + 14u);
    EXPECT_EQ(bytes[9 + 14], edition);  // the edition byte follows the 14 header bytes

    Copies second;
    ASSERT_TRUE(OpenDataFile(dir / "a.rdt", false, *second.working, *second.image))
        << ::testing::PrintToString(notes.texts());
    EXPECT_TRUE(notes.saw("Load File OK"));
    EXPECT_FALSE(IsDataChanged(*second.working, *second.image));
    // Every stored field came back: the payload of the reopened data is the saved one.
    EXPECT_EQ(MakeFileData(*second.working, edition), MakeFileData(*first.working, edition));

    const DataSet& d = *second.working;
    EXPECT_EQ(d.Channels[13].Valid, 1);
    EXPECT_DOUBLE_EQ(d.Channels[13].RX_Fre, 438.5125);
    EXPECT_EQ(d.Channels[13].Name.value(), u"Chan 1");
    EXPECT_EQ(d.Channels[14].Valid, 0);
    EXPECT_EQ(d.Zones[0].CHs, 250);
    EXPECT_EQ(d.ScanLists[11].Zone_Index[6], 6);
    EXPECT_EQ(d.Contacts[8].Name.value(), u"Contact 8");
    EXPECT_EQ(d.ContactDb[1].MyFriend, 1);
    EXPECT_EQ(d.ContactDb[1999].Code, 1001999);
    EXPECT_EQ(d.Header.OneKey.OneKeys[13].CallList, 3);
    EXPECT_EQ(d.ZoneBars[6].ZB_Number, 65000);
    EXPECT_EQ(d.Option2.ExtraSet19, 1);

    Copies third;
    // The settings must be the ones of the first save: the edition is a byte of the payload, so
    // another edition would make the files differ.
    ASSERT_TRUE(SaveCurAllData(dir / "b.rdt", *second.working, *second.image, settings));
    EXPECT_EQ(readFile(dir / "b.rdt"), bytes);
    ASSERT_TRUE(OpenDataFile(dir / "b.rdt", true, *third.working, *third.image));
    EXPECT_FALSE(IsDataChanged(*second.working, *third.working));
}

INSTANTIATE_TEST_SUITE_P(Editions, RoundTrip, ::testing::Values(0, 1));

TEST(OpenFlow, QuietOpenShowsNoSuccessMessage) {
    test::ScriptedNotifier notes;
    test::TempDir dir;
    Copies c;
    ASSERT_TRUE(SaveCurAllData(dir / "q.rdt", *c.working, *c.image, {}));
    // Drops anything the save reported, so the check below sees only messages from the open.
    notes.clear();
    ASSERT_TRUE(OpenDataFile(dir / "q.rdt", true, *c.working, *c.image));
    EXPECT_TRUE(notes.messages().empty());
}

}  // namespace
}  // namespace vesparin::datafile
