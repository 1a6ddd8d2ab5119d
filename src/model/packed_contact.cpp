#include "model/packed_contact.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "model/dataset.h"
#include "platform/notifier.h"
#include "platform/show_progress.h"

namespace vesparin {

namespace {

constexpr int kHeadBytes = 6;
constexpr int kCharBits = 7;

void reportPackError() { platform::notify("SetContacts_Compression_Error", platform::Buttons::Ok, platform::Icon::Warning); }
void reportReadError() { platform::notify("Open file RX_Contact Error!", platform::Buttons::Ok, platform::Icon::Warning); }

uint8_t sevenBit(char16_t c) { return c < 127 ? static_cast<uint8_t>(c) : uint8_t{'?'}; }
bool keptAsSevenBit(char16_t c) { return sevenBit(c) == c; }

// The six texts of a contact in stream order.
template <class Contact>
auto textFields(Contact& c) {
    return std::tie(c.Name, c.City, c.CallSign, c.Prov, c.Country, c.Remarks);
}

template <class F>
bool forEachText(ContactData& c, F&& f) {
    return std::apply([&](auto&... field) { return (f(field) && ...); }, textFields(c));
}
template <class F>
bool forEachText(const ContactData& c, F&& f) {
    return std::apply([&](const auto&... field) { return (f(field) && ...); }, textFields(c));
}

// A record's 7-bit stream, least significant bit first, written from out on in chunks of up to
// eight characters: each chunk costs one 8-byte store and no branch, so the texts' varying
// lengths cost no mispredicted loop ends. The store runs up to 8 bytes past the stream's end.
class RecordStream {
public:
    explicit RecordStream(uint8_t* out) : out_(out) {}

    // The text's stored characters (as value() gives them, above 126 as "?") and its 0 character.
    // Inlined into the record's packing: the stream then stays in registers.
    template <size_t N> [[gnu::always_inline]] void text(const FixedText<N>& field) {
        static_assert(N <= 16);
        const auto [codes, length, lost] = codesOf(field);
#if defined(__SSE2__) && defined(__x86_64__)
        lost_ = _mm_or_si128(lost_, lost);
#else
        lost_ = lost_ || lost;
#endif
        const size_t stored = length + 1;  // with the 0 character
        append(codes[0], kCharBits * std::min<size_t>(stored, 8));
        append(codes[1], kCharBits * (std::min<size_t>(stored, 16) - std::min<size_t>(stored, 8)));
        if constexpr (N == 16) append(0, stored > 16 ? kCharBits : 0);
    }
    // The record's length in bytes, its last byte partly filled.
    size_t finish(const uint8_t* start) const {
        return static_cast<size_t>(out_ - start) + (bits_ > 0 ? 1 : 0);
    }
    // Whether a text so far was stored with a character changed to "?".
    [[gnu::always_inline]] bool lost() const {
#if defined(__SSE2__) && defined(__x86_64__)
        return _mm_movemask_epi8(_mm_cmpeq_epi8(lost_, _mm_setzero_si128())) != 0xFFFF;
#else
        return lost_;
#endif
    }

private:
    // The text's 7-bit codes as two runs of eight (code k of a run at its bit 7k), 0 from the
    // text's end on, and its length: value(), up to the first 0 character or to the last
    // non-blank one when that comes first; and what of the text was changed to "?" (all 0 when
    // nothing was).
    struct Codes {
        std::array<uint64_t, 2> runs;
        size_t length;
#if defined(__SSE2__) && defined(__x86_64__)
        __m128i lost;  // one byte a character
#else
        bool lost;
#endif
    };
#if defined(__SSE2__) && defined(__x86_64__)
    // All sixteen characters at once in two vector registers.
    template <size_t N> [[gnu::always_inline]] static Codes codesOf(const FixedText<N>& field) {
        // Characters 0..7 and 8..15, loaded from the field itself (a copy in between would stall
        // the loads); those past the field read as 0 characters.
        static_assert(N >= 8);
        const auto load = [&](size_t at) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(field.chars.data() + at));
        };
        const __m128i low = load(0);
        __m128i high = _mm_setzero_si128();
        // The field's last 8 characters, moved down to their places.
        if constexpr (N > 8) high = _mm_srli_si128(load(N - 8), 2 * (16 - N));
        const auto flags = [&](__m128i value) {
            return static_cast<uint32_t>(_mm_movemask_epi8(
                _mm_packs_epi16(_mm_cmpeq_epi16(low, value), _mm_cmpeq_epi16(high, value))));
        };
        constexpr uint32_t inField = (uint32_t{1} << N) - 1;
        const uint32_t nul = flags(_mm_setzero_si128()) & inField;
        const uint32_t nonBlank = ~flags(_mm_set1_epi16(' ')) & inField;
        const size_t length = std::min(static_cast<size_t>(std::countr_zero(nul | (uint32_t{1} << 16))),
                                       static_cast<size_t>(32 - std::countl_zero(nonBlank)));
        const auto above = [](__m128i v) { return _mm_subs_epu16(v, _mm_set1_epi16(126)); };  // 0 for 0..126
        const __m128i aboveLow = above(low), aboveHigh = above(high);
        const auto seven = [](__m128i v, __m128i over) {
            const __m128i ascii = _mm_cmpeq_epi16(over, _mm_setzero_si128());
            return _mm_or_si128(_mm_and_si128(ascii, v), _mm_andnot_si128(ascii, _mm_set1_epi16('?')));
        };
        const __m128i indexes = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
        const __m128i inText = _mm_cmplt_epi8(indexes, _mm_set1_epi8(static_cast<char>(length)));
        const __m128i codes = _mm_and_si128(_mm_packus_epi16(seven(low, aboveLow), seven(high, aboveHigh)), inText);
        // Above 0 for each character of the text written as "?" (packus keeps 1..255 above 0).
        const __m128i lost = _mm_and_si128(_mm_packus_epi16(aboveLow, aboveHigh), inText);
        // Both words' runs at once, as packed() makes each.
        const auto join = [](__m128i v, int64_t low, int64_t high, int shift) {
            return _mm_or_si128(_mm_and_si128(v, _mm_set1_epi64x(low)),
                                _mm_srli_epi64(_mm_and_si128(v, _mm_set1_epi64x(high)), shift));
        };
        __m128i runs = join(codes, 0x007F007F007F007F, 0x7F007F007F007F00, 1);
        runs = join(runs, 0x00003FFF00003FFF, 0x3FFF00003FFF0000, 2);
        runs = join(runs, 0x000000000FFFFFFF, 0x0FFFFFFF00000000, 4);
        return {{static_cast<uint64_t>(_mm_cvtsi128_si64(runs)),
                 static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_srli_si128(runs, 8)))},
                length, lost};
    }
