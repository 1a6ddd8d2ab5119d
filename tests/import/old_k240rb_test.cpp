// K240RB files of the older layout, through the legacy loader of the data file.
#include "import/sibling/old_k240rb.h"

#include <gtest/gtest.h>

#include <fstream>

#include "datafile/data_copies.h"
#include "datafile/data_file.h"
#include "datafile/identity_sync.h"
#include "model/identity/model_identity.h"
#include "datafile/legacy/legacy_loader.h"
#include "import/sibling/sibling_importer.h"
#include "import/sibling/sibling_registry.h"
#include "platform/lang_text.h"
#include "scripted_notifier.h"
#include "support/old_k240_writer.h"
#include "support/sibling_body_writer.h"
#include "temp_dir.h"

namespace vesparin::import {
namespace {

using testing::OldLayoutOptions;
using testing::Sibling;

// Each test writes `in` as a file of the older layout, opens it while `working` stands for the
// data already open, and looks at `out`. GoogleTest builds a new fixture for each test, so a test
// may change `in` freely before writing it.
class OldK240RB : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterSiblingImporters();
        // These three values must not survive a successful open: the counted-form test expects
        // channel entry 100 out of use, DefineTS[2] at 0 and the band at 3.
        working->Channels[100].Valid = 1;
        working->Header.FiveTone.DefineTS[2] = 4321;
        working->Header.Info.Band = 1;
    }
    // The legacy loader's open: false, or out holds the data set to commit.
    bool open(const std::vector<uint8_t>& file) { return datafile::LoadLegacyDataFile("old.dat", file, *out, working.get()); }

    std::unique_ptr<SiblingData> in = testing::SampleSiblingData(Sibling::K240RB);
    std::unique_ptr<DataSet> working = makeDataSet(), out = makeDataSet();
};

TEST_F(OldK240RB, CountedFormOpensOverTheDataThatWasOpen) {
    in->FiveTone.UncodeTones2.setNulEmpty();  // taken from the older 6-character text
    // Entry 4 takes over entry 5's channel and gets the number 5, since a channel's number is its
    // index plus one. With entry 5 out of use, the numbers in the file are 1, 5 and 4002, so the
    // gaps show that records go by number and not by position.
    in->Channels[4] = in->Channels[5];
    in->Channels[4].ID = 5;
    in->Channels[5].Valid = 0;
    // With scanPriorityNew off, the stored 3 has to come out as 4 while 0 stays 0. Both are
    // checked because a shift applied without a test for 0 would turn 0 into 1.
    in->ScanLists[2].ScanSet.Scn_PriorityCH1 = 3;
    in->ScanLists[2].ScanSet.Scn_PriorityCH2 = 0;
    OldLayoutOptions o;
    o.scanPriorityNew = false;
    ASSERT_TRUE(open(testing::WriteOldK240File(*in, o)));

    EXPECT_EQ(out->Channels[100].Valid, 0);
    for (int i : {0, 4, kVfoBEntry}) EXPECT_EQ(out->Channels[i].Valid, 1) << i;
    EXPECT_EQ(out->Channels[4].Name.value(), u"Simplex");
    EXPECT_EQ(out->Channels[0].Offset_Fre, 7.6);
    EXPECT_EQ(out->ScanLists[2].ScanSet.Scn_PriorityCH1, 4);
    EXPECT_EQ(out->ScanLists[2].ScanSet.Scn_PriorityCH2, 0);
    EXPECT_EQ(out->Header.FiveTone.DefineTS[2], 0);  // the whole 5-tone part is in these files
    EXPECT_EQ(out->RadioIds[1].Name.value(), u"Me");
    EXPECT_EQ(out->Zones[0].ZoneName.value(), u"Zone A");
    EXPECT_EQ(out->GroupLists[1].ContactID[1], 4);
    EXPECT_EQ(out->Contacts[4].Name.value(), u"Ann");
    EXPECT_EQ(out->ContactDb[0].MyFriend, 1);
    EXPECT_EQ(out->ContactDb[199999].Name.value(), u"Last");
    EXPECT_EQ(out->Messages[3].Context.value(), u"Hello there");
    EXPECT_EQ(out->Header.Alert.AlertContact.Code, 123456);
    EXPECT_EQ(out->Option2.StartZone1, 4);
    EXPECT_EQ(out->Option2.AutoRepeaterB, 2);
    EXPECT_EQ(out->APRS.LatiDegree, 52);
    // The file's band set comes with the data.
    EXPECT_EQ(out->Header.Info.Band, 3);
    EXPECT_EQ(out->Header.Info.Model.value(), u"VESPARIN");

    // What the older format gives the sibling's copy before the conversion.
    auto data = MakeSiblingData(200000);
    auto image = makeDataSet();
    ASSERT_TRUE(LoadOldK240RBFile(testing::WriteOldK240File(*in, o), *data, *image));
    EXPECT_EQ(data->FiveTone.UncodeTones2.value(), u"12345");
    EXPECT_EQ(data->GroupLists[1].ContactID[2], -1);  // an older group record's free slots
    // An entry carries its number whether or not the file holds a record for it: entry 4 has 5,
    // and entry 5, out of use here, has 6.
    for (int i = 0; i < kChannelEntries; ++i) ASSERT_EQ(data->Channels[i].ID, i + 1);
}

