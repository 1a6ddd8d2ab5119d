// References between lists through a commit: the lists not imported keep pointing at the
// same entries by name, the imported ones find theirs again.
#include <gtest/gtest.h>

#include <fstream>
#include <cstring>
#include <functional>

#include "listio/import/import_run.h"
#include "listio_fixture.h"
#include "scripted_notifier.h"
#include "temp_dir.h"

namespace vesparin::listio {
namespace {

namespace fs = std::filesystem;

class ImportReferences : public test::ListioTest {
protected:
    void SetUp() override {
        ListioTest::SetUp();
        test::FillListSample(d());
    }
    void importAndCommit(PortListType type, const std::string& bytes) {
        const fs::path p = dir_ / "list.csv";
        std::ofstream(p, std::ios::binary) << bytes;
        ImportRun run;
        ASSERT_EQ(run.importFile(type, p), FileResult::Read) << (notifier_.messages().empty() ? "" : notifier_.texts()[0]);
        run.commit(d());
    }
    test::ScriptedNotifier notifier_;
    test::TempDir dir_;
};

TEST_F(ImportReferences, ANewContactListIsFoundAgainByName) {
    // Region moves to entry 1, Alice is gone, Everyone stays third.
    importAndCommit(kPortContacts,
                    "\"No.\",\"Radio ID\",\"Name\",\"Call Type\"\r\n\"1\",\"91\",\"Region\",\"Group Call\"\r\n"
                    "\"2\",\"7\",\"Zed\",\"Private Call\"\r\n\"3\",\"16777215\",\"Everyone\",\"All Call\"\r\n");
    EXPECT_EQ(d().Channels[1].Call_ID, 0);  // Region
    EXPECT_EQ(d().Channels[3].Call_ID, 2);  // Everyone
    EXPECT_EQ(d().Channels[0].Call_ID, 0);  // Alice is gone: the first contact in use
    EXPECT_EQ(d().Header.OneKey.OneKeys[1].CallList, 1);  // the key on Region follows it
    EXPECT_EQ(d().Header.OneKey.OneKeys[0].CallList, 3);  // a quick-call key keeps its quick call
    // The group list keeps Region only (Alice is gone) and stays in use.
    EXPECT_EQ(d().GroupLists[0].Valid, 1);
    EXPECT_EQ(d().GroupLists[0].G_Count, 1);
    EXPECT_EQ(d().GroupLists[0].ContactID[0], 0);
    EXPECT_EQ(d().Channels[0].Name.value(), u"Repeater");  // the channels themselves are not replaced
}

TEST_F(ImportReferences, ANewChannelListIsFoundAgainByName) {
    d().Header.Alert.AnaChan = 1, d().Header.Alert.DigiChan = 0;
    importAndCommit(kPortChannels,
                    "\"No.\",\"Channel Name\",\"RX Frequency\",\"Channel Type\"\r\n\"1\",\"Simplex\",\"145.5\",\"Analog\"\r\n"
                    "\"2\",\"Other\",\"145.6\",\"Analog\"\r\n\"3\",\"Mixed\",\"433.025\",\"Mixed D+A\"\r\n");
    const ZoneData& z = d().Zones[0];  // Repeater, (unused), Simplex before
    EXPECT_EQ(z.Valid, 1);
    ASSERT_EQ(z.CHs, 1);
    EXPECT_EQ(z.CH_Index[0], 0);       // Simplex is channel 1 now
    EXPECT_EQ(z.CurWorkCH, 0);
    EXPECT_EQ(d().Zones[4].Valid, 0);  // no member found: the zone leaves use
    EXPECT_EQ(d().ScanLists[1].CH_Index[0], 2);  // Mixed moved from entry 4 to 3
    EXPECT_EQ(d().Header.Alert.AnaChan, 0);      // Simplex by name
    EXPECT_EQ(d().Header.Alert.DigiChan, 2);     // Repeater is gone: the first digital channel
    EXPECT_EQ(d().Channels[kVfoAEntry].Name.value(), u"VFO");  // a file without VFO rows keeps them
}

TEST_F(ImportReferences, QuickCallsFollowTheCodesInUse) {
    importAndCommit(kPortDtmf, "\"DTMF ID\",\"DTMF Code\",\r\n\"1\",\"12\",\r\n");
    EXPECT_EQ(d().Header.OneKey.Q_Call[0].Call_ID, 0);  // DTMF code 3 no longer in use
    EXPECT_EQ(d().Channels[0].DTMFCode, 0);
}

TEST_F(ImportReferences, AutoRepeaterReferencesFollowTheirValue) {
    d().Header.Option.UhfAutoRep = 2, d().Header.Option.VhfAutoRep = 4;  // 0.6 and 5 MHz
    importAndCommit(kPortAutoRepFreqs, "\"No.\",\"Offset\"\r\n\"1\",\"5.00000 MHz\"\r\n\"2\",\"1.00000 MHz\"\r\n");
    EXPECT_EQ(d().Header.Option.VhfAutoRep, 1);
    EXPECT_EQ(d().Header.Option.UhfAutoRep, 0);  // 0.6 MHz is gone
}

// A scan list, group list or roaming zone that the import leaves without a member goes out of
// use, and in the same commit a channel naming it gets the none that the next import would give
// it; a list that keeps a member keeps its channels. The next import then changes nothing.
TEST_F(ImportReferences, AChannelLeavesAListTheSameImportTookOutOfUse) {
    // Working lists beside the sample's: group list Others (Region) and roaming zone Stay
    // (Hill), each named by Mixed; Simplex is on roaming zone Trip.
    GCallData& others = d().GroupLists[1];
    others = d().GroupLists[0];
    others.G_Name.assignWithNul(u"Others"), others.G_Count = 1, others.ContactID.fill(-1), others.ContactID[0] = 1;
    RomaZoneData& stay = d().RoamZones[1];
    stay = d().RoamZones[0];
    stay.Name.assignWithNul(u"Stay"), stay.RomaCH_Count = 1, stay.RomaCH_Index.fill(-1), stay.RomaCH_Index[0] = 0;
    d().Channels[1].CurRoamZone = 1, d().Channels[3].CurRoamZone = 2, d().Channels[3].GroupID = 2;
    auto start = makeDataSet();
    *start = d();
    struct Case {
        const char* what;
        PortListType type;
        std::string file;
        std::function<void(const DataSet&)> check;
    };
    const Case cases[] = {
        {"scan lists by a channel file", kPortChannels,
         "\"No.\",\"Channel Name\",\"RX Frequency\",\"Scan List\"\r\n\"1\",\"Other\",\"438.5\",\"Scan All\"\r\n"
         "\"2\",\"Mixed\",\"433.025\",\"Quiet\"\r\n",
         [](const DataSet& d) {
             EXPECT_EQ(d.ScanLists[0].Valid, 0);  // Repeater and Simplex are gone
             EXPECT_EQ(d.Channels[0].ScanList, 255);
             EXPECT_EQ(d.ScanLists[1].Valid, 1);  // Mixed is still there
             EXPECT_EQ(d.Channels[1].ScanList, 1);
         }},
        {"group lists", kPortGroupLists,
         "\"No.\",\"Group List Name\",\"Group Contacts\"\r\n\"1\",\"Friends\",\"Nobody\"\r\n\"2\",\"Others\",\"Region\"\r\n",
         [](const DataSet& d) {
             EXPECT_EQ(d.GroupLists[0].Valid, 0);
             EXPECT_EQ(d.Channels[0].GroupID, 0);
             EXPECT_EQ(d.GroupLists[1].Valid, 1);
             EXPECT_EQ(d.Channels[3].GroupID, 2);
         }},
        {"roaming zones", kPortRoamZones,
         "\"No.\",\"Roaming Zone Name\",\"Roaming Channels\",\r\n\"1\",\"Trip\",\"Nowhere\",\r\n\"2\",\"Stay\",\"Hill\",\r\n",
         [](const DataSet& d) {
             EXPECT_EQ(d.RoamZones[0].Valid, 0);
             EXPECT_EQ(d.Channels[1].CurRoamZone, 0);
             EXPECT_EQ(d.RoamZones[1].Valid, 1);
             EXPECT_EQ(d.Channels[3].CurRoamZone, 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d() = *start;
        importAndCommit(c.type, c.file);
        c.check(d());
        auto once = makeDataSet();
        *once = d();
        importAndCommit(kPortMessages, "\"No.\",\"Message \"\"Text\"\"\"\r\n\"1\",\"On my way, see you soon\"\r\n");
        EXPECT_EQ(std::memcmp(&d().Channels, &once->Channels, sizeof(d().Channels)), 0);
    }
}

}  // namespace
}  // namespace vesparin::listio
