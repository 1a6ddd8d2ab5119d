// The seed files of the legacy fuzz target are what the test-side writer produces; this
// test rewrites them when VESPARIN_WRITE_FUZZ_SEEDS is set, and checks that they load.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "../support/legacy_file_writer.h"
#include "datafile/legacy/legacy_loader.h"
#include "datafile/reader_defaults.h"
#include "model/dataset.h"
#include "platform/atomic_file.h"
#include "platform/file_read.h"
#include "scripted_notifier.h"

namespace vesparin::datafile {
namespace {

struct Seed {
    const char* name;
    legacy::FormatFlags flags;
};

TEST(LegacyFuzzSeeds, SeedsAreLoadableLegacyFiles) {
    // The last flag is 1 in each set, so these are files with counted lists; the first is 0 only
    // in the third, which selects the older scan priority numbering.
    const Seed seeds[] = {{"counted_records", {1, 1, 0, 0, 1}},
                          {"counted_packed", {1, 1, 1, 1, 1}},
                          {"counted_older_groups", {0, 0, 1, 0, 1}}};
    auto d = MakeReaderDefaults();
    d->Header.Info.Model.assign(u"VESPARIN");
    d->Header.Info.Version.assign(u"V100");
    // Slots 0 and 3 leave a gap, so a loader has to place the second channel by its record number
    // and not by its position in the file.
    for (int i : {0, 3}) {
        d->Channels[i].Valid = 1;
        d->Channels[i].Name.assignWithNul(u"Ch");
    }
    d->Zones[1].Valid = 1;
    d->Zones[1].CHs = 2;
    d->ScanLists[0].Valid = 1;
    d->ScanLists[0].ScanSet.Scn_PriorityCH1 = 3;
    d->Contacts[2].Valid = 1;
    d->Contacts[2].Name.assignWithNul(u"Ann");
    d->ContactDb[5].Valid = 1;
    d->GroupLists[0].Valid = 1;
    d->GroupLists[0].G_Count = 1;
    d->GroupLists[0].ContactID[0] = 2;
    d->LegacyListA[0].Valid = 1;

    const std::filesystem::path corpus = std::filesystem::path(VESPARIN_SOURCE_DIR) / "fuzz/corpus/legacy";
    // The variable only has to exist; even an empty value turns the rewriting on.
    const bool write = std::getenv("VESPARIN_WRITE_FUZZ_SEEDS") != nullptr;
    // One data set takes the seeds one after another, since only the result of each load is
    // checked.
    auto scratch = MakeReaderDefaults();
    test::ScriptedNotifier notes;
    for (const Seed& s : seeds) {
        const auto bytes = test::WriteLegacyFile(*d, {s.flags});
        if (write) {
            std::filesystem::create_directories(corpus);
            ASSERT_TRUE(platform::WriteFileAtomically(corpus / s.name, bytes));
        }
        // The seed is read back from disk even right after it was written, so the check is on the
        // stored file. A missing seed ends the test here.
        const auto stored = platform::ReadWholeFile(corpus / s.name);
        ASSERT_TRUE(stored) << s.name;
        // The span only looks into the buffer of stored, which has to stay alive until the load is
        // done.
        const std::span<const uint8_t> seed(reinterpret_cast<const uint8_t*>(stored->data()), stored->size());
        EXPECT_TRUE(LoadLegacyDataFile(s.name, seed, *scratch)) << s.name;
    }
}

}  // namespace
}  // namespace vesparin::datafile