#else
    // Character by character, written out at compile time (index sequences).
    template <size_t N> static Codes codesOf(const FixedText<N>& field) {
        const auto mask = [&]<size_t... I>(std::index_sequence<I...>, auto is) {
            return ((uint32_t{is(field.chars[I])} << I) | ...);
        };
        const uint32_t nul = mask(std::make_index_sequence<N>(), [](char16_t c) { return c == u'\0'; });
        const uint32_t nonBlank = mask(std::make_index_sequence<N>(), [](char16_t c) { return c != u' '; });
        const size_t length = std::min(static_cast<size_t>(std::countr_zero(nul | (uint32_t{1} << N))),
                                       static_cast<size_t>(32 - std::countl_zero(nonBlank)));
        const auto code = [&](size_t at) {
            return at < N && at < length ? sevenBit(field.chars[std::min(at, N - 1)]) : uint8_t{0};
        };
        const auto word = [&]<size_t... I>(std::index_sequence<I...>, size_t first) {
            return ((uint64_t{code(first + I)} << (8 * I)) | ...);
        };
        const bool lost = (mask(std::make_index_sequence<N>(), [](char16_t c) { return !keptAsSevenBit(c); }) &
                          ((uint32_t{1} << length) - 1)) != 0;
        return {{packed(word(std::make_index_sequence<8>(), 0)), packed(word(std::make_index_sequence<8>(), 8))},
                length, lost};
    }
#endif
    // Eight 7-bit codes, one a byte, as one 56-bit run: code k at bit 7k.
    [[maybe_unused]] static uint64_t packed(uint64_t x) {
        x = (x & 0x007F007F007F007Full) | ((x & 0x7F007F007F007F00ull) >> 1);
        x = (x & 0x00003FFF00003FFFull) | ((x & 0x3FFF00003FFF0000ull) >> 2);
        return (x & 0x000000000FFFFFFFull) | ((x & 0x0FFFFFFF00000000ull) >> 4);
    }
    // count (at most 56) bits of value, which holds no others.
    [[gnu::always_inline]] void append(uint64_t value, unsigned count) {
        pending_ |= value << bits_;  // bits_ < 8, so nothing is lost
        bits_ += count;
        uint64_t bytes = pending_;
        if constexpr (std::endian::native == std::endian::big) bytes = __builtin_bswap64(bytes);
        std::memcpy(out_, &bytes, 8);
        const unsigned whole = bits_ / 8;
        out_ += whole;
        pending_ >>= 8 * whole;  // at most 56
        bits_ -= 8 * whole;
    }

    uint8_t* out_;
    uint64_t pending_ = 0;
    unsigned bits_ = 0;
