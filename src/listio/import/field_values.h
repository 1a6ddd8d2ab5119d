#pragma once
// The value forms of imported fields: numbers, whole numbers of a width, choices by language
// text, texts cut to their field and member lists. A value that does not fit where no
// fallback is allowed ends the file with an ImportFailure.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "listio/import/staging.h"
#include "listio/text_scan.h"
#include "model/conv/number_text.h"
#include "model/fixed_text.h"

namespace vesparin::listio {

struct ImportFailure {
    ImportFailure(std::string why) : reason(std::move(why)) {}
    std::string reason;
    // The field that could not be stored, when it is known: its column id and its text.
    int16_t column = -1;
    std::u16string value;
};
// Names the field a failure came from, unless a store further in already did.
void NameFailedField(ImportFailure& failure, int16_t column, std::u16string_view field);
void NameFailedField(ImportFailure& failure, int16_t column, std::string_view asciiField);

// Trimmed at both ends, then cut before the first NUL.
std::u16string ImportTrim(std::u16string_view text);
// The same as a part of text; a text known to hold no NUL (mayHoldNul false) is not searched.
// Every field of a big list passes here, so it stays inline.
template <class Char>
std::basic_string_view<Char> TrimmedField(std::basic_string_view<Char> text, bool mayHoldNul) {
    while (!text.empty() && text.back() == Char(' ')) text.remove_suffix(1);
    while (!text.empty() && text.front() == Char(' ')) text.remove_prefix(1);
    if (!mayHoldNul) return text;
    if constexpr (sizeof(Char) == 1)
        return text.substr(0, std::min(text.size(), text.find('\0')));
    else
        return text.substr(0, FindAnyOf<u'\0'>(text.data(), 0, text.size()));
}
inline std::u16string_view ImportTrimmed(std::u16string_view text, bool mayHoldNul = true) {
    return TrimmedField(text, mayHoldNul);
}
// The bytes of an ASCII field (the characters they widen to) the same way.
inline std::string_view ImportTrimmed(std::string_view text, bool mayHoldNul = true) {
    return TrimmedField(text, mayHoldNul);
}

// A number that is not plain digits (ParseNumber over its ASCII form).
std::optional<double> ReadNumberText(std::u16string_view text);
std::optional<double> ReadNumberText(std::string_view asciiText);
// Plain digits, the form of every entry number and ID a list file carries, read inline; nine of
// them always fit an int32_t and the double exactly. False for any other text. The callers on
// the hot path take the whole number as it is, without an optional double in between.
template <class Char>
bool ReadPlainDigits(std::basic_string_view<Char> text, int32_t& value) {
    if (text.empty() || text.size() > 9) return false;
    value = 0;
    for (Char c : text) {
        if (c < Char('0') || c > Char('9')) return false;
        value = value * 10 + (c - Char('0'));
    }
    return true;
}
template <class Char>
std::optional<double> ReadNumberOf(std::basic_string_view<Char> text) {
    if (int32_t value; ReadPlainDigits(text, value)) return value;
    return ReadNumberText(text);
}
inline std::optional<double> ReadNumber(std::u16string_view text) {
    return ReadNumberOf(text);
}
inline std::optional<double> ReadNumber(std::string_view asciiText) {
    return ReadNumberOf(asciiText);
}
// A number too large for a double (1e400): an infinity of its sign. Nothing for any other text.
std::optional<double> NumberBeyondDouble(std::u16string_view text);
std::optional<double> NumberBeyondDouble(std::string_view asciiText);
// The number of a whole-number column: as ReadNumber, but a number too large for a double is
// an infinity, which every width refuses, as it refuses any other number too large for it.
template <class Char>
std::optional<double> ReadWholeNumber(std::basic_string_view<Char> text) {
    if (int32_t value; ReadPlainDigits(text, value)) return value;
    if (const auto n = ReadNumberText(text)) return n;
    return NumberBeyondDouble(text);
}
inline std::optional<double> ReadWholeNumber(std::u16string_view text) {
    return ReadWholeNumber<char16_t>(text);
}

// Whether a field reads as the text; a field of ASCII bytes compares as the characters they
// widen to.
inline bool SameText(std::u16string_view field, std::u16string_view text) {
    return field == text;
}
inline bool SameText(std::string_view asciiField, std::u16string_view text) {
    return std::equal(asciiField.begin(), asciiField.end(), text.begin(), text.end(),
                      [](char a, char16_t b) { return static_cast<unsigned char>(a) == b; });
}
// RoundHalfEven, without its call for a whole number: the form of almost every value read.
inline double RoundedWhole(double value) {
    const bool whole = std::abs(value) < 0x1p52 && static_cast<double>(static_cast<int64_t>(value)) == value;
    return whole ? value : RoundHalfEven(value);
}
// Rounded, a half to the even neighbour; outside the width: ImportFailure.
[[noreturn]] void ThrowOutsideRange(const char* what);
template <class T>
T WholeOf(double value, const char* what) {
    const double r = RoundedWhole(value);
    if (!(r >= static_cast<double>(std::numeric_limits<T>::min()) &&
          r <= static_cast<double>(std::numeric_limits<T>::max())))
        ThrowOutsideRange(what);
    return static_cast<T>(r);
}
inline int16_t WholeInt16(double value) {
    return WholeOf<int16_t>(value, "16-bit");
}
inline int32_t WholeInt32(double value) {
    return WholeOf<int32_t>(value, "32-bit");
}
inline uint8_t WholeByte(double value) {
    return WholeOf<uint8_t>(value, "byte");
}
// The field as a number (ReadWholeNumber); not a number: ImportFailure (the "no test" columns,
// all of them whole numbers).
double NumberNoTest(std::u16string_view field);

// The text cut to width UTF-16 units; a cut that would split a character outside the BMP into
// its halves goes before the whole character.
inline std::u16string_view CutToWidth(std::u16string_view text, size_t width) {
    if (text.size() <= width) return text;
    const bool splitsPair =
        width > 0 && (text[width - 1] & 0xFC00) == 0xD800 && (text[width] & 0xFC00) == 0xDC00;
    return text.substr(0, splitsPair ? width - 1 : width);
}

// Text (n): cut to the width (CutToWidth), padded with blanks. With end mark:
// followed by one 0 first.
// The stored forms of FixedText::assign and assignWithNul, written as whole-field stores:
// every text of a big list passes here. The field never lies inside the target; a field of
// ASCII bytes is widened into it.
template <size_t N>
inline constexpr FixedText<N> kBlankText = [] {
    FixedText<N> blank;
    blank.chars.fill(u' ');
    return blank;
}();
template <size_t N, class Char>
void StoreText(FixedText<N>& target, std::basic_string_view<Char> field) {
    target = kBlankText<N>;  // one block copy; a fill of an odd width would go a character a time
    const size_t n = std::min(field.size(), N);
    if constexpr (sizeof(Char) == 1) {
        // Eight bytes a step, taken apart from the field (whose bytes may alias the target for
        // all the compiler knows) so that it widens them in one go; then the rest one by one.
        size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            unsigned char bytes[8];
            std::memcpy(bytes, field.data() + i, sizeof bytes);
            for (size_t k = 0; k < 8; ++k) target.chars[i + k] = bytes[k];
        }
        for (; i < n; ++i) target.chars[i] = static_cast<unsigned char>(field[i]);
    } else {
        const std::u16string_view cut = CutToWidth(field, N);
        std::copy_n(cut.data(), cut.size(), target.chars.data());
    }
}
template <size_t N, class Char>
void StoreTextWithEnd(FixedText<N>& target, std::basic_string_view<Char> field) {
    StoreText(target, field);
    if (field.size() < N) target.chars[field.size()] = u'\0';
}

// A text that names an entry of another list, as the file gives it: cut before the first NUL
// and trailing blanks trimmed, leading blanks kept, so that a name that starts with a blank is
// told from its twin without one (the look-up trims them only when no entry has the text).
std::u16string_view ReferenceText(std::u16string_view asRead);

// The names of a member field as read: split at "|", each part a ReferenceText, empty parts
// dropped; more than positions parts: ImportFailure.
std::vector<std::u16string> MemberNames(std::u16string_view asRead, size_t positions);
// The same parts with the empty ones kept in their places, so that a part can be paired with
// the part at its place in another member list.
std::vector<std::u16string> MemberParts(std::u16string_view asRead, size_t positions);
// Every part as a number, none for a part that is empty or no number, so that the parts pair
// with MemberParts. More than positions numbers: ImportFailure.
PartValues<double> MemberNumbers(std::u16string_view field, size_t positions);

}  // namespace vesparin::listio
