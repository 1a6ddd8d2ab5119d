// Reading list files into the staging: the file kinds, the failures that end a run, and
// what a clean file stages.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "listio/import/import_run.h"
#include "listio/list_export.h"
#include "listio_fixture.h"
#include "model/utf16.h"
#include "scripted_notifier.h"
#include "temp_dir.h"

namespace vesparin::listio {
namespace {

namespace fs = std::filesystem;

// Builds small list files as byte strings, runs them through ImportRun and checks the result code,
// the staged entries and the messages told to the user. The fixture writes the bytes into a
// temporary directory and imports them by path; some tests also hand the same bytes over without a
// file. Staged values are read before any commit, except in the export round trip, which commits
// and compares whole data sets. Messages gather in one scripted notifier even for runs a test
// creates itself, so a test clears it before each import whose messages it counts or compares.
const char* kChannelHeader =
    "\"No.\",\"Channel Name\",\"RX Frequency\",\"TX Frequency\",\"2-Tone Decode\",\"Decode Tone\"\r\n";

// GoogleTest builds a new fixture for each test, so run_ starts empty there, but within one test
// its staging carries over from import to import. Tests that need a clean staging per case make
// their own ImportRun.
class ImportFiles : public test::ListioTest {
protected:
    // Binary mode keeps CR LF and bare line feeds exactly as given, which the tests on line ends
    // depend on. The stream is a temporary, so it is flushed and closed at the end of the
    // statement, before a reader opens the path. Writing a name again replaces the earlier
    // content.
    fs::path write(const std::string& name, const std::string& bytes) {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    FileResult import(PortListType type, const std::string& name, const std::string& bytes) {
        return run_.importFile(type, write(name, bytes));
    }
    DataSet& staged() { return *run_.staging().lists; }

    // Members are constructed in this order, so the notifier and the directory exist before run_
    // and outlive it.
    test::ScriptedNotifier notifier_;
    test::TempDir dir_;
    ImportRun run_;
};

// Makes one CR LF line of n quoted fields, the first being 1 so that it can serve as an entry
// number: manyFields(3) gives "1","x","x". The separators are commas only.
std::string manyFields(int n) {
    std::string line;
    for (int i = 0; i < n; ++i) line += i ? ",\"x\"" : "\"1\"";
    return line + "\r\n";
}

TEST_F(ImportFiles, EveryFailureEndsTheRunWithItsFileAndLine) {
    struct Case {
        const char* what;
        PortListType type;
        const char* name;
        std::string bytes;
        std::string message;  // a part of the one message shown
    };
    // Both the header and the row must end in a bare line feed, so the header's last two bytes, CR
    // LF, are swapped for one.
    std::string lfOnlyChannels = kChannelHeader;
    lfOnlyChannels.replace(lfOnlyChannels.size() - 2, 2, "\n");
    lfOnlyChannels += "\"1\",\"A\",\"145.5\",\"145.5\",\"1\",\"Off\"\n";
    const Case cases[] = {
        {"an empty no-test column", kPortChannels, "c.csv", std::string(kChannelHeader) + "\"1\",\"A\",\"145.5\",\"145.5\",\"\",\"Off\"\r\n",
         "ImportFromFileErrorr---0--"},
        {"a value outside its width", kPortChannels, "c.csv", std::string(kChannelHeader) + "\"1\",\"A\",\"1\",\"1\",\"99999\",\"\"\r\n",
         "Line 2"},
        {"an offset without unit", kPortAutoRepFreqs, "a.csv", "\"No.\",\"Offset\"\r\n\"1\",\"5\"\r\n", "ImportFromFileErrorr---16--"},
        {"entry number 0", kPortRadioIds, "r.csv", "\"No.\",\"Radio ID\",\"Name\"\r\n\"0\",\"5\",\"A\"\r\n", "entry number"},
        {"a line of 101 fields", kPortChannels, "c.csv", std::string(kChannelHeader) + manyFields(101), "Data Error,"},
        {"a downloaded list of 100 items without a separator", kPortContactDb, "d.cgi", manyFields(100),
         "ImportFromFileError---15--"},
        {"a line-feed record of fewer than 7 items", kPortContactDb, "lf.csv",
         "1,A,B,C,D,E,F\n" + std::string(10000, 'x') + ",2,3\n", "fewer than 7"},
        {"a line-feed channel file", kPortChannels, "lf.csv", lfOnlyChannels, "ImportFromFileError"},
        {"a header of another language", kPortChannels, "c.csv", "\"Nr.\",\"Kanalname\"\r\n\"1\",\"A\"\r\n",
         "ImportFromFileError---0--"},
        {"more zone members than a zone holds", kPortZones, "z.csv",
         "\"No.\",\"Zone Name\",\"Channel Members\"\r\n\"1\",\"Z\",\"" + [] {
             // 251 members of two characters each, one more than the 250 that would still have to
             // be told apart from an overfull zone by count alone.
             std::string m;
             for (int i = 0; i < 251; ++i) m += "c|";
             return m;
         }() + "\"\r\n",
         "more members"},
        {"a line longer than a line can be", kPortChannels, "c.csv", std::string(kChannelHeader) + std::string(40000, 'x') + "\r\n",
         "too long"},
        {"a list type that does not exist", 20, "x.csv", "\"No.\"\r\n", "ImportFromFileError---20--"},
        // A radio ID too large for 32 bits, whether or not a double can hold it.
        {"a radio ID of 20 digits", kPortRadioIds, "r.csv", "\"No.\",\"Radio ID\",\"Name\"\r\n\"1\",\"12345678901234567890\",\"A\"\r\n",
         "r.csv\r\nLine 2: Radio ID \"12345678901234567890\": value outside the 32-bit range"},
        {"a radio ID of 1e400", kPortRadioIds, "r.csv", "\"No.\",\"Radio ID\",\"Name\"\r\n\"1\",\"1e400\",\"A\"\r\n",
         "r.csv\r\nLine 2: Radio ID \"1e400\": value outside the 32-bit range"},
        {"a database radio ID of 20 digits", kPortContactDb, "d.csv", "\"Radio ID\",\"Name\"\r\n\"12345678901234567890\",\"A\"\r\n",
         "d.csv\r\nLine 2: Radio ID \"12345678901234567890\": value outside the 32-bit range"},
        {"a database radio ID of 1e400", kPortContactDb, "d.csv", "\"Radio ID\",\"Name\"\r\n\"1\",\"A\"\r\n\"1e400\",\"B\"\r\n",
         "d.csv\r\nLine 3: Radio ID \"1e400\": value outside the 32-bit range"},
        {"a contact radio ID of -0.1e+400", kPortContacts, "k.csv", "\"Radio ID\",\"Name\"\r\n\"-0.1e+400\",\"A\"\r\n",
         "Line 2: Radio ID \"-0.1e+400\": value outside the 32-bit range"},
        {"a scan time of 1e400", kPortScanLists, "s.csv", "\"Scan List Name\",\"Look Back Time A\"\r\n\"S\",\"1e400\"\r\n",
         "Line 2: Look Back Time A \"1e400\": value outside"},
    };
    // All cases go through the same run_, so a failed import must also leave the run able to take
    // the next file and report on it.
    for (const Case& c : cases) {
        notifier_.clear();
        EXPECT_EQ(import(c.type, c.name, c.bytes), FileResult::Failed) << c.what;
        // Exactly one message is required, so a failure that is reported twice is caught too.
        // ASSERT stops the test here because the next line indexes the first message.
        ASSERT_EQ(notifier_.messages().size(), 1u) << c.what;
        EXPECT_NE(notifier_.messages()[0].text.find(c.message), std::string::npos) << c.what << ": " << notifier_.messages()[0].text;
    }
    notifier_.clear();
    // Nothing ever writes missing.csv, so this covers a file that cannot be opened.
    EXPECT_EQ(run_.importFile(kPortChannels, dir_ / "missing.csv"), FileResult::Failed);
    EXPECT_TRUE(notifier_.saw("ImportFromFileErrorr---0--"));
}

TEST_F(ImportFiles, RowsGoToTheirEntryNumberOrTheRunningRow) {
    // The running row counts the first row as 1, the row of empty fields as 2 and the 999 row as
    // 3. That last one therefore lands on entry 3 and overwrites "Third", which the explicit
    // number 3 had put there. The row with an empty number follows as entry 4.
    const std::string file = std::string("\r\n") + "\"No.\",\"Radio ID\",\"Name\"\r\n" +
                             "\"3\",\"30\",\"Third\"\r\n"
                             "\r\n"                      // blank: no row used
                             ",,\r\n"                    // empty fields: a row used, nothing stored
                             "\"999\",\"40\",\"Over\"\r\n"  // above the list: the running row (3)
                             "\"\",\"50\",\"Fifth\"\r\n";
    ASSERT_EQ(import(kPortRadioIds, "r.csv", file), FileResult::Read);
    EXPECT_TRUE(notifier_.messages().empty());
    EXPECT_EQ(staged().RadioIds[2].Code, 40);
    EXPECT_EQ(staged().RadioIds[2].Name.value(), u"Over");
    EXPECT_EQ(staged().RadioIds[3].Code, 50);
    // Entry 2 belongs to the row of empty fields: it used up a row but must not become a valid
    // entry.
    EXPECT_EQ(staged().RadioIds[1].Valid, 0);
    EXPECT_TRUE(run_.staging().imported[kPortRadioIds]);
}

TEST_F(ImportFiles, ContactDatabaseInEveryFileKind) {
    struct Case {
        const char* what;
        const char* name;
        std::string bytes;
        std::vector<std::pair<int32_t, std::u16string>> entries;  // code and name by entry from 1
    };
    // Each record has seven fields, counting the empty ones: the second has no callsign and ends
    // in four commas.
    const std::string lfRecords = "3100001,DL1AA,Anna,Berlin,BE,Germany,club\n3100002,,Bert,,,,\n";
    // What becomes of the first line differs by kind. In lf2.csv and h7.csv it is stored as entry
    // 1, with code 0 and name "Name" in the former; in the downloaded list it is skipped. The
    // downloaded list also loses whatever follows its last separator, so 7,Z,Dropped is not
    // staged.
    const Case cases[] = {
        {"line-feed records", "lf.csv", lfRecords + std::string(10000, ' ') + ",,,,,,\n",
         {{3100001, u"Anna"}, {3100002, u"Bert"}}},
        {"line-feed records under a header, no final line feed", "lf2.csv",
         "Radio ID,Callsign,Name,City,State,Country," + std::string(9990, ' ') + "Remarks\n" +
             lfRecords.substr(0, lfRecords.size() - 1),
         {{0, u"Name"}, {3100001, u"Anna"}, {3100002, u"Bert"}}},
        {"a seven-field header that is data", "h7.csv", "\"7\",\"C\",\"Seven\",\"\",\"\",\"\",\"\"\r\n\"8\",\"D\",\"Eight\",\"\",\"\",\"\",\"\"\r\n",
         {{7, u"Seven"}, {8, u"Eight"}}},
        {"a downloaded list", "down.cgi",
         "Radio ID,Callsign,Name,City,State,Country,Remarks<br/>5,X,Five,,,,<br/>6,Y,Six,,,,<br/>7,Z,Dropped,,,,",
         {{5, u"Five"}, {6, u"Six"}}},
        {"a file with a byte-order mark", "bom.csv", "\xEF\xBB\xBF\"Radio ID\",\"Name\"\r\n\"9\",\"Z\xC3\xBCrich\"\r\n",
         {{9, u"Z\u00fcrich"}}},
    };
    for (bool inMemory : {false, true}) {
        for (const Case& c : cases) {
            // A new run per case keeps entries of an earlier file from satisfying or spoiling the
            // checks on this one.
            ImportRun run;
            notifier_.clear();
            // From the file, and from bytes already read (as a caller holding them passes them).
            const FileResult result = inMemory ? run.importBytes(kPortContactDb, c.name, c.bytes)
                                               : run.importFile(kPortContactDb, write(c.name, c.bytes));
            ASSERT_EQ(result, FileResult::Read) << c.what << (inMemory ? " (bytes)" : "");
            // None of these files has a call-type column: the one message says so.
            ASSERT_EQ(notifier_.messages().size(), 1u) << c.what;
            EXPECT_TRUE(notifier_.saw("imported as private calls")) << c.what << ": " << notifier_.messages()[0].text;
            const DataSet& d = *run.staging().lists;
            for (size_t i = 0; i < c.entries.size(); ++i) {
                EXPECT_EQ(d.ContactDb[i].Code, c.entries[i].first) << c.what << " entry " << i + 1;
                EXPECT_EQ(d.ContactDb[i].Name.value(), c.entries[i].second) << c.what << " entry " << i + 1;
            }
            // The entry just past the expected ones must be unused. For the downloaded list this
            // is index 2, where the dropped record would otherwise appear, and for lf.csv it is
            // the record of blanks.
            EXPECT_EQ(d.ContactDb[c.entries.size()].Valid, 0) << c.what;
        }
    }
}

// The program's own files with their CR LF line ends turned into line feeds, as editors and
// tools do: the header is read as a header, so the file imports as the CR LF file does.
TEST_F(ImportFiles, AnExportWithLineFeedEndsImportsAsTheExportDoes) {
    auto sample = makeDataSet();
    test::FillListSample(*sample);
    for (bool sameName : {false, true}) {
        setSameName(sameName);
        // The database and the digital contacts, a list whose data lines end with a comma and one
        // whose header does.
        for (PortListType type : {kPortContactDb, kPortContacts, kPortChannels, kPortDtmf, kPortRoamZones}) {
            const std::string what = std::to_string(type) + (sameName ? " SameName" : "");
            ExportRun exported;
            ASSERT_TRUE(ExportToFile(*sample, type, dir_ / "x.csv", exported)) << what;
            const std::string crLf = test::ReadFileText(dir_ / "x.csv");
            std::string lf;
            // Drops a CR only when a line feed follows, so a lone CR inside a field stays: a CR LF
            // b CR c becomes a LF b CR c.
            for (size_t i = 0; i < crLf.size(); ++i)
                if (!(crLf[i] == '\r' && i + 1 < crLf.size() && crLf[i + 1] == '\n')) lf += crLf[i];
            // Without this check an export that had no CR LF would be compared with itself and
            // pass.
            ASSERT_NE(lf, crLf) << what;
            // Imports into a fresh copy of the sample, so both variants start from equal data and
            // only the line ends can make them differ. The messages are copied out through told
            // because the next call clears the notifier. EXPECT is used since ASSERT returns
            // without a value and cannot compile in a lambda that returns data.
            const auto importAndCommit = [&](const std::string& bytes, bool fromFile, std::vector<std::string>& told) {
                auto data = makeDataSet();
                *data = *sample;
                notifier_.clear();
                ImportRun run;
                const FileResult result =
                    fromFile ? run.importFile(type, write("y.csv", bytes)) : run.importBytes(type, "y.csv", bytes);
                EXPECT_EQ(result, FileResult::Read) << what;
                run.commit(*data);
                told = notifier_.texts();
                return data;
            };
            for (bool fromFile : {false, true}) {
                std::vector<std::string> crLfTold, lfTold;
                const auto fromCrLf = importAndCommit(crLf, fromFile, crLfTold);
                const auto fromLf = importAndCommit(lf, fromFile, lfTold);
                // Both variants use the name y.csv, so messages that quote the file name can still
                // be equal.
                EXPECT_EQ(crLfTold, lfTold) << what;
                // Compares the full data set byte by byte, so a change to a list other than the
                // imported one also fails.
                EXPECT_EQ(std::memcmp(fromCrLf.get(), fromLf.get(), sizeof(DataSet)), 0) << what;
            }
        }
    }
}

TEST_F(ImportFiles, ChannelValuesAreReadAsTheExportWritesThem) {
    const std::string header =
        "\"No.\",\"Channel Name\",\"RX Frequency\",\"TX Frequency\",\"Decode Tone\",\"Encode Tone\",\"Custom CTCSS\","
        "\"Offset Step\",\"Digital APRS Channel\",\"Time Slot\",\"TDMA\",\"TDMA Setting\"\r\n";
    struct Case {
        // The rows below fill these members by position, so a new member must be added at the same
        // place in each row.
        const char* line;
        double dupOffset;  // signed: + above, - below
        int16_t decType, decCtcss, decDcs, encType, encCtcss, define, offsetEx, aprsNum, slot, tdma;
    };
    // Row 1: 433.5 - 438.5 gives -5, an offset step of 1250 is stored as 125, and an empty custom
    // tone becomes 2511. Row 2: D023I gives 531, which is octal 023 (19) plus 512; 88.8 becomes
    // 888. Row 3 holds values that fall back: D08N keeps type 2 with code 0 as 8 is no octal
    // digit, lower-case d023N gives no tone, and step 13000, APRS channel 9 and slot x give 0. The
    // tdma result follows "TDMA Setting", not "TDMA": Off with 2 gives 1, On with 1 gives 0.
    const Case cases[] = {
        {"\"1\",\"A\",\"438.5\",\"433.5\",\"67\",\"69.5\",\"\",\"1250\",\"1\",\"1\",\"Off\",\"2\"", -5, 1, 1, 0, 1, 51, 2511, 125, 0, 0, 1},
        {"\"1\",\"A\",\"145.5\",\"145.5\",\"D023I\",\"100.0\",\"88.8\",\"-12500\",\"8\",\"2\",\"On\",\"0\"", 0, 2, 0, 531, 1, 13, 888, -1250, 7, 1, 0},
        {"\"1\",\"A\",\"145.5\",\"146.1\",\"D08N\",\"d023N\",\"\",\"13000\",\"9\",\"x\",\"On\",\"1\"", 0.6, 2, 0, 0, 0, 0, 2511, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Each row fills channel 1, so a shared run could let values from the row before show
        // through.
        ImportRun run;
        ASSERT_EQ(run.importFile(kPortChannels, write("c.csv", header + c.line + "\r\n")), FileResult::Read) << c.line;
        const CHData& ch = run.staging().lists->Channels[0];
        // Turns the signed offset of the table into the stored pair, a direction and a size
        // without sign: -5 is expected as Dup 2 with 5, 0.6 as Dup 1 with 0.6.
        EXPECT_EQ(ch.Dup, c.dupOffset > 0 ? 1 : c.dupOffset < 0 ? 2 : 0) << c.line;
        EXPECT_NEAR(ch.Offset_Fre, std::abs(c.dupOffset), 1e-9) << c.line;  // TX equal to RX: no offset
        EXPECT_EQ(ch.Dec_Type, c.decType) << c.line;
        EXPECT_EQ(ch.Dec_CTCSS, c.decCtcss) << c.line;
        EXPECT_EQ(ch.Dec_DCS, c.decDcs) << c.line;
        EXPECT_EQ(ch.Enc_Type, c.encType) << c.line;
        EXPECT_EQ(ch.Enc_CTCSS, c.encCtcss) << c.line;
        EXPECT_EQ(ch.Define_CTCSS, c.define) << c.line;
        EXPECT_EQ(ch.Offset_Fre_Ex, c.offsetEx) << c.line;
        EXPECT_EQ(ch.DigiAprsUpNum, c.aprsNum) << c.line;
        EXPECT_EQ(ch.Slot, c.slot) << c.line;
        EXPECT_EQ(ch.TDMA, c.tdma) << c.line;
        EXPECT_EQ(ch.Valid, 1);
    }
}

TEST_F(ImportFiles, EachRunStartsFromTheDefaults) {
    ASSERT_EQ(import(kPortRadioIds, "r.csv", "\"No.\",\"Radio ID\",\"Name\"\r\n\"1\",\"5\",\"A\"\r\n"), FileResult::Read);
    // The fixture's run_ still holds its staged entry 1 while this second run is created, so the
    // checks show that the two do not share a staging.
    ImportRun next;
    EXPECT_EQ(next.staging().lists->RadioIds[0].Valid, 0);
    EXPECT_FALSE(next.anyImported());
}

}  // namespace
}  // namespace vesparin::listio
