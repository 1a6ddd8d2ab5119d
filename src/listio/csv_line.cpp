#include "listio/csv_line.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <type_traits>

namespace vesparin::listio {

CsvFields SplitCsvLine(std::u16string_view line, PortListType type) {
    CsvFields out;
    SplitCsvLine(line, type, out);
    return out;
}

void SplitCsvLine(std::u16string_view line, PortListType type, CsvFields& out) {
    std::u16string copy(line);
    CsvFieldViews views;
    SplitCsvLineInPlace(copy, type, views);
    out.rawContactMode = views.rawContactMode;
    out.tooManyFields = views.tooManyFields;
    out.tooLong = views.tooLong;
    out.fields.resize(views.fields.size());
    for (size_t i = 0; i < views.fields.size(); ++i) out.fields[i].assign(views.fields[i]);
}

namespace {

// A position in the list of a line's quotes and commas (below kMaxSplitLineLength + 1, so
// in 15 bits) carries this bit when a comma is there: the split reads no character again.
constexpr uint16_t kCommaMark = 0x8000;
static_assert(kMaxSplitLineLength < kCommaMark);

// What a block of sixteen characters from `from` holds, one bit a character.
struct BlockBits {
    unsigned hits;    // quotes and commas
    unsigned commas;
    unsigned nuls;
    unsigned high;    // above 0x7F (bytes only)
};

#if defined(__SSE2__)
BlockBits blockBits(const char16_t* text) {
    const __m128i quote = _mm_set1_epi16(u'"');
    const __m128i comma = _mm_set1_epi16(u',');
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + 8));
    const __m128i lowCommas = _mm_cmpeq_epi16(low, comma);
    const __m128i highCommas = _mm_cmpeq_epi16(high, comma);
    const __m128i lowHits = _mm_or_si128(_mm_cmpeq_epi16(low, quote), lowCommas);
    const __m128i highHits = _mm_or_si128(_mm_cmpeq_epi16(high, quote), highCommas);
    const __m128i nuls = _mm_packs_epi16(_mm_cmpeq_epi16(low, zero), _mm_cmpeq_epi16(high, zero));
    const auto bits = [](__m128i m) { return static_cast<unsigned>(_mm_movemask_epi8(m)); };
    return {bits(_mm_packs_epi16(lowHits, highHits)), bits(_mm_packs_epi16(lowCommas, highCommas)), bits(nuls), 0};
}

BlockBits blockBits(const char* text) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
    const __m128i commas = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(','));
    const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')), commas);
    const auto bits = [](__m128i m) { return static_cast<unsigned>(_mm_movemask_epi8(m)); };
    return {bits(hits), bits(commas), bits(_mm_cmpeq_epi8(bytes, _mm_setzero_si128())), bits(bytes)};
}
#endif

// Where the quotes and commas of a line are (a line is at most kMaxSplitLineLength long), in
// one pass without a branch per character; at has room for size + 1 positions. The same pass
// tells whether the line holds a NUL, so that its fields need no search for one, and of bytes
// whether one is above 0x7F.
template <class Char>
size_t findQuotesAndCommas(const Char* text, size_t size, uint16_t* at, bool& holdsNul, bool& nonAscii) {
    size_t count = 0;
    size_t i = 0;
    unsigned nuls = 0;
    unsigned high = 0;
#if defined(__SSE2__)
    // Sixteen characters a step: one bit a character, one position a set bit.
    // The sixteen characters from `from`, the first `skip` of them already taken.
    const auto block = [&](size_t from, unsigned skip) {
        const BlockBits b = blockBits(text + from);
        nuls |= b.nuls, high |= b.high;
        for (unsigned bits = b.hits & (~0u << skip); bits != 0; bits &= bits - 1) {
            const auto n = static_cast<unsigned>(std::countr_zero(bits));
            at[count++] = static_cast<uint16_t>((from + n) | (((b.commas >> n) & 1u) * kCommaMark));
        }
    };
    for (; i + 16 <= size; i += 16) block(i, 0);
    // The rest of a line of sixteen or more: the last sixteen characters, without those taken.
    if (i < size && size >= 16) {
        block(size - 16, static_cast<unsigned>(16 - (size - i)));
        i = size;
    }
#endif
    for (; i < size; ++i) {
        const auto c = static_cast<std::make_unsigned_t<Char>>(text[i]);
        at[count] = static_cast<uint16_t>(i | (c == u',' ? kCommaMark : 0u));
        count += (c == u'"') | (c == u',');
        nuls |= c == 0;
        high |= c > 0x7F;
    }
    holdsNul = nuls != 0;
    nonAscii = high != 0;
    return count;
}

