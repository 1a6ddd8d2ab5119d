// Files that must be refused: the message of the rule, and the user's data untouched.
#include <gtest/gtest.h>

#include <fstream>
#include <utility>

#include "datafile/data_copies.h"
#include "datafile/data_file.h"
#include "datafile/file_importers.h"
#include "datafile/file_refusal.h"
#include "datafile/payload.h"
#include "datafile/rdt_container.h"
#include "datafile/reader_defaults.h"
#include "file_io_faults.h"
#include "model/dataset.h"
#include "platform/file_read.h"
#include "platform/lang_text.h"
#include "populated_data.h"
#include "scripted_notifier.h"
#include "support/legacy_file_writer.h"
#include "temp_dir.h"

namespace vesparin::datafile {
namespace {

using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

void writeFile(const std::filesystem::path& p, const Bytes& b) {
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}
// One saved payload, and copies holding other data that a refused open must leave alone.
class Refusal : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto small = MakeReaderDefaults();
        small->Header.Info.Model.assign(u"VESPARIN");
        small->Header.Info.Version.assign(u"V100");
        small->RadioIds[3].Valid = 1;
        small->Zones[4].Valid = 1;
        small->Zones[4].CHs = 1;
        small->Contacts[0].Valid = 0;
        payload_ = new Bytes(*MakeFileData(*small, 1));
    }
    static void TearDownTestSuite() { delete payload_; }

    void SetUp() override {
        *working_ = *test::PopulatedDataSet(100);
        *image_ = *working_;
        working_->Channels[0].Name.assignWithNul(u"unsaved edit");  // the data is modified
        *before_ = *working_;
    }

    // Opens the bytes and checks the refusal left both copies as they were.
    void expectRefused(const Bytes& file, const std::string& message) {
        ASSERT_FALSE(message.empty());
        writeFile(dir_ / "f.rdt", file);
        test::ScriptedNotifier notes;
        EXPECT_FALSE(OpenDataFile(dir_ / "f.rdt", false, *working_, *image_));
        EXPECT_TRUE(notes.saw(message)) << ::testing::PrintToString(notes.texts());
        EXPECT_FALSE(notes.saw("Load File OK"));
        EXPECT_FALSE(IsDataChanged(*before_, *working_));
        EXPECT_TRUE(IsDataChanged(*working_, *image_));
    }

    static Bytes withPayload(Bytes p) { return WrapPayload(p); }

    // Offset of section 16 (radio IDs) in the small payload: after its fixed-size start.
    static std::size_t find(const Bytes& p, const Bytes& needle) {
        auto it = std::search(p.begin(), p.end(), needle.begin(), needle.end());
        return static_cast<std::size_t>(it - p.begin());
    }

    static Bytes* payload_;
    test::TempDir dir_;
    std::unique_ptr<DataSet> working_ = makeDataSet(), image_ = makeDataSet(), before_ = makeDataSet();
};
Bytes* Refusal::payload_ = nullptr;

TEST_F(Refusal, DamagedContainers) {
    const std::string fileError = FileRefusalText(FileRefusal::CutShort);
    Bytes good = withPayload(*payload_);
    ASSERT_FALSE(good.empty());

    Bytes truncated(good.begin(), good.end() - 1);
    expectRefused(truncated, fileError);

    Bytes mismatch = good;
    mismatch.back() = '5';  // trailer "V1275"
    expectRefused(mismatch, fileError);

    Bytes hugeLength = good;
    hugeLength[8] = 0x7F;  // N far beyond the file
    expectRefused(hugeLength, fileError);

    Bytes negative = good;
    negative[8] = 0xFF;
    expectRefused(negative, fileError);

    expectRefused(Bytes{'V', '1', '2'}, fileError);
}

TEST_F(Refusal, VersionsOutsideTheReadableRange) {
    for (std::string ver : {"V1230", "V9999"}) {
        Bytes file = WrapPayload(*payload_, ver);
        expectRefused(file, "Open FileVersion:" + ver);
    }
}

TEST_F(Refusal, PayloadsTheReaderRejects) {
    Bytes longer = *payload_;
    longer.push_back(0);  // N one larger, every section read, then a byte too many
    const std::string cutShort = FileRefusalText(FileRefusal::CutShort);
    expectRefused(withPayload(longer), cutShort);

    Bytes shorter(payload_->begin(), payload_->end() - 1);
    expectRefused(withPayload(shorter), cutShort);
}

