// A data line as the columns write it, piece by piece.
#include "listio/columns/export_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listio/csv_line.h"

namespace vesparin::listio {
namespace {

// A field given in pieces is written as the whole text would be: a quote doubled, every line
// break (CR, LF, or a CR LF pair, also when the pair falls between two pieces) one blank.
TEST(ExportLine, WritesAFieldThatReadsBackAsOneField) {
    struct Case {
        std::vector<std::u16string> pieces;
        std::u16string written;  // between the quotes
        bool changed;
    };
    const Case cases[] = {
        {{u"plain text"}, u"plain text", false},
        {{}, u"", false},
        {{u"say \"hi\"", u"\""}, u"say \"\"hi\"\"\"\"", false},
        {{u"a\r\nb"}, u"a b", true},
        {{u"a\r", u"\nb"}, u"a b", true},
        {{u"a\rb\nc"}, u"a b c", true},
        {{u"\r\r\n\n"}, u"   ", true},
        {{u"\n\r"}, u"  ", true},
        {{u"x\r", u"", u"\n"}, u"x ", true},
        {{u"\u4e2d\t!#"}, u"\u4e2d\t!#", false},
        // long texts, with the pair across and the quote inside the blocks the writer copies whole
        {{u"abc\r\ndefgh\"ijklmnop"}, u"abc defgh\"\"ijklmnop", true},
        {{u"abcdefghijklmnopqrstuvwxyz 0123456789"}, u"abcdefghijklmnopqrstuvwxyz 0123456789", false},
        {{u"abcdefg\n", u"\r"}, u"abcdefg  ", true},
    };
    ExportLine line;
    for (const Case& c : cases) {
        line.clear();
        line.beginField();
        for (const std::u16string& piece : c.pieces) line.append(piece);
        line.endField();
        EXPECT_EQ(line.text(), u"\"" + c.written + u"\"") << std::string(c.written.begin(), c.written.end());
        EXPECT_EQ(line.changed(), c.changed) << std::string(c.written.begin(), c.written.end());
    }
}

// Fields, numbers and the trailing comma in order; a CR ending one field does not swallow the
// LF that starts the next; the buffer is reused from line to line.
TEST(ExportLine, JoinsFieldsWithCommas) {
    ExportLine line;
    for (int round = 0; round < 2; ++round) {
        line.clear();
        line.beginField();
        line.appendDigits(-120);
        line.endField();
        line.beginField();
        line.append(std::u16string(300, u'a') + u"\r");
        line.endField();
        line.beginField();
        line.append(u"\nz");
        line.appendDigits(4001);
        line.endField();
        line.appendTrailingComma();
        const std::u16string expected = u"\"-120\",\"" + std::u16string(300, u'a') + u" \",\" z4001\",";
        EXPECT_EQ(line.text(), expected);
        EXPECT_TRUE(line.changed());
        EXPECT_EQ(SplitCsvLine(line.text(), kPortChannels).fields.size(), 4u);
    }
}

}  // namespace
}  // namespace vesparin::listio