// Trailing blanks removed, then cut before the first NUL.
template <class Char>
std::basic_string_view<Char> rtrimNulOf(std::basic_string_view<Char> text) {
    while (!text.empty() && text.back() == Char(' ')) text.remove_suffix(1);
    return text.substr(0, std::min(text.size(), text.find(Char(0))));
}

template <class Char>
void splitInPlace(std::span<Char> line, PortListType type, CsvFieldViewsOf<Char>& out) {
    out.rawContactMode = out.tooManyFields = out.tooLong = out.nonAscii = false;
    out.holdsNul = true;
    out.fields.clear();
    if (line.size() > kRawContactLineLength && type == kPortContactDb) {
        out.rawContactMode = true;
        return;
    }
    if (line.size() > kMaxSplitLineLength) {
        out.tooLong = true;
        return;
    }
    Char* const text = line.data();
    const size_t size = line.size();
    // The field being built is text[start, start + length). Its text never lies behind what
    // has been read, so a part of it is moved up only when quotes came in between.
    size_t start = 0;
    size_t length = 0;
    const auto append = [&](size_t from, size_t n) {
        if (n == 0) return;
        if (length == 0) start = from;
        else if (start + length != from) std::copy_n(text + from, n, text + start + length);
        length += n;
    };
    std::vector<uint16_t>& at = out.specials;
    at.resize(size + 1);
    bool nonAscii = false;
    const size_t count = findQuotesAndCommas(text, size, at.data(), out.holdsNul, nonAscii);
    if constexpr (sizeof(Char) == 1) {
        if (nonAscii) {
            out.nonAscii = true;
            return;
        }
    }
    size_t run = 0;  // where the text not yet added to the field starts
    int quotes = 0;
    for (size_t k = 0; k < count; ++k) {
        const size_t p = at[k] & ~kCommaMark;
        // The usual field, a text between quotes and then a comma, is taken whole: a quote
        // where the field starts, a quote, and a comma right after it.
        if (quotes == 0 && at[k] == run && k + 2 < count && at[k + 1] < kCommaMark &&
            at[k + 2] == ((at[k + 1] + 1) | kCommaMark)) {
            if (out.fields.size() == kMaxCsvFields) {
                out.tooManyFields = true;
                return;
            }
            out.fields.emplace_back(text + p + 1, at[k + 1] - p - 1);
            start = run = static_cast<size_t>(at[k + 1]) + 2, length = 0;
            k += 2;
            continue;
        }
        if (at[k] & kCommaMark) {
            if (quotes % 2 == 1) continue;  // inside quotes a comma is text
            append(run, p - run);
            // One field too many: the line is refused with the first 100.
            if (out.fields.size() == kMaxCsvFields) {
                out.tooManyFields = true;
                return;
            }
            out.fields.emplace_back(text + start, length);
            start = run = p + 1, length = 0;
            quotes = 0;
        } else {
            append(run, p - run);
            // The first quote opens, the next closes; a quote right after a closing one is
            // a literal quote (the text goes on from it) and opens again.
            run = quotes != 0 && quotes % 2 == 0 ? p : p + 1;
            ++quotes;
        }
    }
    append(run, size - run);
    if (out.fields.size() == kMaxCsvFields) {
        out.tooManyFields = true;
        return;
    }
    out.fields.push_back(rtrimNulOf(std::basic_string_view<Char>(text + start, length)));
}

}  // namespace

void SplitCsvLineInPlace(std::span<char16_t> line, PortListType type, CsvFieldViews& out) {
    splitInPlace(line, type, out);
}

void SplitCsvLineInPlace(std::span<char> line, PortListType type, CsvByteFieldViews& out) {
    splitInPlace(line, type, out);
}

namespace {

void appendQuoted(std::u16string& out, std::u16string_view text) {
    out += u'"';
    for (size_t quote; (quote = text.find(u'"')) != std::u16string_view::npos; text.remove_prefix(quote + 1)) {
        out.append(text.substr(0, quote + 1));
        out += u'"';
    }
    out.append(text);
    out += u'"';
}

}  // namespace

std::u16string QuoteCsvField(std::u16string_view text) {
    std::u16string quoted;
    appendQuoted(quoted, text);
    return quoted;
}

std::u16string JoinCsvFields(std::span<const std::u16string> fields, bool trailingComma) {
    std::u16string line;
    AppendCsvFields(line, fields, trailingComma);
    return line;
}

void AppendCsvFields(std::u16string& line, std::span<const std::u16string> fields, bool trailingComma) {
    size_t size = line.size() + fields.size() * 3 + 1;
    for (const auto& f : fields) size += f.size();
    line.reserve(size);
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += u',';
        appendQuoted(line, fields[i]);
    }
    if (trailingComma) line += u',';
}

}  // namespace vesparin::listio
