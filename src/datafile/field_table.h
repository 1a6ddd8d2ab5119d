#pragma once
// The one engine behind every payload section: a section is described as a table of
// fields (order, encoding, width, version gate, value when absent) and the same table is
// walked to write and to read it. Hand-written code is left for what a table cannot say.
//
//   constexpr Field<TwoToneData> kTwoTone[] = {Byte<&TwoToneData::Tone1>(), ...};
//   WriteFields(w, rec, kTwoTone, version);  ReadFields(r, rec, kTwoTone, version);
//
// A field that older files lack names its version gate (.gatedBy); a field that older
// files hold in another form is listed twice, the current form and then the older one
// (.olderFormOf), so a file of any version reads exactly the bytes it has.
//
// A field names its member by a member-pointer path (outer to inner), so nested records
// (a scan list's ScanSet) are fields of the outer table.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "datafile/data_place.h"
#include "datafile/file_text.h"
#include "datafile/file_version.h"
#include "datafile/payload_reader.h"
#include "datafile/payload_writer.h"
#include "datafile/versions/version_gates.h"
#include "model/fixed_text.h"

namespace vesparin::datafile {


enum class Enc : uint8_t { Byte, Word, SWord, Long, Dec, Fixed, Text };

struct Encoding {
    Enc kind = Enc::Byte;
    int16_t width = 1;    // bytes of Long and Dec, n of Fixed, m of Text
    int8_t decimals = 0;  // d of Dec
};

namespace detail {

template <class T> struct MemberTraits;
template <class T, class C> struct MemberTraits<T C::*> {
    using Class = C;
    using Type = T;
};
template <auto... Path> struct PathTraits;
template <auto First, auto... Rest> struct PathTraits<First, Rest...> {
    using Class = typename MemberTraits<decltype(First)>::Class;
};
template <auto... Path> using RecordOf = typename PathTraits<Path...>::Class;

// A path is member pointers, outer to inner, and array indexes where a member is an array:
// <&OptionData::KeyFunction, 3> is the fourth key function.
template <auto First, auto... Rest, class T> constexpr auto& member(T& t) {
    if constexpr (std::is_member_pointer_v<decltype(First)>) {
        if constexpr (sizeof...(Rest) == 0) return t.*First;
        else return member<Rest...>(t.*First);
    } else {
        if constexpr (sizeof...(Rest) == 0) return t[First];
        else return member<Rest...>(t[First]);
    }
}

template <class T> struct IsText : std::false_type {};
template <std::size_t N> struct IsText<FixedText<N>> : std::true_type {};

void encodeNumber(PayloadWriter& w, Encoding e, int64_t value);
void encodeReal(PayloadWriter& w, Encoding e, double value);
int64_t decodeNumber(PayloadReader& r, Encoding e);
double decodeReal(PayloadReader& r, Encoding e);
void encodeText(PayloadWriter& w, Encoding e, std::u16string_view text);
std::u16string decodeText(PayloadReader& r, Encoding e);
std::span<const uint8_t> textBytes(PayloadReader& r, Encoding e);

template <class T> void putValue(PayloadWriter& w, Encoding e, const T& v) {
    if constexpr (IsText<T>::value) {
        encodeText(w, e, v.raw());
    } else if constexpr (std::is_floating_point_v<T>) {
        if (e.kind == Enc::Dec) encodeReal(w, e, v);
        else encodeNumber(w, e, static_cast<int64_t>(v));
    } else {
        if (e.kind == Enc::Dec) encodeReal(w, e, static_cast<double>(v));
        else encodeNumber(w, e, static_cast<int64_t>(v));
    }
}

template <class T> void getValue(PayloadReader& r, Encoding e, T& v) {
    if constexpr (IsText<T>::value) {
        DecodeFileText(textBytes(r, e), v);  // the text read and its NUL, then blanks
    } else if (e.kind == Enc::Dec) {
        v = static_cast<T>(decodeReal(r, e));
    } else {
        v = static_cast<T>(decodeNumber(r, e));
    }
}

template <class T> void setAbsentValue(T& v, double absent) {
    if constexpr (IsText<T>::value) {
        v.setNulEmpty();
    } else {
        v = static_cast<T>(absent);
    }
}

}  // namespace detail

template <class Rec> struct Field {
    using WriteFn = void (*)(PayloadWriter&, const Rec&, const Field&);
    using ReadFn = void (*)(PayloadReader&, Rec&, const Field&);
    using AbsentFn = void (*)(Rec&, const Field&);
    using PresentFn = bool (*)(const Rec&);

    WriteFn write = nullptr;
    ReadFn read = nullptr;
    AbsentFn setAbsent = nullptr;
    Encoding enc{};
    Encoding elem2{};          // second member array of interleaved members
    int from = 0;              // first file version holding the field in this form
    int until = INT_MAX;       // first file version no longer holding it in this form;
                               // list an older form right after the current one, so its
                               // read replaces the value set for the absent current form
    double absent = 0;         // value of a number that a file older than `from` lacks
    PresentFn present = nullptr;  // stored only where this holds (value read just before)
    int8_t column = -1;        // a text's column in its list's grid, to name it to the user

    constexpr Field since(int version) const { Field f = *this; f.from = version; return f; }
    constexpr Field before(int version) const { Field f = *this; f.until = version; return f; }
    constexpr Field orElse(double value) const { Field f = *this; f.absent = value; return f; }
    // Present from the gate's threshold; older files get the gate's default.
    constexpr Field gatedBy(const versions::VersionGate& g) const {
        return since(g.presentFrom).orElse(g.absent);
    }
    // The form older files hold where the gate now has the current one.
    constexpr Field olderFormOf(const versions::VersionGate& g) const { return before(g.presentFrom); }
    template <auto... Path> constexpr Field onlyIfStoredNonZero() const {
        Field f = *this;
        // Decided on the byte as stored, so writer and reader agree for any value.
        f.present = [](const Rec& r) { return PayloadWriter::GetByteValue(detail::member<Path...>(r)) != 0; };
        return f;
    }
    constexpr Field inColumn(int c) const { Field f = *this; f.column = static_cast<int8_t>(c); return f; }
    constexpr bool heldBy(int version) const { return version >= from && version < until; }
};

// A plain value field at a member path.
template <auto... Path> constexpr Field<detail::RecordOf<Path...>> ValueField(Encoding e) {
    using Rec = detail::RecordOf<Path...>;
    Field<Rec> f;
    f.enc = e;
    f.write = [](PayloadWriter& w, const Rec& r, const Field<Rec>& self) {
        if constexpr (detail::IsText<std::remove_cvref_t<decltype(detail::member<Path...>(r))>>::value)
            SetPlaceColumn(self.column);
        detail::putValue(w, self.enc, detail::member<Path...>(r));
    };
    f.read = [](PayloadReader& rd, Rec& r, const Field<Rec>& self) {
        detail::getValue(rd, self.enc, detail::member<Path...>(r));
    };
    f.setAbsent = [](Rec& r, const Field<Rec>& self) { detail::setAbsentValue(detail::member<Path...>(r), self.absent); };
    return f;
}

// A record that is itself one value (an auto-repeater offset, the GPS example text).
template <class T> constexpr Field<T> SelfField(Encoding e) {
    Field<T> f;
    f.enc = e;
    f.write = [](PayloadWriter& w, const T& r, const Field<T>& self) { detail::putValue(w, self.enc, r); };
    f.read = [](PayloadReader& rd, T& r, const Field<T>& self) { detail::getValue(rd, self.enc, r); };
    f.setAbsent = [](T& r, const Field<T>& self) { detail::setAbsentValue(r, self.absent); };
    return f;
}

// The encodings of the layout tables.
template <auto... P> constexpr auto Byte() { return ValueField<P...>({Enc::Byte, 1, 0}); }
template <auto... P> constexpr auto Word() { return ValueField<P...>({Enc::Word, 2, 0}); }
template <auto... P> constexpr auto SWord() { return ValueField<P...>({Enc::SWord, 2, 0}); }
template <auto... P> constexpr auto Long(int n) { return ValueField<P...>({Enc::Long, static_cast<int16_t>(n), 0}); }
template <auto... P> constexpr auto Dec(int d, int n) {
    return ValueField<P...>({Enc::Dec, static_cast<int16_t>(n), static_cast<int8_t>(d)});
}
template <auto... P> constexpr auto Fixed(int n) { return ValueField<P...>({Enc::Fixed, static_cast<int16_t>(n), 0}); }
template <auto... P> constexpr auto Text(int m) { return ValueField<P...>({Enc::Text, static_cast<int16_t>(m), 0}); }

// A member count (one byte) followed by that many members of one member array, or of two
// arrays interleaved member by member. More members than the array holds cannot be stored:
// the writer stores the array's capacity, the reader refuses the payload.
template <auto Count, auto Array> constexpr auto Members(Encoding e) {
    using Rec = detail::RecordOf<Count>;
    Field<Rec> f;
    f.enc = e;
    f.write = [](PayloadWriter& w, const Rec& r, const Field<Rec>& self) {
        const auto& arr = r.*Array;
        auto n = static_cast<std::size_t>(std::clamp<int64_t>(r.*Count, 0, static_cast<int64_t>(std::size(arr))));
        w.File_Set_Byte(static_cast<uint8_t>(n));
        for (std::size_t i = 0; i < n; ++i) detail::putValue(w, self.enc, arr[i]);
    };
    f.read = [](PayloadReader& rd, Rec& r, const Field<Rec>& self) {
        auto& arr = r.*Array;
        std::size_t n = rd.File_Get_Byte();
        if (n > std::size(arr)) throw PayloadError("member count above capacity");
        r.*Count = static_cast<std::remove_reference_t<decltype(r.*Count)>>(n);
        for (std::size_t i = 0; i < n; ++i) detail::getValue(rd, self.enc, arr[i]);
    };
    f.setAbsent = [](Rec& r, const Field<Rec>&) { r.*Count = 0; };
    return f;
}

template <auto Count, auto Array1, auto Array2> constexpr auto MemberPairs(Encoding e1, Encoding e2) {
    using Rec = detail::RecordOf<Count>;
    Field<Rec> f;
    f.enc = e1;
    f.elem2 = e2;
    f.write = [](PayloadWriter& w, const Rec& r, const Field<Rec>& self) {
        const auto& a1 = r.*Array1;
        const auto& a2 = r.*Array2;
        auto cap = static_cast<int64_t>(std::min(std::size(a1), std::size(a2)));
        auto n = static_cast<std::size_t>(std::clamp<int64_t>(r.*Count, 0, cap));
        w.File_Set_Byte(static_cast<uint8_t>(n));
        for (std::size_t i = 0; i < n; ++i) {
            detail::putValue(w, self.enc, a1[i]);
            detail::putValue(w, self.elem2, a2[i]);
        }
    };
    f.read = [](PayloadReader& rd, Rec& r, const Field<Rec>& self) {
        auto& a1 = r.*Array1;
        auto& a2 = r.*Array2;
        std::size_t n = rd.File_Get_Byte();
        if (n > std::min(std::size(a1), std::size(a2))) throw PayloadError("member count above capacity");
        r.*Count = static_cast<std::remove_reference_t<decltype(r.*Count)>>(n);
        for (std::size_t i = 0; i < n; ++i) {
            detail::getValue(rd, self.enc, a1[i]);
            detail::getValue(rd, self.elem2, a2[i]);
        }
    };
    f.setAbsent = [](Rec& r, const Field<Rec>&) { r.*Count = 0; };
    return f;
}

template <class Rec>
void WriteFields(PayloadWriter& w, const Rec& r, std::span<const Field<Rec>> fields,
                 int version = kCurrentFileVersion) {
    for (const auto& f : fields) {
        if (!f.heldBy(version)) continue;
        if (f.present && !f.present(r)) continue;
        f.write(w, r, f);
    }
}

template <class Rec> void ReadFields(PayloadReader& rd, Rec& r, std::span<const Field<Rec>> fields, int version) {
    for (const auto& f : fields) {
        if (!f.heldBy(version)) {
            // Only a field the file is too old for takes its default; a superseded older
            // form leaves the value its current form has read.
            if (version < f.from) f.setAbsent(r, f);
            continue;
        }
        if (f.present && !f.present(r)) continue;
        f.read(rd, r, f);
    }
}

// Every entry of a table without count or index, in order.
template <class Rec>
void WriteEach(PayloadWriter& w, std::span<const Rec> entries, std::span<const Field<Rec>> fields,
               int version = kCurrentFileVersion) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SetPlaceEntry(static_cast<int32_t>(i));
        WriteFields(w, entries[i], fields, version);
    }
    SetPlaceEntry(-1);
}
template <class Rec>
void ReadEach(PayloadReader& rd, std::span<Rec> entries, std::span<const Field<Rec>> fields, int version) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SetPlaceEntry(static_cast<int32_t>(i));
        ReadFields(rd, entries[i], fields, version);
    }
    SetPlaceEntry(-1);
}

