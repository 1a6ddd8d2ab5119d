/*
 * Checks how a table of 100 flags is loaded from and saved to a file of one byte per flag. A load
 * takes the bytes as they stand, except that entries 5 and 8 come out as 1, and a missing file
 * gives 0 for the rest. A save replaces the first 100 bytes of the file or creates it.
 */
#include "app/extended_options.h"

#include <gtest/gtest.h>

#include "platform/atomic_file.h"
#include "platform/file_read.h"
#include "temp_dir.h"

namespace vesparin {
namespace {

TEST(ExtendedOptions, LoadSwitchesOnGpsAndAprsWhateverTheFileHolds) {
    test::TempDir dir;
    AppOptionsData options;
    // The 9s show that a load without a file still overwrites the whole table.
    options.ExtFlags.fill(9);
    LoadExtendedOptions(dir / "Init.EXT", options);  // missing
    for (std::size_t i = 0; i < options.ExtFlags.size(); ++i)
        EXPECT_EQ(options.ExtFlags[i], (i == 5 || i == 8) ? 1 : 0) << i;

    std::string bytes(100, '\0');
    bytes[6] = 1;
    bytes[7] = 2;
    bytes[99] = 3;
    ASSERT_TRUE(platform::WriteFileAtomically(dir / "Init.EXT", bytes));
    LoadExtendedOptions(dir / "Init.EXT", options);
    EXPECT_EQ(options.ExtFlags[5], 1);
    EXPECT_EQ(options.ExtFlags[6], 1);
    EXPECT_EQ(options.ExtFlags[7], 2);
    EXPECT_EQ(options.ExtFlags[8], 1);
    EXPECT_EQ(options.ExtFlags[99], 3);
}

TEST(ExtendedOptions, SaveWritesTheTableAndKeepsBytesOfALongerFile) {
    test::TempDir dir;
    ASSERT_TRUE(platform::WriteFileAtomically(dir / "Init.EXT", std::string(120, '\x07')));
    AppOptionsData options;
    options.ExtFlags[0] = 1;
    ASSERT_TRUE(SaveExtendedOptions(dir / "Init.EXT", options));
    // Of the 120 old bytes the table covers 100, so the last 20 must survive.
    std::string expected(100, '\0');
    expected[0] = 1;
    expected += std::string(20, '\x07');
    EXPECT_EQ(platform::ReadWholeFile(dir / "Init.EXT"), expected);

    std::filesystem::remove(dir / "Init.EXT");
    ASSERT_TRUE(SaveExtendedOptions(dir / "Init.EXT", options));
    EXPECT_EQ(platform::ReadWholeFile(dir / "Init.EXT")->size(), 100u);
}

}  // namespace
}  // namespace vesparin