#if defined(__SSE2__) && defined(__x86_64__)
    __m128i lost_ = _mm_setzero_si128();
#else
    bool lost_ = false;
#endif
};

// Room a record is packed into: the longest record and the last chunk's store past it.
constexpr size_t kRecordRoom = ContactBlockPacker::kRecordRoom;

// The longest record, every text at its field's width, fits kPackedContactMaxRecord.
static_assert(kHeadBytes * 8 + kCharBits * (16 + 1 + 15 + 1 + 8 + 1 + 16 + 1 + 16 + 1 + 16 + 1) <=
              kPackedContactMaxRecord * 8);

// One record written from out on (kRecordRoom bytes of room); its length, or 0 when Call_Type
// or Ring do not fit their two bits. lost: whether a text had a character written as "?".
int packRecord(const ContactData& c, uint8_t* out, bool& lost) {
    if (c.Call_Type < 0 || c.Call_Type > 3 || c.Ring < 0 || c.Ring > 3) return 0;
    const auto code = static_cast<uint32_t>(c.Code) & 0xFFFFFF;
    const auto number = static_cast<uint32_t>(c.ID) & 0xFFFFF;
    out[0] = static_cast<uint8_t>(code);
    out[1] = static_cast<uint8_t>(code >> 8);
    out[2] = static_cast<uint8_t>(code >> 16);
    out[3] = static_cast<uint8_t>(number);
    out[4] = static_cast<uint8_t>(number >> 8);
    out[5] = static_cast<uint8_t>((number >> 16) | (c.Call_Type << 4) | (c.Ring << 6));
    RecordStream stream(out + kHeadBytes);
    std::apply([&](const auto&... field) { (stream.text(field), ...); }, textFields(c));
    lost = stream.lost();
    return static_cast<int>(stream.finish(out));
}

}  // namespace

std::span<const uint8_t> PackedContactBuffer::block() const {
    const size_t n = Length > 0 ? std::min(static_cast<size_t>(Length), Bytes.size()) : 0;
    return {Bytes.data(), n};
}

PackedContactBuffer& packedContacts() {
    static PackedContactBuffer buffer;
    return buffer;
}

int32_t Get_2Deep(int n) {
    if (n < 0 || n > 7) {
        platform::notify("Get_2Deep Error", platform::Buttons::Ok, platform::Icon::Warning);
        return 1;
    }
    return int32_t{1} << n;
}

bool PackText7Bit(std::span<uint8_t> out, int32_t& pos, int& bit, std::u16string_view text) {
    if (pos < 0 || bit < 0 || bit > 7) return false;
    // Positions only grow, so the text fits when its closing 0 character does: a character
    // at bit b fills the byte's high 8 - b bits, and from b = 2 on its top b - 1 bits run
    // into the next byte.
    const int64_t lastBit = bit + int64_t{kCharBits} * static_cast<int64_t>(text.size());
    const int64_t lastPos = pos + lastBit / 8;
    const int64_t lastBytes = lastBit % 8 <= 1 ? 1 : 2;
    if (lastPos + lastBytes > static_cast<int64_t>(out.size())) return false;
    auto p = static_cast<size_t>(pos);
    unsigned bits = static_cast<unsigned>(bit);  // bits waiting in pending
    unsigned pending = out[p] & ((1u << bits) - 1);
    const auto put = [&](unsigned c) {
        pending |= c << bits;
        bits += kCharBits;
        if (bits >= 8) {
            out[p++] = static_cast<uint8_t>(pending);
            pending >>= 8;
            bits -= 8;
        }
    };
    for (char16_t c : text) put(sevenBit(c));
    put(0);
    if (bits > 0) out[p] = static_cast<uint8_t>(pending);
    pos = static_cast<int32_t>(p);
    bit = static_cast<int>(bits);
    return true;
}