TEST_F(Refusal, HostileCountsAndIndexes) {
    // The radio-ID section of the small payload is count 1, index 3; the zone section
    // count 1, index 4, member count 1.
    const std::size_t ids = find(*payload_, Bytes{0x01, 0x03, 0x00, 0x00, 0x00});
    ASSERT_LT(ids, payload_->size());

    Bytes badIndex = *payload_;
    badIndex[ids + 1] = 250;  // radio IDs run 0..249
    expectRefused(withPayload(badIndex), FileRefusalText(FileRefusal::CutShort));

    const std::size_t zone = find(*payload_, Bytes{0x01, 0x04, 0x01});
    ASSERT_LT(zone, payload_->size());
    Bytes members = *payload_;
    members[zone + 2] = 251;  // more members than a zone holds
    expectRefused(withPayload(members), FileRefusalText(FileRefusal::CutShort));

    Bytes manyIds = *payload_;
    manyIds[ids] = 255;  // a count the bytes cannot back
    expectRefused(withPayload(manyIds), FileRefusalText(FileRefusal::CutShort));
}

TEST_F(Refusal, PackedContactBlocks) {
    // The empty contact list of the English edition: 0x01 0x00 0x00 and the spare byte,
    // directly before the database block 0x01 0x00 0x00 0x00 and its spare byte.
    const std::size_t at = find(*payload_, Bytes{0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00});
    ASSERT_LT(at, payload_->size());

    Bytes longBlock = *payload_;
    longBlock[at + 4 + 3] = 0x10;  // database block longer than the payload
    expectRefused(withPayload(longBlock), FileRefusalText(FileRefusal::CutShort));

    // A record numbered 0 in the database block.
    Bytes zeroNumber(payload_->begin(), payload_->begin() + static_cast<std::ptrdiff_t>(at + 4));
    const Bytes record = {0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0, 0, 0, 0, 0, 0};
    const uint32_t length = static_cast<uint32_t>(record.size() + 1);
    for (int i = 0; i < 4; ++i) zeroNumber.push_back(static_cast<uint8_t>(length >> (8 * i)));
    zeroNumber.insert(zeroNumber.end(), record.begin(), record.end());
    zeroNumber.push_back(0);
    zeroNumber.insert(zeroNumber.end(), payload_->begin() + static_cast<std::ptrdiff_t>(at + 9), payload_->end());
    expectRefused(withPayload(zeroNumber), FileRefusalText(FileRefusal::CutShort));

    // The same record numbered 1 is read.
    Bytes numberOne = zeroNumber;
    numberOne[at + 4 + 4 + 3] = 0x01;
    writeFile(dir_ / "one.rdt", withPayload(numberOne));
    test::ScriptedNotifier notes;
    ASSERT_TRUE(OpenDataFile(dir_ / "one.rdt", true, *working_, *image_));
    EXPECT_EQ(working_->ContactDb[0].Valid, 1);
    EXPECT_EQ(working_->ContactDb[0].Code, 5);
    EXPECT_EQ(working_->ContactDb[1].Valid, 0);
}

TEST_F(Refusal, FilesNoRegisteredReaderTakes) {
    Bytes legacy = withPayload(*payload_);
    legacy[0] = 'v';  // not a version text: the legacy layout, which names no known model here
    expectRefused(legacy, FileRefusalText(FileRefusal::NotADataFile));

    Bytes otherModel = *payload_;
    std::copy_n("K999    ", 8, otherModel.begin());
    expectRefused(withPayload(otherModel), FileRefusalText(FileRefusal::NotADataFile));

    Bytes otherVersion = *payload_;
    otherVersion[13] = '2';  // header version "V102"
    expectRefused(withPayload(otherVersion), FileRefusalText(FileRefusal::UnknownVersion, "VESPARIN V102"));
}

