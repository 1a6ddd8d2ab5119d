/*
 * Converts pictures between 8-bit colour and the radio's 16-bit pixels, and moves the converted
 * bytes to and from files. PictureFromRgb scales and packs in one pass; RgbFromPicture unpacks
 * without scaling. The file functions handle the packed form alone and look only at its size,
 * never at the pixels.
 */
#include "app/tools/picture_convert.h"

#include <algorithm>
#include <string>

#include "platform/atomic_file.h"
#include "platform/file_read.h"

namespace vesparin::tools {

// The low three bits of red and blue and the low two of green are dropped: (255, 128, 8) becomes
// 31, 32 and 1, which pack to 0xFC01.
uint16_t ToRgb565(uint8_t red, uint8_t green, uint8_t blue) {
    return static_cast<uint16_t>(((red >> 3) << 11) | ((green >> 2) << 5) | (blue >> 3));
}

std::optional<PictureBytes> PictureFromRgb(const RgbImage& image) {
    // Besides refusing empty images, this keeps the pixel index below inside the vector, since sy
    // and sx stay under height and width.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgb.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 3)
        return std::nullopt;
    PictureBytes out{};
    size_t at = 0;
    for (int y = 0; y < kPictureHeight; ++y) {
        // The source pixel whose centre is nearest to this one's.
        const size_t sy = (static_cast<size_t>(y) * 2 + 1) * static_cast<size_t>(image.height) / (kPictureHeight * 2);
        for (int x = 0; x < kPictureWidth; ++x) {
            // For an image 64 wide, x = 127 gives 255 * 64 / 256 = 63, the last column. As 2x + 1
            // is below 256, sx cannot reach the width; rows work the same way with 320.
            const size_t sx = (static_cast<size_t>(x) * 2 + 1) * static_cast<size_t>(image.width) / (kPictureWidth * 2);
            const uint8_t* p = &image.rgb[(sy * static_cast<size_t>(image.width) + sx) * 3];
            const uint16_t v = ToRgb565(p[0], p[1], p[2]);
            out[at++] = static_cast<uint8_t>(v & 0xFF);
            out[at++] = static_cast<uint8_t>(v >> 8);
        }
    }
    return out;
}

RgbImage RgbFromPicture(std::span<const uint8_t, kPictureBytes> picture) {
    RgbImage image{kPictureWidth, kPictureHeight, {}};
    image.rgb.reserve(static_cast<size_t>(kPictureWidth) * kPictureHeight * 3);
    for (size_t i = 0; i < kPictureBytes; i += 2) {
        const uint16_t v = static_cast<uint16_t>(picture[i] | (picture[i + 1] << 8));
        const uint8_t r5 = static_cast<uint8_t>(v >> 11), g6 = static_cast<uint8_t>((v >> 5) & 0x3F),
                      b5 = static_cast<uint8_t>(v & 0x1F);
        // Repeating the top bits makes full intensity widen to 255.
        image.rgb.push_back(static_cast<uint8_t>((r5 << 3) | (r5 >> 2)));
        // Green has six bits, so two are repeated: 32 widens to 130, and 130 >> 2 is 32 again.
        // Widening keeps the top bits of each colour, so converting back gives the same pixel
        // value.
        image.rgb.push_back(static_cast<uint8_t>((g6 << 2) | (g6 >> 4)));
        image.rgb.push_back(static_cast<uint8_t>((b5 << 3) | (b5 >> 2)));
    }
    return image;
}

PictureFileResult ReadPictureFile(const std::filesystem::path& path, PictureBytes& out, platform::FileReadFailure* why) {
    // The size first: a large file of another kind is refused without reading it.
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        // Any error from the size query is reported as Missing, whatever its cause.
        if (why) *why = platform::FileReadFailure::Missing;
        return PictureFileResult::Unreadable;
    }
    // A wrong size leaves why untouched; it is meaningful only with Unreadable.
    if (size != kPictureBytes) return PictureFileResult::WrongSize;
    const std::optional<std::string> bytes = platform::ReadWholeFile(path, why);
    if (!bytes) return PictureFileResult::Unreadable;
    // The file may have changed since its size was asked, and the copy below must match the fixed
    // room in out. Until that copy, out keeps its old contents.
    if (bytes->size() != kPictureBytes) return PictureFileResult::WrongSize;
    std::copy(bytes->begin(), bytes->end(), reinterpret_cast<char*>(out.data()));
    return PictureFileResult::Ok;
}

bool WritePictureFile(const std::filesystem::path& path, std::span<const uint8_t, kPictureBytes> picture) {
    return platform::WriteFileAtomically(path, std::span<const uint8_t>(picture.data(), picture.size()));
}

}  // namespace vesparin::tools
