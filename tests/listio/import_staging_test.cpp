// The staging of the contact database from file to file and run to run: the staging lists are
// kept for the program's life and reset only where a file may have written, entry by entry as
// records arrive; whatever order the entries come in, and however a file ends, the last file
// of the type is all that is staged and every other entry holds its defaults.
#include <gtest/gtest.h>

#include "listio/import/import_run.h"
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
    for (int n = 1; n <= 40; ++n)
        many += "\"" + std::to_string(n) + "\",\"" + std::to_string(500 + n) + "\",\"Many " + std::to_string(n) + "\",\"Town\"\r\n";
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

}  // namespace
}  // namespace vesparin::listio
