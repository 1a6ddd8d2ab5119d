// A failed save keeps the old file and the unsaved state; the modified check sees every
// edit and nothing else.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "datafile/data_copies.h"
#include "datafile/data_file.h"
#include "datafile/payload.h"
#include "datafile/reader_defaults.h"
#include "model/dataset.h"
#include "scripted_notifier.h"
#include "temp_dir.h"

namespace vesparin::datafile {
namespace {

// A file that cannot be opened gives an empty vector, not an error, so a lost file appears as a
// mismatch with the bytes expected.
std::vector<uint8_t> readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test starts with old.rdt on disk, its bytes in old_, and a working set one edit ahead of
// the image. The save must come before the edit, otherwise nothing would be unsaved.
class SaveAndModified : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SaveCurAllData(dir_ / "old.rdt", *working_, *image_, {}));
        old_ = readFile(dir_ / "old.rdt");
        working_->RadioIds[0].Valid = 1;  // an unsaved edit
    }
    test::ScriptedNotifier notes_;
    test::TempDir dir_;
    // Two separate data sets: IsDataChanged compares the working one with the image of what was
    // last saved or opened.
    std::unique_ptr<DataSet> working_ = MakeReaderDefaults(), image_ = MakeReaderDefaults();
    std::vector<uint8_t> old_;
};

TEST_F(SaveAndModified, FailedSavesSaySoAndKeepOldFileAndUnsavedState) {
    // A regular file used as a parent folder makes the first target impossible to create; the
    // folder made next blocks the third.
    std::ofstream(dir_ / "plain").put('x');
    std::filesystem::create_directory(dir_ / "folder.rdt");
    struct Case {
        const char* what;
        std::filesystem::path target;
        std::size_t limit;
    };
    const Case cases[] = {
        {"folder is a file", dir_ / "plain" / "x.rdt", kMaxPayloadBytes},
        {"folder does not exist", dir_ / "missing" / "x.rdt", kMaxPayloadBytes},
        {"target is a folder", dir_ / "folder.rdt", kMaxPayloadBytes},
        {"payload too large for the format", dir_ / "old.rdt", 1000},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so a message from an earlier failure cannot stand in for a
        // missing one.
        notes_.clear();
        SaveSettings settings;
        settings.maxPayloadBytes = c.limit;
        EXPECT_FALSE(SaveCurAllData(c.target, *working_, *image_, settings)) << c.what;
        EXPECT_FALSE(notes_.messages().empty()) << c.what;
        // A failed save must not copy the working data into the image, or the user's edit would
        // count as saved.
        EXPECT_TRUE(IsDataChanged(*working_, *image_)) << c.what;
    }
    // The last case aims at old.rdt itself, so this shows that a refused payload left its contents
    // alone.
    EXPECT_EQ(readFile(dir_ / "old.rdt"), old_);
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / "folder.rdt"));
    // The three entries are old.rdt, plain and folder.rdt.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 3);  // no temporary left

    // The same data saves once target and limit allow it, so the failures above came from those
    // and not from the data.
    EXPECT_TRUE(SaveCurAllData(dir_ / "old.rdt", *working_, *image_, {}));
    EXPECT_FALSE(IsDataChanged(*working_, *image_));
    EXPECT_NE(readFile(dir_ / "old.rdt"), old_);
}

TEST_F(SaveAndModified, EveryEditableFieldCountsAsAChange) {
    *image_ = *working_;
    struct Case {
        const char* what;
        void (*edit)(DataSet&);
    };
    // The edits include the last database slot, 499999, and a frequency moved by one step of
    // nextafter, which a comparison with a tolerance would miss.
    const Case cases[] = {
        {"BookOwnId", [](DataSet& d) { d.Option2.BookOwnId = 1; }},
        {"FmBandSel", [](DataSet& d) { d.Option2.ExtraSet19 = 1; }},
        {"EncryptType", [](DataSet& d) { d.Option2.ExtraSet14 = 1; }},
        {"DecodeType", [](DataSet& d) { d.Header.TwoTone.DecodeType = 1; }},
        {"Zone_Index", [](DataSet& d) { d.ScanLists[0].Zone_Index[3] = 2; }},
        {"set_tdma_item_en", [](DataSet& d) { d.Channels[0].set_tdma_item_en = 1; }},
        {"friend mark", [](DataSet& d) { d.ContactDb[499999].MyFriend = 1; }},
        {"alarm text", [](DataSet& d) { d.Header.Alert.AlertText[3].assign(u"help"); }},
        {"last bit of a frequency", [](DataSet& d) { d.Channels[1].RX_Fre = std::nextafter(d.Channels[1].RX_Fre, 1e9); }},
        {"key text", [](DataSet& d) { d.EncryptKeys[254].Key_Text.assign(u"F"); }},
    };
    for (const auto& c : cases) {
        // Each edit gets its own copy; on a shared one, the first edit noticed would hide every
        // later one that is missed.
        auto edited = makeDataSet();
        *edited = *working_;
        c.edit(*edited);
        EXPECT_TRUE(IsDataChanged(*edited, *image_)) << c.what;
    }
}

TEST_F(SaveAndModified, NormalisationsOnOpenAndSaveLeaveCleanDataClean) {
    // 3 and 2 come back as 1 and 0 after opening, yet neither the save nor the open may leave the
    // data looking edited.
    working_->Header.Option.MsgRing = 3;
    working_->Header.Option.CallRing = 2;
    GCallData& g = working_->GroupLists[0];
    g.Valid = 1;
    g.G_Count = 4;
    g.ContactID[0] = 5;
    g.ContactID[1] = 7;
    g.ContactID[2] = -1;
    g.ContactID[3] = 9;
    ASSERT_TRUE(SaveCurAllData(dir_ / "n.rdt", *working_, *image_, {}));
    EXPECT_FALSE(IsDataChanged(*working_, *image_));  // the group tidy is the file's only

    ASSERT_TRUE(OpenDataFile(dir_ / "n.rdt", true, *working_, *image_));
    EXPECT_FALSE(IsDataChanged(*working_, *image_));
    EXPECT_EQ(working_->Header.Option.MsgRing, 1);
    EXPECT_EQ(working_->Header.Option.CallRing, 0);
    // The -1 in slot 2 ends the list in the file, so opening yields 5 and 7, and the 9 behind it
    // is gone.
    EXPECT_EQ(working_->GroupLists[0].G_Count, 2);
    EXPECT_EQ(working_->GroupLists[0].ContactID[1], 7);
}

}  // namespace
}  // namespace vesparin::datafile
