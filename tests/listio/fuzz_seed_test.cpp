// The seeds of the list-file fuzz target include what the program's own export writes: every
// list type from the sample data and from an empty data set, and lists filled to capacity (the
// contact database as far as a fuzz input holds). Each seed is the target's two leading bytes
// (list type; file kind, duplicate-name mode and answers) and the file. This test rewrites
// the export seeds when VESPARIN_WRITE_FUZZ_SEEDS is set, and checks that each one is read as
// the target reads it, with the shipped texts the target runs with, and fits a fuzz input.
#include <gtest/gtest.h>

#include <cstdlib>

#include "listio/import/import_run.h"
#include "listio/list_export.h"
#include "listio_fixture.h"
#include "model/app_options.h"
#include "platform/atomic_file.h"
#include "platform/file_read.h"
#include "platform/lang_text.h"
#include "scripted_notifier.h"
#include "temp_dir.h"

namespace vesparin::listio {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kFuzzInputLimit = 65536;

// Unique names and IDs, so that a full list raises no conflict question.
void fillToCapacity(DataSet& d) {
    for (size_t i = 0; i < d.RadioIds.size(); ++i) {
        PersonData& p = d.RadioIds[i];
        p.ID = static_cast<int16_t>(i + 1), p.Valid = 1, p.Code = static_cast<int32_t>(3000000 + i);
        p.Name.assignUtf8WithNul("ID " + std::to_string(i + 1));
    }
    for (size_t i = 0; i < d.CallBook.size(); ++i) {
        CBData& cb = d.CallBook[i];
        cb.ID = static_cast<int16_t>(i + 1), cb.Valid = 1, cb.Num = 7;
        cb.CallID.assignUtf8WithNul(std::to_string(5550000 + i)), cb.CBName.assignUtf8WithNul("Book " + std::to_string(i));
    }
    for (size_t i = 0; i < d.Messages.size(); ++i)
        d.Messages[i].Valid = 1, d.Messages[i].Context.assignUtf8WithNul("Message " + std::to_string(i));
    for (size_t i = 0; i < d.Header.OneKey.S_Content.size(); ++i) {
        StatusTextData& t = d.Header.OneKey.S_Content[i];
        t.Valid = 1, t.ID = static_cast<int16_t>(i + 1), t.Content.assignUtf8WithNul("Status " + std::to_string(i));
    }
    for (size_t i = 0; i < d.Header.DTMF.EncInfo.size(); ++i) {
        DTMFCodeData& c = d.Header.DTMF.EncInfo[i];
        c.Code.assignUtf8WithNul(std::to_string(1000 + i) + "*#"), c.Length = 6;
    }
    for (size_t i = 0; i < d.AutoRepFreqs.size(); ++i) d.AutoRepFreqs[i] = 0.6 + static_cast<double>(i) / 100;
    for (size_t i = 0; i < d.RoamChannels.size(); ++i) {
        WanderCHData& w = d.RoamChannels[i];
        w.Valid = 1, w.RX_Freq = 430 + static_cast<double>(i) / 40, w.TX_Freq = w.RX_Freq + 5, w.CC = 1;
        w.WCName.assignUtf8("Roam " + std::to_string(i));
    }
    for (size_t i = 0; i < 400; ++i) {
        ContactData& c = d.ContactDb[i];
        c.ID = static_cast<int32_t>(i + 1), c.Valid = 1, c.Code = static_cast<int32_t>(2000000 + i), c.Ring = 1;
        const std::string n = std::to_string(i);
        c.Name.assignUtf8WithNul("Operator " + n), c.CallSign.assignUtf8WithNul("K" + n);
        c.City.assignUtf8WithNul("Springfield"), c.Remarks.assignUtf8WithNul("remark");
    }
}

struct Seed {
    std::string name;
    PortListType type;
    std::string file;
};

class ListFuzzSeeds : public ::testing::Test {
protected:
    void SetUp() override {
        const auto shipped = fs::path(VESPARIN_RESOURCE_DIR) / "language" / "english.ini";
        platform::setLanguageFiles(shipped, shipped);
        AppOptions().SameName = 0;
    }

    // The export of one list of data, as bytes.
    std::string exported(const DataSet& data, PortListType type) {
        const fs::path file = dir_.path() / "list.csv";
        ExportRun run;
        EXPECT_TRUE(ExportToFile(data, type, file, run)) << type;
        return test::ReadFileText(file);
    }

    test::TempDir dir_;
    test::ScriptedNotifier notifier_;
};

TEST_F(ListFuzzSeeds, ExportedListsAreSeedsThatRead) {
    auto sample = makeDataSet(), empty = makeDataSet(), full = makeDataSet();
    test::FillListSample(*sample);
    fillToCapacity(*full);
    std::vector<Seed> seeds;
    for (PortListType t = 0; t < kPortListTypeCount; ++t) {
        seeds.push_back({"export_sample_" + std::to_string(t), t, exported(*sample, t)});
        seeds.push_back({"export_empty_" + std::to_string(t), t, exported(*empty, t)});
    }
    for (PortListType t : {kPortRadioIds, kPortCallBook, kPortMessages, kPortStatusTexts, kPortDtmf, kPortAutoRepFreqs,
                           kPortRoamChannels, kPortContactDb})
        seeds.push_back({"export_full_" + std::to_string(t), t, exported(*full, t)});

    const bool write = std::getenv("VESPARIN_WRITE_FUZZ_SEEDS") != nullptr;
    const fs::path corpus = fs::path(VESPARIN_SOURCE_DIR) / "fuzz" / "corpus" / "listio";
    auto working = makeDataSet();
    for (const Seed& s : seeds) {
        std::string bytes = {static_cast<char>(s.type), '\4'};  // a CSV file; answers Yes
        bytes += s.file;
        if (write) {
            ASSERT_TRUE(platform::WriteFileAtomically(corpus / s.name, std::vector<uint8_t>(bytes.begin(), bytes.end())));
        }
        const auto stored = platform::ReadWholeFile(corpus / s.name);
        ASSERT_TRUE(stored) << s.name;
        EXPECT_EQ(*stored, bytes) << s.name << ": the seed is not what the export writes now";
        EXPECT_LE(stored->size(), kFuzzInputLimit) << s.name;
        ImportRun run;
        EXPECT_EQ(run.importBytes(s.type, "fuzz.csv", s.file), FileResult::Read) << s.name;
        EXPECT_TRUE(run.anyImported()) << s.name;
        run.commit(*working);
    }
}

}  // namespace
}  // namespace vesparin::listio
