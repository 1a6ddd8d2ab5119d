// A file written piece by piece reaches its name only whole: a writer dropped before its
// commit, or one whose target cannot be replaced, leaves the old file and nothing beside it.
#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "temp_dir.h"

namespace vesparin::platform {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(AtomicFileWriter, PutsThePiecesInPlaceOnlyOnCommit) {
    test::TempDir dir;
    const fs::path target = dir / "list.csv";
    std::ofstream(target) << "old";
    {
        AtomicFileWriter file(target);
        EXPECT_TRUE(file.write(std::string_view("first,")));
        EXPECT_TRUE(file.write(std::string_view("")));
        EXPECT_EQ(contents(target), "old");  // nothing in place before the commit
        EXPECT_TRUE(file.write(std::string_view("second")));
        EXPECT_TRUE(file.commit());
    }
    EXPECT_EQ(contents(target), "first,second");
    EXPECT_EQ(dir.entryCount(), 1u);

    // Dropped without a commit: the file as it was, no temporary file.
    {
        AtomicFileWriter file(target);
        EXPECT_TRUE(file.write(std::string_view("never")));
    }
    EXPECT_EQ(contents(target), "first,second");
    EXPECT_EQ(dir.entryCount(), 1u);
}

TEST(AtomicFileWriter, AFailureLeavesTheTargetAndNoTemporaryFile) {
    test::TempDir dir;
    // No folder to create the temporary file in: every write and the commit fail.
    {
        AtomicFileWriter file(dir / "missing" / "x.csv");
        EXPECT_FALSE(file.write(std::string_view("x")));
        EXPECT_FALSE(file.commit());
    }
    // A folder of the target's name cannot be replaced by a file.
    fs::create_directory(dir / "taken");
    {
        AtomicFileWriter file(dir / "taken");
        EXPECT_TRUE(file.write(std::string_view("x")));
        EXPECT_FALSE(file.commit());
        EXPECT_FALSE(file.commit());  // and stays failed
    }
    EXPECT_TRUE(fs::is_directory(dir / "taken"));
    EXPECT_EQ(dir.entryCount(), 1u);
}

TEST(AtomicFileWriter, RewritesBytesAlreadyWrittenAndRefusesOthers) {
    test::TempDir dir;
    const fs::path target = dir / "data.rdt";
    std::ofstream(target) << "old";
    {
        AtomicFileWriter file(target);
        EXPECT_TRUE(file.write(std::string_view("length????body")));
        const uint8_t length[] = {'1', '2', '3', '4'};
        EXPECT_TRUE(file.writeAt(6, length));
        EXPECT_TRUE(file.write(std::string_view("!")));
        EXPECT_TRUE(file.commit());
    }
    EXPECT_EQ(contents(target), "length1234body!");

    // A rewrite reaching past what was written fails the file: the target stays.
    {
        AtomicFileWriter file(target);
        EXPECT_TRUE(file.write(std::string_view("short")));
        const uint8_t past[] = {'x', 'y'};
        EXPECT_FALSE(file.writeAt(4, past));
        EXPECT_FALSE(file.write(std::string_view("more")));
        EXPECT_FALSE(file.commit());
    }
    EXPECT_EQ(contents(target), "length1234body!");
    EXPECT_EQ(dir.entryCount(), 1u);
}

// A big file goes on being written on a thread of its own: its stretches and rewrites still land
// in order, wherever they fall.
TEST(AtomicFileWriter, ABigFileIsWrittenWholeAndInOrder) {
    test::TempDir dir;
    const fs::path target = dir / "big.rdt";
    std::string expected;
    {
        AtomicFileWriter file(target);
        for (int stretch = 0; stretch < 12; ++stretch) {
            const std::string bytes(700000 + static_cast<std::size_t>(stretch), static_cast<char>('a' + stretch));
            ASSERT_TRUE(file.write(std::string_view(bytes)));
            expected += bytes;
        }
        for (const std::size_t at : {std::size_t{5}, expected.size() / 2, expected.size() - 4}) {
            const uint8_t patch[] = {'1', '2', '3', '4'};
            ASSERT_TRUE(file.writeAt(at, patch));
            expected.replace(at, 4, "1234");
        }
        ASSERT_TRUE(file.commit());
    }
    EXPECT_TRUE(contents(target) == expected);
    EXPECT_EQ(dir.entryCount(), 1u);
}

}  // namespace
}  // namespace vesparin::platform
