// Imports at the edges: lists longer than their capacity, channel files without the VFO rows,
// member names holding "|", contact files without call types, the TDMA setting, field counts,
// entry numbers and rename counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <tuple>
#include <vector>

#include "listio/export_lines.h"
#include "listio/import/import_run.h"
#include "listio/list_export.h"
#include "listio_fixture.h"
#include "model/utf16.h"
#include "scripted_notifier.h"
#include "temp_dir.h"

namespace vesparin::listio {
namespace {

namespace fs = std::filesystem;
using platform::Answer;

constexpr const char* kLeftOut = "Entries left out:";
constexpr const char* kPrivateCalls = "imported as private calls";

class ImportEdges : public test::ListioTest {
protected:
    fs::path write(const std::string& name, const std::string& bytes) {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    // Imports one file and commits it as the import window does: only when it was read.
    FileResult importAndCommit(PortListType type, const std::string& bytes) {
        ImportRun run;
        const FileResult result = run.importFile(type, write("list.csv", bytes));
        if (result == FileResult::Read) run.commit(d());
        return result;
    }
    // Exports one list of data, then imports that file over a copy of data and commits it.
    void exportAndImportOne(const DataSet& data, PortListType type) {
        ExportRun exported;
        ASSERT_TRUE(ExportToFile(data, type, dir_ / "list.csv", exported));
        d() = data;
        ImportRun run;
        ASSERT_EQ(run.importFile(type, dir_ / "list.csv"), FileResult::Read);
        run.commit(d());
    }
    void exportAndImportAll(DataSet& data) {
        ExportRun exported;
        ASSERT_TRUE(ExportToFileList(data, dir_ / "all.LST", DefaultListIndex(), exported));
        ShowChangedTexts(exported);
        ImportRun run;
        ASSERT_TRUE(run.importFileList(dir_ / "all.LST"));
        run.commit(data);
    }
    test::ScriptedNotifier notifier_;
    test::TempDir dir_;
};

// A contact database of n records, with line-feed line ends and no header, or with CR LF
// line ends under a header naming the call type. Record k has the radio ID k.
std::string contactDatabase(int records, bool lineFeeds) {
    std::string file = lineFeeds ? "" : "\"Radio ID\",\"Name\",\"Call Type\"\r\n";
    file.reserve(static_cast<size_t>(records) * 16);
    for (int k = 1; k <= records; ++k) file += std::to_string(k) + (lineFeeds ? ",,,,,,\n" : ",,\r\n");
    return file;
}

TEST_F(ImportEdges, AListTakesTheEntriesThatFitAndSaysOnceHowManyWereLeftOut) {
    struct Case {
        int records;
        bool lineFeeds;
        std::string leftOut;  // the part of the message naming the count and line; empty: none
    };
    const Case cases[] = {
        {499999, true, ""},
        {500000, true, ""},
        {500001, true, "Entries left out: 1, from line 500001"},
        {499999, false, ""},
        {500000, false, ""},
        {500001, false, "Entries left out: 1, from line 500002"},  // the header is line 1
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.records) + (c.lineFeeds ? " LF" : " CR LF");
        notifier_.clear();
        ImportRun run;
        ASSERT_EQ(run.importFile(kPortContactDb, write("db.csv", contactDatabase(c.records, c.lineFeeds))), FileResult::Read)
            << what << ": " << (notifier_.messages().empty() ? "" : notifier_.messages()[0].text);
        const DataSet& d = *run.staging().lists;
        const int fit = std::min(c.records, kContactDbCount);
        EXPECT_EQ(d.ContactDb[static_cast<size_t>(fit - 1)].Code, fit) << what;
        EXPECT_EQ(d.ContactDb[static_cast<size_t>(fit - 1)].Valid, 1) << what;
        if (fit < kContactDbCount) {
            EXPECT_EQ(d.ContactDb[static_cast<size_t>(fit)].Valid, 0) << what;
        }
        // Records of seven items name no call type: that is said as well.
        EXPECT_EQ(notifier_.saw(kPrivateCalls), c.lineFeeds) << what;
        EXPECT_EQ(notifier_.saw(kLeftOut), !c.leftOut.empty()) << what;
        if (!c.leftOut.empty()) {
            EXPECT_TRUE(notifier_.saw(c.leftOut)) << what << ": " << notifier_.texts().back();
        }
        EXPECT_EQ(notifier_.messages().size(), (c.lineFeeds ? 1u : 0u) + (c.leftOut.empty() ? 0u : 1u)) << what;
    }

    // Any list read by lines: the channels, two rows past the last one, a blank line between.
    std::string channels = "\"Channel Name\",\"RX Frequency\"\r\n";
    for (int k = 1; k <= kChannelEntries + 2; ++k) channels += "\"C" + std::to_string(k) + "\",\"145.5\"\r\n" + (k == kChannelEntries ? "\r\n" : "");
    notifier_.clear();
    ImportRun run;
    ASSERT_EQ(run.importFile(kPortChannels, write("c.csv", channels)), FileResult::Read);
    EXPECT_EQ(run.staging().lists->Channels[kVfoBEntry].Name.value(), u"C4002");
    ASSERT_EQ(notifier_.messages().size(), 1u);
    EXPECT_TRUE(notifier_.saw("Entries left out: 2, from line 4005")) << notifier_.texts()[0];

