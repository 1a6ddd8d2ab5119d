// The texts of a file as the import keeps them: cut to their field without splitting a
// character.
#include <gtest/gtest.h>

#include <string>

#include "listio/import/import_run.h"
#include "listio_fixture.h"
#include "scripted_notifier.h"

namespace vesparin::listio {
namespace {

constexpr const char* kBom = "\xEF\xBB\xBF";
constexpr const char* kSmile = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units

class ImportTexts : public test::ListioTest {
protected:
    test::ScriptedNotifier notifier_;
};

TEST_F(ImportTexts, ATextIsCutBeforeTheCharacterThatCrossesItsWidth) {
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
        const std::u16string_view stored = c.type == kPortContacts     ? d.Contacts[0].Name.value()
                                           : c.type == kPortContactDb  ? d.ContactDb[0].Name.value()
                                           : c.type == kPortChannels   ? d.Channels[0].Name.value()
                                                                       : d.RoamChannels[0].WCName.value();
        EXPECT_EQ(stored, c.stored) << c.what;
    }
}

}  // namespace
}  // namespace vesparin::listio
