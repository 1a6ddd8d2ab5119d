#include "radio/codec/record_layout.h"

#include "radio/codec/encodings.h"
#include "radio/codec/image_text.h"

namespace vesparin::codec::detail {

void writeInt(CommImage& image, uint32_t address, Storage storage, int64_t value) {
    switch (storage) {
    case Storage::U8: image.set(address, checkedByte(value)); return;
    case Storage::U16: {
        // Low byte masked, high byte the quotient: a value beyond 16 bits does not fit.
        const uint8_t bytes[2] = {lowByteOf(value), checkedByte(value / 256)};
        image.write(address, bytes);
        return;
    }
    case Storage::U16Raw:
        if (value < 0 || value > 0xFFFF) throw CodecValueError("value does not fit 16 bits");
        image.setU16(address, static_cast<uint16_t>(value));
        return;
    case Storage::U16BE: {
        if (value < 0 || value > 0xFFFF) throw CodecValueError("value does not fit 16 bits");
        const uint8_t bytes[2] = {uint8_t(value >> 8), uint8_t(value)};
        image.write(address, bytes);
        return;
    }
    case Storage::U32: image.setU32(address, static_cast<uint32_t>(value)); return;
    case Storage::Bcd8: putBcd(image, address, value, 8); return;
    default: throw CodecValueError("storage is not a whole number");
    }
}

int64_t readInt(const CommImage& image, uint32_t address, Storage storage) {
    switch (storage) {
    case Storage::U8: return image.get(address);
    case Storage::U16: {
        const uint16_t v = image.getU16(address);
        if (v >= 0x8000) throw CodecValueError("16-bit field with its high byte 0x80 or more");
        return v;
    }
    case Storage::U16Raw: return image.getU16(address);
    case Storage::U16BE: return image.get(address) << 8 | image.get(address + 1);
    case Storage::U32: return image.getU32(address);
    case Storage::Bcd8: return getBcdOrThrow(image, address, 8);
    default: throw CodecValueError("storage is not a whole number");
    }
}

void writeReal(CommImage& image, uint32_t address, double value) { putFreq8(image, address, value); }

double readReal(const CommImage& image, uint32_t address) {
    const auto mhz = getFreq8(image, address);
    if (!mhz) throw CodecValueError("frequency holds a digit A..F");
    return *mhz;
}

void writeText(CommImage& image, uint32_t address, std::u16string_view text, uint8_t width) {
    SetStrToBuf(image, address, text, width);
}

std::u16string readText(const CommImage& image, uint32_t address, uint8_t readMax) {
    return GetStrFromBuf(image, address, readMax);
}

void writeZero(CommImage& image, uint32_t address, uint8_t width) { image.fill(address, width, 0x00); }

void PackedBytes::add(uint16_t offset, uint8_t shift, int64_t value) {
    if (offset >= 256) throw CodecValueError("packed byte beyond the record");
    used[offset] = true;
    sum[offset] += value * (int64_t{1} << shift);
}

void PackedBytes::flush(CommImage& image, uint32_t address) const {
    for (int i = 0; i < 256; ++i)
        if (used[i]) image.set(address + i, checkedByte(sum[i]));
}

}  // namespace vesparin::codec::detail
