#include "platform/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <map>
#include <string>

#include "platform/single_byte_table.h"

namespace vesparin::platform {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';

bool isAscii(std::u16string_view text) {
    for (char16_t c : text)
        if (c >= 0x80) return false;
    return true;
}

bool isAscii(std::span<const uint8_t> bytes) {
    for (uint8_t b : bytes)
        if (b >= 0x80) return false;
    return true;
}

// ---- UTF-8 by hand: exact, fast, and the same rules for every caller.

template <typename Sink>
std::size_t utf16ToUtf8(std::u16string_view in, Sink&& put) {
    std::size_t bad = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        uint32_t c = in[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (in[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            put('?');  // a lone surrogate is no character
            ++bad;
            continue;
        }
        if (c < 0x80) {
            put(static_cast<uint8_t>(c));
        } else if (c < 0x800) {
            put(static_cast<uint8_t>(0xC0 | (c >> 6)));
            put(static_cast<uint8_t>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            put(static_cast<uint8_t>(0xE0 | (c >> 12)));
            put(static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F)));
            put(static_cast<uint8_t>(0x80 | (c & 0x3F)));
        } else {
            put(static_cast<uint8_t>(0xF0 | (c >> 18)));
            put(static_cast<uint8_t>(0x80 | ((c >> 12) & 0x3F)));
            put(static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F)));
            put(static_cast<uint8_t>(0x80 | (c & 0x3F)));
        }
    }
    return bad;
}

