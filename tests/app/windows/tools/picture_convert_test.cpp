// The radio's picture format: RGB565 low byte first, 128 x 160, rows top to bottom; other
// sizes are stretched to it.
#include "app/tools/picture_convert.h"

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace vesparin::tools {
namespace {

// Builds w * h pixels of three bytes each in the order r, g, b, which is the layout the converter
// reads.
RgbImage solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    RgbImage image{w, h, {}};
    for (int i = 0; i < w * h; ++i) image.rgb.insert(image.rgb.end(), {r, g, b});
    return image;
}

TEST(PictureConvert, PureColoursAndByteOrder) {
    struct Case {
        uint8_t r, g, b;
        uint16_t value;
        uint8_t low, high;  // as stored
    };
    // Red and blue keep their top 5 bits, green its top 6. For 0x08, 0x04, 0x08 each part is 1,
    // giving 0x0800 + 0x0020 + 0x0001 = 0x0821, stored as 0x21, 0x08.
    const Case cases[] = {
        {255, 0, 0, 0xF800, 0x00, 0xF8},    {0, 255, 0, 0x07E0, 0xE0, 0x07},
        {0, 0, 255, 0x001F, 0x1F, 0x00},    {255, 255, 255, 0xFFFF, 0xFF, 0xFF},
        {0, 0, 0, 0x0000, 0x00, 0x00},      {0x08, 0x04, 0x08, 0x0821, 0x21, 0x08},  // lowest step of each
        {0x07, 0x03, 0x07, 0x0000, 0x00, 0x00},  // below one step: dropped, not rounded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ToRgb565(c.r, c.g, c.b), c.value);
        const std::optional<PictureBytes> p = PictureFromRgb(solid(kPictureWidth, kPictureHeight, c.r, c.g, c.b));
        ASSERT_TRUE(p);
        EXPECT_EQ((*p)[0], c.low);
        EXPECT_EQ((*p)[1], c.high);
        // Looking at the last pixel as well proves that the fill reaches the end of the buffer.
        EXPECT_EQ((*p)[kPictureBytes - 2], c.low);
        EXPECT_EQ((*p)[kPictureBytes - 1], c.high);
    }
    // Back for showing: full intensity widens to 255.
    const RgbImage white = RgbFromPicture(*PictureFromRgb(solid(kPictureWidth, kPictureHeight, 255, 255, 255)));
    // Shifting the 5-bit 31 back up would give only 248, so the low bits have to be filled too.
    EXPECT_EQ(white.rgb[0], 255);
    EXPECT_EQ(white.rgb[1], 255);
    EXPECT_EQ(white.rgb.size(), size_t{kPictureWidth} * kPictureHeight * 3);
}

TEST(PictureConvert, PixelOrderIsRowsTopToBottom) {
    RgbImage image = solid(kPictureWidth, kPictureHeight, 0, 0, 0);
    // Writes one pixel at byte (y * width + x) * 3; (0, 1) starts at byte 384.
    auto set = [&](int x, int y, uint8_t r, uint8_t g, uint8_t b) {
        uint8_t* p = &image.rgb[(static_cast<size_t>(y) * kPictureWidth + x) * 3];
        p[0] = r, p[1] = g, p[2] = b;
    };
    set(1, 0, 255, 0, 0);    // second pixel of the top row
    set(0, 1, 0, 0, 255);    // first pixel of the second row
    set(127, 159, 0, 255, 0);  // bottom right
    const PictureBytes p = *PictureFromRgb(image);
    // Pixel 1 takes bytes 2 and 3, and red 0xF800 has its set bits in the high byte. Pixel (0, 1)
    // is number 128, so its low byte is at 256; the bottom right one takes the last two bytes.
    EXPECT_EQ(p[2 * 1 + 1], 0xF8);
    EXPECT_EQ(p[2 * 128], 0x1F);
    EXPECT_EQ(p[kPictureBytes - 2], 0xE0);
    const RgbImage back = RgbFromPicture(p);
    EXPECT_EQ(back.rgb[3], 255);                          // (1, 0) red
    EXPECT_EQ(back.rgb[128 * 3 + 2], 255);                // (0, 1) blue
}

TEST(PictureConvert, OtherSizesAreStretchedToTheFullPicture) {
    struct Case {
        int w, h;
    };
    // Smaller, larger, a single pixel, wide and flat, and one row too many: a size that is nearly
    // right is scaled like the others.
    for (const Case& c : {Case{64, 80}, Case{256, 320}, Case{1, 1}, Case{300, 40}, Case{128, 161}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // Left half red, right half blue, at any size.
        RgbImage image = solid(c.w, c.h, 0, 0, 255);
        // The image starts blue and its left columns are recoloured. The comma keeps both
        // assignments in the one loop body.
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w / 2; ++x) image.rgb[(static_cast<size_t>(y) * c.w + x) * 3 + 2] = 0,
                                               image.rgb[(static_cast<size_t>(y) * c.w + x) * 3] = 255;
        const std::optional<PictureBytes> p = PictureFromRgb(image);
        ASSERT_TRUE(p);
        // Puts a pixel together again from its two bytes, low byte first.
        auto pixel = [&](int x, int y) {
            const size_t at = (static_cast<size_t>(y) * kPictureWidth + x) * 2;
            return static_cast<uint16_t>((*p)[at] | ((*p)[at + 1] << 8));
        };
        // A single column has no left half, since 1 / 2 is 0, and the whole picture stays blue.
        const uint16_t leftColour = c.w >= 2 ? 0xF800 : 0x001F;
        EXPECT_EQ(pixel(0, 0), leftColour);
        // Columns 63 and 64 lie on either side of the colour border. Exact colours there mean that
        // pixels are picked, not blended: at width 300, column 63 falls on source column 147 and
        // column 64 on 150, the first blue one.
        EXPECT_EQ(pixel(63, 159), leftColour);
        EXPECT_EQ(pixel(64, 0), 0x001F);
        EXPECT_EQ(pixel(127, 159), 0x001F);
    }
}

TEST(PictureConvert, InconsistentImagesAreRefused) {
    EXPECT_FALSE(PictureFromRgb(RgbImage{}));
    // A 2 x 2 image needs 12 bytes, so 11 is one short. The size is checked against the buffer
    // before pixels are read.
    EXPECT_FALSE(PictureFromRgb(RgbImage{2, 2, std::vector<uint8_t>(11)}));
    EXPECT_FALSE(PictureFromRgb(RgbImage{-1, 4, {}}));
}

TEST(PictureConvert, BinFilesRoundTripAndWrongSizesAreRefused) {
    test::TempDir dir;
    PictureBytes picture{};
    // With 251 values the pattern does not line up with the 256-byte rows, which start with 0, 5,
    // 10 and so on, so shifted or swapped rows would be noticed.
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint8_t>(i % 251);
    ASSERT_TRUE(WritePictureFile(dir / "p.bin", picture));
    PictureBytes back{};
    EXPECT_EQ(ReadPictureFile(dir / "p.bin", back), PictureFileResult::Ok);
    EXPECT_EQ(back, picture);
    EXPECT_EQ(std::filesystem::file_size(dir / "p.bin"), kPictureBytes);

    // One pixel short of a full picture.
    std::filesystem::resize_file(dir / "p.bin", kPictureBytes - 2);
    PictureBytes untouched{};
    EXPECT_EQ(ReadPictureFile(dir / "p.bin", untouched), PictureFileResult::WrongSize);
    // A failed read must leave the caller's picture as it was.
    EXPECT_EQ(untouched, PictureBytes{});
    EXPECT_EQ(ReadPictureFile(dir / "none.bin", untouched), PictureFileResult::Unreadable);
    EXPECT_EQ(ReadPictureFile(dir.path(), untouched), PictureFileResult::Unreadable);  // a folder
}

}  // namespace
}  // namespace vesparin::tools