    // A downloaded list, its records on one line.
    std::string downloaded = "Radio ID,Name<br/>";
    for (int k = 1; k <= kRadioIdCount + 1; ++k) downloaded += std::to_string(k) + ",N" + std::to_string(k) + "<br/>";
    notifier_.clear();
    ImportRun down;
    ASSERT_EQ(down.importFile(kPortRadioIds, write("ids.cgi", downloaded)), FileResult::Read);
    EXPECT_EQ(down.staging().lists->RadioIds[kRadioIdCount - 1].Code, kRadioIdCount);
    ASSERT_EQ(notifier_.messages().size(), 1u);
    EXPECT_TRUE(notifier_.saw("Entries left out: 1, from line 1")) << notifier_.texts()[0];
}

TEST_F(ImportEdges, AChannelFileLeavesTheVfoRowsItDoesNotCarry) {
    test::FillListSample(d());
    // The VFO rows point at entries that are not the first of their lists.
    for (size_t vfo : {size_t{kVfoAEntry}, size_t{kVfoBEntry}}) {
        CHData& ch = d().Channels[vfo];
        ch.Valid = 1, ch.Call_ID = 2, ch.Own_ID = 1, ch.ScanList = 1, ch.GroupID = 1, ch.CurRoamZone = 1;
    }
    d().Channels[kVfoBEntry].Name.assignWithNul(u"VFO B");
    const std::string header = "\"No.\",\"Channel Name\",\"RX Frequency\",\"Contact\",\"Radio ID\"\r\n";
    const std::string channel1 = "\"1\",\"One\",\"145.5\",\"Alice\",\"Home\"\r\n";
    struct Case {
        const char* what;
        std::string file;
        std::u16string vfoA;  // the name VFO A ends with
        int32_t contact;      // and its contact
        int16_t radioId;
    };
    const Case cases[] = {
        {"without the VFO rows", header + channel1, u"VFO", 2, 1},
        {"with VFO A", header + channel1 + "\"4001\",\"New VFO\",\"146.5\",\"Region\",\"Home\"\r\n", u"New VFO", 1, 0},
    };
    for (const Case& c : cases) {
        auto start = makeDataSet();
        *start = d();
        ASSERT_EQ(importAndCommit(kPortChannels, c.file), FileResult::Read) << c.what;
        const CHData& a = d().Channels[kVfoAEntry];
        EXPECT_EQ(a.Name.value(), c.vfoA) << c.what;
        EXPECT_EQ(a.Call_ID, c.contact) << c.what;
        EXPECT_EQ(a.Own_ID, c.radioId) << c.what;
        // VFO B is in neither file: it keeps every reference but the scan list Quiet, which
        // lost its only member Mixed with this file and so left use.
        const CHData& b = d().Channels[kVfoBEntry];
        const CHData& before = start->Channels[kVfoBEntry];
        EXPECT_EQ(b.Name.value(), u"VFO B") << c.what;
        EXPECT_EQ(b.Call_ID, before.Call_ID) << c.what;
        EXPECT_EQ(b.Own_ID, before.Own_ID) << c.what;
        EXPECT_EQ(d().ScanLists[1].Valid, 0) << c.what;
        EXPECT_EQ(b.ScanList, 255) << c.what;
        EXPECT_EQ(b.GroupID, before.GroupID) << c.what;
        EXPECT_EQ(b.CurRoamZone, before.CurRoamZone) << c.what;
        d() = *start;
    }

    // With the contact list in the same run, a kept VFO row follows its contact by name.
    ImportRun run;
    ASSERT_EQ(run.importFile(kPortChannels, write("c.csv", header + channel1)), FileResult::Read);
    ASSERT_EQ(run.importFile(kPortContacts, write("k.csv", "\"Radio ID\",\"Name\",\"Call Type\"\r\n"
                                                            "\"16777215\",\"Everyone\",\"All Call\"\r\n")),
              FileResult::Read);
    run.commit(d());
    EXPECT_EQ(d().Channels[kVfoBEntry].Call_ID, 0);
    EXPECT_EQ(d().Contacts[0].Name.value(), u"Everyone");
}

TEST_F(ImportEdges, MemberNamesHoldingABarComeBackAsMembers) {
    for (bool sameName : {false, true}) {
        setSameName(sameName);
        auto data = makeDataSet();
        test::FillListSample(*data);
        data->Channels[1].Name.assignWithNul(u"A|B");  // Simplex: a member of zone Local and scan list Scan All
        ZoneData& only = data->Zones[1];
        only.Valid = 1, only.ZoneName.assignWithNul(u"Only"), only.CHs = 1, only.CH_Index.fill(-1), only.CH_Index[0] = 1;
        only.CurWorkCH = 1, only.CurWorkCH_Sub = 1;
        data->Contacts[1].Name.assignWithNul(u"Re|gion");  // a member of group list Friends
        data->GroupLists[0].G_Count = 2, data->GroupLists[0].ContactID[1] = 1;
        data->RoamChannels[0].WCName.assignWithNul(u"Hi|ll");  // a member of roaming zone Trip
        notifier_.clear();

        exportAndImportAll(*data);
        ASSERT_EQ(notifier_.messages().size(), 1u) << sameName;
        const std::string& warning = notifier_.messages()[0].text;
        EXPECT_NE(warning.find("A|B \u2192 A/B"), std::string::npos) << warning;
        EXPECT_NE(warning.find("Re|gion \u2192 Re/gion"), std::string::npos) << warning;
        EXPECT_NE(warning.find("Hi|ll \u2192 Hi/ll"), std::string::npos) << warning;

        EXPECT_EQ(data->Channels[1].Name.value(), u"A|B");
        const ZoneData& z = data->Zones[1];
        EXPECT_EQ(z.Valid, 1) << sameName;
        EXPECT_EQ(z.CHs, 1) << sameName;
        EXPECT_EQ(z.CH_Index[0], 1) << sameName;
        EXPECT_EQ(z.CurWorkCH, 1) << sameName;
        // Local named Repeater, an unused channel and A|B; Scan All Repeater and A|B.
        EXPECT_EQ(data->Zones[0].CHs, 2) << sameName;
        EXPECT_EQ(data->Zones[0].CH_Index[1], 1) << sameName;
        EXPECT_EQ(data->ScanLists[0].CHs, 2) << sameName;
        EXPECT_EQ(data->ScanLists[0].CH_Index[1], 1) << sameName;
        // Friends keeps its one group-call contact (Alice is a private call).
        EXPECT_EQ(data->GroupLists[0].G_Count, 1) << sameName;
        EXPECT_EQ(data->GroupLists[0].ContactID[0], 1) << sameName;
        EXPECT_EQ(data->RoamZones[0].RomaCH_Count, 2) << sameName;
        EXPECT_EQ(data->RoamZones[0].RomaCH_Index[1], 0) << sameName;
    }
}

// A name with a leading blank keeps it where it is stored, while a member list's parts are
// trimmed: each member list read back alone finds its member again.
TEST_F(ImportEdges, MemberNamesWithALeadingBlankComeBackAsMembers) {
    auto sample = makeDataSet();
    test::FillListSample(*sample);
    DataSet& s = *sample;
    s.RoamChannels[0].WCName.assignWithNul(u" Hill");  // a member of roaming zone Trip
    RomaZoneData& solo = s.RoamZones[1];              // a roaming zone of that member alone
    solo = s.RoamZones[0];
    solo.Name.assignWithNul(u"Solo"), solo.RomaCH_Count = 1;
    solo.RomaCH_Index.fill(-1), solo.RomaCH_Index[0] = 0;
    s.Channels[1].Name.assignWithNul(u" Simplex");  // a member of zone Local and scan list Scan All
    s.Contacts[1].Name.assignWithNul(u" Region");   // a member of group list Friends
    s.GroupLists[0].G_Count = 2, s.GroupLists[0].ContactID[1] = 1;
    struct Case {
        PortListType type;
        std::function<void(const DataSet&)> check;
    };
    const Case cases[] = {
        {kPortRoamZones,
         [](const DataSet& d) {
             EXPECT_EQ(d.RoamZones[0].RomaCH_Count, 2);
             EXPECT_EQ(d.RoamZones[0].RomaCH_Index[1], 0);
             EXPECT_EQ(d.RoamZones[1].Valid, 1);
             EXPECT_EQ(d.RoamZones[1].RomaCH_Count, 1);
             EXPECT_EQ(d.RoamZones[1].RomaCH_Index[0], 0);
         }},
        {kPortZones,
         [](const DataSet& d) {
             EXPECT_EQ(d.Zones[0].CHs, 2);
             EXPECT_EQ(d.Zones[0].CH_Index[1], 1);
         }},
        {kPortScanLists,
         [](const DataSet& d) {
             EXPECT_EQ(d.ScanLists[0].CHs, 2);
             EXPECT_EQ(d.ScanLists[0].CH_Index[1], 1);
         }},
        {kPortGroupLists,  // Alice, its other member, is a private call
         [](const DataSet& d) {
             EXPECT_EQ(d.GroupLists[0].G_Count, 1);
             EXPECT_EQ(d.GroupLists[0].ContactID[0], 1);
         }},
    };
    for (bool sameName : {false, true}) {
        setSameName(sameName);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.type) + (sameName ? " SameName" : ""));
            ASSERT_NO_FATAL_FAILURE(exportAndImportOne(s, c.type));
            c.check(d());
        }
    }
}

