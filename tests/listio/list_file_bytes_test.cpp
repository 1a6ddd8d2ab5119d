// A list file is written in blocks; whatever the texts and the code page, its bytes are the
// header and the data lines one after the other, each line encoded whole and ended by CR LF.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listio/export_lines.h"
#include "listio/list_export.h"
#include "listio_fixture.h"
#include "platform/code_page.h"
#include "scripted_notifier.h"
#include "temp_dir.h"

namespace vesparin::listio {
namespace {

class ListFileBytes : public test::ListioTest {
protected:
    test::ScriptedNotifier notifier_;
    test::TempDir dir_;
};

// Texts of each kind: ASCII, characters one code page holds and another lacks, a character
// outside every code page but UTF-8 (a surrogate pair), quotes and line breaks.
const std::u16string kTexts[] = {
    u"Operator",        u"\u5f20\u4f1f",       u"M\u00fcller \"Q\"", u"line\r\nbreak",
    u"\xD83D\xDE00 ok", u"Ivan \u0416\u0443\u043a", u"caf\u00e9\u20ac",   u"\"\"",
};

void fillMixedContactDb(DataSet& d, int entries) {
    const size_t kinds = std::size(kTexts);
    for (int i = 0; i < entries; ++i) {
        ContactData& c = d.ContactDb[static_cast<size_t>(i)];
        // every tenth entry unused, so that some entries get no line
        c.Valid = i % 10 == 3 ? 0 : 1;
        c.Code = 2000000 + i;
        c.Call_Type = static_cast<int16_t>(i % 3);
        c.Ring = static_cast<int16_t>(i % 4);
        c.MyFriend = static_cast<uint8_t>(i % 2);
        const std::u16string n = utf8ToUtf16(std::to_string(i));
        c.Name.assignWithNul(kTexts[static_cast<size_t>(i) % kinds] + n);
        c.City.assignWithNul(kTexts[static_cast<size_t>(i / 3) % kinds]);
        c.CallSign.assignWithNul(u"K" + n);
        c.Prov.assignWithNul(kTexts[static_cast<size_t>(i / 7) % kinds]);
        c.Country.assignWithNul(u"Country");
        c.Remarks.assignWithNul(kTexts[static_cast<size_t>(i / 5) % kinds] + u" remark");
    }
}

TEST_F(ListFileBytes, AreTheLinesEncodedWholeOneAfterAnother) {
    constexpr int kEntries = 20000;  // some 2 MB: more than one block of 1 MB
    fillMixedContactDb(d(), kEntries);
    for (int codePage : {platform::kCodePageWestern, platform::kCodePageGbk, platform::kCodePageUtf8}) {
        SetRadioTextRule({codePage, false});
        const ColumnSwitches switches = CurrentColumnSwitches();
        ListLineWriter lines(&d(), kPortContactDb, switches);
        std::vector<uint8_t> expected;
        std::vector<int32_t> changedEntries;
        const auto appendEncoded = [&](std::u16string_view line) {
            const platform::EncodedText encoded = platform::EncodeText(codePage, line);
            expected.insert(expected.end(), encoded.bytes.begin(), encoded.bytes.end());
            expected.push_back('\r');
            expected.push_back('\n');
            return !encoded.ok();
        };
        appendEncoded(lines.header());
        for (int32_t entry = 1; entry <= lines.capacity(); ++entry) {
            bool changed = false;
            const std::u16string line = lines.dataLine(entry, &changed);
            if (line.empty()) continue;
            if (appendEncoded(line) || changed) changedEntries.push_back(entry);
        }
        ASSERT_GT(expected.size(), size_t{1} << 20) << codePage;
        ASSERT_FALSE(changedEntries.empty()) << codePage;

        ChangedEntries built;
        EXPECT_EQ(BuildListFile(d(), kPortContactDb, switches, &built), expected) << codePage;
        EXPECT_EQ(built.entries, changedEntries) << codePage;

        ExportRun run;
        const auto path = dir_ / ("db" + std::to_string(codePage) + ".csv");
        ASSERT_TRUE(ExportToFile(d(), kPortContactDb, path, run)) << codePage;
        EXPECT_EQ(test::ReadFileText(path), std::string(expected.begin(), expected.end())) << codePage;
        ASSERT_EQ(run.changed.size(), 1u) << codePage;
        EXPECT_EQ(run.changed[0].entries, changedEntries) << codePage;
    }
}

}  // namespace
}  // namespace vesparin::listio
