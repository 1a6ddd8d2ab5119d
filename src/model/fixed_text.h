#pragma once
// FixedText<N>: a record text of exactly N UTF-16 code units, held inside the record (no heap),
// so records stay plain fixed-size values that copy with assignment.
//
// A stored value is left-aligned and padded with blanks; three stored forms occur and all read
// the same through value() (the RTrimNul rule: trailing blanks removed, then cut before the first
// 0 character):
//   assign("AB")         -> "AB" + blanks            (converters, resets that write names)
//   assignWithNul("AB")  -> "AB", one 0, blanks       (what the record editors store)
//   setNulEmpty()        -> one 0, blanks             (the empty text of several resets)
// A value as long as the field carries no 0. A zero-initialised field reads as empty.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "model/utf16.h"

namespace vesparin {

// Trailing blanks removed, then cut before the first 0 character (blanks before it stay).
template <class Char>
constexpr std::basic_string_view<Char> rtrimNul(std::basic_string_view<Char> text) {
    const size_t last = text.find_last_not_of(Char(' '));
    text = last == text.npos ? std::basic_string_view<Char>{} : text.substr(0, last + 1);
    const size_t nul = text.find(Char(0));
    return nul == text.npos ? text : text.substr(0, nul);
}
// For whatever converts to a UTF-16 view (a string, a literal).
constexpr std::u16string_view rtrimNul(std::u16string_view text) { return rtrimNul<char16_t>(text); }

template <size_t N>
struct FixedText {
    static_assert(N > 0, "a text field has at least one character");
    static constexpr size_t width = N;

    std::array<char16_t, N> chars{};

    // All N code units as stored.
    constexpr std::u16string_view raw() const { return {chars.data(), N}; }
    // The value as every reader takes it (RTrimNul).
    constexpr std::u16string_view value() const { return rtrimNul(raw()); }
    constexpr bool empty() const { return value().empty(); }

    // Value cut to the width, padded with blanks. Copied front to back, so a text taken from
    // this field itself (a part of its own value) comes out right.
    constexpr void assign(std::u16string_view text) {
        const size_t n = std::min(text.size(), N);
        for (size_t i = 0; i < n; ++i) chars[i] = text[i];
        for (size_t i = n; i < N; ++i) chars[i] = u' ';
    }
    // Value, one 0 character, blanks; a value of the full width (or longer, then cut) has no 0.
    constexpr void assignWithNul(std::u16string_view text) {
        assign(text);
        if (text.size() < N) chars[text.size()] = u'\0';
    }
    // assign(text), unless the field already reads as that value: then its stored form (a 0,
    // what lies behind it) stays, so storing back an unchanged text changes no byte.
    constexpr void assignUnlessSame(std::u16string_view text) {
        FixedText next = *this;
        next.assign(text);
        if (next.value() != value()) *this = next;
    }
    constexpr void setNulEmpty() { assignWithNul({}); }
    constexpr void setBlank() { assign({}); }

    std::string utf8() const { return utf16ToUtf8(value()); }
    void assignUtf8(std::string_view text) { assign(utf8ToUtf16(text)); }
    void assignUtf8WithNul(std::string_view text) { assignWithNul(utf8ToUtf16(text)); }

    // Equal as stored (not by value(); compare value() for the readers' view).
    friend constexpr bool operator==(const FixedText&, const FixedText&) = default;
};

// A fixed-size array whose index range starts at First (records that number their entries
// from 1 keep that numbering in code). Indexing outside the range is a programming error.
template <class T, int First, size_t Count>
struct IndexedArray {
    static constexpr int first = First;
    static constexpr int last = First + static_cast<int>(Count) - 1;

    std::array<T, Count> items{};

    constexpr T& operator[](int index) { return items.at(static_cast<size_t>(index - First)); }
    constexpr const T& operator[](int index) const { return items.at(static_cast<size_t>(index - First)); }
    static constexpr size_t size() { return Count; }
    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }

    friend constexpr bool operator==(const IndexedArray&, const IndexedArray&) = default;
};

}  // namespace vesparin
