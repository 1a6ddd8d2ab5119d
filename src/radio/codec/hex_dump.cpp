/*
 * Renders image bytes as upper-case hex text, separated by spaces and broken into lines at unit
 * boundaries.
 */
#include "radio/codec/hex_dump.h"

#include <algorithm>
#include <cstdio>

#include "radio/codec/codec_state.h"

namespace vesparin {

namespace codec {

std::string hexAddress(uint32_t address) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%X", address);
    return buf;
}

std::string hexByte(uint8_t value) {
    static const char digits[] = "0123456789ABCDEF";
    return {digits[value >> 4], digits[value & 0xF]};
}

}  // namespace codec

std::string DumpCommDataHex(const CommImage& image, int64_t start, int64_t count) {
    std::string text;
    if (count <= 0 || start < 0) return text;
    // The end is cut to the image size, so a start at or past it yields an empty text.
    const int64_t end = std::min<int64_t>(start + count, CommImage::kSize);
    for (int64_t a = start; a < end; ++a) {
        // Breaks follow the absolute address, so a start inside a unit gives a shorter first line.
        if (a != start) text += (a % CommImage::kUnitSize == 0) ? "\r\n" : " ";
        text += codec::hexByte(image.get(static_cast<uint32_t>(a)));
    }
    return text;
}

std::string DumpCommDataHex(int64_t start, int64_t count) { return DumpCommDataHex(CommData(), start, count); }

}  // namespace vesparin
