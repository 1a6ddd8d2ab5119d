/*
 * Runs INI reading and writing over small texts with known results. The read table goes through a
 * real file and GetPrivateProfileString, while the write table edits an IniDocument in memory and
 * compares its whole text. The last tests join both sides on disk: what WritePrivateProfileString
 * stores must be found again, and a write that fails must leave the folder as it was.
 */
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/file_read.h"
#include "temp_dir.h"

namespace vesparin::platform {
namespace {

struct ReadCase {
    const char* name;
    const char* file;
    const char* section;
    const char* key;
    const char* defaultValue;
    // Counts the terminating zero as the Windows call does, so a size of 5 leaves room for 4 bytes
    // of text.
    std::size_t buffer;
    const char* expected;
};

class IniRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, FollowsProfileSemantics) {
    const auto& c = GetParam();
    test::TempDir dir;
    auto path = dir / "a.ini";
    // The unnamed stream is closed at the end of this statement, so the bytes are in the file
    // before the read below.
    std::ofstream(path, std::ios::binary) << c.file;
    EXPECT_EQ(GetPrivateProfileString(c.section, c.key, c.defaultValue, c.buffer, path), c.expected);
}

// In buffer_cut_not_inside_character a size of 4 leaves 3 bytes, a, b and C3; C3 is only the first
// half of a two-byte character, so the result is "ab". The default is trimmed like a value, but it
// stands in only for a missing key, not for an empty value. Each name becomes part of a test name,
// so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniRead,
    ::testing::Values(
        ReadCase{"plain", "[language]\ncomPort=3\n", "language", "comPort", "", 512, "3"},
        ReadCase{"case_insensitive", "[LANGUAGE]\nCOMPORT=3\n", "language", "comport", "", 512, "3"},
        ReadCase{"trimmed", "[s]\n  key  =   a b  \t\n", "s", "key", "", 512, "a b"},
        ReadCase{"crlf", "[s]\r\nk=v\r\n", "s", "k", "", 512, "v"},
        ReadCase{"quotes_removed", "[s]\nk=\" x \"\n", "s", "k", "", 512, " x "},
        ReadCase{"missing_key_default", "[s]\nk=v\n", "s", "other", "  dflt ", 512, "dflt"},
        ReadCase{"missing_section", "[s]\nk=v\n", "t", "k", "", 512, ""},
        ReadCase{"key_in_other_section", "[a]\nk=1\n[b]\nj=2\n", "b", "k", "none", 512, "none"},
        ReadCase{"first_duplicate_wins", "[s]\nk=1\nk=2\n", "s", "k", "", 512, "1"},
        ReadCase{"empty_value_not_default", "[s]\nk=\n", "s", "k", "dflt", 512, ""},
        ReadCase{"comment_ignored", "[s]\n;k=1\nk=2\n", "s", "k", "", 512, "2"},
        ReadCase{"value_keeps_equals", "[s]\nk=a=b\n", "s", "k", "", 512, "a=b"},
        ReadCase{"buffer_limit", "[s]\nk=abcdefgh\n", "s", "k", "", 5, "abcd"},
        ReadCase{"buffer_cut_not_inside_character", "[s]\nk=ab\xC3\xA4\n", "s", "k", "", 4, "ab"},
        ReadCase{"utf8_bom", "\xEF\xBB\xBF[s]\nk=v\n", "s", "k", "", 512, "v"},
        ReadCase{"garbage", "\x01\x02[[[\n===\n\xFF\xFE", "s", "k", "d", 512, "d"}),
    [](const auto& info) { return std::string(info.param.name); });

// The listing names exactly the entries get answers: the first of duplicate sections and
// keys, spelled as in the file, comments and lines without "=" left out.
TEST(IniRead, EntriesListWhatGetFinds) {
    // [other] matches [Other] whatever the case, and a lookup stays in the first match, so key 2
    // is neither listed nor found.
    const auto doc = IniDocument::parse("; head\n[Other]\n 1 = a\n1=dup\nnoise\n[MSG]\n9001=x\n[other]\n2=hidden\n");
    std::vector<std::string> listed;
    for (const auto& e : doc.entries()) listed.push_back(e.section + "/" + e.key);
    EXPECT_EQ(listed, (std::vector<std::string>{"Other/1", "MSG/9001"}));
    for (const auto& e : doc.entries()) EXPECT_TRUE(doc.get(e.section, e.key)) << e.section << "/" << e.key;
    EXPECT_FALSE(doc.get("other", "2"));
}

