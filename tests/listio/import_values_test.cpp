// Field values of the lists other than the channels, as the import reads them.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "listio/import/import_run.h"
#include "listio_fixture.h"
#include "scripted_notifier.h"
#include "temp_dir.h"

namespace vesparin::listio {
namespace {

// Runs a table of small list files, each written to disk, imported by a fresh run and checked on
// the staged lists before any commit. A case joins the file's bytes with a check that knows which
// entries its records reach. The cases are mostly about odd input: values that are no number,
// blank members, values out of range or too long, and NUL bytes inside fields. One path serves all
// cases, so each file replaces the one before it.
class ImportValues : public test::ListioTest {
protected:
    test::ScriptedNotifier notifier_;
    test::TempDir dir_;
};

TEST_F(ImportValues, EachListReadsItsColumns) {
    using namespace std::string_literals;
    struct Case {
        const char* what;
        PortListType type;
        // Files with NUL bytes are written as literals with the s suffix, since a string made from
        // a plain literal would end at the first NUL. A digit from 0 to 7 straight after \0 would
        // become part of the escape, hence the blank in \0 4.
        std::string file;
        std::function<void(const DataSet&)> check;
    };
    const Case cases[] = {
        {"radio ID 12a leaves the entry unused", kPortRadioIds, "\"Radio ID\",\"Name\"\r\n\"12a\",\"X\"\r\n\"0\",\"Y\"\r\n",
         [](const DataSet& d) {
             // The refused record still uses up its place: the next one goes to entry 1, not to
             // entry 0.
             EXPECT_EQ(d.RadioIds[0].Valid, 0);
             EXPECT_EQ(d.RadioIds[1].Valid, 1);  // IDs are not range-checked here
             EXPECT_EQ(d.RadioIds[1].Code, 0);
         }},
        {"zone members and frequencies", kPortZones,
         "\"Zone Name\",\"Channel Members\",\"Channel Members RX\"\r\n\"Z\",\"A|B||C\",\"400.1|x|400.2\"\r\n",
         [](const DataSet& d) { EXPECT_EQ(d.Zones[0].CHs, 3); }},
        {"scan times in tenths", kPortScanLists, "\"Scan List Name\",\"Look Back Time A\",\"Look Back Time B\"\r\n\"S\",\"2\",\"0.25\"\r\n",
         [](const DataSet& d) {
             EXPECT_EQ(d.ScanLists[0].ScanSet.Scn_LookBackTimeA, 20);
             EXPECT_EQ(d.ScanLists[0].ScanSet.Scn_LookBackTimeB, 2);  // 2.5 to the even 2
         }},
        {"call book counts and marks", kPortCallBook, "\"Number\",\"Name\"\r\n\"123456789012345678\",\"N\"\r\n\"\",\"E\"\r\n",
         [](const DataSet& d) {
             // The number has 18 digits; the count follows the 14 that are stored, not the length
             // in the file.
             EXPECT_EQ(d.CallBook[0].Num, 14);  // never more than the field holds
             EXPECT_EQ(d.CallBook[0].CallID.value(), u"12345678901234");
             // A name alone does not bring an entry into use; the number is blank here.
             EXPECT_EQ(d.CallBook[1].Valid, 0);
         }},
        {"ring texts", kPortContacts,
         "\"Radio ID\",\"Name\",\"Call Type\",\"Call Alert\"\r\n\"1\",\"A\",\"Group Call\",\"Online Tips\"\r\n"
         "\"2\",\"B\",\"Private Call\",\"Friend Alert\"\r\n\"3\",\"C\",\"All Call\",\"Ring\"\r\n",
         [](const DataSet& d) {
             // Online Tips and Friend Alert are two texts for the same value 2.
             EXPECT_EQ(d.Contacts[0].Ring, 2);
             EXPECT_EQ(d.Contacts[0].Call_Type, 1);
             EXPECT_EQ(d.Contacts[1].Ring, 2);
             EXPECT_EQ(d.Contacts[2].Ring, 1);
             EXPECT_EQ(d.Contacts[2].Call_Type, 2);
         }},
        {"an FM frequency that is no number", kPortFM, "\"Frequency [MHz]\",\"Scan\"\r\n\"x\",\"Off\"\r\n\"88.1\",\"On\"\r\n",
         [](const DataSet& d) {
             EXPECT_EQ(d.FM[0].Valid, 0);
             // An exact comparison: the text must be read to the same double as the literal, with
             // no rounding on the way.
             EXPECT_EQ(d.FM[1].RxFre, 88.1);
             EXPECT_EQ(d.FM[1].Scan, 1);
         }},
        {"group members one column each", kPortGroupLists,
         "\"No.\",\"Group List Name\",\"Member1\",\"Member 2\"\r\n\"1\",\"G\",\"A\",\"B\"\r\n\"2\",\"H\",\"\",\"B\"\r\n",
         [](const DataSet& d) {
             // The member columns are found with or without a blank before their number.
             EXPECT_EQ(d.GroupLists[0].G_Count, 2);
             // The blank first member is skipped, and the one after it still counts.
             EXPECT_EQ(d.GroupLists[1].G_Count, 1);
             EXPECT_EQ(d.GroupLists[1].Valid, 1);
         }},
        {"5-tone periods and standards", kPortFiveTone,
         "\"No.\",\"Tones\",\"Tone Standard\",\"Tone Length\"\r\n\"1\",\"123\",\"ccir1\",\"29.6\"\r\n\"2\",\"4\",\"CCIR1\",\"100.4\"\r\n"
         "\"3\",\"5\",\"EEA\",\"\"\r\n",
         [](const DataSet& d) {
             // Number 1 is at index 1 in this table, unlike the lists where it is at index 0. The
             // length is rounded to a whole number, 29.6 to 30 and 100.4 to 100.
             EXPECT_EQ(d.Header.FiveTone.Info[1].ToneLong, 30);
             EXPECT_EQ(d.Header.FiveTone.Info[1].ToneSet, 0);
             EXPECT_EQ(d.Header.FiveTone.Info[1].ToneCount, 3);
             EXPECT_EQ(d.Header.FiveTone.Info[2].ToneLong, 100);
             EXPECT_EQ(d.Header.FiveTone.Info[2].ToneSet, 6);
             // A blank length gives 70, not 0.
             EXPECT_EQ(d.Header.FiveTone.Info[3].ToneLong, 70);
         }},
        {"2-tone tones held to their range", kPortTwoTone, "\"No.\",\"First Tone\",\"Second Tone\"\r\n\"1\",\"100\",\"abc\"\r\n",
         [](const DataSet& d) {
             // 100 is below the range and is raised to its lower end, 288. As in the 5-tone table,
             // number 1 is at index 1.
             EXPECT_EQ(d.Header.TwoTone.Inf[1].FirstTone, 288);
             EXPECT_EQ(d.Header.TwoTone.Inf[1].Valid, 1);
             // A text that is no number gives 0 and is not raised to 288; the entry stays in use
             // all the same.
             EXPECT_EQ(d.Header.TwoTone.Inf[1].SecondTone, 0);
         }},
        {"keys by name in the number column", kPortOneTouch, "\"Key\",\"Key Mode\",\"Content\"\r\n\"P2\",\"Off\",\"4\"\r\n\"99\",\"On\",\"5\"\r\n",
         [](const DataSet& d) {
             EXPECT_EQ(d.Header.OneKey.OneKeys[4].Kind, 0);  // P2 is key 5
             EXPECT_EQ(d.Header.OneKey.OneKeys[4].Content_ID, 4);
             // 99 names no key, so the second record falls to the second key, index 1.
             EXPECT_EQ(d.Header.OneKey.OneKeys[1].Content_ID, 5);  // not a key: the running row
         }},
        {"offsets in either unit", kPortAutoRepFreqs, "\"No.\",\"Offset\"\r\n\"1\",\"600.00 KHz\"\r\n\"2\",\"5.00000 MHz\"\r\n",
         [](const DataSet& d) {
             // 600 KHz is stored in MHz. The comparison allows for the last bits of the
             // conversion.
             EXPECT_DOUBLE_EQ(d.AutoRepFreqs[0], 0.6);
             EXPECT_DOUBLE_EQ(d.AutoRepFreqs[1], 5);
         }},
        {"roaming colour code and slot", kPortRoamChannels,
         "\"RX Frequency\",\"Colour Code\",\"Time Slot\"\r\n\"438.5\",\"None\",\"Slot 2\"\r\n\"439\",\"3\",\"x\"\r\n",
         [](const DataSet& d) {
             // None is stored as 16, one past the DMR colour codes 0 to 15.
             EXPECT_EQ(d.RoamChannels[0].CC, 16);
             // Slots are stored from 0, so Slot 2 is 1.
             EXPECT_EQ(d.RoamChannels[0].Slot, 1);
             EXPECT_EQ(d.RoamChannels[1].CC, 3);
             EXPECT_EQ(d.RoamChannels[1].Slot, 0);  // as staged
         }},
        {"an APRS file stores nothing", kPortAprs, "\"Report\",\"TX Frequency\",\r\n\"1\",\"2\",\r\n",
         [](const DataSet&) {}},
        // A NUL ends a field's value wherever it falls in the line (the reader scans long
        // stretches in blocks); a line after one holding a NUL is read whole again.
        {"a NUL cuts a contact's fields", kPortContacts,
         "\"Radio ID\",\"Name\",\"City\",\"State\"\r\n\"1\",\"Ab\0cd\",\"X\"\r\n"
         "\"2\",\"Abcdefghijklmnopqrstu\",\"Abcdefg\0hi\",\"S\"\r\n\"3\0 4\",\"Ef\",\"Gh\"\r\n"s,
         [](const DataSet& d) {
             // What follows a NUL is not stored: the end mark, then blanks.
             EXPECT_EQ(d.Contacts[0].Name.raw().substr(0, 5), u"Ab\0  "s);
             EXPECT_EQ(d.Contacts[0].City.raw().substr(0, 2), u"X\0"s);
             EXPECT_EQ(d.Contacts[1].Name.value(), u"Abcdefghijklmnop");
             // The raw field is compared whole, so the letters after the NUL would show if they
             // had been kept.
             EXPECT_EQ(d.Contacts[1].City.raw(), u"Abcdefg\0       "s);
             // The number ends at the NUL as well: 3 is read and the 4 behind it is not.
             EXPECT_EQ(d.Contacts[2].Code, 3);
             EXPECT_EQ(d.Contacts[2].Name.raw().substr(0, 3), u"Ef\0"s);
         }},
        {"a NUL cuts a radio ID's fields", kPortRadioIds,
         "\"Radio ID\",\"Name\"\r\n\"7\0 8\",\"N\0M\"\r\n\"9\",\"Pq\"\r\n"s,
         [](const DataSet& d) {
             EXPECT_EQ(d.RadioIds[0].Code, 7);
             // This field has no end mark: blanks follow the text directly, where a contact's name
             // has a NUL first.
             EXPECT_EQ(d.RadioIds[0].Name.raw().substr(0, 3), u"N  ");
             EXPECT_EQ(d.RadioIds[1].Name.raw().substr(0, 3), u"Pq ");
         }},
    };
    for (const Case& c : cases) {
        notifier_.clear();
        const auto path = dir_ / "list.csv";
        // Binary mode keeps the line ends and NUL bytes as given on every platform. The stream is
        // a temporary, closed at the end of this statement, so the file is complete before the
        // import opens it.
        std::ofstream(path, std::ios::binary) << c.file;
        ImportRun run;
        ASSERT_EQ(run.importFile(c.type, path), FileResult::Read) << c.what << ": " << (notifier_.messages().empty() ? "" : notifier_.texts()[0]);
        // The checks do not name their case, so the trace adds it to their failures.
        SCOPED_TRACE(c.what);
        c.check(*run.staging().lists);
    }
}

}  // namespace
}  // namespace vesparin::listio