std::size_t utf8ToUtf16(std::span<const uint8_t> in, std::u16string& out) {
    std::size_t bad = 0;
    std::size_t i = 0;
    while (i < in.size()) {
        uint8_t b = in[i];
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        int extra = 0;
        uint32_t c = 0;
        uint32_t minimum = 0;
        if ((b & 0xE0) == 0xC0) { extra = 1; c = b & 0x1F; minimum = 0x80; }
        else if ((b & 0xF0) == 0xE0) { extra = 2; c = b & 0x0F; minimum = 0x800; }
        else if ((b & 0xF8) == 0xF0) { extra = 3; c = b & 0x07; minimum = 0x10000; }
        else { out.push_back(kReplacement); ++bad; ++i; continue; }
        std::size_t j = 1;
        for (; j <= static_cast<std::size_t>(extra); ++j) {
            if (i + j >= in.size() || (in[i + j] & 0xC0) != 0x80) break;
            c = (c << 6) | (in[i + j] & 0x3F);
        }
        if (j <= static_cast<std::size_t>(extra) || c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(kReplacement);
            ++bad;
            i += (j <= static_cast<std::size_t>(extra)) ? j : static_cast<std::size_t>(extra) + 1;
            continue;
        }
        if (c >= 0x10000) {
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
        i += static_cast<std::size_t>(extra) + 1;
    }
    return bad;
}

// ---- Other code pages through iconv.

const char* nativeUtf16() { return std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE"; }

std::string iconvName(int codePage) {
    if (codePage >= 28591 && codePage <= 28599) return "ISO-8859-" + std::to_string(codePage - 28590);
    return "CP" + std::to_string(codePage);
}

// One converter per code page and direction, opened on first use and kept: the contact
// lists convert hundreds of thousands of texts.
class ConverterCache {
public:
    ~ConverterCache() {
        for (auto& [key, cd] : open_)
            if (cd != invalid()) iconv_close(cd);
    }
    iconv_t get(int codePage, bool toBytes) {
        auto key = std::make_pair(codePage, toBytes);
        auto it = open_.find(key);
        if (it == open_.end()) {
            std::string name = iconvName(codePage);
            iconv_t cd = toBytes ? iconv_open(name.c_str(), nativeUtf16()) : iconv_open(nativeUtf16(), name.c_str());
            it = open_.emplace(key, cd).first;
        }
        if (it->second != invalid()) iconv(it->second, nullptr, nullptr, nullptr, nullptr);  // reset shift state
        return it->second;
    }
    static iconv_t invalid() { return reinterpret_cast<iconv_t>(-1); }

private:
    std::map<std::pair<int, bool>, iconv_t> open_;
};

ConverterCache& converters() {
    thread_local ConverterCache cache;
    return cache;
}

// Runs one conversion; on a unit that does not convert, writes the replacement and skips
// `skip(in, left)` input bytes.
template <typename Skip>
std::size_t runIconv(iconv_t cd, const char* in, std::size_t inLeft, std::string& out, std::string_view replacement,
                     Skip&& skip) {
    std::size_t bad = 0;
    char buffer[1024];
    auto* src = const_cast<char*>(in);
    while (inLeft > 0) {
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        std::size_t r = iconv(cd, &src, &inLeft, &dst, &dstLeft);
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        if (r != static_cast<std::size_t>(-1)) continue;
        if (errno == E2BIG) continue;
        // EILSEQ (no such character / invalid sequence) or EINVAL (cut-off sequence at the end)
        out.append(replacement);
        ++bad;
        std::size_t n = errno == EINVAL ? inLeft : skip(src, inLeft);
        src += n;
        inLeft -= n;
    }
    // Flush any shift state.
    char* dst = buffer;
    std::size_t dstLeft = sizeof buffer;
    iconv(cd, nullptr, nullptr, &dst, &dstLeft);
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
    return bad;
}

std::size_t utf16UnitsAt(const char* p, std::size_t left) {
    if (left < 4) return left < 2 ? left : 2;
    char16_t first;
    char16_t second;
    std::memcpy(&first, p, 2);
    std::memcpy(&second, p + 2, 2);
    bool pair = first >= 0xD800 && first <= 0xDBFF && second >= 0xDC00 && second <= 0xDFFF;
    return pair ? 4 : 2;
}

}  // namespace

bool IsCodePageSupported(int codePage) {
    if (codePage == kCodePageUtf8) return true;
    return converters().get(codePage, true) != ConverterCache::invalid() &&
           converters().get(codePage, false) != ConverterCache::invalid();
}

EncodedText EncodeText(int codePage, std::u16string_view text) {
    EncodedText result;
    if (codePage == kCodePageUtf8) {
        result.bytes.reserve(text.size());
        result.unmappable = utf16ToUtf8(text, [&](uint8_t b) { result.bytes.push_back(b); });
        return result;
    }
    iconv_t cd = converters().get(codePage, true);
    if (cd == ConverterCache::invalid()) {
        // No converter: only ASCII can be written faithfully.
        for (char16_t c : text) {
            result.bytes.push_back(c < 0x80 ? static_cast<uint8_t>(c) : static_cast<uint8_t>('?'));
            if (c >= 0x80) ++result.unmappable;
        }
        return result;
    }
    if (isAscii(text)) {  // every supported code page is an ASCII superset
        result.bytes.assign(text.begin(), text.end());
        return result;
    }
    std::string out;
    result.unmappable = runIconv(cd, reinterpret_cast<const char*>(text.data()), text.size() * 2, out, "?", utf16UnitsAt);
    result.bytes.assign(out.begin(), out.end());
    return result;
}

DecodedText DecodeText(int codePage, std::span<const uint8_t> bytes) {
    DecodedText result;
    if (codePage == kCodePageUtf8 || isAscii(bytes)) {
        result.text.reserve(bytes.size());
        if (codePage == kCodePageUtf8) {
            result.invalid = utf8ToUtf16(bytes, result.text);
        } else {
            result.text.assign(bytes.begin(), bytes.end());
        }
        return result;
    }
    iconv_t cd = converters().get(codePage, false);
    if (cd == ConverterCache::invalid()) {
        for (uint8_t b : bytes) {
            result.text.push_back(b < 0x80 ? b : kReplacement);
            if (b >= 0x80) ++result.invalid;
        }
        return result;
    }
    std::string out;
    const char16_t replacement = kReplacement;
    result.invalid = runIconv(cd, reinterpret_cast<const char*>(bytes.data()), bytes.size(), out,
                              std::string_view(reinterpret_cast<const char*>(&replacement), 2),
                              [](const char*, std::size_t) { return std::size_t{1}; });
    result.text.resize(out.size() / 2);
    std::memcpy(result.text.data(), out.data(), result.text.size() * 2);
    return result;
}

namespace {

// Blocks of a fixed size, which the compiler makes wide.
constexpr std::size_t kBlock = 16;

// Code pages whose characters take at most two bytes, an ASCII byte only ever as the second:
// the converter always stands at a character boundary after an ASCII byte, so the parts
// between such bytes decode alone exactly as within the whole text.
bool isDoubleByte(int codePage) { return codePage == kCodePageGbk || codePage == kCodePageBig5; }

// The end of the part from a non-ASCII byte at `from` that ends with an ASCII byte (or the
// text): every byte after a non-ASCII one belongs to it.
std::size_t doubleBytePartEnd(const uint8_t* bytes, std::size_t from, std::size_t size) {
    std::size_t i = from + 1;
    while (i < size && (bytes[i] >= 0x80 || bytes[i - 1] >= 0x80)) ++i;
    return i;
}

std::size_t nonAsciiRunEnd(const uint8_t* bytes, std::size_t from, std::size_t size) {
    std::size_t i = from;
    while (i < size && bytes[i] >= 0x80) ++i;
    return i;
}

// The text being decoded, written at a cursor: out is sized once for the usual case (one
// character a byte at most) and keeps its length from text to text, so that no character is
// written twice; a converter that gives more grows it.
class DecodeSink {
public:
    DecodeSink(std::u16string& out, std::size_t expected) : out_(out) {
        if (out_.size() < expected) out_.resize(expected);
    }
    ~DecodeSink() { out_.resize(length_); }
    char16_t* room(std::size_t n) {
        if (out_.size() < length_ + n) out_.resize(length_ + n);
        return out_.data() + length_;
    }
    void advance(std::size_t n) { length_ += n; }
    // Widens the run of ASCII bytes from `from` in one pass; gives where it ends.
    std::size_t widenAsciiRun(const uint8_t* __restrict bytes, std::size_t from, std::size_t size) {
        char16_t* __restrict to = room(size - from);
        const uint8_t* __restrict in = bytes + from;
        const std::size_t n = size - from;
        std::size_t i = 0;
        for (; i + kBlock <= n; i += kBlock) {
            uint8_t high = 0;
            for (std::size_t k = 0; k < kBlock; ++k) high |= in[i + k];
            if (high & 0x80) break;
            for (std::size_t k = 0; k < kBlock; ++k) to[i + k] = in[i + k];
        }
        for (; i < n && in[i] < 0x80; ++i) to[i] = in[i];
        advance(i);
        return from + i;
    }
    void replaceWith(std::u16string text) {
        out_ = std::move(text);
        length_ = out_.size();
    }
    void append(std::u16string_view text) {
        std::copy(text.begin(), text.end(), room(text.size()));
        advance(text.size());
    }

private:
    std::u16string& out_;
    std::size_t length_ = 0;
};

std::size_t appendConverted(iconv_t cd, const uint8_t* bytes, std::size_t n, DecodeSink& sink) {
    thread_local std::string converted;
    converted.clear();
    const char16_t replacement = kReplacement;
    const std::size_t bad = runIconv(cd, reinterpret_cast<const char*>(bytes), n, converted,
                                     std::string_view(reinterpret_cast<const char*>(&replacement), 2),
                                     [](const char*, std::size_t) { return std::size_t{1}; });
    const std::size_t units = converted.size() / 2;
    std::memcpy(sink.room(units), converted.data(), units * 2);
    sink.advance(units);
    return bad;
}

}  // namespace

std::size_t DecodeTextInto(int codePage, std::span<const uint8_t> bytes, std::u16string& out) {
    const uint8_t* const b = bytes.data();
    const std::size_t n = bytes.size();
    const SingleByteTable* table = codePage == kCodePageUtf8 ? nullptr : SingleByteTableFor(codePage);
    iconv_t doubleByte = ConverterCache::invalid();
    std::size_t bad = 0;
    DecodeSink sink(out, n);
    thread_local std::u16string part;
    for (std::size_t i = 0; i < n;) {
        const std::size_t ascii = sink.widenAsciiRun(b, i, n);
        if (ascii == n) break;
        if (table) {
            i = nonAsciiRunEnd(b, ascii, n);
            char16_t* to = sink.room(i - ascii);
            for (std::size_t k = ascii; k < i; ++k) {
                const char16_t c = (*table)[b[k]];
                *to++ = c;
                bad += c == kReplacement;
            }
            sink.advance(i - ascii);
        } else if (codePage == kCodePageUtf8) {
            i = nonAsciiRunEnd(b, ascii, n);
            part.clear();
            bad += utf8ToUtf16(bytes.subspan(ascii, i - ascii), part);
            sink.append(part);
        } else {
            if (doubleByte == ConverterCache::invalid() && isDoubleByte(codePage))
                doubleByte = converters().get(codePage, false);
            if (doubleByte == ConverterCache::invalid()) {
                // Not known to decode in parts: the whole text through DecodeText.
                DecodedText whole = DecodeText(codePage, bytes);
                sink.replaceWith(std::move(whole.text));
                return whole.invalid;
            }
            i = doubleBytePartEnd(b, ascii, n);
            bad += appendConverted(doubleByte, b + ascii, i - ascii, sink);
        }
    }
    return bad;
}

std::size_t WholeCharactersWithin(int codePage, std::span<const uint8_t> bytes, std::size_t width) {
    if (bytes.size() <= width) return bytes.size();
    if (isDoubleByte(codePage)) {
        // The converter writes 0x81..0xFE only as the first byte of a two-byte character.
        std::size_t i = 0;
        while (i < width) {
            const std::size_t step = bytes[i] >= 0x81 ? 2 : 1;
            if (i + step > width) break;
            i += step;
        }
        return i;
    }
    if (codePage == kCodePageUtf8) {
        std::size_t i = width;
        while (i > 0 && (bytes[i] & 0xC0) == 0x80) --i;  // back to the first byte of the character
        return i;
    }
    return width;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    utf8ToUtf16(std::span(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()), out);
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    utf16ToUtf8(utf16, [&](uint8_t b) { out.push_back(static_cast<char>(b)); });
    return out;
}

}  // namespace vesparin::platform
