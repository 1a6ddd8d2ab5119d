/*
 * Reads and writes small settings packed into the option flag bytes, using a table that gives each
 * OptionBit its byte, shift and width.
 */
#include <cstddef>

#include "model/settings_records.h"

namespace vesparin {

namespace {

struct BitField {
    uint8_t OptionData::*byte;
    int shift;
    uint8_t width;  // bits
};

// One row per OptionBit, in enum order.
constexpr BitField kBitFields[] = {
    {&OptionData::OptFlags1, 0, 1}, {&OptionData::OptFlags1, 1, 1}, {&OptionData::OptFlags1, 2, 1},
    {&OptionData::OptFlags1, 3, 1}, {&OptionData::OptFlags1, 4, 1}, {&OptionData::OptFlags1, 5, 1},
    {&OptionData::OptFlags1, 6, 1}, {&OptionData::OptFlags1, 7, 1},
    {&OptionData::OptFlags2, 0, 1}, {&OptionData::OptFlags2, 1, 1}, {&OptionData::OptFlags2, 4, 4},
};

// The enum value is the row index and is not range-checked, so enum and table must change
// together.
const BitField& fieldOf(OptionBit field) { return kBitFields[static_cast<size_t>(field)]; }
// Width 4 at shift 4 gives (16 - 1) << 4 = 0xF0.
uint8_t maskOf(const BitField& f) { return static_cast<uint8_t>(((1u << f.width) - 1u) << f.shift); }

}  // namespace

uint8_t GetOptionBits(const OptionData& option, OptionBit field) {
    const BitField& f = fieldOf(field);
    return static_cast<uint8_t>((option.*f.byte & maskOf(f)) >> f.shift);
}

void SetOptionBits(OptionData& option, OptionBit field, uint8_t value) {
    const BitField& f = fieldOf(field);
    const uint8_t mask = maskOf(f);
    uint8_t& byte = option.*f.byte;
    // Neighbouring bits stay and excess value bits are dropped: 0x15 into the upper half of 0x03
    // gives 0x53.
    byte = static_cast<uint8_t>((byte & ~mask) | ((value << f.shift) & mask));
}

}  // namespace vesparin
