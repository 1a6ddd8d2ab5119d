/*
 * Checks the paged radio image behind the codec: bytes written over a page edge read back whole,
 * untouched bytes read as zero, and access past the end throws.
 */
#include "radio/codec/comm_data.h"

#include <gtest/gtest.h>

#include <vector>

namespace vesparin {
namespace {

TEST(CommImage, UntouchedReadsZeroAndWritesCrossPages) {
    CommImage img;
    EXPECT_EQ(img.get(0x5500000), 0);
    std::vector<uint8_t> bytes(100, 0xAB);
    // Ten bytes land in page 0, the other ninety beyond it.
    const uint32_t start = CommImage::kPageSize - 10;
    img.write(start, bytes);
    std::vector<uint8_t> back(100);
    img.read(start, back);
    EXPECT_EQ(back, bytes);
    img.setU32(0x100, 0x11223344);
    EXPECT_EQ(img.get(0x100), 0x44);
    EXPECT_EQ(img.getU32(0x100), 0x11223344u);
    img.clear();
    EXPECT_EQ(img.get(start), 0);
    EXPECT_FALSE(img.pageAllocated(start));
}

TEST(CommImage, OutsideTheSpaceThrows) {
    CommImage img;
    EXPECT_NO_THROW(img.set(CommImage::kSize - 1, 1));
    EXPECT_THROW(img.set(CommImage::kSize, 1), CommRangeError);
    uint8_t two[2];
    EXPECT_THROW(img.read(CommImage::kSize - 1, two), CommRangeError);
    // In 32 bits 0xFFFFFFF0 + 0x20 wraps to 0x10, which a plain comparison of the end would
    // accept.
    EXPECT_THROW(img.fill(0xFFFFFFF0u, 0x20, 0), CommRangeError);
    EXPECT_THROW(img.setMark(CommImage::kUnits, 1), CommRangeError);
}

}  // namespace
}  // namespace vesparin