namespace {

// The 64 bits of block from byte `at` on, least significant first; bytes past the block read
// as 0 (callers only use the bits that lie inside it).
[[gnu::always_inline]] inline uint64_t bitsFrom(std::span<const uint8_t> block, size_t at) {
    uint64_t bits = 0;
    if (at + 8 <= block.size()) {
        std::memcpy(&bits, block.data() + at, 8);
        if constexpr (std::endian::native == std::endian::big) bits = __builtin_bswap64(bits);
        return bits;
    }
    for (size_t i = at; i < block.size(); ++i) bits |= uint64_t{block[i]} << (8 * (i - at));
    return bits;
}

// Hands each character of the text at (pos, bit) to take, up to its 0 character, and leaves
// pos and bit after that; false (pos and bit unchanged) when the text runs past the block.
// The characters come eight at a time out of one 64-bit load.
template <class Take>
bool unpackChars(std::span<const uint8_t> block, int32_t& pos, int& bit, Take&& take) {
    if (pos < 0 || bit < 0 || bit > 7) return false;
    const uint64_t end = uint64_t{block.size()} * 8;
    uint64_t at = uint64_t(pos) * 8 + static_cast<unsigned>(bit);  // bit position of the next character
    for (;;) {
        if (at + kCharBits > end) return false;
        const uint64_t window = bitsFrom(block, static_cast<size_t>(at / 8)) >> (at % 8);
        // The characters that lie wholly in the block.
        const uint64_t inside = std::min<uint64_t>(8, (end - at) / kCharBits);
        for (uint64_t k = 0; k < inside; ++k) {
            const auto c = static_cast<char16_t>((window >> (kCharBits * k)) & 127u);
            at += kCharBits;
            if (c == 0) {
                pos = static_cast<int32_t>(at / 8);
                bit = static_cast<int>(at % 8);
                return true;
            }
            take(c);
        }
    }
}

// The text straight into its field (blank throughout beforehand), stored as assignWithNul
// stores it.
template <size_t N>
bool unpackField(std::span<const uint8_t> block, int32_t& pos, int& bit, FixedText<N>& field) {
    size_t length = 0;
    if (!unpackChars(block, pos, bit, [&](char16_t c) {
            if (length < N) field.chars[length] = c;
            ++length;
        }))
        return false;
    if (length < N) field.chars[length] = u'\0';
    return true;
}

// A record before its header and texts are unpacked into it: in use, every text blank, every
// other byte 0. Copying it is far cheaper than clearing a record member by member.
const ContactData kUnpackedTemplate = [] {
    ContactData c;
    std::memset(static_cast<void*>(&c), 0, sizeof c);
    forEachText(c, [](auto& field) {
        field.setBlank();
        return true;
    });
    c.Valid = 1;
    return c;
}();

// The record's entry number from its head (bytes 3, 4 and the low half of 5).
int32_t entryNumber(const uint8_t* head) { return head[3] | (head[4] << 8) | ((head[5] & 0x0F) << 16); }

// A record's head: every field but its texts, over the template.
void unpackHead(const uint8_t* h, ContactData& out) {
#if defined(__SSE2__) && defined(__x86_64__)
    // Sixteen bytes at a time: a string move, what the compiler makes of the assignment, costs
    // several times as much at this size.
    static_assert(sizeof(ContactData) >= 16 && std::is_trivially_copyable_v<ContactData>);
    const auto* from = reinterpret_cast<const unsigned char*>(&kUnpackedTemplate);
    auto* to = reinterpret_cast<unsigned char*>(&out);
    const auto copy16 = [&](size_t at) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at)));
    };
    for (size_t at = 0; at + 16 <= sizeof(ContactData); at += 16) copy16(at);
    copy16(sizeof(ContactData) - 16);
#else
    out = kUnpackedTemplate;
#endif
    out.Code = h[0] | (h[1] << 8) | (h[2] << 16);
    out.ID = entryNumber(h);
    out.Call_Type = static_cast<int16_t>((h[5] >> 4) & 3);
    out.Ring = static_cast<int16_t>(h[5] >> 6);
}

// For each set of eight flags: where its flags are, in order, and how many.
struct FlagPlaces {
    std::array<uint8_t, 8> at;
    uint8_t count;
};
constexpr std::array<FlagPlaces, 256> kFlagPlaces = [] {
    std::array<FlagPlaces, 256> places{};
    for (unsigned flags = 0; flags < 256; ++flags)
        for (uint8_t k = 0; k < 8; ++k)
            if ((flags >> k) & 1) places[flags].at[places[flags].count++] = k;
    return places;
}();

// Sixteen codes from bit at of block on, spread out one a byte (code k in byte k), and one flag
// a code for those that are 0 (bit k). Bytes past the block read as 0.
#if defined(__SSE2__) && defined(__x86_64__)
using SixteenCodes = __m128i;

