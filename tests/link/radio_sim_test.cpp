// The simulated radio's own image files: what the link tests load and dump.
#include "radio_sim.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "temp_dir.h"

namespace vesparin::sim {
namespace {

// Neither radio is started, as only the memory and its image files are used.
TEST(RadioSimImage, DumpLoadsBackAndBadFilesChangeNothing) {
    test::TempDir dir;
    RadioSim a;
    a.memory().set(0x24C4000, 0x5A);
    a.memory().set(0xA1BFFFF, 0x77);
    ASSERT_TRUE(a.dump(dir / "radio.img"));

    RadioSim b;
    ASSERT_TRUE(b.load(dir / "radio.img"));
    EXPECT_EQ(b.memory().get(0x24C4000), 0x5A);
    EXPECT_EQ(b.memory().get(0xA1BFFFF), 0x77);

    const auto size = std::filesystem::file_size(dir / "radio.img");
    std::filesystem::copy_file(dir / "radio.img", dir / "cut.img");
    // One missing byte at the very end is enough to make the load fail.
    std::filesystem::resize_file(dir / "cut.img", size - 1);
    // After the 8-byte tag come address and length, lowest byte first. The explicit 16 is needed
    // because the text contains 0 bytes, and the temporary stream closes the file before it is
    // loaded.
    std::ofstream(dir / "outside.img", std::ios::binary)
        .write("VSIMIMG1\xF0\xFF\xBF\x0A\x20\x00\x00\x00", 16);  // 32 bytes from 0xABFFFF0
    for (const char* name : {"cut.img", "outside.img", "missing.img"}) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_FALSE(b.load(dir / name, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(b.memory().get(0x24C4000), 0x5A);
    }
}

}  // namespace
}  // namespace vesparin::sim
