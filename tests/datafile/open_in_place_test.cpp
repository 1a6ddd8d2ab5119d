// The open reads a current file into the file image itself, the contact database last: what
// it gives must be exactly what a read into a fresh reader-defaults data set gives, whatever
// the copies held before, and a refused file must leave the file image as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "datafile/data_copies.h"
#include "datafile/data_file.h"
#include "datafile/file_refusal.h"
#include "datafile/payload.h"
#include "datafile/rdt_container.h"
#include "datafile/reader_defaults.h"
#include "model/band_rx_limits.h"
#include "model/dataset.h"
#include "model/packed_contact.h"
#include "populated_data.h"
#include "scripted_notifier.h"
#include "temp_dir.h"

namespace vesparin::datafile {
namespace {

using Bytes = std::vector<uint8_t>;

void writeFile(const std::filesystem::path& p, const Bytes& b) {
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

ContactData dbRecord(int number, int code) {
    ContactData c{};
    c.ID = number;
    c.Valid = 1;
    c.Code = code;
    c.Name.assignWithNul(test::num16(u"packed ", number));
    return c;
}

// A payload of the English edition whose contact database block holds the given records in
// the given order (entry numbers may repeat or run backwards, as a hand-made file may have
// them), and whose friend marks are the given indexes.
Bytes payloadWithDb(const std::vector<ContactData>& records, const std::vector<uint32_t>& marks) {
    auto d = MakeReaderDefaults();
    d->Header.Info.Model.assign(u"VESPARIN");
    d->Header.Info.Version.assign(u"V100");
    d->Contacts[0].Valid = 0;  // empty contact list: its block is 0x01 0x00 0x00 and the spare byte
    Bytes p = *MakeFileData(*d, 1);
    const Bytes emptyBlocks = {0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    const auto found = std::search(p.begin(), p.end(), emptyBlocks.begin(), emptyBlocks.end());
    const auto at = static_cast<std::size_t>(found - p.begin());
    EXPECT_LT(at, p.size());
    Bytes block;
    EXPECT_TRUE(AppendCompressedContacts(records, block));
    Bytes section = {0x01, 0x00, 0x00, 0x00};
    for (int i = 0; i < 4; ++i) section.push_back(static_cast<uint8_t>(block.size() >> (8 * i)));
    section.insert(section.end(), block.begin(), block.end());
    section.push_back(static_cast<uint8_t>(marks.size()));
    section.push_back(static_cast<uint8_t>(marks.size() >> 8));
    for (uint32_t m : marks)
        for (int i = 0; i < 3; ++i) section.push_back(static_cast<uint8_t>(m >> (8 * i)));
    Bytes out(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(at));
    out.insert(out.end(), section.begin(), section.end());
    out.insert(out.end(), p.begin() + static_cast<std::ptrdiff_t>(at + emptyBlocks.size()), p.end());
    return out;
}

// Copies holding other data in every list, the contact database included.
struct FullCopies {
    FullCopies() {
        *working = *test::PopulatedDataSet(kContactDbCount);
        for (ContactData& c : working->ContactDb) c.Reserved19.fill(0x5A);
        *image = *working;
        working->Channels[0].Name.assignWithNul(u"unsaved edit");
    }
    std::unique_ptr<DataSet> working = makeDataSet(), image = makeDataSet();
};

class OpenInPlace : public ::testing::Test {
protected:
    bool open(const Bytes& payload, DataSet& working, DataSet& image) {
        writeFile(dir_ / "f.rdt", WrapPayload(payload));
        test::ScriptedNotifier notes;
        const bool opened = OpenDataFile(dir_ / "f.rdt", true, working, image);
        EXPECT_TRUE(opened || notes.saw(FileRefusalText(FileRefusal::CutShort))) << ::testing::PrintToString(notes.texts());
        return opened;
    }
    // Opened over copies holding other data, the result is the open into fresh copies; its
    // stored fields are what the plain reader gives in a fresh reader-defaults data set, and
    // so is its contact database, byte for byte.
    void expectSameAsFresh(const Bytes& payload, int edition) {
        auto fresh = std::make_unique<FreshCopies>();
        ASSERT_TRUE(open(payload, *fresh->working, *fresh->image));
        FullCopies over;
        ASSERT_TRUE(open(payload, *over.working, *over.image));
        EXPECT_FALSE(IsDataChanged(*fresh->working, *over.image));
        EXPECT_FALSE(IsDataChanged(*fresh->working, *over.working));

        auto plain = MakeReaderDefaults();
        ASSERT_TRUE(Get_FileData_Ver(payload, kCurrentFileVersion, BandRxLimits{}, *plain, true));
        EXPECT_EQ(MakeFileData(*plain, edition), MakeFileData(*over.image, edition));
        EXPECT_EQ(std::memcmp(&plain->ContactDb, &over.image->ContactDb, sizeof plain->ContactDb), 0);
    }

    struct FreshCopies {
        std::unique_ptr<DataSet> working = makeDataSet(), image = makeDataSet();
    };
    test::TempDir dir_;
};

TEST_F(OpenInPlace, GivesWhatAFreshReadGivesOverAnyData) {
    const struct {
        const char* name;
        std::vector<ContactData> records;
        std::vector<uint32_t> marks;
    } cases[] = {
        {"empty database", {}, {}},
        {"sparse, in order, with marks",
         {dbRecord(3, 30), dbRecord(70000, 7), dbRecord(500000, 5)},
         {2, 69999, 11}},
        {"backwards and repeated", {dbRecord(9, 1), dbRecord(4, 2), dbRecord(9, 3), dbRecord(1, 4)}, {8, 8}},
        // The working copy's database follows the image's a stretch of entries at a time: records
        // landing behind, inside and ahead of what it has copied already.
        {"backwards across stretches",
         {dbRecord(5000, 1), dbRecord(3, 2), dbRecord(4000, 3), dbRecord(1200, 4), dbRecord(4500, 5),
          dbRecord(3, 6)},
         {3999, 4499, 2}},
        {"backwards across stretches, marks in index order",
         {dbRecord(5000, 1), dbRecord(3, 2), dbRecord(4000, 3), dbRecord(1200, 4), dbRecord(4500, 5),
          dbRecord(3, 6)},
         {2, 1199, 3999, 3999, 4499}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectSameAsFresh(payloadWithDb(c.records, c.marks), 1);
    }
}

TEST_F(OpenInPlace, ASavedFullDataSetComesBackOverOtherData) {
    for (int edition : {0, 1}) {
        SCOPED_TRACE(edition);
        auto saved = test::PopulatedDataSet(kContactDbCount);
        saved->ContactDb[17].Valid = 0;  // a gap the reader clears
        expectSameAsFresh(*MakeFileData(*saved, edition), edition);
    }
}

TEST_F(OpenInPlace, ARefusedFileLeavesTheFileImageAsItWas) {
    const Bytes good = payloadWithDb({dbRecord(2, 20)}, {1});
    Bytes trailing = good;
    trailing.push_back(0);  // every section read, contact database included, then a byte too many
    const struct {
        const char* name;
        Bytes payload;
    } cases[] = {
        {"byte after the last section", trailing},
        {"contact number past the database", payloadWithDb({dbRecord(2, 20), dbRecord(500001, 1)}, {})},
        {"friend mark past the database", payloadWithDb({dbRecord(2, 20)}, {1, 500000})},
    };
    FullCopies copies;
    auto imageBefore = makeDataSet(), workingBefore = makeDataSet();
    *imageBefore = *copies.image;
    *workingBefore = *copies.working;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(open(c.payload, *copies.working, *copies.image));
        EXPECT_FALSE(IsDataChanged(*imageBefore, *copies.image));
        EXPECT_FALSE(IsDataChanged(*workingBefore, *copies.working));
    }
}

}  // namespace
}  // namespace vesparin::datafile