[[gnu::always_inline]] inline SixteenCodes sixteenCodes(std::span<const uint8_t> block, uint64_t at) {
    // 16 codes and the shift to the first take 119 bits: bytes 0..7 and 7..14 give the two
    // halves, each shifted down by the same count.
    const auto from = static_cast<size_t>(at / 8);
    __m128i bytes;
    if (from + 16 <= block.size()) {
        bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block.data() + from));
    } else {
        std::array<uint8_t, 16> tail{};
        std::copy(block.begin() + static_cast<std::ptrdiff_t>(std::min(from, block.size())), block.end(),
                  tail.begin());
        bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tail.data()));
    }
    __m128i x = _mm_srl_epi64(_mm_unpacklo_epi64(bytes, _mm_srli_si128(bytes, 7)),
                              _mm_cvtsi32_si128(static_cast<int>(at % 8)));
    // Each half as the scalar spread() does it: 56 bits to two 28-bit runs, to four 14-bit ones,
    // to eight codes.
    const auto step = [&](uint64_t keep, uint64_t move, int by) {
        x = _mm_or_si128(_mm_and_si128(x, _mm_set1_epi64x(static_cast<long long>(keep))),
                         _mm_slli_epi64(_mm_and_si128(x, _mm_set1_epi64x(static_cast<long long>(move))), by));
    };
    step(0x000000000FFFFFFFull, 0x00FFFFFFF0000000ull, 4);
    step(0x00003FFF00003FFFull, 0x0FFFC0000FFFC000ull, 2);
    step(0x007F007F007F007Full, 0x3F803F803F803F80ull, 1);
    return x;
}
[[gnu::always_inline]] inline unsigned zeroFlags(SixteenCodes codes) {
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(codes, _mm_setzero_si128())));
}
#else
// Eight 7-bit codes of a 56-bit run (code k at bit 7k) spread out one a byte: the inverse of the
// packer's packed().
[[gnu::always_inline]] inline uint64_t spread(uint64_t run) {
    uint64_t x = run & 0x00FFFFFFFFFFFFFFull;
    x = (x & 0x000000000FFFFFFFull) | ((x & 0x00FFFFFFF0000000ull) << 4);
    x = (x & 0x00003FFF00003FFFull) | ((x & 0x0FFFC0000FFFC000ull) << 2);
    return (x & 0x007F007F007F007Full) | ((x & 0x3F803F803F803F80ull) << 1);
}

// One flag a code (bit k for byte k) for the 0 codes among eight spread out one a byte.
[[gnu::always_inline]] inline unsigned zeroCodes(uint64_t codes) {
    constexpr uint64_t kLow = 0x7F7F7F7F7F7F7F7Full;
    const uint64_t zeroHigh = ~((codes + kLow) | codes) & ~kLow;  // exact: every byte is below 128
    return static_cast<unsigned>(((zeroHigh >> 7) * 0x0102040810204080ull) >> 56);
}

struct SixteenCodes {
    uint64_t low, high;
};

[[gnu::always_inline]] inline SixteenCodes sixteenCodes(std::span<const uint8_t> block, uint64_t at) {
    const auto eight = [&](uint64_t from) {
        return spread(bitsFrom(block, static_cast<size_t>(from / 8)) >> (from % 8));
    };
    return {eight(at), eight(at + 8 * kCharBits)};
}
[[gnu::always_inline]] inline unsigned zeroFlags(SixteenCodes codes) {
    return zeroCodes(codes.low) | (zeroCodes(codes.high) << 8);
}
#endif

// The 0 characters of a record's first 128 codes, one flag a code (code k: bit k % 64 of word
// k / 64): far more codes than the 93 a packed record can hold.
struct ZeroFlags {
    static constexpr size_t kCodes = 128;
    std::array<uint64_t, 2> words{};
};

enum class Scan { Whole, CutOff, TooLong };

