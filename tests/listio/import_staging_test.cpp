// The staging of the contact database from file to file and run to run: the staging lists are
// kept for the program's life and reset only where a file may have written, entry by entry as
// records arrive; whatever order the entries come in, and however a file ends, the last file
// of the type is all that is staged and every other entry holds its defaults.
#include <gtest/gtest.h>

#include <algorithm>

#include "listio/import/import_run.h"
#include "listio/import/staging.h"
#include "listio_fixture.h"
#include "scripted_notifier.h"

namespace vesparin::listio {
namespace {

class ContactDbStaging : public test::ListioTest {
protected:
    // Entry n of the staged database holds the defaults: its own number, unused, empty texts.
    static void expectDefaults(const ContactData& c, int32_t n, const std::string& what) {
        EXPECT_EQ(c.ID, n) << what;
        EXPECT_EQ(c.Code, n) << what;
        EXPECT_EQ(c.Valid, 0) << what;
        EXPECT_TRUE(c.Name.empty() && c.City.empty() && c.CallSign.empty() && c.Remarks.empty()) << what;
    }

    test::ScriptedNotifier notifier_;
};

TEST_F(ContactDbStaging, OnlyTheLastFileOfTheTypeIsStaged) {
    const std::string header = "\"No.\",\"Radio ID\",\"Name\",\"City\"\r\n";
    std::string many = header;
    for (int n = 1; n <= 40; ++n) {
        const std::string number = std::to_string(n);
        many += "\"" + number + "\",\"" + std::to_string(500 + n) + "\",\"Many " + number + "\",\"Town\"\r\n";
    }
    struct Case {
        const char* what;
        std::string second;
        FileResult result;
        std::vector<std::pair<int32_t, std::u16string>> staged;  // entry number, name
    };
    const Case cases[] = {
        {"entries out of order, one far past the first file", header + "\"30\",\"7\",\"Thirty\",\"\"\r\n\"3\",\"8\",\"Three\",\"\"\r\n\"900\",\"9\",\"Far\",\"\"\r\n",
         FileResult::Read, {{3, u"Three"}, {30, u"Thirty"}, {900, u"Far"}}},
        {"a file that fails after its first record", header + "\"2\",\"7\",\"Two\",\"\"\r\n\"0\",\"8\",\"Zero\",\"\"\r\n",
         FileResult::Failed, {{2, u"Two"}}},
        {"a header alone", header, FileResult::Read, {}},
    };
    for (const Case& c : cases) {
        // The first run leaves the kept staging written far into the database.
        {
            ImportRun earlier;
            ASSERT_EQ(earlier.importBytes(kPortContactDb, "many.csv", many), FileResult::Read);
        }
        ImportRun run;
        ASSERT_EQ(run.importBytes(kPortContactDb, "first.csv", many), FileResult::Read) << c.what;
        EXPECT_EQ(run.importBytes(kPortContactDb, "second.csv", c.second), c.result) << c.what;
        const DataSet& d = *run.staging().lists;
        for (int32_t n = 1; n <= 1000; ++n) {
            const ContactData& e = d.ContactDb[static_cast<size_t>(n - 1)];
            const auto staged = std::find_if(c.staged.begin(), c.staged.end(), [n](const auto& s) { return s.first == n; });
            const std::string what = std::string(c.what) + ", entry " + std::to_string(n);
            if (staged == c.staged.end()) {
                expectDefaults(e, n, what);
                continue;
            }
            EXPECT_EQ(e.Valid, 1) << what;
            EXPECT_EQ(e.Name.value(), staged->second) << what;
            EXPECT_TRUE(e.City.empty()) << what;
        }
    }
}

// A record of a file whose header names every column writes all of its entry but the entry's
// number and friend mark, which it still finds at their defaults, whatever the run before left.
TEST_F(ContactDbStaging, AWholeRecordFindsItsNumberAndNoFriendMark) {
    const std::string header =
        "\"No.\",\"Radio ID\",\"Callsign\",\"Name\",\"City\",\"State\",\"Country\",\"Remarks\",\"Call Type\","
        "\"Call Alert\"\r\n";
    const auto record = [](int n, const std::string& name) {
        const std::string number = std::to_string(n);
        return "\"" + number + "\",\"" + std::to_string(700 + n) + "\",\"K" + number + "\",\"" + name +
               "\",\"Town\",\"State\",\"Land\",\"Note\",\"Group Call\",\"Ring\"\r\n";
    };
    std::string many = header;
    for (int n = 1; n <= 40; ++n) many += record(n, "Many " + std::to_string(n));
    {
        ImportRun earlier;
        ASSERT_EQ(earlier.importBytes(kPortContactDb, "many.csv", many), FileResult::Read);
        for (size_t i = 0; i < 40; ++i)
            earlier.staging().lists->ContactDb[i].ID = 0, earlier.staging().lists->ContactDb[i].MyFriend = 1;
    }
    ImportRun run;
    ASSERT_EQ(run.importBytes(kPortContactDb, "second.csv",
                              header + record(5, "Five") + record(3, "Three") + record(20, "Twenty")),
              FileResult::Read);
    const DataSet& d = *run.staging().lists;
    for (int32_t n = 1; n <= 41; ++n) {
        const ContactData& e = d.ContactDb[static_cast<size_t>(n - 1)];
        const std::string what = "entry " + std::to_string(n);
        EXPECT_EQ(e.MyFriend, 0) << what;
        if (n != 3 && n != 5 && n != 20) {
            expectDefaults(e, n, what);
            continue;
        }
        EXPECT_EQ(e.ID, n) << what;
        EXPECT_EQ(e.Code, 700 + n) << what;
        EXPECT_EQ(e.Call_Type, 1) << what;
        EXPECT_EQ(e.Ring, 1) << what;
        EXPECT_EQ(e.City.value(), u"Town") << what;
    }
}

// The references read beside the lists are kept from run to run too; a run finds every one
// of them at its defaults, whatever the run before it read.
TEST(StagedReferences, ARunStartsWithEveryReferenceAtItsDefaults) {
    {
        ImportStaging earlier;
        earlier.channels.back().contact = {u"Contact", 1, 7};
        earlier.channels[0].roamZoneName = u"Roam";
        earlier.zones[0].members.back() = {u"Member", 400.5, 401.5};
        earlier.zones.back().b.name = u"B";
        earlier.scans[0].priority1.rx = 433;
        earlier.groups.back().names[0] = u"Group";
        earlier.groups[0].ids.back() = 9;
        earlier.keys.back() = {u"Key", 2, 3};
        earlier.roamZones[0].names.back() = u"Zone";
    }
    const ImportStaging s;
    const auto atDefaults = [](const ChannelRef& r) { return r.name.empty() && r.rx == -1 && r.tx == -1; };
    const auto contactAtDefaults = [](const ContactRef& r) { return r.name.empty() && r.callType == -1 && r.id == -1; };
    for (const ChannelRefs& c : s.channels)
        EXPECT_TRUE(contactAtDefaults(c.contact) && c.radioIdName.empty() && c.scanListName.empty() &&
                    c.groupListName.empty() && c.roamZoneName.empty());
    for (const ZoneRefs& z : s.zones) {
        EXPECT_TRUE(std::all_of(z.members.begin(), z.members.end(), atDefaults));
        EXPECT_TRUE(atDefaults(z.a) && atDefaults(z.b));
    }
    for (const ScanRefs& sc : s.scans) {
        EXPECT_TRUE(std::all_of(sc.members.begin(), sc.members.end(), atDefaults));
        EXPECT_TRUE(atDefaults(sc.priority1) && atDefaults(sc.priority2));
    }
    for (const GroupRefs& g : s.groups) {
        EXPECT_TRUE(std::all_of(g.names.begin(), g.names.end(), [](const auto& n) { return n.empty(); }));
        EXPECT_TRUE(std::all_of(g.ids.begin(), g.ids.end(), [](int32_t id) { return id == -1; }));
    }
    EXPECT_TRUE(std::all_of(s.keys.begin(), s.keys.end(), contactAtDefaults));
    for (const RoamZoneRefs& z : s.roamZones)
        EXPECT_TRUE(std::all_of(z.names.begin(), z.names.end(), [](const auto& n) { return n.empty(); }));
    EXPECT_EQ(s.channels.size(), size_t{kChannelEntries});
    EXPECT_EQ(s.zones.size(), size_t{kZoneCount});
    EXPECT_EQ(s.scans.size(), size_t{kScanListCount});
    EXPECT_EQ(s.groups.size(), size_t{kGroupListCount});
    EXPECT_EQ(s.keys.size(), 18u);
    EXPECT_EQ(s.roamZones.size(), size_t{kRoamZoneCount});
}

}  // namespace
}  // namespace vesparin::listio