TEST_F(OldK240RB, RecordsOutOfOrderOrRepeatedGoWhereTheirNumbersSay) {
    // Channels 1, 6 and 4002 stored as 4002, 1, 6, then 6 again with another name.
    OldLayoutOptions o;
    o.channelOrder = {kVfoBEntry, 0, 5, 5};
    auto twice = testing::WriteOldK240File(*in, o);
    in->Channels[5].Name.assignUtf8("Later");
    const auto later = testing::WriteOldK240File(*in, o);
    // The last of the four channel records (the second "6") is the only difference.
    ASSERT_EQ(twice.size(), later.size());
    ASSERT_TRUE(open(later));
    EXPECT_EQ(out->Channels[0].Name.value(), u"Rpt A");
    EXPECT_EQ(out->Channels[5].Name.value(), u"Later");
    EXPECT_EQ(out->Channels[kVfoBEntry].Name.value(), u"VFO B");
    // Four records were stored but two share the number 6, so three entries end up in use; a
    // fourth would mean that a record had landed by its position.
    int used = 0;
    for (const CHData& c : out->Channels) used += c.Valid > 0;
    EXPECT_EQ(used, 3);
}

TEST_F(OldK240RB, FixedFormAndTheWholeFileHeader) {
    // The call records, message lists and legacy lists are not set through `in`; the writer gets
    // them from this data set, passed as its third argument.
    auto image = makeDataSet();
    image->CallRecords[2][255].CR_Number = 77;
    image->MessageLists[1][99].Context.assignUtf8("view only");
    image->LegacyListA[49999].ID = 50000;
    image->LegacyListB[3].Valid = 1;
    OldLayoutOptions o;
    o.counted = false;
    ASSERT_TRUE(open(testing::WriteOldK240File(*in, o, image.get())));
    EXPECT_EQ(out->Channels[5].RX_Fre, 145.5);
    EXPECT_EQ(out->ContactDb[199999].Code, 2000002);
    EXPECT_EQ(out->CallRecords[2][255].CR_Number, 77);
    EXPECT_EQ(out->MessageLists[1][99].Context.value(), u"view only");
    EXPECT_EQ(out->LegacyListA[49999].ID, 50000);
    EXPECT_EQ(out->LegacyBytesB[3], (std::vector<uint8_t>{7, 8, 9}));
    auto data = MakeSiblingData(200000);
    ASSERT_TRUE(LoadOldK240RBFile(testing::WriteOldK240File(*in, o, image.get()), *data, *image));
    EXPECT_EQ(data->Option.ContactOutSetEn, 1);

    // A file of exactly 33032348 bytes has 400 further bytes after its version text.
    OldLayoutOptions whole;
    whole.wholeFileHeader = true;
    auto file = testing::WriteOldK240File(*in, whole);
    file.resize(kOldK240WholeFileBytes, 0);  // bytes after the last block are not read
    ASSERT_TRUE(open(file));
    EXPECT_EQ(out->Header.FiveTone.Info[7].Tones.value(), u"777");
    EXPECT_EQ(out->Channels[0].Name.value(), u"Rpt A");
}

// The digit count is a 16-bit field: one above the 14 stored digits keeps them and is cut to
// 14, as in the versioned K240RB files; a count within the field stays as it is.
TEST_F(OldK240RB, ACallBookDigitCountAboveTheFieldIsCutTo14) {
    struct Case {
        int16_t num;
        int16_t kept;
    };
    for (bool counted : {true, false}) {
        // 143 is far above the limit, 15 is the first count to be cut, 14 the last to be kept, and
        // 5 is lower than the number of digits stored with it.
        for (const Case c : {Case{143, 14}, Case{15, 14}, Case{14, 14}, Case{5, 5}}) {
            SCOPED_TRACE(::testing::Message() << (counted ? "counted" : "fixed") << " form, Num " << c.num);
            in->CallBook[0].CallID.assignUtf8("12345678901234");
            in->CallBook[0].Num = c.num;
            OldLayoutOptions o;
            o.counted = counted;
            auto image = makeDataSet();
            test::ScriptedNotifier notes;
            ASSERT_TRUE(open(testing::WriteOldK240File(*in, o, image.get()))) << ::testing::PrintToString(notes.texts());
            EXPECT_EQ(out->CallBook[0].Num, c.kept);
            // The text is expected whole even for Num 5: the count does not shorten it.
            EXPECT_EQ(out->CallBook[0].CallID.value(), u"12345678901234");
            EXPECT_EQ(out->CallBook[0].CBName.value(), u"Home");
        }
    }
}