// A group member whose contact is not in use is written as an empty name beside the ID -1, and
// a used contact without a name as an empty name beside its ID: either member is left out, and
// every member after it keeps its own ID.
TEST_F(ImportEdges, AGroupListReadsBackWithTheMembersAfterAnUnnamedOneInPlace) {
    auto sample = makeDataSet();
    test::FillListSample(*sample);
    DataSet& s = *sample;
    // Contacts 1 Region (91), 3 North (92), 4 South (93) and 6, nameless (94), are group
    // calls; 0 is a private call, 5 is not in use.
    for (auto [index, name, id] : {std::tuple{3, u"North", 92}, {4, u"South", 93}, {6, u"", 94}}) {
        ContactData& c = s.Contacts[static_cast<size_t>(index)];
        c = s.Contacts[1];
        c.ID = index + 1, c.Code = id;
        c.Name.assignWithNul(name);
    }
    struct Case {
        std::vector<int32_t> members, expected;
    };
    const Case cases[] = {
        {{5, 1, 3}, {1, 3}},
        {{1, 5, 3, 5, 4}, {1, 3, 4}},
        {{1, 3, 5}, {1, 3}},
        {{0, 5, 1}, {1}},
        {{1, 6, 3, 4}, {1, 3, 4}},
        {{5, 6, 4}, {4}},
    };
    for (bool sameName : {false, true}) {
        setSameName(sameName);
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::PrintToString(c.members) + (sameName ? " SameName" : ""));
            GCallData& g = s.GroupLists[0];
            g.G_Count = static_cast<int16_t>(c.members.size());
            g.ContactID.fill(-1);
            std::copy(c.members.begin(), c.members.end(), g.ContactID.begin());
            ASSERT_NO_FATAL_FAILURE(exportAndImportOne(s, kPortGroupLists));
            const GCallData& back = d().GroupLists[0];
            EXPECT_EQ(back.Valid, 1);
            ASSERT_EQ(back.G_Count, static_cast<int16_t>(c.expected.size()));
            EXPECT_TRUE(std::equal(c.expected.begin(), c.expected.end(), back.ContactID.begin()));
        }
    }
}

