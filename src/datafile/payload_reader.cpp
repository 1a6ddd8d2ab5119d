/*
 * Turns little-endian payload bytes into numbers and text by moving one cursor through a span that
 * the caller keeps alive. The primitives have need() check their bytes first and move the cursor
 * only afterwards, so a throw leaves it at the start of the failed field.
 */
#include "datafile/payload_reader.h"

#include <algorithm>

#include "datafile/file_text.h"
#include "datafile/payload_writer.h"
#include "model/packed_contact.h"
#include "platform/notifier.h"

namespace vesparin::datafile {

// With the cursor at 8 of 10 bytes, a request for 4 throws and reports 12 as the length needed.
void PayloadReader::need(std::size_t count) const {
    if (count > remaining()) throw PayloadError("read past the end of the payload", pos_ + count);
}

uint8_t PayloadReader::File_Get_Byte() {
    need(1);
    return buf_[pos_++];
}

int32_t PayloadReader::File_Get_Int(int n) {
    if (n != 2) {
        need(static_cast<std::size_t>(std::max(n, 1)));
        uint8_t b = buf_[pos_];
        pos_ += static_cast<std::size_t>(std::max(n, 1));
        return b;
    }
    need(2);
    uint8_t lo = buf_[pos_], hi = buf_[pos_ + 1];
    // Carries no needed length, so it does not count as a short payload; FF 7F still passes as
    // 32767.
    if (hi >= 0x80) throw PayloadError("16-bit value out of range");
    pos_ += 2;
    return lo | (hi << 8);
}

int16_t PayloadReader::File_Get_SInt(int n) {
    need(2);
    auto v = static_cast<uint16_t>(buf_[pos_] | (buf_[pos_ + 1] << 8));
    pos_ += static_cast<std::size_t>(std::max(n, 2));
    return static_cast<int16_t>(v);
}

int64_t PayloadReader::File_Get_Long(int n) {
    n = std::clamp(n, 1, 4);
    need(static_cast<std::size_t>(n));
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<uint32_t>(buf_[pos_ + i]) << (8 * i);
    pos_ += static_cast<std::size_t>(n);
    return n == 4 ? static_cast<int64_t>(static_cast<int32_t>(v)) : static_cast<int64_t>(v);
}

double PayloadReader::File_Get_Real(int n, int d) {
    auto raw = static_cast<double>(File_Get_Long(n));
    auto f = GetValid_Ddl(d);
    // A d outside 1..9 yields factor 0, and the result is then 0.0 with the field's bytes already
    // consumed. Raw 43312500 with d = 5 gives 433.125.
    return f == 0 ? 0.0 : raw / static_cast<double>(f);
}

std::span<const uint8_t> PayloadReader::File_Get_Byte_Data_Bytes(int n, int m) {
    std::size_t field;
    bool fixed = n > 0;
    if (fixed) {
        field = static_cast<std::size_t>(n);
    } else if (m > 0) {
        field = static_cast<std::size_t>(m);
    } else {
        platform::notify("File_Get_Byte_Data_Str Error");
        field = 1;
    }
    std::size_t avail = std::min(field, remaining());
    auto window = buf_.subspan(pos_, avail);
    auto zero = std::find(window.begin(), window.end(), uint8_t{0});
    std::size_t textLen = static_cast<std::size_t>(zero - window.begin());
    bool foundZero = zero != window.end();
    // For "AB" and a zero byte, a fixed field of 16 moves on 16 bytes, a variable one only 3. A
    // variable field without a zero takes its full maximum, as the writer leaves the zero out
    // there.
    std::size_t consumed = fixed ? field : (foundZero ? textLen + 1 : field);
    need(consumed);
    pos_ += consumed;
    return window.first(textLen);
}

std::u16string PayloadReader::File_Get_Byte_Data_Str(int n, int m) {
    std::u16string text = DecodeFileText(File_Get_Byte_Data_Bytes(n, m));
    text.push_back(u'\0');
    return text;
}

void PayloadReader::Skip(std::size_t count) {
    need(count);
    pos_ += count;
}

std::u16string GetBitText(std::span<const uint8_t> bytes, BitCursor& at) {
    auto pos = static_cast<int32_t>(at.pos);
    int bit = at.bit;
    std::optional<std::u16string> text = UnpackText7Bit(bytes, pos, bit);
    if (!text) throw PayloadError("packed text runs past its block");
    // Reached only on success, so a throw leaves the caller's cursor unmoved.
    at.pos = static_cast<std::size_t>(pos);
    at.bit = bit;
    return *text;
}

}  // namespace vesparin::datafile
