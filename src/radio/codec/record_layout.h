#pragma once
// Record layouts as data: a table of fields (offset, storage, model field, value rule) that
// one engine writes into and reads from the image. Codecs hand-write only what a table cannot
// say (members lists, references that need two model fields, chains).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "radio/codec/comm_data.h"

namespace vesparin::codec {

enum class Storage : uint8_t {
    U8,      // one byte; the stored value must lie in 0..255
    Bits,    // bits shift .. shift + width - 1 of a byte shared with other Bits fields: the
             // values are added unmasked and the sum must fit the byte; read (byte >> shift) & mask
    U16,     // little-endian; written low byte, then value / 256; a high byte of 0x80 or more
             // does not read (a run-time error of the decoder)
    U16Raw,  // little-endian 0..65535 both ways
    U16BE,   // high byte first, 0..65535 both ways
    U32,     // little-endian, two's complement
    Bcd8,    // whole number as 8-digit packed BCD; a digit A..F does not read
    Freq8,   // MHz as 8-digit packed BCD of 10 Hz units; a digit A..F does not read
    Text,    // radio text, width bytes padded with 0x00; read at most readMax bytes
    Zero,    // width bytes of 0x00, written only
};

// A model value and its stored value where the two differ (references, flags, signed bytes).
using ValueRule = int64_t (*)(int64_t);

template <class Rec>
struct Field {
    uint16_t offset;
    Storage storage;
    // Bits: shift and width; Text and Zero: width in bytes.
    uint8_t shift = 0;
    uint8_t width = 0;
    // Text: bytes read at most (0 = width).
    uint8_t readMax = 0;
    int64_t (*getInt)(const Rec&) = nullptr;
    void (*setInt)(Rec&, int64_t) = nullptr;
    double (*getReal)(const Rec&) = nullptr;
    void (*setReal)(Rec&, double) = nullptr;
    std::u16string (*getText)(const Rec&) = nullptr;
    void (*setText)(Rec&, std::u16string_view) = nullptr;
    ValueRule toStored = nullptr;
    ValueRule fromStored = nullptr;  // nullptr with a toStored: the field is written only
};

template <class T>
struct MemberOf;
template <class R, class F>
struct MemberOf<F R::*> {
    using Rec = R;
    using Type = F;
};
template <auto M>
using RecOf = typename MemberOf<decltype(M)>::Rec;
template <auto M>
using TypeOf = typename MemberOf<decltype(M)>::Type;

// Field builders: the member is named once, the engine reaches it through the accessors.
template <auto M>
constexpr Field<RecOf<M>> intField(uint16_t offset, Storage storage, ValueRule toStored = nullptr,
                                   ValueRule fromStored = nullptr) {
    using R = RecOf<M>;
    Field<R> f{offset, storage};
    f.getInt = [](const R& r) -> int64_t { return r.*M; };
    f.setInt = [](R& r, int64_t v) { r.*M = static_cast<TypeOf<M>>(v); };
    f.toStored = toStored;
    f.fromStored = fromStored;
    return f;
}

template <auto M>
constexpr Field<RecOf<M>> bitsField(uint16_t offset, uint8_t shift, uint8_t width) {
    Field<RecOf<M>> f = intField<M>(offset, Storage::Bits);
    f.shift = shift;
    f.width = width;
    return f;
}

template <auto M>
constexpr Field<RecOf<M>> freqField(uint16_t offset) {
    using R = RecOf<M>;
    Field<R> f{offset, Storage::Freq8};
    f.getReal = [](const R& r) -> double { return r.*M; };
    f.setReal = [](R& r, double v) { r.*M = v; };
    return f;
}

// Text fields: the model's fixed-width text (value() trimmed and NUL-cut, assign() cut to the
// field's width).
template <auto M>
constexpr Field<RecOf<M>> textField(uint16_t offset, uint8_t width, uint8_t readMax = 0) {
    using R = RecOf<M>;
    Field<R> f{offset, Storage::Text};
    f.width = width;
    f.readMax = readMax;
    f.getText = [](const R& r) { return std::u16string((r.*M).value()); };
    f.setText = [](R& r, std::u16string_view v) { (r.*M).assign(v); };
    return f;
}

template <class Rec>
constexpr Field<Rec> zeroField(uint16_t offset, uint8_t width = 1) {
    Field<Rec> f{offset, Storage::Zero};
    f.width = width;
    return f;
}

// Writes the fields of rec at address. Bytes no field names are left as the image holds them.
template <class Rec>
void writeRecord(CommImage& image, uint32_t address, std::span<const Field<Rec>> fields, const Rec& rec);
// Reads the fields into rec; fields without a reader (written only) are skipped. Throws
// CodecValueError for a value that does not read and CommRangeError outside the image.
template <class Rec>
void readRecord(const CommImage& image, uint32_t address, std::span<const Field<Rec>> fields, Rec& rec);

// The untyped core of the engine, one field at a time.
namespace detail {
struct PackedBytes;
void writeInt(CommImage& image, uint32_t address, Storage storage, int64_t value);
int64_t readInt(const CommImage& image, uint32_t address, Storage storage);
void writeReal(CommImage& image, uint32_t address, double value);
double readReal(const CommImage& image, uint32_t address);
void writeText(CommImage& image, uint32_t address, std::u16string_view text, uint8_t width);
std::u16string readText(const CommImage& image, uint32_t address, uint8_t readMax);
void writeZero(CommImage& image, uint32_t address, uint8_t width);
// Sums of the Bits fields per byte offset, written once every field has added its value.
struct PackedBytes {
    int64_t sum[256] = {};
    bool used[256] = {};
    void add(uint16_t offset, uint8_t shift, int64_t value);
    void flush(CommImage& image, uint32_t address) const;
};
}  // namespace detail

template <class Rec>
void writeRecord(CommImage& image, uint32_t address, std::span<const Field<Rec>> fields, const Rec& rec) {
    detail::PackedBytes packed;
    for (const Field<Rec>& f : fields) {
        const uint32_t at = address + f.offset;
        switch (f.storage) {
        case Storage::Bits: packed.add(f.offset, f.shift, f.getInt(rec)); break;
        case Storage::Freq8: detail::writeReal(image, at, f.getReal(rec)); break;
        case Storage::Text: detail::writeText(image, at, f.getText(rec), f.width); break;
        case Storage::Zero: detail::writeZero(image, at, f.width); break;
        default: {
            const int64_t v = f.getInt(rec);
            detail::writeInt(image, at, f.storage, f.toStored ? f.toStored(v) : v);
        }
        }
    }
    packed.flush(image, address);
}

template <class Rec>
void readRecord(const CommImage& image, uint32_t address, std::span<const Field<Rec>> fields, Rec& rec) {
    for (const Field<Rec>& f : fields) {
        const uint32_t at = address + f.offset;
        switch (f.storage) {
        case Storage::Zero: break;
        case Storage::Bits:
            f.setInt(rec, (image.get(at) >> f.shift) & ((1 << f.width) - 1));
            break;
        case Storage::Freq8: f.setReal(rec, detail::readReal(image, at)); break;
        case Storage::Text: f.setText(rec, detail::readText(image, at, f.readMax ? f.readMax : f.width)); break;
        default:
            if (f.toStored && !f.fromStored) break;
            const int64_t v = detail::readInt(image, at, f.storage);
            f.setInt(rec, f.fromStored ? f.fromStored(v) : v);
        }
    }
}

}  // namespace vesparin::codec
