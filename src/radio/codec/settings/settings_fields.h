#pragma once
// Field builders and value rules the settings layouts add to the record-layout engine:
// array elements, the little-endian frequency words, and the usual reference rules.
#include <cstddef>
#include <cstdint>

#include "radio/codec/encodings.h"
#include "radio/codec/record_layout.h"

namespace vesparin::settings {

using codec::Field;
using codec::Storage;
using codec::ValueRule;

// Value rules (model value <-> stored value).
template <int Max>
int64_t numToByte(int64_t v) { return v <= 0 || v > Max ? 0xFF : v - 1; }
template <int Max>
int64_t byteToNum(int64_t b) { return b > Max ? 0 : b + 1; }
template <int Mask>
int64_t masked(int64_t v) { return v & Mask; }
inline int64_t same(int64_t v) { return v; }
inline int64_t alwaysZero(int64_t) { return 0; }

// Written whole, read through a mask (bit 0 = 1, bits 0-1 = 3, low nibble = 0x0F).
template <auto M, int Mask>
constexpr auto maskedByte(uint16_t offset) {
    return codec::intField<M>(offset, Storage::U8, same, masked<Mask>);
}
// Only bit 0 in both directions.
template <auto M>
constexpr auto bit0(uint16_t offset) {
    return codec::intField<M>(offset, Storage::U8, masked<1>, masked<1>);
}
// A 1-based reference: NumToByte(v, PutMax) out, ByteToNum(b, GetMax) in.
template <auto M, int PutMax, int GetMax>
constexpr auto refByte(uint16_t offset) {
    return codec::intField<M>(offset, Storage::U8, numToByte<PutMax>, byteToNum<GetMax>);
}

// Element I of an array member.
template <auto M, size_t I>
constexpr Field<codec::RecOf<M>> elemField(uint16_t offset, Storage storage, ValueRule toStored = nullptr,
                                           ValueRule fromStored = nullptr) {
    using R = codec::RecOf<M>;
    Field<R> f{offset, storage};
    f.getInt = [](const R& r) -> int64_t { return (r.*M)[I]; };
    f.setInt = [](R& r, int64_t v) { (r.*M)[I] = static_cast<std::remove_cvref_t<decltype((r.*M)[I])>>(v); };
    f.toStored = toStored;
    f.fromStored = fromStored;
    return f;
}

// MHz as the radio's 10 Hz count, little-endian 32 bits; a negative frequency cannot be
// stored. Read back as 0 when the fourth byte is above 3 (beyond 671.08863 MHz).
int64_t tenHzUnits(double mhz);
inline int64_t freqWordRead(int64_t v) { return (v >> 24) > 3 ? 0 : v; }

template <auto M, size_t I>
constexpr Field<codec::RecOf<M>> freqWord(uint16_t offset) {
    using R = codec::RecOf<M>;
    Field<R> f{offset, Storage::U32};
    f.getInt = [](const R& r) -> int64_t { return tenHzUnits((r.*M)[I]); };
    f.setInt = [](R& r, int64_t v) { (r.*M)[I] = static_cast<std::remove_cvref_t<decltype((r.*M)[I])>>(v / 100000.0); };
    f.fromStored = freqWordRead;
    return f;
}

// The same word with bit 31 dropped on reading; a value above Limit MHz or below 0.001 MHz
// reads as 0.
template <auto M, size_t I, int Limit>
constexpr Field<codec::RecOf<M>> rangeWord(uint16_t offset) {
    using R = codec::RecOf<M>;
    Field<R> f{offset, Storage::U32};
    f.getInt = [](const R& r) -> int64_t { return tenHzUnits((r.*M)[I]); };
    f.setInt = [](R& r, int64_t v) {
        const double mhz = static_cast<double>(v) * 0.00001;
        (r.*M)[I] = mhz > Limit || mhz < 0.001 ? 0.0 : mhz;
    };
    f.fromStored = masked<0x7FFFFFFF>;
    return f;
}

}  // namespace vesparin::settings