// Steps over the six texts from the record's first text bit on, sixteen codes at a time: their 0
// codes are found and counted at once, so a text's end costs no test of its own. at is left after
// the sixth 0 character. With flags, the 0 codes are noted there too (TooLong when the texts run
// past what it holds).
[[gnu::always_inline]] inline Scan scanTexts(std::span<const uint8_t> block, uint64_t& at, ZeroFlags* flags) {
    const uint64_t end = uint64_t{block.size()} * 8;
    unsigned wanted = 6;  // 0 characters still to come
    for (size_t scanned = 0;; scanned += 16) {
        if (at + kCharBits > end) return Scan::CutOff;
        unsigned zeros = zeroFlags(sixteenCodes(block, at));
        // Only codes that lie wholly in the block count.
        if (at + 16 * kCharBits > end) zeros &= (1u << ((end - at) / kCharBits)) - 1;
        if (flags) {
            if (scanned >= ZeroFlags::kCodes) return Scan::TooLong;
            flags->words[scanned / 64] |= uint64_t{zeros} << (scanned % 64);
        }
        const FlagPlaces& low = kFlagPlaces[zeros & 0xFF];
        const FlagPlaces& high = kFlagPlaces[zeros >> 8];
        if (low.count + high.count >= wanted) {
            const unsigned place =
                wanted <= low.count ? low.at[wanted - 1] : 8u + high.at[wanted - 1 - low.count];
            at += kCharBits * (place + uint64_t{1});
            return Scan::Whole;
        }
        wanted -= low.count + high.count;
        at += 16 * kCharBits;
    }
}

// Where the six texts' 0 characters lie among the record's codes (its first six 0 flags).
[[gnu::always_inline]] inline std::array<size_t, 6> textEnds(const ZeroFlags& flags) {
    uint64_t low = flags.words[0], high = flags.words[1];
    std::array<size_t, 6> ends{};
    for (size_t& e : ends) {
        const bool inLow = low != 0;
        const uint64_t word = inLow ? low : high;
        e = static_cast<size_t>(std::countr_zero(word)) + (inLow ? 0 : 64);
        if (inLow)
            low &= low - 1;
        else
            high &= high - 1;
    }
    return ends;
}

// The text of length codes from bit at of block on, into its field as assignWithNul stores it:
// its first N characters, then (when shorter) one 0 character and blanks.
template <size_t N>
[[gnu::always_inline]] inline void placeText(std::span<const uint8_t> block, uint64_t at, size_t length,
                                             FixedText<N>& field) {
    static_assert(N >= 8 && N <= 16);
    const SixteenCodes codes = sixteenCodes(block, at);
#if defined(__SSE2__) && defined(__x86_64__)
    const __m128i indexes = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m128i len = _mm_set1_epi8(static_cast<char>(std::min<size_t>(length, 16)));
    const __m128i text = _mm_and_si128(codes, _mm_cmplt_epi8(indexes, len));
    const __m128i units = _mm_or_si128(text, _mm_and_si128(_mm_cmpgt_epi8(indexes, len), _mm_set1_epi8(' ')));
    const __m128i low = _mm_unpacklo_epi8(units, _mm_setzero_si128());  // characters 0..7
    _mm_storeu_si128(reinterpret_cast<__m128i*>(field.chars.data()), low);
    if constexpr (N > 8) {
        // Characters N - 8 .. N - 1, so that nothing past the field is written.
        const __m128i high = _mm_unpackhi_epi8(units, _mm_setzero_si128());
        const __m128i last =
            _mm_or_si128(_mm_srli_si128(low, 2 * (N - 8)), _mm_slli_si128(high, 2 * (16 - N)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(field.chars.data() + N - 8), last);
    }
#else
    for (size_t k = 0; k < N; ++k) {
        const auto code = static_cast<char16_t>(((k < 8 ? codes.low : codes.high) >> (8 * (k % 8))) & 127u);
        field.chars[k] = k < length ? code : (k == length ? u'\0' : u' ');
    }
#endif
}

// The six texts, text i ending at code ends[i] of the record's codes from firstBit on.
template <class Fields, size_t... I>
[[gnu::always_inline]] inline void placeTexts(std::span<const uint8_t> block, uint64_t firstBit,
                                              const std::array<size_t, 6>& ends, Fields fields,
                                              std::index_sequence<I...>) {
    const auto start = [&](size_t text) { return text == 0 ? 0 : ends[text - 1] + 1; };
    (placeText(block, firstBit + kCharBits * uint64_t{start(I)}, ends[I] - start(I), std::get<I>(fields)),
     ...);
}

// The texts character by character, for a record too long to keep its codes (never one a
// packer wrote).
bool unpackTextsOneByOne(std::span<const uint8_t> block, int32_t& pos, ContactData& out) {
    int32_t p = pos + kHeadBytes;
    int bit = 0;
    if (!forEachText(out, [&](auto& field) { return unpackField(block, p, bit, field); })) return false;
    pos = p + (bit > 0 ? 1 : 0);
    return true;
}

}  // namespace

std::optional<std::u16string> UnpackText7Bit(std::span<const uint8_t> block, int32_t& pos, int& bit) {
    std::u16string text;
    if (!unpackChars(block, pos, bit, [&](char16_t c) { text.push_back(c); })) return std::nullopt;
    text.push_back(u'\0');
    return text;
}

