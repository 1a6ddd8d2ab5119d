#pragma once
// The two pictures the radio keeps outside its configuration: the boot image and the standby
// picture, 128 x 160 pixels of RGB565, 40960 bytes each at a fixed address. The picture
// sessions (operations 7 and 8) move exactly that area, unit by unit.
#include <array>
#include <cstddef>
#include <cstdint>

namespace vesparin {

inline constexpr uint32_t kBootImageAddress = 0x2AC0000;
inline constexpr uint32_t kStandbyPictureAddress = 0x2B00000;
inline constexpr size_t kPictureBytes = 40960;

// The main window's picture kind flag: 0 the boot image, -1 the standby picture.
enum class PictureKind : int16_t { BootImage = 0, StandbyPicture = -1 };

constexpr uint32_t PictureAddress(PictureKind kind) {
    return kind == PictureKind::StandbyPicture ? kStandbyPictureAddress : kBootImageAddress;
}

// The picture a session sends (write) or fills (read), and where it lives in the radio.
struct PictureBuffer {
    uint32_t address = kBootImageAddress;
    std::array<uint8_t, kPictureBytes> bytes{};
};

}  // namespace vesparin