// A zone or scan-list member that is a used channel without a name is written as an empty name
// beside its frequencies, and a channel not in use as an empty name beside empty frequencies:
// either member is left out, and every member after it keeps its own frequencies.
TEST_F(ImportEdges, AZoneAndAScanListReadBackWithTheMembersAfterAnUnnamedOneInPlace) {
    auto sample = makeDataSet();
    test::FillListSample(*sample);
    DataSet& s = *sample;
    // Channels 0 Repeater, 1 Simplex and 3 Mixed are in use, 2 is not; 5 is in use without a
    // name on 446.0, 6 and 7 are both Twin, on 446.0 and 145.6.
    for (auto [index, name, rx] : {std::tuple{5, u"", 446.0}, {6, u"Twin", 446.0}, {7, u"Twin", 145.6}}) {
        CHData& ch = s.Channels[static_cast<size_t>(index)];
        ch = s.Channels[1];
        ch.ID = static_cast<int16_t>(index + 1), ch.RX_Fre = rx;
        ch.Name.assignWithNul(name);
    }
    struct Case {
        std::vector<int16_t> members, expected;
    };
    const Case cases[] = {
        {{5, 0, 1}, {0, 1}},
        {{0, 5, 1, 3}, {0, 1, 3}},
        {{0, 1, 5}, {0, 1}},
        {{5, 7, 3}, {7, 3}},
        {{0, 2, 5, 7}, {0, 7}},
        {{5, 2}, {}},
    };
    for (bool sameName : {false, true}) {
        setSameName(sameName);
        for (PortListType type : {kPortZones, kPortScanLists}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(::testing::PrintToString(c.members) + " type " + std::to_string(type) +
                             (sameName ? " SameName" : ""));
                ZoneData& z = s.Zones[0];
                ScanData& sc = s.ScanLists[0];
                z.CHs = sc.CHs = static_cast<int16_t>(c.members.size());
                z.CH_Index.fill(-1), sc.CH_Index.fill(-1);
                std::copy(c.members.begin(), c.members.end(), z.CH_Index.begin());
                std::copy(c.members.begin(), c.members.end(), sc.CH_Index.begin());
                ASSERT_NO_FATAL_FAILURE(exportAndImportOne(s, type));
                // By name alone, Twin is the first Twin.
                std::vector<int16_t> expected = c.expected;
                if (!sameName) std::replace(expected.begin(), expected.end(), int16_t{7}, int16_t{6});
                const bool zone = type == kPortZones;
                const int16_t valid = zone ? d().Zones[0].Valid : d().ScanLists[0].Valid;
                const int16_t count = zone ? d().Zones[0].CHs : d().ScanLists[0].CHs;
                const int16_t* back = zone ? d().Zones[0].CH_Index.data() : d().ScanLists[0].CH_Index.data();
                EXPECT_EQ(valid, expected.empty() ? 0 : 1);
                if (valid) {
                    EXPECT_EQ(std::vector<int16_t>(back, back + std::max<int16_t>(count, 0)), expected);
                }
            }
        }
    }
}

// Each member name takes the frequencies at its own place when the columns have the same parts
// and each reads (the program's own export, with an empty part for a member without a name),
// whichever column comes first; otherwise the empty parts and the parts that are no number are
// dropped and names and frequencies pair in order.
TEST_F(ImportEdges, AMemberTakesTheFrequenciesAtItsOwnPlace) {
    struct Case {
        std::string header, line;
        std::vector<std::pair<double, double>> expected;  // RX and TX of members A, B and C
    };
    const Case cases[] = {
        {"\"Members\",\"Members RX\",\"Members TX\"", "\"|A|B||C\",\"1|2|3||5\",\"6|7|8||10\"", {{2, 7}, {3, 8}, {5, 10}}},
        {"\"Members RX\",\"Members TX\",\"Members\"", "\"1|2|3||5\",\"6|7|8||10\",\"|A|B||C\"", {{2, 7}, {3, 8}, {5, 10}}},
        {"\"Members\",\"Members RX\",\"Members TX\"", "\"A|B|C\",\"1|x|2\",\"|3\"", {{1, 3}, {2, -1}, {-1, -1}}},
        {"\"Members\",\"Members RX\"", "\"A||B|C\",\"1|2\"", {{1, -1}, {2, -1}, {-1, -1}}},
        // A file of another program: an empty name part beside frequencies without one.
        {"\"Members\",\"Members RX\",\"Members TX\"", "\"A||B\",\"1|2\",\"6|7\"", {{1, 6}, {2, 7}}},
        {"\"Members RX\",\"Members TX\",\"Members\"", "\"1|2\",\"6|7\",\"A||B\"", {{1, 6}, {2, 7}}},
        {"\"Members\",\"Members RX\",\"Members TX\"", "\"A|B\",\"|1|2\",\"6||7\"", {{1, 6}, {2, 7}}},
    };
    for (PortListType type : {kPortZones, kPortScanLists}) {
        const std::string members = type == kPortZones ? "Channel Members" : "Scan Channel Members";
        for (const Case& c : cases) {
            SCOPED_TRACE(c.line + " type " + std::to_string(type));
            std::string header = c.header;
            for (size_t at = 0; (at = header.find("Members", at)) != std::string::npos; at += members.size())
                header.replace(at, 7, members);
            ImportRun run;
            ASSERT_EQ(run.importFile(type, write("m.csv", "\"No.\"," + header + "\r\n\"1\"," + c.line + "\r\n")),
                      FileResult::Read);
            const ImportStaging& s = run.staging();
            const auto& refs = type == kPortZones ? std::span<const ChannelRef>(s.zones[0].members)
                                                  : std::span<const ChannelRef>(s.scans[0].members);
            for (size_t m = 0; m < c.expected.size(); ++m) {
                EXPECT_EQ(refs[m].name, std::u16string(1, static_cast<char16_t>(u'A' + m)));
                EXPECT_EQ(refs[m].rx, c.expected[m].first) << m;
                EXPECT_EQ(refs[m].tx, c.expected[m].second) << m;
            }
        }
    }
}

