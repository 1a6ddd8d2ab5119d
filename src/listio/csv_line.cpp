#include "listio/csv_line.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <type_traits>

#include "model/fixed_text.h"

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

// What a block of sixteen characters holds, one bit a character.
struct BlockBits {
    unsigned quotes;
    unsigned commas;
    unsigned nuls;
    unsigned high;  // above 0x7F (bytes only)
};

#if defined(__SSE2__)
BlockBits blockBits(const char16_t* text) {
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + 8));
    const auto bits = [&](char16_t c) {
        const __m128i wanted = _mm_set1_epi16(static_cast<short>(c));
        const __m128i hits = _mm_packs_epi16(_mm_cmpeq_epi16(low, wanted), _mm_cmpeq_epi16(high, wanted));
        return static_cast<unsigned>(_mm_movemask_epi8(hits));
    };
    return {bits(u'"'), bits(u','), bits(u'\0'), 0};
}

BlockBits blockBits(const char* text) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
    const auto bits = [&](char c) {
        return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c))));
    };
    return {bits('"'), bits(','), bits('\0'), static_cast<unsigned>(_mm_movemask_epi8(bytes))};
}
#endif

// A line's quotes and commas as bits, one a character, 64 characters a word (bits past the
// line clear), in one pass without a branch per character. The same pass tells whether the
// line holds a NUL, so that its fields need no search for one, and of bytes whether one is
// above 0x7F.
template <class Char>
void findQuotesAndCommas(const Char* text, size_t size, CsvFieldViewsOf<Char>& out, bool& nonAscii) {
    std::vector<uint64_t>& quotes = out.quoteBits;
    std::vector<uint64_t>& commas = out.commaBits;
    quotes.assign(size / 64 + 2, 0);
    commas.assign(size / 64 + 2, 0);
    unsigned nuls = 0;
    unsigned high = 0;
    // Bits of sixteen characters from `from`: a block may straddle two words.
    const auto put = [&](size_t from, uint64_t q, uint64_t c) {
        const size_t w = from / 64;
        const unsigned o = from % 64;
        quotes[w] |= q << o, commas[w] |= c << o;
        if (o > 48) quotes[w + 1] |= q >> (64 - o), commas[w + 1] |= c >> (64 - o);
    };
    size_t i = 0;
#if defined(__SSE2__)
    const auto block = [&](size_t from) {
        const BlockBits b = blockBits(text + from);
        nuls |= b.nuls, high |= b.high;
        put(from, b.quotes, b.commas);
    };
    for (; i + 16 <= size; i += 16) block(i);
    // The rest of a line of sixteen or more: the last sixteen characters, their bits set again.
    if (i < size && size >= 16) {
        block(size - 16);
        i = size;
    }
#endif
    for (; i < size; ++i) {
        const auto c = static_cast<std::make_unsigned_t<Char>>(text[i]);
        put(i, c == u'"', c == u',');
        nuls |= c == 0;
        high |= c > 0x7F;
    }
    out.holdsNul = nuls != 0;
    nonAscii = high != 0;
}

// The line of the usual form, every field between quotes with no quote or comma inside and
// the fields joined by commas, split from the places of its separators '","' alone; false
// (nothing split) for a line of any other form. Such a line's quotes but the first and the
// last are those of its separators, and so are its commas; no two separators share a quote.
template <class Char>
bool splitUsualForm(const Char* text, size_t size, CsvFieldViewsOf<Char>& out) {
    if (size < 2 || text[0] != Char('"') || text[size - 1] != Char('"')) return false;
    const std::vector<uint64_t>& quotes = out.quoteBits;
    const std::vector<uint64_t>& commas = out.commaBits;
    const size_t last = size - 1;
    const auto notUsual = [&] {
        out.fields.clear();
        return false;
    };
    uint64_t before = 0;  // the separators of the word before
    size_t start = 1;
    for (size_t w = 0; w + 1 < quotes.size(); ++w) {
        const uint64_t sep =
            quotes[w] & (commas[w] >> 1 | commas[w + 1] << 63) & (quotes[w] >> 2 | quotes[w + 1] << 62);
        const uint64_t secondQuotes = sep << 2 | before >> 62;
        uint64_t inner = quotes[w];
        if (w == 0) inner &= ~uint64_t{1};
        if (w == last / 64) inner &= ~(uint64_t{1} << (last % 64));
        if (inner != (sep | secondQuotes) || commas[w] != (sep << 1 | before >> 63) ||
            (sep & secondQuotes) != 0)
            return notUsual();
        before = sep;
        for (uint64_t bits = sep; bits != 0; bits &= bits - 1) {
            if (out.fields.size() + 1 == kMaxCsvFields) return notUsual();  // with the last, one too many
            const size_t p = w * 64 + static_cast<size_t>(std::countr_zero(bits));
            out.fields.emplace_back(text + start, p - start);
            start = p + 3;
        }
    }
    out.fields.push_back(rtrimNul(std::basic_string_view<Char>(text + start, last - start)));
    return true;
}

// The places of the line's quotes and commas in order, a comma's carrying kCommaMark; at has
// room for size + 1 of them.
template <class Char>
size_t quoteAndCommaPlaces(const CsvFieldViewsOf<Char>& out, uint16_t* at) {
    size_t count = 0;
    for (size_t w = 0; w < out.quoteBits.size(); ++w) {
        const uint64_t commas = out.commaBits[w];
        for (uint64_t bits = out.quoteBits[w] | commas; bits != 0; bits &= bits - 1) {
            const auto n = static_cast<unsigned>(std::countr_zero(bits));
            at[count++] = static_cast<uint16_t>((w * 64 + n) | (((commas >> n) & 1u) * kCommaMark));
        }
    }
    return count;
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
    bool nonAscii = false;
    findQuotesAndCommas(text, size, out, nonAscii);
    if constexpr (sizeof(Char) == 1) {
        if (nonAscii) {
            out.nonAscii = true;
            return;
        }
    }
    if (splitUsualForm(text, size, out)) return;
    std::vector<uint16_t>& at = out.specials;
    at.resize(size + 1);
    const size_t count = quoteAndCommaPlaces(out, at.data());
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
    out.fields.push_back(rtrimNul(std::basic_string_view<Char>(text + start, length)));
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
