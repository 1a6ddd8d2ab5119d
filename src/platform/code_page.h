#pragma once
// Text code pages at the edges of the program (radio image, list files, data files).
// Texts inside the program are UTF-16; bytes outside are in a numbered code page.
// A character the code page cannot hold becomes '?' and is counted, never dropped silently;
// a byte sequence that does not decode becomes U+FFFD and is counted.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vesparin::platform {

// Code page numbers as the rules name them.
inline constexpr int kCodePageGbk = 936;
inline constexpr int kCodePageBig5 = 950;
inline constexpr int kCodePageCentralEurope = 1250;
inline constexpr int kCodePageCyrillic = 1251;
inline constexpr int kCodePageWestern = 1252;
inline constexpr int kCodePageLatin1 = 28591;  // ISO-8859-1
inline constexpr int kCodePageUtf8 = 65001;

struct EncodedText {
    std::vector<uint8_t> bytes;
    std::size_t unmappable = 0;  // characters written as '?'
    bool ok() const { return unmappable == 0; }
};

struct DecodedText {
    std::u16string text;
    std::size_t invalid = 0;  // byte sequences written as U+FFFD
    bool ok() const { return invalid == 0; }
};

// False when the system has no converter for the code page.
bool IsCodePageSupported(int codePage);

EncodedText EncodeText(int codePage, std::u16string_view text);
DecodedText DecodeText(int codePage, std::span<const uint8_t> bytes);
// What DecodeText gives, into out (its storage reused); the result is the invalid count. For
// the readers of big files: runs of ASCII are widened directly, a single-byte code page goes
// through its table, and only the other parts of a text reach the converter.
std::size_t DecodeTextInto(int codePage, std::span<const uint8_t> bytes, std::u16string& out);

// How many of a text's bytes in the code page fit in width bytes with no character cut in two:
// a field's width would otherwise keep the lead byte of a character and lose the rest.
std::size_t WholeCharactersWithin(int codePage, std::span<const uint8_t> bytes, std::size_t width);

// UTF-8 <-> UTF-16, the forms of language texts and record texts.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace vesparin::platform
