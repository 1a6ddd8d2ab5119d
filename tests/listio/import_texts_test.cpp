// The texts of a file as the import keeps them: cut to their field without splitting a
// character, and bytes that no character of the code page gives counted and told once.
#include <gtest/gtest.h>

#include <string>

#include "listio/import/import_run.h"
#include "listio_fixture.h"
#include "scripted_notifier.h"

namespace vesparin::listio {
namespace {

// Feeds files built in memory to importBytes and reads the result from the run's staging, so no
// commit is needed. One table checks how many UTF-16 units of a name are stored, the other how
// many undecodable texts the notifier is told of. Each case has its own ImportRun, while the
// notifier is shared by the cases of a test and has to be cleared between them. The byte order
// mark makes a file read as UTF-8; the files with byte 0x81 go without it and are read by code
// page.
constexpr const char* kBom = "\xEF\xBB\xBF";
constexpr const char* kSmile = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units

class ImportTexts : public test::ListioTest {
protected:
    test::ScriptedNotifier notifier_;
};

TEST_F(ImportTexts, ATextIsCutBeforeTheCharacterThatCrossesItsWidth) {
    // The widths count UTF-16 units: 15 letters and the pair make 17, so the whole pair goes and
    // 15 units stay, while 14 letters and the pair make exactly 16 and are kept. Half a pair must
    // not be stored.
    struct Case {
        const char* what;
        PortListType type;
        std::string header;
        std::string name;  // a 16-character field in every case
        std::u16string stored;
    };
    const std::string fifteen = "ABCDEFGHIJKLMNO", fourteen = "ABCDEFGHIJKLMN";
    const Case cases[] = {
        {"a contact name (with end mark), the pair across the width", kPortContacts, "\"Radio ID\",\"Name\"",
         "\"1\",\"" + fifteen + kSmile + "\"", u"ABCDEFGHIJKLMNO"},
        {"a contact name, the pair inside the width", kPortContacts, "\"Radio ID\",\"Name\"",
         "\"1\",\"" + fourteen + kSmile + "\"", u"ABCDEFGHIJKLMN\U0001F600"},
        {"a database name", kPortContactDb, "\"Radio ID\",\"Name\"", "\"1\",\"" + fifteen + kSmile + "\"",
         u"ABCDEFGHIJKLMNO"},
        {"a channel name (no end mark)", kPortChannels, "\"No.\",\"Channel Name\"", "\"1\",\"" + fifteen + kSmile + "\"",
         u"ABCDEFGHIJKLMNO"},
        {"a roaming channel name, read as it stands", kPortRoamChannels, "\"No.\",\"RX Frequency\",\"Name\"",
         "\"1\",\"430\",\"" + fifteen + kSmile + "\"", u"ABCDEFGHIJKLMNO"},
    };
    for (const Case& c : cases) {
        notifier_.clear();
        ImportRun run;
        ASSERT_EQ(run.importBytes(c.type, "t.csv", kBom + c.header + "\r\n" + c.name + "\r\n"), FileResult::Read) << c.what;
        const DataSet& d = *run.staging().lists;
        // The last branch takes whatever type is left as roaming channels, so a case of another
        // list needs a branch of its own here.
        const std::u16string_view stored = c.type == kPortContacts     ? d.Contacts[0].Name.value()
                                           : c.type == kPortContactDb  ? d.ContactDb[0].Name.value()
                                           : c.type == kPortChannels   ? d.Channels[0].Name.value()
                                                                       : d.RoamChannels[0].WCName.value();
        EXPECT_EQ(stored, c.stored) << c.what;
    }
}

TEST_F(ImportTexts, BytesThatAreNoCharacterAreCountedAndToldOncePerFile) {
    // 0x81 is no character of the Western code page; 0xFF starts no UTF-8 character.
    struct Case {
        const char* what;
        PortListType type;
        const char* name;
        // A \x escape takes in every hex digit after it, so the letter that follows \x81 in these
        // texts must not be a digit or a to f.
        std::string bytes;
        std::string told;  // empty: no notice
    };
    const std::string contacts = "\"Radio ID\",\"Name\",\"Call Type\"\r\n\"1\",\"Ann\",\"Private Call\"\r\n";
    const Case cases[] = {
        {"a clean file", kPortContacts, "k.csv", contacts, ""},
        {"two texts of two lines, and one line of two", kPortContacts, "k.csv",
         contacts + "\"2\",\"B\x81\",\"Private Call\"\r\n\"3\",\"C\x81\",\"Pri\x81\"\r\n", "Texts changed: 3, from line 3"},
        {"a UTF-8 file", kPortChannels, "c.csv",
         std::string(kBom) + "\"No.\",\"Channel Name\"\r\n\"1\",\"A\"\r\n\"2\",\"\xFF\"\r\n", "Texts changed: 1, from line 3"},
        {"a database line past the ASCII lines", kPortContactDb, "d.csv",
         contacts + "\"2\",\"B\",\"Private Call\"\r\n\"4\",\"D\x81\",\"Private Call\"\r\n", "Texts changed: 1, from line 4"},
        {"line-feed records", kPortContactDb, "lf.csv",
         "1,A,Ann,,,,\n2,B,B\x81rt,,,,\n" + std::string(10000, ' ') + ",,,,,,\n", "Texts changed: 1, from line 2"},
        {"a downloaded list", kPortContactDb, "d.cgi",
         "Radio ID,Callsign,Name,City,State,Country,Remarks,Call Type<br/>5,X,F\x81ve,,,,,Private Call<br/>", "Texts changed: 1, from line 1"},
    };
    for (const Case& c : cases) {
        // Without this the notice of the case before would be counted again below.
        notifier_.clear();
        ImportRun run;
        ASSERT_EQ(run.importBytes(c.type, c.name, c.bytes), FileResult::Read) << c.what;
        size_t notices = 0;
        for (const std::string& text : notifier_.texts())
            if (text.find("no characters of the file's code page") != std::string::npos) {
                ++notices;
                // For a case with an empty told this search matches at once; the count after the
                // loop is what fails on an unwanted notice.
                EXPECT_NE(text.find(c.told), std::string::npos) << c.what << ": " << text;
                EXPECT_NE(text.find(c.name), std::string::npos) << c.what << ": " << text;
            }
        EXPECT_EQ(notices, c.told.empty() ? 0u : 1u) << c.what;
    }
    // The import goes on: the changed texts are stored with their replacement characters.
    ImportRun run;
    ASSERT_EQ(run.importBytes(kPortContacts, "k.csv", contacts + "\"2\",\"B\x81\",\"Private Call\"\r\n"), FileResult::Read);
    // The file has no number column, so the second record goes to the second entry.
    EXPECT_EQ(run.staging().lists->Contacts[1].Valid, 1);
    EXPECT_EQ(run.staging().lists->Contacts[1].Name.value(), u"B\uFFFD");
}

}  // namespace
}  // namespace vesparin::listio