// The same for the IDs of a receive group list's members.
TEST_F(ImportEdges, AGroupMemberTakesTheIdAtItsOwnPlace) {
    setSameName(true);
    struct Case {
        std::string header, line;
        std::vector<std::pair<std::u16string, int32_t>> expected;
    };
    const std::string namesFirst = "\"Group Contacts\",\"Group Contacts ID\"";
    const std::string idsFirst = "\"Group Contacts ID\",\"Group Contacts\"";
    const Case cases[] = {
        {namesFirst, "\"|Region||Talk\",\"|91||92\"", {{u"Region", 91}, {u"Talk", 92}}},  // the own export
        {idsFirst, "\"|91||92\",\"|Region||Talk\"", {{u"Region", 91}, {u"Talk", 92}}},
        {namesFirst, "\"Region||Talk\",\"91|92\"", {{u"Region", 91}, {u"Talk", 92}}},
        {idsFirst, "\"91|92\",\"Region||Talk\"", {{u"Region", 91}, {u"Talk", 92}}},
        {namesFirst, "\"Region|Talk\",\"|91|92\"", {{u"Region", 91}, {u"Talk", 92}}},
        {namesFirst, "\"Region|Talk|North\",\"91|92\"", {{u"Region", 91}, {u"Talk", 92}, {u"North", -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ImportRun run;
        ASSERT_EQ(run.importFile(kPortGroupLists, write("g.csv", "\"No.\",\"Group List Name\"," + c.header +
                                                                    "\r\n\"1\",\"G\"," + c.line + "\r\n")),
                  FileResult::Read);
        const GroupRefs& r = run.staging().groups[0];
        for (size_t m = 0; m < c.expected.size(); ++m) {
            EXPECT_EQ(r.names[m], c.expected[m].first) << m;
            EXPECT_EQ(r.ids[m], c.expected[m].second) << m;
        }
        EXPECT_TRUE(r.names[c.expected.size()].empty());
    }

    // Committed: both members of a file of another program are found.
    test::FillListSample(d());
    ContactData& talk = d().Contacts[3];
    talk = d().Contacts[1];
    talk.ID = 4, talk.Code = 92, talk.Name.assignWithNul(u"Talk");
    ASSERT_EQ(importAndCommit(kPortGroupLists, "\"No.\",\"Group List Name\"," + namesFirst +
                                                   "\r\n\"1\",\"G\",\"Region||Talk\",\"91|92\"\r\n"),
              FileResult::Read);
    EXPECT_EQ(d().GroupLists[0].G_Count, 2);
    EXPECT_EQ(d().GroupLists[0].ContactID[0], 1);
    EXPECT_EQ(d().GroupLists[0].ContactID[1], 3);
}

// A single name a list file carries (a channel's contact, a zone's A channel, a work zone ...) is
// read trimmed at both ends, while the entry it names keeps its leading blank where it is
// stored: each file read back alone, and all of them together, point where they did.
TEST_F(ImportEdges, SingleNamesWithALeadingBlankPointWhereTheyDid) {
    auto sample = makeDataSet();
    test::FillListSample(*sample);
    DataSet& s = *sample;
    s.Channels[0].Name.assignWithNul(u" Repeater");  // Local's A channel, priority 1 of Scan All
    s.Channels[1].Name.assignWithNul(u" Simplex");   // Local's B channel, the alarm channel
    s.Channels[3].Name.assignWithNul(u" Mixed");     // the digital alarm channel
    s.Channels[1].rec_only = 1, s.Channels[1].CurRoamZone = 1;  // not in the file; roaming zone Trip
    s.Zones[0].CurWorkCH_Sub = 1;
    s.ScanLists[0].ScanSet.Scn_PriorityCH1 = 2, s.ScanLists[0].ScanSet.Scn_PriorityCH2 = 3;
    s.Header.Alert.AnaChan = 1, s.Header.Alert.DigiChan = 3;
    s.Contacts[1].Name.assignWithNul(u" Region");    // Simplex's contact, one-touch key 2
    s.RadioIds[1].Name.assignWithNul(u" Club");      // Simplex's radio ID
    s.ScanLists[0].Name.assignWithNul(u" Scan All");  // Repeater's scan list
    s.GroupLists[0].G_Name.assignWithNul(u" Friends");  // Repeater's group list
    s.RoamZones[0].Name.assignWithNul(u" Trip");
    s.Zones[1] = s.Zones[0];
    s.Zones[1].ZoneName.assignWithNul(u" Near");  // work zone 2
    s.Header.Option.Work_Zone2 = 1;
    const auto check = [](const DataSet& d) {
        EXPECT_EQ(d.Channels[1].Call_ID, 1);
        EXPECT_EQ(d.Channels[1].Own_ID, 1);
        EXPECT_EQ(d.Channels[0].ScanList, 0);
        EXPECT_EQ(d.Channels[0].GroupID, 1);
        EXPECT_EQ(d.Channels[1].CurRoamZone, 1);
        EXPECT_EQ(d.Channels[1].rec_only, 1);
        EXPECT_EQ(d.Header.Alert.AnaChan, 1);
        EXPECT_EQ(d.Header.Alert.DigiChan, 3);
        EXPECT_EQ(d.Zones[0].CurWorkCH, 0);
        EXPECT_EQ(d.Zones[0].CurWorkCH_Sub, 1);
        EXPECT_EQ(d.Header.Option.Work_Zone2, 1);
        EXPECT_EQ(d.ScanLists[0].ScanSet.Scn_PriorityCH1, 2);
        EXPECT_EQ(d.ScanLists[0].ScanSet.Scn_PriorityCH2, 3);
        EXPECT_EQ(d.Header.OneKey.OneKeys[1].CallList, 2);
    };
    for (bool sameName : {false, true}) {
        setSameName(sameName);
        for (PortListType type : {kPortChannels, kPortZones, kPortScanLists, kPortOneTouch}) {
            SCOPED_TRACE(std::to_string(type) + (sameName ? " SameName" : ""));
            ASSERT_NO_FATAL_FAILURE(exportAndImportOne(s, type));
            check(d());
        }
        SCOPED_TRACE(std::string("all lists") + (sameName ? " SameName" : ""));
        d() = s;
        exportAndImportAll(d());
        check(d());
    }
}

// Two entries whose names differ only by a leading blank are two entries: a name is found
// exactly first, and by its trimmed form only when no entry has it exactly. Each list that holds
// references, exported and read back alone, points where it did.
TEST_F(ImportEdges, NamesThatDifferByALeadingBlankKeepTheirReferencesApart) {
    auto sample = makeDataSet();
    test::FillListSample(*sample);
    DataSet& s = *sample;
    s.Channels[0].Name.assignWithNul(u" Base");  // digital, on 438.5, encrypted, record only
    s.Channels[0].NormalEmgCode = 5, s.Channels[0].rec_only = 1;
    s.Channels[1].Name.assignWithNul(u"Base");  // analog, on 145.5, clear
    s.Contacts[3] = s.Contacts[1];
    s.Contacts[3].ID = 4, s.Contacts[3].Name.assignWithNul(u"Region");  // TG 91
    s.Contacts[1].Name.assignWithNul(u" Region"), s.Contacts[1].Code = 90;
    s.RadioIds[0].Name.assignWithNul(u" Home");
    s.RadioIds[1].Name.assignWithNul(u"Home");
    s.RoamChannels[0].WCName.assignWithNul(u" Hill");
    s.RoamChannels[1].WCName.assignWithNul(u"Hill");
    // Every reference names the twin of the entry at the lower index, or both twins.
    ZoneData& z = s.Zones[0];
    z.CHs = 2, z.CH_Index.fill(-1), z.CH_Index[0] = 1, z.CH_Index[1] = 0, z.CurWorkCH = 1, z.CurWorkCH_Sub = 0;
    ScanData& sc = s.ScanLists[0];
    sc.CHs = 2, sc.CH_Index.fill(-1), sc.CH_Index[0] = 1, sc.CH_Index[1] = 0;
    sc.ScanSet.Scn_PriorityCH1 = 3, sc.ScanSet.Scn_PriorityCH2 = 2;
    s.Channels[0].Call_ID = 3, s.Channels[0].Own_ID = 1;
    s.Channels[1].Call_ID = 1, s.Channels[1].Own_ID = 0;
    GCallData& g = s.GroupLists[0];
    g.G_Count = 2, g.ContactID.fill(-1), g.ContactID[0] = 3, g.ContactID[1] = 1;
    RomaZoneData& rz = s.RoamZones[0];
    rz.RomaCH_Count = 2, rz.RomaCH_Index[0] = 1, rz.RomaCH_Index[1] = 0;
    s.Header.OneKey.OneKeys[2].CallAttr = 2, s.Header.OneKey.OneKeys[2].CallList = 4;
    s.Header.Alert.AnaChan = 1, s.Header.Alert.DigiChan = 0;
    const auto members = [](const auto& slots, int count) {
        return std::vector<int>(slots.begin(), slots.begin() + std::max(count, 0));
    };
    struct Case {
        PortListType type;
        std::function<void(const DataSet&)> check;
    };
    const Case cases[] = {
        {kPortZones,
         [&](const DataSet& d) {
             EXPECT_EQ(members(d.Zones[0].CH_Index, d.Zones[0].CHs), (std::vector<int>{1, 0}));
             EXPECT_EQ(d.Zones[0].CurWorkCH, 1);
             EXPECT_EQ(d.Zones[0].CurWorkCH_Sub, 0);
         }},
        {kPortScanLists,
         [&](const DataSet& d) {
             EXPECT_EQ(members(d.ScanLists[0].CH_Index, d.ScanLists[0].CHs), (std::vector<int>{1, 0}));
             EXPECT_EQ(d.ScanLists[0].ScanSet.Scn_PriorityCH1, 3);
             EXPECT_EQ(d.ScanLists[0].ScanSet.Scn_PriorityCH2, 2);
         }},
        {kPortGroupLists,
         [&](const DataSet& d) { EXPECT_EQ(members(d.GroupLists[0].ContactID, d.GroupLists[0].G_Count), (std::vector<int>{3, 1})); }},
        {kPortRoamZones,
         [&](const DataSet& d) {
             EXPECT_EQ(members(d.RoamZones[0].RomaCH_Index, d.RoamZones[0].RomaCH_Count), (std::vector<int>{1, 0}));
         }},
        {kPortOneTouch,
         [](const DataSet& d) {
             EXPECT_EQ(d.Header.OneKey.OneKeys[1].CallList, 2);
             EXPECT_EQ(d.Header.OneKey.OneKeys[2].CallList, 4);
         }},
        // The channels' own names are read trimmed, so only their references are looked at, and
        // the clear channel Base keeps what the file does not carry.
        {kPortChannels,
         [](const DataSet& d) {
             EXPECT_EQ(d.Channels[0].Call_ID, 3);
             EXPECT_EQ(d.Channels[0].Own_ID, 1);
             EXPECT_EQ(d.Channels[1].Call_ID, 1);
             EXPECT_EQ(d.Channels[1].Own_ID, 0);
             EXPECT_EQ(d.Channels[1].NormalEmgCode, 0);
             EXPECT_EQ(d.Channels[1].rec_only, 0);
         }},
    };
    for (bool sameName : {false, true}) {
        setSameName(sameName);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.type) + (sameName ? " SameName" : ""));
            // The twin channels are one name to the channel file: keep both under it.
            if (c.type == kPortChannels && !sameName) notifier_.answerNext(Answer::Yes), notifier_.answerNext(Answer::No);
            ASSERT_NO_FATAL_FAILURE(exportAndImportOne(s, c.type));
            c.check(d());
        }
    }
}

