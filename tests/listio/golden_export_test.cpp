// Every list file as the export writes it from the sample data, against files checked by
// hand. VESPARIN_UPDATE_GOLDEN=1 rewrites the files (review the difference before committing).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "listio/csv_line.h"
#include "listio/export_lines.h"
#include "listio/list_export.h"
#include "listio_fixture.h"

namespace vesparin::listio {
namespace {

// Builds list files from one set of sample data and checks them in two ways. The first test
// compares whole files byte for byte with stored ones, for each pairing of list type and column
// switches in the table. The second builds a header and a data line with the switches off and on,
// and compares only the number of fields. Both hand the switches over explicitly, so each case
// states the columns it expects.
struct GoldenCase {
    PortListType type;
    const char* file;
    bool sameName;
    bool contactExtras;
};

// A type appears twice where a switch changes its columns: once with the switch off and once with
// it on, each with its own file.
const GoldenCase kCases[] = {
    {kPortChannels, "channels.csv", false, false},       {kPortChannels, "channels_samename.csv", true, false},
    {kPortRadioIds, "radio_ids.csv", false, false},      {kPortZones, "zones.csv", false, false},
    {kPortZones, "zones_samename.csv", true, false},     {kPortScanLists, "scan_lists.csv", false, false},
    {kPortScanLists, "scan_lists_samename.csv", true, false}, {kPortCallBook, "call_book.csv", false, false},
    {kPortContacts, "contacts.csv", false, false},       {kPortContacts, "contacts_ext.csv", false, true},
    {kPortMessages, "messages.csv", false, false},       {kPortFM, "fm.csv", false, false},
    {kPortGroupLists, "group_lists.csv", false, false},  {kPortGroupLists, "group_lists_samename.csv", true, false},
    {kPortFiveTone, "five_tone.csv", false, false},      {kPortTwoTone, "two_tone.csv", false, false},
    {kPortDtmf, "dtmf.csv", false, false},               {kPortQuickCalls, "quick_calls.csv", false, false},
    {kPortStatusTexts, "status_texts.csv", false, false}, {kPortOneTouch, "one_touch.csv", false, false},
    {kPortOneTouch, "one_touch_samename.csv", true, false}, {kPortContactDb, "contact_db.csv", false, false},
    {kPortAutoRepFreqs, "auto_repeater.csv", false, false}, {kPortRoamChannels, "roam_channels.csv", false, false},
    {kPortRoamZones, "roam_zones.csv", false, false},    {kPortAprs, "aprs.csv", false, false},
};

class GoldenExport : public test::ListioTest {};

TEST_F(GoldenExport, EveryListTypeMatchesItsFile) {
    test::FillListSample(d());
    // Only the variable's presence counts, so setting it to 0 rewrites the files too.
    const bool update = std::getenv("VESPARIN_UPDATE_GOLDEN") != nullptr;
    for (const GoldenCase& c : kCases) {
        ColumnSwitches switches;
        switches.sameName = c.sameName;
        for (bool& on : switches.extFlags) on = c.contactExtras;
        const std::vector<uint8_t> bytes = BuildListFile(d(), c.type, switches);
        const std::string written(bytes.begin(), bytes.end());
        const auto path = test::ListioFixtureFolder().parent_path() / "golden" / c.file;
        // The temporary stream closes at the end of this statement, so the read below sees the
        // complete file. Binary mode keeps the line ends as built. After a rewrite the comparison
        // only confirms what was just written.
        if (update) std::ofstream(path, std::ios::binary) << written;
        EXPECT_EQ(written, test::ReadFileText(path)) << c.file;
    }
}

// The switches in force when the line is built decide the columns, in the header and the data.
TEST_F(GoldenExport, SwitchesChangeHeaderAndDataAlike) {
    test::FillListSample(d());
    struct Case {
        PortListType type;
        size_t off;
        size_t on;
    };
    // Field counts with the switches off, then on: a zone line grows from 5 to 11 fields, a
    // channel line from 45 to 46.
    const Case cases[] = {{kPortChannels, 45, 46}, {kPortZones, 5, 11}, {kPortScanLists, 12, 18},
                          {kPortGroupLists, 3, 4}, {kPortOneTouch, 8, 9}, {kPortContacts, 5, 10}};
    for (const Case& c : cases) {
        for (bool on : {false, true}) {
            ColumnSwitches s;
            // Both kinds of switch move together, so a count shows their joint effect.
            s.sameName = on;
            for (bool& flag : s.extFlags) flag = on;
            ListLineWriter w(&d(), c.type, s);
            const size_t expected = on ? c.on : c.off;
            const std::u16string header = w.header(), line = w.dataLine(1);
            // Splitting the line, rather than counting commas, keeps a comma inside quotes from
            // adding to the count; a comma at the end of a line does add one empty field.
            EXPECT_EQ(SplitCsvLine(header, c.type).fields.size(), expected) << c.type << " header " << on;
            EXPECT_EQ(SplitCsvLine(line, c.type).fields.size(), expected) << c.type << " data " << on;
        }
    }
}

}  // namespace
}  // namespace vesparin::listio
