/*
 * Converts between the view menu flags and their 8-byte record. Reading and writing share one
 * layout, low byte first, so a change to one side needs the same change on the other.
 */
#include "app/setting_file.h"

#include <array>
#include <cstdint>
#include <fstream>

#include "platform/atomic_file.h"
#include "platform/file_read.h"

namespace vesparin {
namespace {

// The bytes are made unsigned before they are joined, so a low byte of 0x80 or more does not
// spread its sign: FF 00 gives 255 and FF FF gives -1.
int16_t valueAt(const std::string& bytes, std::size_t offset) {
    auto byte = [&](std::size_t i) { return i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : uint8_t{0}; };
    return static_cast<int16_t>(byte(offset) | (byte(offset + 1) << 8));
}

}  // namespace

ViewMenuFlagsData ReadViewMenuFlags(const std::filesystem::path& file) {
    const ViewMenuFlagsData allOn{1, 1, 1, 1};
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        // A failed existence check is not the same as a missing file, so no file is created then.
        if (ec) return allOn;
        std::ofstream create(file, std::ios::binary);
        if (!create) return allOn;
        return ViewMenuFlagsData{};
    }
    auto bytes = platform::ReadWholeFile(file);
    if (!bytes) return allOn;
    return ViewMenuFlagsData{valueAt(*bytes, 0), valueAt(*bytes, 2), valueAt(*bytes, 4), valueAt(*bytes, 6)};
}

bool WriteViewMenuFlags(const std::filesystem::path& file, const ViewMenuFlagsData& flags) {
    std::array<uint8_t, 8> record{};
    // This order fixes the offsets: FiveTone at 0, TwoTone at 2, DTMF at 4 and Spare at 6.
    const int16_t values[] = {flags.FiveTone, flags.TwoTone, flags.DTMF, flags.Spare};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto v = static_cast<uint16_t>(values[i]);
        record[2 * i] = static_cast<uint8_t>(v & 0xFF);
        record[2 * i + 1] = static_cast<uint8_t>(v >> 8);
    }
    return platform::WriteFileAtomically(file, record);
}

}  // namespace vesparin
