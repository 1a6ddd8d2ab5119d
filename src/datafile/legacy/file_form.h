#pragma once
// The record file form of the legacy layout and of the older export: a record's fields in
// declaration order, no padding; 16/32-bit integers little-endian, float and double as IEEE
// bytes, a fixed text as exactly its width in bytes (ANSI code page), arrays element by
// element, nested records in their own file form.
//
// Each record type has one field table (record_forms.cpp) made of the makers below, walked
// by the shared field-table engine (datafile/field_table.h). Tables list every member once:
//   Bin<&CHData::ID>(), Bin<&CHData::Valid>(), ... , Pad<CHData, 10>()
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <tuple>
#include <type_traits>
#include <vector>

#include "datafile/field_table.h"
#include "datafile/file_text.h"

namespace vesparin::datafile::legacy {

// The field table of a record type's file form (specialised in record_forms.cpp).
template <class T> std::span<const Field<T>> FormOf();

template <class T> void WriteForm(PayloadWriter& w, const T& record) {
    WriteFields<T>(w, record, FormOf<T>());
}
template <class T> void ReadForm(PayloadReader& r, T& record) {
    ReadFields<T>(r, record, FormOf<T>(), kCurrentFileVersion);
}
// Bytes of one record in file form (fixed-size records only).
template <class T> std::size_t FileFormSize() {
    static const std::size_t size = [] {
        PayloadWriter w;
        T zero{};
        WriteForm(w, zero);
        return w.size();
    }();
    return size;
}

namespace form {

template <class T> struct IsArray : std::false_type {};
template <class T, std::size_t N> struct IsArray<std::array<T, N>> : std::true_type {};
template <class T, int F, std::size_t N> struct IsArray<IndexedArray<T, F, N>> : std::true_type {};

// The bytes of n fields at the cursor; the cursor moves past them (throws when short).
inline std::span<const uint8_t> take(PayloadReader& r, std::size_t n) {
    const std::size_t at = r.pos();
    r.Skip(n);
    return r.bytes().subspan(at, n);
}

template <std::size_t N> void putText(PayloadWriter& w, const FixedText<N>& text) {
    // One byte a character: a text that needs more bytes in the code page is cut to its width.
    std::vector<uint8_t> bytes = EncodeFileText(text.raw());
    CutFileText(bytes, N);
    bytes.resize(N, uint8_t{' '});
    w.File_Set_Bytes(bytes);
}

template <std::size_t N> void getText(PayloadReader& r, FixedText<N>& text) {
    const auto bytes = take(r, N);
    bool ascii = true;
    for (uint8_t b : bytes) ascii = ascii && b < 0x80;
    if (ascii) {
        for (std::size_t i = 0; i < N; ++i) text.chars[i] = bytes[i];
    } else {
        text.assign(DecodeFileText(bytes));
    }
}

template <class T> void put(PayloadWriter& w, const T& v) {
    if constexpr (detail::IsText<T>::value) {
        putText(w, v);
    } else if constexpr (IsArray<T>::value) {
        for (const auto& e : v) put(w, e);
    } else if constexpr (std::is_floating_point_v<T>) {
        using Bits = std::conditional_t<sizeof(T) == 8, uint64_t, uint32_t>;
        const Bits bits = std::bit_cast<Bits>(v);
        for (std::size_t i = 0; i < sizeof(T); ++i) w.File_Set_Byte(static_cast<uint8_t>(bits >> (8 * i)));
    } else if constexpr (std::is_integral_v<T>) {
        w.File_Set_Long(static_cast<int64_t>(v), static_cast<int>(sizeof(T)));
    } else {
        WriteForm(w, v);
    }
}

template <class T> void get(PayloadReader& r, T& v) {
    if constexpr (detail::IsText<T>::value) {
        getText(r, v);
    } else if constexpr (IsArray<T>::value) {
        for (auto& e : v) get(r, e);
    } else if constexpr (std::is_arithmetic_v<T>) {
        const auto bytes = take(r, sizeof(T));
        std::memcpy(&v, bytes.data(), sizeof(T));  // little-endian hosts only (as the files)
    } else {
        ReadForm(r, v);
    }
}

}  // namespace form

// A member (number, text, array, or a record with a table of its own) in its file form.
template <auto... Path> constexpr Field<detail::RecordOf<Path...>> Bin() {
    using Rec = detail::RecordOf<Path...>;
    Field<Rec> f;
    f.write = [](PayloadWriter& w, const Rec& r, const Field<Rec>& self) {
        if constexpr (detail::IsText<std::remove_cvref_t<decltype(detail::member<Path...>(r))>>::value)
            SetPlaceColumn(self.column);
        form::put(w, detail::member<Path...>(r));
    };
    f.read = [](PayloadReader& rd, Rec& r, const Field<Rec>&) { form::get(rd, detail::member<Path...>(r)); };
    f.setAbsent = [](Rec&, const Field<Rec>&) {};
    return f;
}

// The first N bytes of a byte-array member: where the file form of a record is shorter than
// the record the model declares (the rest of the array is reserved and not stored).
template <std::size_t N, auto... Path> constexpr Field<detail::RecordOf<Path...>> BinPrefix() {
    using Rec = detail::RecordOf<Path...>;
    Field<Rec> f;
    f.write = [](PayloadWriter& w, const Rec& r, const Field<Rec>&) {
        const auto& a = detail::member<Path...>(r);
        static_assert(N <= std::tuple_size_v<std::remove_cvref_t<decltype(a)>>);
        w.File_Set_Bytes(std::span<const uint8_t>(a.data(), N));
    };
    f.read = [](PayloadReader& rd, Rec& r, const Field<Rec>&) {
        auto& a = detail::member<Path...>(r);
        const auto bytes = form::take(rd, N);
        std::copy(bytes.begin(), bytes.end(), a.begin());
    };
    f.setAbsent = [](Rec&, const Field<Rec>&) {};
    return f;
}

// N bytes the file form holds beyond the fields the model declares: written as 0, skipped
// on reading.
template <class Rec, std::size_t N> constexpr Field<Rec> Pad() {
    Field<Rec> f;
    f.write = [](PayloadWriter& w, const Rec&, const Field<Rec>&) {
        for (std::size_t i = 0; i < N; ++i) w.File_Set_Byte(0);
    };
    f.read = [](PayloadReader& rd, Rec&, const Field<Rec>&) { rd.Skip(N); };
    f.setAbsent = [](Rec&, const Field<Rec>&) {};
    return f;
}

}  // namespace vesparin::datafile::legacy
