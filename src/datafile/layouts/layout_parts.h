#pragma once
// What the shared layout tables are made of, besides the field kinds of field_table.h: the
// count and member encodings, the usual list callbacks, how a cleared entry leaves its texts,
// and tables joined from parts.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "datafile/field_table.h"
#include "model/fixed_text.h"

namespace vesparin::datafile::layouts {

inline constexpr Encoding kByte{Enc::Byte, 1, 0};
inline constexpr Encoding kWord{Enc::Word, 2, 0};
inline constexpr Encoding kLong2{Enc::Long, 2, 0};

template <class Rec> bool InUse(const Rec& e, int) { return e.Valid > 0; }
template <class Rec> void MarkUsed(Rec& e, int) { e.Valid = 1; }
// Entry i takes the number i + 1 and is unused.
template <class Rec> void ClearNumbered(Rec& e, int i) {
    e.ID = static_cast<int16_t>(i + 1);
    e.Valid = 0;
}

// How a list's reset leaves the texts in which the file kinds part: blanks throughout (the
// data file) or one 0 and then blanks (the sibling bodies).
enum class ClearedText : uint8_t { Blanks, NulThenBlanks };

template <ClearedText C, std::size_t N> constexpr void ClearText(FixedText<N>& t) {
    if constexpr (C == ClearedText::Blanks) t.setBlank();
    else t.setNulEmpty();
}

// One table of several, in order: for a record whose parts every file kind shares while each
// puts its own fields between or after them.
template <class Rec, std::size_t... N>
constexpr std::array<Field<Rec>, (N + ...)> JoinFields(const Field<Rec> (&... parts)[N]) {
    std::array<Field<Rec>, (N + ...)> joined{};
    auto at = joined.begin();
    ((at = std::copy(std::begin(parts), std::end(parts), at)), ...);
    return joined;
}

}  // namespace vesparin::datafile::layouts
