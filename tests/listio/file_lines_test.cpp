// A list file read from disk hands out the same lines as its bytes walked in memory.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "listio/import/file_lines.h"
#include "temp_dir.h"

namespace vesparin::listio {
namespace {

std::vector<std::string> linesOf(FileLines& lines) {
    std::vector<std::string> out;
    while (const auto line = lines.next()) out.emplace_back(*line);
    return out;
}

// Lines longer than a megabyte, line ends of every form and a last line without its end: the
// same lines, the same again with line-feed ends, and the same bytes whole.
TEST(FileLines, LinesAreTheSameAcrossTheReadsOfAFile) {
    constexpr size_t kRead = size_t{1} << 20;
    const std::string bytes = std::string(kRead - 1, 'a') + "\r\n" + std::string(kRead + kRead / 2, 'b') + "\r" +
                              "c\nd\r\n\r\r\n" + std::string(kRead - 7, 'e') + "\r\nf\r" + "end";
    test::TempDir dir;
    const auto path = dir / "lines.csv";
    std::ofstream(path, std::ios::binary) << bytes;

    FileLines inMemory(bytes);
    const std::vector<std::string> expected = linesOf(inMemory);
    ASSERT_EQ(expected.size(), 8u);
    EXPECT_EQ(expected[2], "c\nd");
    EXPECT_EQ(expected[7], "end");
    const auto fromDisk = FileLines::open(path);
    ASSERT_TRUE(fromDisk);
    EXPECT_EQ(linesOf(*fromDisk), expected);
    EXPECT_TRUE(fromDisk->whole() == bytes);

    inMemory.restartWithLineFeedEnds();
    fromDisk->restartWithLineFeedEnds();
    const std::vector<std::string> lineFeedLines = linesOf(inMemory);
    ASSERT_EQ(lineFeedLines.size(), 9u);
    EXPECT_EQ(lineFeedLines[2], "c");
    EXPECT_EQ(lineFeedLines[3], "d");
    EXPECT_EQ(linesOf(*fromDisk), lineFeedLines);
}

}  // namespace
}  // namespace vesparin::listio