// A file of another program may write a blank after a comma or a bar: a name no entry has with
// that blank still finds the entry without it, and the texts of no channel and of a quick call
// read as they do without it.
TEST_F(ImportEdges, ANameWithALeadingBlankThatNoEntryHasFindsTheEntryWithout) {
    test::FillListSample(d());
    struct Case {
        PortListType type;
        std::string file;
        std::function<void(const DataSet&)> check;
    };
    const Case cases[] = {
        {kPortZones, "\"Zone Name\",\"Channel Members\",\"Channel A\"\r\n\"Local\", Repeater| Simplex, Simplex\r\n",
         [](const DataSet& d) {
             EXPECT_EQ(d.Zones[0].CHs, 2);
             EXPECT_EQ(d.Zones[0].CH_Index[1], 1);
             EXPECT_EQ(d.Zones[0].CurWorkCH, 1);
         }},
        {kPortScanLists,
         "\"Scan List Name\",\"Scan Channel Members\",\"Priority Channel 1\",\"Priority Channel 2\"\r\n"
         "\"Scan All\", Repeater| Simplex, Off, Simplex\r\n",
         [](const DataSet& d) {
             EXPECT_EQ(d.ScanLists[0].CHs, 2);
             EXPECT_EQ(d.ScanLists[0].ScanSet.Scn_PriorityCH1, 0);
             EXPECT_EQ(d.ScanLists[0].ScanSet.Scn_PriorityCH2, 3);
         }},
        {kPortGroupLists, "\"Group List Name\",\"Group Contacts\"\r\n\"Friends\", Region\r\n",
         [](const DataSet& d) { EXPECT_EQ(d.GroupLists[0].ContactID[0], 1); }},
        {kPortChannels, "\"Channel Name\",\"RX Frequency\",\"Contact\",\"Radio ID\"\r\n\"A\",\"145.5\", Region, Club\r\n",
         [](const DataSet& d) {
             EXPECT_EQ(d.Channels[0].Call_ID, 1);
             EXPECT_EQ(d.Channels[0].Own_ID, 1);
         }},
        {kPortOneTouch, "\"Call Kind\",\"Call Target\"\r\n\"Quick Call\", QuickCall 2\r\n\"Digital Call\", Region\r\n",
         [](const DataSet& d) {
             EXPECT_EQ(d.Header.OneKey.OneKeys[0].CallList, 2);
             EXPECT_EQ(d.Header.OneKey.OneKeys[1].CallList, 2);
         }},
    };
    auto start = makeDataSet();
    *start = d();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        d() = *start;
        ASSERT_EQ(importAndCommit(c.type, c.file), FileResult::Read) << notifier_.texts().back();
        c.check(d());
    }
}