namespace {
// One record packed from record on (kRecordRoom bytes of room); its length, or 0
// ("SetContacts_Compression_Error" reported) when it does not fit its fields or would end past
// the buffer's last position.
int packChecked(const ContactData& contact, int32_t pos, uint8_t* record, bool& lost) {
    const int length = packRecord(contact, record, lost);
    if (length == 0 || pos < 0 || static_cast<int64_t>(pos) + length > kPackedContactBufferSize) {
        reportPackError();
        return 0;
    }
    return length;
}
}  // namespace

bool SetContacts_Compression(PackedContactBuffer& buffer, int32_t& pos, const ContactData& contact) {
    std::array<uint8_t, kRecordRoom> record{};
    bool lost = false;
    const int length = packChecked(contact, pos, record.data(), lost);
    if (length == 0) return false;
    const size_t end = static_cast<size_t>(pos) + static_cast<size_t>(length);
    if (buffer.Bytes.size() < end) buffer.Bytes.resize(end);
    std::copy_n(record.begin(), length, buffer.Bytes.begin() + pos);
    pos += length;
    return true;
}

std::optional<size_t> ContactBlockPacker::packInto(std::span<uint8_t> out) {
    if (out.size() < kRecordRoom) return 0;
    uint8_t* const start = out.data();
    uint8_t* const last = start + (out.size() - kRecordRoom);  // the last place a record may start
    uint8_t* at = start;
    for (; next_ < list_.size() && at <= last; ++next_) {
        const ContactData& c = list_[next_];
        if (c.Valid <= 0) continue;
        bool lost = false;
        const int length = packChecked(c, static_cast<int32_t>(packed_ + static_cast<size_t>(at - start)), at, lost);
        if (length == 0) return std::nullopt;
        at += length;
        if (lost && lostTexts_) lostTexts_->push_back(static_cast<uint32_t>(next_));
        // The mark shares a cache line with the texts just packed.
        if (friendMarks_ && CarriesFriendMark(c)) friendMarks_->push_back(static_cast<uint32_t>(next_));
    }
    const auto used = static_cast<size_t>(at - start);
    packed_ += used;
    return used;
}

bool AppendCompressedContacts(std::span<const ContactData> list, std::vector<uint8_t>& out,
                              std::vector<uint32_t>* lostTexts) {
    const size_t start = out.size();
    // Room for the longest block up front: what is not used is never touched. The records are
    // packed in place, the vector grown a stretch at a time to cover the next one.
    constexpr size_t kStretch = size_t{64} << 10;
    out.reserve(start + list.size() * kPackedContactMaxRecord + kRecordRoom);
    ContactBlockPacker packer(list);
    if (lostTexts) packer.noteLostTexts(*lostTexts);
    size_t end = start;
    while (!packer.done()) {
        out.resize(std::min(out.capacity(), end + kStretch));
        const std::optional<size_t> used = packer.packInto(std::span(out).subspan(end));
        if (!used) {
            out.resize(start);
            return false;
        }
        end += *used;
    }
    out.resize(end);
    out.push_back(0);  // the closing 0 byte
    return true;
}

unsigned TextsLosingCharacters(const ContactData& c) {
    unsigned texts = 0, bit = 1;
    forEachText(c, [&](const auto& field) {
        const std::u16string_view text = field.value();
        if (!std::all_of(text.begin(), text.end(), keptAsSevenBit)) texts |= bit;
        bit <<= 1;
        return true;
    });
    return texts;
}

bool UnpackContact(std::span<const uint8_t> block, int32_t& pos, ContactData& out) {
    if (pos < 0 || static_cast<size_t>(pos) + kHeadBytes > block.size()) return false;
    const uint64_t firstBit = (uint64_t(pos) + kHeadBytes) * 8;
    uint64_t at = firstBit;
    ZeroFlags zeros;
    const Scan scan = scanTexts(block, at, &zeros);
    if (scan == Scan::CutOff) return false;
    unpackHead(block.data() + pos, out);
    if (scan == Scan::TooLong) return unpackTextsOneByOne(block, pos, out);
    placeTexts(block, firstBit, textEnds(zeros), textFields(out), std::make_index_sequence<6>());
    pos = static_cast<int32_t>((at + 7) / 8);
    return true;
}

