/*
 * Feeds text to the help tip parser and checks the node list it returns, or its refusal. The first
 * line states the node count and the record count, and each record then fills the node whose index
 * it starts with. Text built here covers the field rules and the damaged files, and the English
 * help file is parsed last.
 */
#include "app/help/help_tip_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vesparin {
namespace {

TEST(HelpTipFile, RecordsFillTheNodesTheyName) {
    // Three nodes but two records, given out of order: 2, then 0. Quotes keep the comma and the
    // trailing blanks, while an unquoted field loses the blanks around it.
    const auto nodes = ParseHelpTipFile(
        "3,2\r\n"
        "2,\"Edit\",\"edit, a text\",1,-1,2,-1,3\r\n"
        "0 , \"Main  \" , main text ,0,2,0,1,0\r\n");
    ASSERT_TRUE(nodes);
    ASSERT_EQ(nodes->size(), 3u);
    EXPECT_EQ((*nodes)[0].NodeName, "Main  ");
    EXPECT_EQ((*nodes)[0].NodeText, "main text");
    EXPECT_EQ((*nodes)[0].NextNode, 2);
    EXPECT_EQ((*nodes)[2].NodeText, "edit, a text");
    EXPECT_EQ((*nodes)[2].Spare3, 3);
    EXPECT_EQ((*nodes)[1].SelfIndex, -1);  // no record for it
}

// Counts and indexes a damaged or hostile file states are held against the file's own bytes:
// each case ends in a refusal at once, without allocating what the counts ask for.
TEST(HelpTipFile, CountsBeyondTheFileAreRefused) {
    // 4294967296 is 2^32, which would turn into 0 if it were cut to 32 bits, so the range has to
    // be checked before narrowing.
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"node count 2^31 - 1", "2147483647,1\n0,\"A\",\"a\",0,-1,0,-1,0\n"},
        {"node count beyond 32 bits", "4294967296,1\n0,\"A\",\"a\",0,-1,0,-1,0\n"},
        {"record count 2^31 - 1", "1,2147483647\n0,\"A\",\"a\",0,-1,0,-1,0\n"},
        {"node count one above the bytes", std::to_string(40) + ",0\n" + std::string(30, ' ')},
        {"negative record count", "1,-1\n"},
        {"index past the nodes", "1,1\n1,\"A\",\"a\",0,-1,0,-1,0\n"},
        {"negative index", "1,1\n-1,\"A\",\"a\",0,-1,0,-1,0\n"},
        {"a link beyond 32 bits", "1,1\n0,\"A\",\"a\",0,99999999999,0,-1,0\n"},
        {"truncated record", "1,1\n0,\"A\",\"a"},
    };
    for (const auto& c : cases) EXPECT_FALSE(ParseHelpTipFile(c.content)) << c.name;
}

TEST(HelpTipFile, TheShippedFileParses) {
    std::ifstream in(std::filesystem::path(VESPARIN_RESOURCE_DIR) / "Help" / "english.HPT", std::ios::binary);
    ASSERT_TRUE(in);
    std::ostringstream all;
    all << in.rdbuf();
    const auto nodes = ParseHelpTipFile(all.str());
    ASSERT_TRUE(nodes);
    EXPECT_GT(nodes->size(), 1u);
    EXPECT_EQ((*nodes)[0].NodeName, "Main");
}

}  // namespace
}  // namespace vesparin
