#pragma once
// The radio's picture format: 128 x 160 pixels, rows top to bottom, each pixel one 16-bit
// RGB565 value (red in the top five bits, blue in the bottom five) stored low byte first,
// as every integer in the radio's memory. Pictures from other files are scaled to fit.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/file_read.h"
#include "radio/link/session/picture_area.h"

namespace vesparin::tools {

inline constexpr int kPictureWidth = 128;
inline constexpr int kPictureHeight = 160;

using PictureBytes = std::array<uint8_t, kPictureBytes>;

// 8-bit red, green and blue per pixel, rows top to bottom, no padding.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // width x height x 3
};

uint16_t ToRgb565(uint8_t red, uint8_t green, uint8_t blue);

// The image stretched (nearest pixel) to 128 x 160 and converted; nullopt for an empty or
// inconsistent image.
std::optional<PictureBytes> PictureFromRgb(const RgbImage& image);
// The picture widened back to 8 bits a colour, for showing it.
RgbImage RgbFromPicture(std::span<const uint8_t, kPictureBytes> picture);

// A .bin picture file: exactly 40960 bytes. Unreadable tells why, when asked.
enum class PictureFileResult { Ok, Unreadable, WrongSize };
PictureFileResult ReadPictureFile(const std::filesystem::path& path, PictureBytes& out,
                                  platform::FileReadFailure* why = nullptr);
bool WritePictureFile(const std::filesystem::path& path, std::span<const uint8_t, kPictureBytes> picture);

}  // namespace vesparin::tools