bool SkipContact(std::span<const uint8_t> block, int32_t& pos, int32_t& number) {
    if (pos < 0 || static_cast<size_t>(pos) + kHeadBytes > block.size()) return false;
    uint64_t at = (uint64_t(pos) + kHeadBytes) * 8;
    if (scanTexts(block, at, nullptr) != Scan::Whole) return false;
    number = entryNumber(block.data() + pos);
    pos = static_cast<int32_t>((at + 7) / 8);
    return true;
}

int32_t PackedContactNumber(std::span<const uint8_t> block, int32_t pos) {
    if (pos < 0 || static_cast<size_t>(pos) + kHeadBytes > block.size()) return 0;
    return entryNumber(block.data() + pos);
}

static_assert(std::tuple_size_v<decltype(textFields(std::declval<ContactData&>()))> == 6);

bool UnpackContactChars(std::span<const uint8_t> block, int32_t& pos, PackedContactHead& head,
                        std::span<const std::span<char>, 6> chars, std::span<std::size_t, 6> lengths) {
    if (pos < 0 || static_cast<size_t>(pos) + kHeadBytes > block.size()) return false;
    const uint8_t* h = block.data() + pos;
    int32_t p = pos + kHeadBytes;
    int bit = 0;
    for (size_t text = 0; text < chars.size(); ++text) {
        const std::span<char> out = chars[text];
        size_t length = 0;
        if (!unpackChars(block, p, bit, [&](char16_t c) {
                if (length < out.size()) out[length] = static_cast<char>(c);
                ++length;
            }))
            return false;
        lengths[text] = length;
    }
    head.Code = h[0] | (h[1] << 8) | (h[2] << 16);
    head.ID = entryNumber(h);
    head.Call_Type = static_cast<int16_t>((h[5] >> 4) & 3);
    head.Ring = static_cast<int16_t>(h[5] >> 6);
    pos = p + (bit > 0 ? 1 : 0);
    return true;
}

std::optional<ContactData> GetContacts_Compression(std::span<const uint8_t> block, int32_t& pos) {
    std::optional<ContactData> c(std::in_place);
    if (!UnpackContact(block, pos, *c)) return std::nullopt;
    return c;
}

namespace {

bool writeBlock(std::span<const ContactData> list, PackedContactBuffer& buffer) {
    PackedContactBuffer built;
    if (!AppendCompressedContacts(list, built.Bytes)) {
        buffer.Bytes.clear();
        buffer.Length = 0;
        return false;
    }
    built.Length = static_cast<int32_t>(built.Bytes.size());
    buffer = std::move(built);
    return true;
}

template <class List>
bool readBlock(List& list, const PackedContactBuffer& buffer, int32_t count) {
    if (count <= 0) {
        if (count == 0) return true;
        reportReadError();
        return false;
    }
    const bool countFits = static_cast<size_t>(count) <= list.size();
    const size_t wanted = std::min(static_cast<size_t>(count), list.size());
    const std::span<const uint8_t> block = buffer.block();
    int32_t pos = 0;
    size_t read = 0;
    ContactData c;
    while (read < wanted) {
        const bool unpacked = UnpackContact(block, pos, c);
        platform::Next_Show_Progress_Item();
        // A record that reaches the block's last byte has eaten the closing byte: damaged.
        if (!unpacked || static_cast<size_t>(pos) >= block.size()) break;
        list[read++] = c;
    }
    for (size_t i = read; i < wanted; ++i) list[i].Valid = 0;
    if (read < wanted || !countFits) {
        reportReadError();
        return false;
    }
    return true;
}

}  // namespace

bool WriteCompressedContacts(const DataSet& data, PackedContactBuffer& buffer) { return writeBlock(data.Contacts, buffer); }
bool WriteCompressedContactDb(const DataSet& data, PackedContactBuffer& buffer) { return writeBlock(data.ContactDb, buffer); }
bool ReadCompressedContacts(DataSet& data, const PackedContactBuffer& buffer, int32_t count) {
    return readBlock(data.Contacts, buffer, count);
}
bool ReadCompressedContactDb(DataSet& data, const PackedContactBuffer& buffer, int32_t count) {
    return readBlock(data.ContactDb, buffer, count);
}

bool WriteCompressedContacts() { return WriteCompressedContacts(fileImage(), packedContacts()); }
bool WriteCompressedContactDb() { return WriteCompressedContactDb(fileImage(), packedContacts()); }
bool ReadCompressedContacts(int32_t count) { return ReadCompressedContacts(fileImage(), packedContacts(), count); }
bool ReadCompressedContactDb(int32_t count) { return ReadCompressedContactDb(fileImage(), packedContacts(), count); }

}  // namespace vesparin
