// Splitting and writing list-file lines.
#include "listio/csv_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/fixed_text.h"

namespace vesparin::listio {
namespace {

using Fields = std::vector<std::u16string>;

std::u16string repeatFields(int n) {
    std::u16string line;
    for (int i = 0; i < n; ++i) line += i ? u",x" : u"x";
    return line;
}

TEST(SplitCsvLine, SplitsByTheQuoteCount) {
    struct Case {
        const char* what;
        std::u16string line;
        Fields fields;
    };
    const Case cases[] = {
        {"quoted fields, comma inside, doubled quote", u"\"a\",\"b,c\",\"d\"\"e\"", {u"a", u"b,c", u"d\"e"}},
        {"unquoted with an empty field", u"a,,b", {u"a", u"", u"b"}},
        {"empty line", u"", {u""}},
        {"trailing comma gives an empty last field", u"\"a\",\"b\",", {u"a", u"b", u""}},
        {"only the last field loses trailing blanks", u"\" a \",\" b \"", {u" a ", u" b"}},
        {"the last field is cut at a NUL", std::u16string(u"\"ab\0cd\"", 7), {u"ab"}},
        {"a quote inside unquoted text quotes the rest", u"ab\"c,d,e", {u"abc,d,e"}},
        {"an undoubled quote inside quotes is lost", u"\"ab\"c\"", {u"abc\""}},
        {"blanks around quotes stay", u" \"a\" ,b", {u" a ", u"b"}},
    };
    for (const Case& c : cases) {
        const CsvFields out = SplitCsvLine(c.line, kPortChannels);
        EXPECT_EQ(out.fields, c.fields) << c.what;
        EXPECT_FALSE(out.tooManyFields || out.rawContactMode || out.tooLong) << c.what;
    }
}

TEST(SplitCsvLine, LimitsFieldsAndLength) {
    const CsvFields hundred = SplitCsvLine(repeatFields(100), kPortChannels);
    EXPECT_EQ(hundred.fields.size(), 100u);
    EXPECT_FALSE(hundred.tooManyFields);

    const CsvFields more = SplitCsvLine(repeatFields(101), kPortChannels);
    EXPECT_TRUE(more.tooManyFields);
    EXPECT_EQ(more.fields.size(), 100u);

    const std::u16string longLine(10001, u'x');
    const CsvFields raw = SplitCsvLine(longLine, kPortContactDb);
    EXPECT_TRUE(raw.rawContactMode);
    EXPECT_TRUE(raw.fields.empty());
    const CsvFields channel = SplitCsvLine(longLine, kPortChannels);
    EXPECT_FALSE(channel.rawContactMode);
    ASSERT_EQ(channel.fields.size(), 1u);
    EXPECT_EQ(channel.fields[0].size(), 10001u);

    const CsvFields tooLong = SplitCsvLine(std::u16string(32768, u'x'), kPortChannels);
    EXPECT_TRUE(tooLong.tooLong);
    EXPECT_TRUE(tooLong.fields.empty());
    EXPECT_FALSE(SplitCsvLine(std::u16string(32767, u'x'), kPortChannels).tooLong);
}

// The quotes and commas are found sixteen characters at a time: wherever they fall against
// those steps, and with the split state reused from a longer line, the fields are the same.
TEST(SplitCsvLine, FieldsAreTheSameWhereverTheLineFallsAgainstTheScanSteps) {
    CsvFieldViews views;
    for (size_t shift = 0; shift <= 40; ++shift) {
        const std::u16string first(shift, u'p');
        std::u16string line = first + u",\"a\"\"b\",\"c,d\",e\"f,g\",\"\"\"\"h";
        SplitCsvLineInPlace(line, kPortChannels, views);
        const std::vector<std::u16string_view> expected = {first, u"a\"b", u"c,d", u"ef,g", u"\"h"};
        EXPECT_EQ(views.fields, expected) << "shift " << shift;
        std::u16string shortLine = u"x,\"y\"";
        SplitCsvLineInPlace(shortLine, kPortChannels, views);
        EXPECT_EQ(views.fields, (std::vector<std::u16string_view>{u"x", u"y"})) << "after shift " << shift;
    }
}

// A line is searched for a NUL in the same steps: one anywhere is seen, at every place against
// them, inside quotes or not, and a line after it without one is told apart.
TEST(SplitCsvLine, TellsWhetherTheLineHoldsANul) {
    CsvFieldViews views;
    const std::u16string plain = u"\"abcdefghij\",klmnopqrst,\"uv,wx\",yz0123456789";
    for (size_t at = 0; at < plain.size(); ++at) {
        std::u16string line = plain;
        line[at] = u'\0';
        SplitCsvLineInPlace(line, kPortChannels, views);
        EXPECT_TRUE(views.holdsNul) << "NUL at " << at;
        std::u16string clean = plain;
        SplitCsvLineInPlace(clean, kPortChannels, views);
        EXPECT_FALSE(views.holdsNul) << "after a NUL at " << at;
    }
}

// Quoted fields followed by a comma, the usual form, are split the same as any other field,
// however they mix with other forms and wherever the line ends.
TEST(SplitCsvLine, QuotedFieldsSplitLikeAnyOther) {
    const auto quoted = [](int n) {
        std::u16string line;
        for (int i = 0; i < n; ++i) line += i ? u",\"q\"" : u"\"q\"";
        return line;
    };
    struct Case {
        const char* what;
        std::u16string line;
        Fields fields;
        bool tooMany = false;
    };
    const Case cases[] = {
        {"other forms between", u"\"a\",x,\"b\",\"c\"\"d\",\"e\"", {u"a", u"x", u"b", u"c\"d", u"e"}},
        {"one quoted field", u"\"a\"", {u"a"}},
        {"a comma at the end", u"\"a\",", {u"a", u""}},
        {"quotes not closed", u"\"a,b", {u"a,b"}},
        {"text after the closing quote", u"\"a\"b,\"c\"", {u"ab", u"c"}},
        {"an empty quoted field", u"\"\",\"\"", {u"", u""}},
        {"the last field keeps its leading blanks only", u"\" a \",\" b \"", {u" a ", u" b"}},
        {"100 fields", quoted(100), Fields(100, u"q")},
        {"101 fields", quoted(101), Fields(100, u"q"), true},
    };
    for (const Case& c : cases) {
        const CsvFields out = SplitCsvLine(c.line, kPortChannels);
        EXPECT_EQ(out.fields, c.fields) << c.what;
        EXPECT_EQ(out.tooManyFields, c.tooMany) << c.what;
    }
}

// The bytes of an ASCII line split into the fields its characters split into, with the same
// marks, whatever the line's form and wherever it falls against the scan steps; a line with a
// byte above 0x7F anywhere is only marked, for the decoded path.
TEST(SplitCsvLine, AsciiBytesSplitAsTheirCharacters) {
    std::vector<std::string> lines = {
        "\"a\",\"b,c\",\"d\"\"e\"",
        "a,,b",
        "",
        "\"a\",\"b\",",
        "\" a \",\" b  \"",
        std::string("\"ab\0cd\",x", 9),
        "ab\"c,d,e",
        "\"ab\"c\"",
        " \"a\" ,b",
        "\"a\"b,\"c\"",
        "\"\",\"\"",
        "\"a,b",
        "\"1\",\"1000000\",\"K0\",\"Operator 0\",\"Springfield\",\"Province\",\"Country\",\"remark "
        "0\",\"Group Call\",\"None\"",
        std::string(10001, 'x'),
        std::string(32768, 'x'),
    };
    std::string many;
    for (int i = 0; i < 101; ++i) many += i ? ",\"q\"" : "\"q\"";
    lines.push_back(many);
    for (size_t shift = 0; shift <= 20; ++shift)
        lines.push_back(std::string(shift, 'p') + ",\"a\"\"b\",\"c,d\",e\"f,g\",\"\"\"\"h");
    CsvFieldViews chars;
    CsvByteFieldViews bytes;
    for (PortListType type : {kPortChannels, kPortContactDb}) {
        for (const std::string& line : lines) {
            std::u16string text(line.begin(), line.end());
            std::string raw = line;
            SplitCsvLineInPlace(text, type, chars);
            SplitCsvLineInPlace(std::span(raw), type, bytes);
            const auto shown = line.substr(0, 60);
            ASSERT_FALSE(bytes.nonAscii) << shown;
            ASSERT_EQ(bytes.fields.size(), chars.fields.size()) << shown;
            for (size_t i = 0; i < chars.fields.size(); ++i)
                EXPECT_EQ(std::u16string(bytes.fields[i].begin(), bytes.fields[i].end()), chars.fields[i])
                    << shown;
            EXPECT_EQ(bytes.holdsNul, chars.holdsNul) << shown;
            EXPECT_EQ(bytes.tooManyFields, chars.tooManyFields) << shown;
            EXPECT_EQ(bytes.rawContactMode, chars.rawContactMode) << shown;
            EXPECT_EQ(bytes.tooLong, chars.tooLong) << shown;
        }
    }
    const std::string plain = "\"abcdefghij\",klmnopqrst,\"uv,wx\",yz0123456789";
    for (size_t at = 0; at < plain.size(); ++at) {
        std::string raw = plain;
        raw[at] = '\xC4';
        SplitCsvLineInPlace(std::span(raw), kPortContactDb, bytes);
        EXPECT_TRUE(bytes.nonAscii) << "byte at " << at;
        raw = plain;
        SplitCsvLineInPlace(std::span(raw), kPortContactDb, bytes);
        EXPECT_FALSE(bytes.nonAscii) << "after a byte at " << at;
    }
}

// The split by the rules themselves, a character at a time: the first quote of a field opens,
// the next closes, a quote right after a closing one is a literal quote and opens again; a
// comma outside quotes ends the field; only the last field is trimmed (RTrimNul).
Fields splitByTheRules(const std::u16string& line) {
    Fields fields(1);
    int quotes = 0;
    for (char16_t c : line) {
        if (c == u'"') {
            if (quotes > 0 && quotes % 2 == 0) fields.back() += c;
            ++quotes;
        } else if (c == u',' && quotes % 2 == 0) {
            fields.emplace_back();
            quotes = 0;
        } else {
            fields.back() += c;
        }
    }
    fields.back() = std::u16string(rtrimNul(fields.back()));
    return fields;
}

// Every short line of quotes, commas, a letter, a blank and a NUL, and long lines of the usual
// form with a character changed anywhere across the scan's steps, split as by the rules, as
// text and as bytes.
TEST(SplitCsvLine, EveryLineSplitsByTheRules) {
    std::vector<std::string> lines;
    const std::string alphabet("\",a \0", 5);
    // Every line of up to maxLength characters of the first `letters` of the alphabet.
    const auto everyLine = [&](size_t letters, size_t maxLength) {
        for (size_t length = 0; length <= maxLength; ++length) {
            size_t total = 1;
            for (size_t k = 0; k < length; ++k) total *= letters;
            for (size_t n = 0; n < total; ++n) {
                std::string line;
                for (size_t k = 0, rest = n; k < length; ++k, rest /= letters)
                    line += alphabet[rest % letters];
                lines.push_back(line);
            }
        }
    };
    everyLine(alphabet.size(), 7);
    everyLine(3, 10);  // quotes, commas and a letter: forms that take more characters
    std::string usual;
    for (int i = 0; i < 12; ++i)
        usual += (i ? ",\"" : "\"") + std::string(static_cast<size_t>(i % 5) * 3, 'x') + "\"";
    for (size_t at = 0; at < usual.size(); ++at)
        for (char c : alphabet) {
            std::string line = usual;
            line[at] = c;
            lines.push_back(line);
            lines.push_back(line.substr(0, at + 1));
        }
    CsvFieldViews chars;
    CsvByteFieldViews bytes;
    for (const std::string& line : lines) {
        const std::u16string text(line.begin(), line.end());
        const Fields expected = splitByTheRules(text);
        std::u16string inPlace = text;
        std::string raw = line;
        SplitCsvLineInPlace(inPlace, kPortChannels, chars);
        SplitCsvLineInPlace(std::span(raw), kPortChannels, bytes);
        Fields fromBytes;
        for (std::string_view f : bytes.fields) fromBytes.emplace_back(f.begin(), f.end());
        ASSERT_EQ(Fields(chars.fields.begin(), chars.fields.end()), expected) << line;
        ASSERT_EQ(fromBytes, expected) << line;
    }
}

// Whatever a text holds (quotes, commas, blanks in front), the written field reads back as it.
TEST(CsvWriting, QuotedFieldsReadBackUnchanged) {
    const Fields texts = {u"plain", u"a\"b", u"\"", u"\"\"x\"", u"x,y", u"", u" lead", u"|pipe|", u"end\""};
    for (const auto& text : texts) {
        const std::u16string line = JoinCsvFields(Fields{text, text}, false);
        EXPECT_EQ(SplitCsvLine(line, kPortChannels).fields, (Fields{text, text})) << std::string(line.begin(), line.end());
    }
    EXPECT_EQ(JoinCsvFields(Fields{u"a", u"b"}, false), u"\"a\",\"b\"");
    EXPECT_EQ(JoinCsvFields(Fields{u"a", u"b"}, true), u"\"a\",\"b\",");
    EXPECT_EQ(QuoteCsvField(u"ab\"c"), u"\"ab\"\"c\"");
}

}  // namespace
}  // namespace vesparin::listio
