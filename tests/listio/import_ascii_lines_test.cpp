// Contact-database lines of plain ASCII are stored from their bytes, without being decoded;
// every other line is decoded first. Whatever a line holds, both ways stage the same record
// and fail the same way: a line read through the decoded way (made so by one more field, past
// the columns the header names, holding a letter above ASCII) stages what the line alone does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "listio/csv_line.h"
#include "listio/import/import_run.h"
#include "listio/import/staging.h"
#include "listio_fixture.h"
#include "scripted_notifier.h"

namespace vesparin::listio {
namespace {

using namespace std::string_literals;
using Fields = std::vector<std::u16string>;

class AsciiDbLines : public test::ListioTest {
protected:
    test::ScriptedNotifier notifier_;
};

const std::string kHeader =
    "\"No.\",\"Radio ID\",\"Callsign\",\"Name\",\"City\",\"State\",\"Country\",\"Remarks\",\"Call Type\","
    "\"Call Alert\"";

struct Case {
    const char* what;
    std::string line;  // ten fields, without the line end
};

std::vector<Case> dbLineCases() {
    return {
        {"every field",
         "\"1\",\"2080001\",\"F4ABC\",\"Bob\",\"Paris\",\"Ile\",\"France\",\"note\",\"Group Call\",\"Ring\""},
        {"unquoted, blanks around", " 2 ,  2080002 , F4 ,  Carol , Lyon,x,y,z, Private Call ,Online Alert"},
        {"texts longer than their fields",
         "\"3\",\"7\",\"CALLSIGN12\",\"A name of twenty chars\",\"City of sixteen+\","
         "\"Province sixteen+\",\"Country sixteen+\",\"Remarks sixteen+\",\"All Call\",\"None\""},
        {"a NUL inside texts",
         "\"4\",\"8\",\"K\0X\",\"Na\0me\",\"C\",\"\",\"\",\"\",\"Group Call\",\"Online Tips\""s},
        {"doubled quotes and commas inside",
         "\"5\",\"9\",\"a\"\"b\",\"c,d\",\"e\"\"\",\"\",\"\",\"\",\"\",\"\""},
        {"numbers with a fraction, a sign, an exponent",
         "\"6.5\",\"+1e3\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\""},
        {"a radio ID that is no number", "\"7\",\"12ab\",\"\",\"N\",\"\",\"\",\"\",\"\",\"\",\"\""},
        {"an unknown choice", "\"9\",\"11\",\"\",\"\",\"\",\"\",\"\",\"\",\"Something\",\"Friend Alert\""},
        {"a row number naming another entry", "\"20\",\"12\",\"\",\"Twenty\",\"\",\"\",\"\",\"\",\"\",\"\""},
        {"a radio ID too large", "\"10\",\"99999999999\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\""},
        {"an entry number outside the list", "\"600000\",\"1\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\""},
    };
}

TEST_F(AsciiDbLines, StageWhatTheDecodedLinesStage) {
    const std::string header = kHeader + "\r\n";
    const auto stage = [&](const std::string& file, std::vector<ContactData>& staged,
                           std::vector<std::string>& told) {
        ImportRun run;
        notifier_.clear();
        const FileResult result = run.importBytes(kPortContactDb, "db.csv", file);
        const auto& db = run.staging().lists->ContactDb;
        staged.assign(db.begin(), db.begin() + 40);
        told = notifier_.texts();
        return result;
    };
    const std::string next = "\"11\",\"5\",\"K11\",\"Next\",\"\",\"\",\"\",\"\",\"Private Call\",\"None\"";
    const std::string beyond = ",\"\xE9\"";  // a field past the columns, in the Western code page
    for (const Case& c : dbLineCases()) {
        std::vector<ContactData> ascii, decoded;
        std::vector<std::string> asciiTold, decodedTold;
        const FileResult asciiResult = stage(header + c.line + "\r\n" + next + "\r\n", ascii, asciiTold);
        const FileResult decodedResult =
            stage(header + c.line + beyond + "\r\n" + next + beyond + "\r\n", decoded, decodedTold);
        EXPECT_EQ(asciiResult, decodedResult) << c.what;
        EXPECT_EQ(asciiTold, decodedTold) << c.what;
        for (size_t i = 0; i < ascii.size(); ++i)
            EXPECT_EQ(std::memcmp(&ascii[i], &decoded[i], sizeof(ContactData)), 0)
                << c.what << ", entry " << i + 1;
    }
}

// The columns in the order the export writes them are stored by a way of their own; in any
// other order the same fields stage the same records.
TEST_F(AsciiDbLines, StageTheSameInAnyColumnOrder) {
    // The fields of a line with the first moved to the end, quoted again.
    const auto rotated = [](const std::string& line, bool rotate) {
        Fields fields = SplitCsvLine(std::u16string(line.begin(), line.end()), kPortContactDb).fields;
        if (rotate) std::rotate(fields.begin(), fields.begin() + 1, fields.end());
        const std::u16string joined = JoinCsvFields(fields, false);
        return std::string(joined.begin(), joined.end()) + "\r\n";
    };
    const auto stage = [&](bool rotate, const std::string& line, std::vector<ContactData>& staged,
                           std::vector<std::string>& told) {
        ImportRun run;
        notifier_.clear();
        const FileResult result =
            run.importBytes(kPortContactDb, "db.csv", rotated(kHeader, rotate) + rotated(line, rotate));
        const auto& db = run.staging().lists->ContactDb;
        staged.assign(db.begin(), db.begin() + 40);
        told = notifier_.texts();
        return result;
    };
    for (const Case& c : dbLineCases()) {
        std::vector<ContactData> inOrder, other;
        std::vector<std::string> inOrderTold, otherTold;
        EXPECT_EQ(stage(false, c.line, inOrder, inOrderTold), stage(true, c.line, other, otherTold))
            << c.what;
        EXPECT_EQ(inOrderTold, otherTold) << c.what;
        for (size_t i = 0; i < inOrder.size(); ++i)
            EXPECT_EQ(std::memcmp(&inOrder[i], &other[i], sizeof(ContactData)), 0)
                << c.what << ", entry " << i + 1;
    }
}

}  // namespace
}  // namespace vesparin::listio
