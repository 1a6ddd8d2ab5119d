#pragma once
// Hex texts for the decoders' error messages.
#include <cstdint>
#include <string>

#include "radio/codec/comm_data.h"

namespace vesparin {

// The bytes start .. start + count - 1 as two upper-case hex digits each. Lines break before
// every byte whose address is a multiple of 16 (CR LF), other bytes are separated by a space;
// the first byte stands alone. count <= 0 gives "". The dump stops at the end of the image.
std::string DumpCommDataHex(const CommImage& image, int64_t start, int64_t count);
std::string DumpCommDataHex(int64_t start, int64_t count);

namespace codec {
// An address as upper-case hex digits without prefix ("2580000").
std::string hexAddress(uint32_t address);
// One byte as two upper-case hex digits ("0A").
std::string hexByte(uint8_t value);
}  // namespace codec

}  // namespace vesparin