TEST_F(OldK240RB, APackedBlockEndingEarlyIsReportedAndTheLoadGoesOn) {
    auto file = testing::WriteOldK240File(*in, {});
    // Count the RX contacts one more than the block holds: the count table's entry 6.
    const std::size_t countAt = kOldK240HeaderBytes + 6 * 4;
    // Only the low byte is raised, with no carry, so this works as long as the low byte of the
    // sample's count is not 255.
    file[countAt] = static_cast<uint8_t>(file[countAt] + 1);
    test::ScriptedNotifier notes;
    // A count one too high does not refuse the file here: the open succeeds, a message names the
    // list, and records unpacked before the block ended stay, such as the first.
    ASSERT_TRUE(open(file));
    EXPECT_TRUE(notes.saw("Open file RX_Contact Error!"));
    EXPECT_EQ(out->ContactDb[0].Name.value(), u"Bob");
}

TEST_F(OldK240RB, DamagedFilesChangeNothing) {
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
    };
    // Overwrites one 4-byte count, low byte first: entry 2 lies 8 bytes past the header, and -1
    // becomes four bytes of 255. The cast to unsigned gives a negative value a defined bit pattern
    // before the shifts.
    auto withCount = [&](int entry, int32_t value) {
        auto f = testing::WriteOldK240File(*in, {});
        const std::size_t at = kOldK240HeaderBytes + static_cast<std::size_t>(entry) * 4;
        for (int i = 0; i < 4; ++i) f[at + static_cast<std::size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
        return f;
    };
    auto numbered = testing::SampleSiblingData(Sibling::K240RB);
    numbered->Channels[5].ID = kChannelEntries + 1;
    auto crowded = testing::SampleSiblingData(Sibling::K240RB);
    crowded->GroupLists[1].G_Count = 15;
    const auto good = testing::WriteOldK240File(*in, {});
    std::vector<Case> cases = {
        {"count above its list", withCount(0, kChannelEntries + 1)},
        {"negative count", withCount(2, -1)},
        {"record number outside its list", testing::WriteOldK240File(*numbered, {})},
        {"older group record with 15 members", testing::WriteOldK240File(*crowded, {})},
        {"cut in the header", std::vector<uint8_t>(good.begin(), good.begin() + 5000)},
        {"cut in the lists", std::vector<uint8_t>(good.begin(), good.end() - 150)},
    };
    auto wrongVersion = testing::SampleSiblingData(Sibling::K240RB);
    wrongVersion->Header.Version.assignUtf8("V103");
    cases.push_back({"radio data version not known", testing::WriteOldK240File(*wrongVersion, {})});
    for (const Case& c : cases) {
        test::ScriptedNotifier notes;
        EXPECT_FALSE(open(c.file)) << c.what;
        EXPECT_TRUE(notes.saw(GetLangText(99113, "OTHER"))) << c.what;
    }
}

TEST_F(OldK240RB, TheFilesBandSetBecomesCurrentOnlyWhenTheOpenSucceeds) {
    test::TempDir dir;
    auto openFile = [&](const std::vector<uint8_t>& bytes) {
        const auto path = dir / "old.dat";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is opened for reading.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        auto image = makeDataSet();
        return datafile::OpenDataFile(path, true, *working, *image);
    };
    // The current band set is reached without naming a data set, so it outlives a single open. The
    // test starts from the default identity, and the same call at the end puts it back for tests
    // that run later in this process.
    InitModelIdentity(ModelIdentity());
    const int16_t before = datafile::CurrentBandSet();
    // The sample file's band is 3; starting from 3, the last check would pass even if the open
    // left the band set alone.
    ASSERT_NE(before, 3);
    auto file = testing::WriteOldK240File(*in, {});
    // The same cut as in the damaged files: the header is still whole and only the lists end
    // early, so a band set taken over too soon would show.
    file.resize(file.size() - 150);
    test::ScriptedNotifier notes;
    EXPECT_FALSE(openFile(file));
    EXPECT_EQ(datafile::CurrentBandSet(), before);
    EXPECT_TRUE(openFile(testing::WriteOldK240File(*in, {})));
    EXPECT_EQ(datafile::CurrentBandSet(), 3);
    EXPECT_EQ(working->Channels[0].Name.value(), u"Rpt A");
    InitModelIdentity(ModelIdentity());
}

}  // namespace
}  // namespace vesparin::import