TEST_F(ImportEdges, AContactFileWithoutReadableCallTypesImportsPrivateCallsAndSaysSo) {
    struct Case {
        const char* header;
        const char* line;
        int16_t callType;
        bool said;
    };
    const Case cases[] = {
        {"\"Radio ID\",\"Name\"", "\"5\",\"A\"", 0, true},
        {"\"Radio ID\",\"Name\",\"Rufart\"", "\"5\",\"A\",\"Gruppenruf\"", 0, true},
        {"\"Radio ID\",\"Name\",\"Call Type\"", "\"5\",\"A\",\"Group Call\"", 1, false},
    };
    for (const Case& c : cases) {
        notifier_.clear();
        ImportRun run;
        ASSERT_EQ(run.importFile(kPortContacts, write("k.csv", std::string(c.header) + "\r\n" + c.line + "\r\n")),
                  FileResult::Read)
            << c.header;
        EXPECT_EQ(run.staging().lists->Contacts[0].Call_Type, c.callType) << c.header;
        EXPECT_EQ(run.staging().lists->Contacts[0].Valid, 1) << c.header;
        EXPECT_EQ(notifier_.messages().size(), c.said ? 1u : 0u) << c.header;
        EXPECT_EQ(notifier_.saw(kPrivateCalls), c.said) << c.header;
    }
}