TEST(IniRead, MissingFileGivesDefault) {
    test::TempDir dir;
    EXPECT_EQ(GetPrivateProfileString("s", "k", "d", 512, dir / "none.ini"), "d");
}

// Both before and after are whole documents, so a change to any other line fails the case too.
struct WriteCase {
    const char* name;
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

class IniWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(IniWrite, ChangesOneLineAndKeepsTheRest) {
    const auto& c = GetParam();
    IniDocument doc = IniDocument::parse(c.before);
    ASSERT_TRUE(doc.set(c.section, c.key, c.value));
    EXPECT_EQ(doc.text(), c.after);
}

// A replaced line is written anew as key=value in the caller's spelling: "comPort = 3" becomes
// "COMPORT=5", while the section header keeps its own. A new key goes right after the section's
// last key, ahead of the blank line, and takes the line end the file uses. A last line without an
// end gains one when it is replaced.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniWrite,
    ::testing::Values(
        WriteCase{"replace_keeps_others", "; note\n[language]\nA=1\ncomPort = 3\nB=2\n", "Language", "COMPORT", "5",
                  "; note\n[language]\nA=1\nCOMPORT=5\nB=2\n"},
        WriteCase{"new_key_after_last_key", "[a]\nx=1\n\n[b]\ny=2\n", "a", "z", "3", "[a]\nx=1\nz=3\n\n[b]\ny=2\n"},
        WriteCase{"new_section_at_end", "[a]\nx=1\n", "b", "y", "2", "[a]\nx=1\n[b]\ny=2\n"},
        WriteCase{"empty_file", "", "s", "k", "v", "[s]\nk=v\n"},
        WriteCase{"keeps_crlf", "[s]\r\nk=1\r\n", "s", "j", "2", "[s]\r\nk=1\r\nj=2\r\n"},
        WriteCase{"last_line_without_end", "[s]\nk=1", "s", "k", "2", "[s]\nk=2\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Written out as they are, these would read back as something else: the first value would add a
// section evil, and key "a=b" with value 1 would become key a with value "b=1". A refused set
// leaves the text unchanged.
TEST(IniWrite, RefusesLineBreaksThatWouldInjectKeys) {
    IniDocument doc = IniDocument::parse("[s]\nk=1\n");
    EXPECT_FALSE(doc.set("s", "k", "2\n[evil]\nx=1"));
    EXPECT_FALSE(doc.set("s", "a=b", "1"));
    EXPECT_FALSE(doc.set("s", "", "1"));
    EXPECT_EQ(doc.text(), "[s]\nk=1\n");
}

TEST(IniWrite, CreatesFileAndFolderAndIsReadBack) {
    test::TempDir dir;
    // The folder sub does not exist yet, so the first write has to make it. The second write must
    // replace the line and not add another, which the whole-file check at the end shows.
    auto path = dir / "sub" / "mysetup.ini";
    ASSERT_TRUE(WritePrivateProfileString("language", "comPort", "/dev/ttyUSB0", path));
    EXPECT_EQ(GetPrivateProfileString("language", "comport", "", 512, path), "/dev/ttyUSB0");
    ASSERT_TRUE(WritePrivateProfileString("language", "comPort", "/dev/ttyACM1", path));
    EXPECT_EQ(GetPrivateProfileString("language", "comPort", "", 512, path), "/dev/ttyACM1");
    EXPECT_EQ(*ReadWholeFile(path), "[language]\ncomPort=/dev/ttyACM1\n");
}

TEST(IniWrite, FailedWriteReportsAndLeavesNoTemporaryFile) {
    test::TempDir dir;
    std::filesystem::create_directory(dir / "a.ini");  // a folder where the file should go
    EXPECT_FALSE(WritePrivateProfileString("s", "k", "2", dir / "a.ini"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a.ini"));
    // The one entry is the folder a.ini itself; a temporary file left beside it would make two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace vesparin::platform