// A list stored sparsely: a count, then per stored entry its index and its fields.
template <class Rec> struct ListSection {
    Encoding count{Enc::Byte, 1, 0};
    Encoding index{Enc::Byte, 1, 0};
    int firstIndex = 0;  // 1 for the 1-based signalling tables
    bool (*stored)(const Rec&, int index) = nullptr;  // which entries the writer lists
    void (*clear)(Rec&, int index) = nullptr;         // every entry, before the reader fills
    void (*onRead)(Rec&, int index) = nullptr;        // a listed entry, before its fields
    void (*afterRead)(Rec&) = nullptr;                // a listed entry, after its fields
    std::span<const Field<Rec>> fields;
};

namespace detail {
int64_t maxCount(Encoding e);
}

template <class Rec>
void WriteList(PayloadWriter& w, std::span<const Rec> entries, const ListSection<Rec>& s,
               int version = kCurrentFileVersion) {
    int64_t n = 0;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (s.stored(entries[i], static_cast<int>(i))) ++n;
    const int64_t shown = std::min(n, detail::maxCount(s.count));
    detail::encodeNumber(w, s.count, shown);
    int64_t written = 0;
    for (std::size_t i = 0; i < entries.size() && written < shown; ++i) {
        if (!s.stored(entries[i], static_cast<int>(i))) continue;
        detail::encodeNumber(w, s.index, static_cast<int64_t>(i) + s.firstIndex);
        SetPlaceEntry(static_cast<int32_t>(i));
        WriteFields(w, entries[i], s.fields, version);
        ++written;
    }
    SetPlaceEntry(-1);
}

// Every entry as the reader leaves it before filling the list (also the whole list of a file
// too old to hold the section).
template <class Rec>
void ClearList(std::span<Rec> entries, const ListSection<Rec>& s) {
    if (s.clear)
        for (std::size_t i = 0; i < entries.size(); ++i) s.clear(entries[i], static_cast<int>(i));
}

template <class Rec>
void ReadList(PayloadReader& rd, std::span<Rec> entries, const ListSection<Rec>& s, int version) {
    ClearList(entries, s);
    const int64_t n = detail::decodeNumber(rd, s.count);
    for (int64_t k = 0; k < n; ++k) {
        const int64_t at = detail::decodeNumber(rd, s.index) - s.firstIndex;
        SetPlaceEntry(static_cast<int32_t>(std::clamp<int64_t>(at, -1, INT32_MAX)));
        if (at < 0 || at >= static_cast<int64_t>(entries.size())) throw PayloadError("list index out of range");
        Rec& e = entries[static_cast<std::size_t>(at)];
        if (s.onRead) s.onRead(e, static_cast<int>(at));
        ReadFields(rd, e, s.fields, version);
        if (s.afterRead) s.afterRead(e);
    }
    SetPlaceEntry(-1);
}

}  // namespace vesparin::datafile
