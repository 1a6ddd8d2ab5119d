// Export then import: every list comes back as it was written, except what the format cannot
// carry, and the working copy changes only in the commit.
#include <gtest/gtest.h>

#include "listio/import/import_run.h"
#include "listio/list_export.h"
#include "listio_fixture.h"
#include "model/utf16.h"
#include "scripted_notifier.h"
#include "temp_dir.h"

namespace vesparin::listio {
namespace {

namespace fs = std::filesystem;

// The sample as an import leaves it: references only to entries in use, the TDMA setting and
// the simplex switch in agreement, group lists of group-call contacts.
void makeConsistent(DataSet& d) {
    for (CHData& ch : d.Channels) {
        if (ch.Valid <= 0) continue;
        ch.RPGRCODE_2T = 1, ch.RPGRCODE_5T = 2;
        if (ch.set_tdma_item_en == 0) ch.TDMA = 0, ch.simplex = 1;
    }
    d.Zones[0].CH_Index[1] = 3, d.Zones[0].CurWorkCH_Sub = 1;
    d.Zones[4].Valid = 0;
    d.GroupLists[0].G_Count = 1, d.GroupLists[0].ContactID[0] = 1;
    d.Header.OneKey.Q_Call[0].Call_ID = 1;
}

class ImportRoundTrip : public test::ListioTest {
protected:
    std::map<std::u16string, std::string> exportAll(const DataSet& data, const fs::path& index) {
        ExportRun run;
        EXPECT_TRUE(ExportToFileList(data, index, DefaultListIndex(), run));
        std::map<std::u16string, std::string> files;
        for (const ListFileEntry& e : DefaultListIndex())
            files[e.fileName] = test::ReadFileText(index.parent_path() / utf16ToUtf8(e.fileName));
        return files;
    }
    test::ScriptedNotifier notifier_;
    test::TempDir dir_;
};

TEST_F(ImportRoundTrip, EveryListReadsBackAsWritten) {
    for (bool sameName : {false, true}) {
        setSameName(sameName);
        auto source = makeDataSet();
        test::FillListSample(*source);
        makeConsistent(*source);
        source->Channels[0].rec_only = 1, source->Channels[0].NormalEmgCode = 7, source->Channels[0].CurRoamZone = 1;
        source->RadioIds[1].CC = 9;
        source->ScanLists[0].Zone_Index[0] = 3;
        const fs::path first = dir_ / ("first" + std::to_string(sameName));
        fs::create_directory(first);
        const auto written = exportAll(*source, first / "all.LST");

        // The data the lists are read into: the source itself, as a user re-reads his own files.
        ImportRun run;
        ASSERT_TRUE(run.importFileList(first / "all.LST"));
        EXPECT_TRUE(notifier_.messages().empty()) << notifier_.texts()[0];
        run.commit(*source);

        const fs::path second = dir_ / ("second" + std::to_string(sameName));
        fs::create_directory(second);
        const auto reread = exportAll(*source, second / "all.LST");
        for (const auto& [name, text] : written) EXPECT_EQ(reread.at(name), text) << utf16ToUtf8(name);

        // Fields no list file carries stay with the entry of the same name.
        EXPECT_EQ(source->Channels[0].rec_only, 1);
        EXPECT_EQ(source->Channels[0].NormalEmgCode, 7);
        EXPECT_EQ(source->Channels[0].CurRoamZone, 1);
        EXPECT_EQ(source->RadioIds[1].CC, 9);
        EXPECT_EQ(source->ScanLists[0].Zone_Index[0], 3);
        EXPECT_EQ(source->ContactDb[0].MyFriend, 1);
    }
}

}  // namespace
}  // namespace vesparin::listio