// The whole message of each refusal: what is wrong, where, and how long the file is against
// how long its parts need it to be.
TEST_F(Refusal, MessagesSayWhatIsWrongAndWhere) {
    const std::string damaged = "The file cannot be read or written.\r\nThe file is cut short or damaged: ";
    const Bytes good = withPayload(*payload_);
    const std::string fileBytes = std::to_string(good.size());
    const auto lengths = [](std::size_t have, std::size_t need) {
        return "bytes in the file: " + std::to_string(have) + ", bytes its parts need: " + std::to_string(need);
    };
    const std::size_t ids = find(*payload_, Bytes{0x01, 0x03, 0x00, 0x00, 0x00});
    ASSERT_LT(ids, payload_->size());
    Bytes badIndex = *payload_;
    badIndex[ids + 1] = 250;  // radio IDs run 0..249
    Bytes hugeLength = good;
    hugeLength[8] = 0x01;  // N = 0x01000000 + the payload's length
    Bytes longer = *payload_;
    longer.push_back(0);
    Bytes negative = good;
    negative[8] = 0xFF;
    const auto negativeLength = static_cast<int32_t>(static_cast<uint32_t>(payload_->size()) | 0xFF000000u);
    Bytes trailer = good;
    trailer.back() = '5';

    struct Case {
        const char* what;
        Bytes file;
        std::string detail;
    };
    const Case cases[] = {
        {"empty", {}, "the file is empty"},
        {"shorter than a version text", Bytes{'V', '1', '2'}, lengths(3, 5)},
        {"shorter than the container", Bytes{'V', '1', '2', '7', '4', 0x10, 0, 0}, lengths(8, 28)},
        {"cut one byte short", Bytes(good.begin(), good.end() - 1), lengths(good.size() - 1, good.size())},
        {"length beyond the file", hugeLength, lengths(good.size(), good.size() + 0x01000000)},
        {"negative length", negative, "the length it gives its contents cannot be: " + std::to_string(negativeLength)},
        {"trailer differs", trailer, "the version text at its end differs from the one at its start"},
        {"index outside its list", withPayload(badIndex), "Radio IDs, entry 251: list index out of range"},
        {"a byte after the last section", withPayload(longer),
         "bytes after the last section; " + lengths(good.size() + 1, good.size())},
        {"payload one byte short", withPayload(Bytes(payload_->begin(), payload_->end() - 1)),
         "Position-Based Zones, entry 16: read past the end of the payload; " +
             lengths(good.size() - 1, good.size())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(dir_ / "f.rdt", c.file);
        test::ScriptedNotifier notes;
        EXPECT_FALSE(OpenDataFile(dir_ / "f.rdt", false, *working_, *image_));
        ASSERT_EQ(notes.messages().size(), 1u) << ::testing::PrintToString(notes.texts());
        EXPECT_EQ(notes.messages()[0].text, damaged + c.detail);
        EXPECT_FALSE(IsDataChanged(*before_, *working_));
    }
}

class FakeSibling : public SiblingImporter {
public:
    int CheckModel(std::string_view model, std::string_view) override { return model.starts_with("K240RB") ? 0 : 1; }
    int CheckFileVersion(const FileHead&) override { return 0; }
    bool Import(const std::filesystem::path&, std::span<const uint8_t>, DataSet& image) override {
        image.RadioIds[0].Valid = 1;
        image.RadioIds[0].Code = 4242;
        return true;
    }
};

TEST_F(Refusal, SiblingFilesGoToTheirImporterAndAlwaysReportSuccess) {
    RegisterSiblingImporter(SiblingModel::K240RB, std::make_unique<FakeSibling>());
    Bytes sibling = *payload_;
    std::copy_n("K240RB  ", 8, sibling.begin());
    writeFile(dir_ / "s.rdt", withPayload(sibling));
    test::ScriptedNotifier notes;
    EXPECT_TRUE(OpenDataFile(dir_ / "s.rdt", true, *working_, *image_));
    EXPECT_TRUE(notes.saw("Load File OK"));
    EXPECT_EQ(working_->RadioIds[0].Code, 4242);
    EXPECT_EQ(working_->Channels[0].Name.value(), u"unsaved edit");  // imported on top
    EXPECT_FALSE(IsDataChanged(*working_, *image_));
    RegisterSiblingImporter(SiblingModel::K240RB, nullptr);
}

// A file that cannot be read whole, of any kind the open takes: a read error at the end of
// the file, or a file rewritten under every read. The open says so and why, and changes
// nothing.
TEST_F(Refusal, AFileThatCannotBeReadWhole) {
    RegisterSiblingImporter(SiblingModel::K240RB, std::make_unique<FakeSibling>());
    Bytes sibling = *payload_;
    std::copy_n("K240RB  ", 8, sibling.begin());
    const std::pair<const char*, Bytes> files[] = {
        {"data file", withPayload(*payload_)},
        {"older data file", test::WriteLegacyFile(*test::PopulatedDataSet(10), {})},
        {"sibling model's file", withPayload(sibling)},
    };
    const fs::path path = dir_ / "f.rdt";
    for (const auto& [kind, bytes] : files) {
        const std::pair<platform::FileIoHooks, platform::FileReadFailure> faults[] = {
            {test::FailingReadAtEnd(path), platform::FileReadFailure::Unreadable},
            {test::RewrittenWhileRead(path, -1, test::Rewrite::SameBytes), platform::FileReadFailure::Changed},
        };
        for (const auto& [hooks, why] : faults) {
            SCOPED_TRACE(kind);
            const auto imageBefore = makeDataSet();
            *imageBefore = *image_;
            const test::FileIoFaults fault(hooks);
            expectRefused(bytes, GetLangText(99113, "OTHER") + "\r\n" + platform::FileReadFailureReason(why, path));
            EXPECT_FALSE(IsDataChanged(*imageBefore, *image_));
        }
    }
    RegisterSiblingImporter(SiblingModel::K240RB, nullptr);
}

}  // namespace
}  // namespace vesparin::datafile