// Earlier editions whose language files gave the roaming-restriction and TDMA-setting texts
// the other way round wrote their channel files with those two headers exchanged, every other
// header as now: such a file reads its columns as written. The export of now, and a file that
// names the two columns in its own order among other headers, are read by their headers.
TEST_F(ImportEdges, AChannelFileWithTheRoamingAndTdmaHeadersOfAnEarlierEditionReadsAsWritten) {
    const std::string roaming = "\"Roaming Forbidden\"", tdma = "\"TDMA Setting\"";
    auto sample = makeDataSet();
    test::FillListSample(*sample);
    CHData& written = sample->Channels[0];
    written.roam_forbid = 1;
    written.set_tdma_item_en = 2, written.TDMA = 1, written.simplex = 0;
    const std::vector<uint8_t> bytes = BuildListFile(*sample, kPortChannels, CurrentColumnSwitches());
    const std::string file(bytes.begin(), bytes.end());
    const size_t headerEnd = file.find("\r\n");
    const std::string header = file.substr(0, headerEnd), body = file.substr(headerEnd);
    ASSERT_TRUE(header.ends_with(roaming + "," + tdma));
    const std::string earlierHeader = header.substr(0, header.size() - (roaming + "," + tdma).size()) + tdma + "," + roaming;
    // The value of each column, as the file gives them: the last two fields of a data line.
    const std::string firstLine = body.substr(2, body.find("\r\n", 2) - 2);
    ASSERT_TRUE(firstLine.ends_with("\"1\",\"2\"")) << firstLine;
    const std::string exchangedValues = firstLine.substr(0, firstLine.size() - 7) + "\"2\",\"1\"";
    auto lineFeedsOnly = [](std::string text) {
        std::erase(text, '\r');
        return text;
    };
    auto withoutField = [](const std::string& line, int k) {  // fields "a","b",... without field k (from 0)
        size_t start = 0;
        for (int i = 0; i < k; ++i) start = line.find("\",\"", start) + 2;
        return line.substr(0, start) + line.substr(line.find("\",\"", start) + 2);
    };

    const struct {
        const char* what;
        std::string file;
        uint8_t roamForbid, tdmaSetting;
    } cases[] = {
        {"an earlier edition's export", earlierHeader + body, 1, 2},
        {"an earlier edition's export, its line ends turned into line feeds", lineFeedsOnly(earlierHeader + body), 1, 2},
        {"the export of now", file, 1, 2},
        {"the user's own order", "\"No.\",\"Channel Name\",\"RX Frequency\"," + tdma + "," + roaming +
                                     "\r\n\"1\",\"Mine\",\"438.5\",\"2\",\"1\"\r\n",
         1, 2},
        {"the two headers exchanged, with their values, and the TX frequency left out",
         withoutField(earlierHeader, 3) + "\r\n" + withoutField(exchangedValues, 3) + "\r\n", 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        d() = *sample;
        d().Channels[0].roam_forbid = 0, d().Channels[0].set_tdma_item_en = 0;
        ASSERT_EQ(importAndCommit(kPortChannels, c.file), FileResult::Read);
        EXPECT_EQ(d().Channels[0].roam_forbid, c.roamForbid);
        EXPECT_EQ(d().Channels[0].set_tdma_item_en, c.tdmaSetting);
    }
}

TEST_F(ImportEdges, ExportThenImportKeepsTheTdmaSwitchesAndTheContactTexts) {
    struct Case {
        uint8_t setting, tdma, simplex;
        uint8_t settingAfter;  // TDMA and simplex always come back as they were
    };
    const Case cases[] = {
        {0, 0, 1, 0}, {1, 0, 0, 1}, {2, 1, 0, 2},  // settings that agree with the switches
        {0, 0, 0, 1},                              // a new channel: neither switch on
        {2, 1, 1, 3},                              // both on: no setting gives that back
        {7, 1, 1, 7},                              // a setting that sets no switch
    };
    auto data = makeDataSet();
    test::FillListSample(*data);
    for (size_t i = 0; i < std::size(cases); ++i) {
        CHData& ch = data->Channels[10 + i];
        ch = data->Channels[1];
        ch.Name.assignWithNul(u"T" + utf8ToUtf16(std::to_string(i)));
        ch.set_tdma_item_en = cases[i].setting, ch.TDMA = cases[i].tdma, ch.simplex = cases[i].simplex;
    }
    // Contact texts the digital-contact file carries only with the extra columns on.
    data->Contacts[2].City.assignWithNul(u"Lyon");
    exportAndImportAll(*data);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const CHData& ch = data->Channels[10 + i];
        EXPECT_EQ(ch.TDMA, cases[i].tdma) << i;
        EXPECT_EQ(ch.simplex, cases[i].simplex) << i;
        EXPECT_EQ(ch.set_tdma_item_en, cases[i].settingAfter) << i;
    }
    EXPECT_EQ(data->Contacts[1].City.value(), u"Bern");
    EXPECT_EQ(data->Contacts[1].CallSign.value(), u"HB9X");
    EXPECT_EQ(data->Contacts[1].Remarks.value(), u"weekly");
    EXPECT_EQ(data->Contacts[2].City.value(), u"Lyon");

    // Matched by ID alone: a new ID under a name the working copy has takes none of that
    // contact's texts, and neither does a contact of a new ID and name.
    d() = *data;
    ASSERT_EQ(importAndCommit(kPortContacts, "\"Radio ID\",\"Name\",\"Call Type\"\r\n"
                                             "\"91\",\"Renamed\",\"Group Call\"\r\n"
                                             "\"42\",\"Everyone\",\"All Call\"\r\n"
                                             "\"43\",\"Nobody\",\"Private Call\"\r\n"),
              FileResult::Read);
    EXPECT_EQ(d().Contacts[0].City.value(), u"Bern");
    EXPECT_EQ(d().Contacts[0].CallSign.value(), u"HB9X");
    EXPECT_EQ(d().Contacts[1].City.value(), u"");
    EXPECT_EQ(d().Contacts[1].CallSign.value(), u"");
    EXPECT_EQ(d().Contacts[2].City.value(), u"");
}

TEST_F(ImportEdges, FieldCountsEntryNumbersAndRenameCounters) {
    // A line of exactly 100 fields is a line; the first ones are stored.
    std::string hundred = "\"1\",\"Hundred\",\"145.5\"";
    for (int i = 3; i < 100; ++i) hundred += ",\"x\"";
    ImportRun run;
    ASSERT_EQ(run.importFile(kPortChannels, write("c.csv", "\"No.\",\"Channel Name\",\"RX Frequency\"\r\n" + hundred + "\r\n")),
              FileResult::Read);
    EXPECT_EQ(run.staging().lists->Channels[0].Name.value(), u"Hundred");

    // Entry numbers outside the list fall back to the running row, -32768 like any other.
    for (const char* number : {"-32768", "-1", "251", "99999"}) {
        ImportRun ids;
        ASSERT_EQ(ids.importFile(kPortRadioIds, write("r.csv", std::string("\"No.\",\"Radio ID\",\"Name\"\r\n\"") + number +
                                                                   "\",\"5\",\"A\"\r\n")),
                  FileResult::Read)
            << number;
        EXPECT_EQ(ids.staging().lists->RadioIds[0].Code, 5) << number;
        EXPECT_EQ(ids.staging().lists->RadioIds[249].Valid, 0) << number;
    }

    // Rename counters start afresh with each file and take a counter an overwritten entry freed.
    notifier_.answerNext(Answer::Yes), notifier_.answerNext(Answer::Yes);
    ImportRun renames;
    const std::string header = "\"No.\",\"Channel Name\",\"RX Frequency\"\r\n";
    ASSERT_EQ(renames.importFile(kPortChannels, write("a.csv", header + "\"1\",\"Ch\",\"1\"\r\n\"2\",\"Ch\",\"1\"\r\n")),
              FileResult::Read);
    ASSERT_EQ(renames.importFile(kPortChannels, write("b.csv", header + "\"1\",\"Ch\",\"1\"\r\n\"2\",\"Ch\",\"1\"\r\n"
                                                               "\"2\",\"Other\",\"1\"\r\n\"3\",\"Ch\",\"1\"\r\n")),
              FileResult::Read);
    // In b.csv the second row is Ch1 again, and Ch1, freed by Other, is what the last row gets.
    const DataSet& staged = *renames.staging().lists;
    EXPECT_EQ(staged.Channels[1].Name.value(), u"Other");
    EXPECT_EQ(staged.Channels[2].Name.value(), u"Ch1");
}

}  // namespace
}  // namespace vesparin::listio
