#pragma once
// Writes a data-file payload: a flat little-endian byte stream without tags or padding.
// Each primitive matches one reading primitive of PayloadReader; a layout is only as
// readable as the order in which these are called.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vesparin::datafile {

class PayloadWriter {
public:
    // 0 when negative, else the value modulo 256: how every byte-sized field is stored.
    static uint8_t GetByteValue(int64_t value);

    void File_Set_Byte(uint8_t b);
    // Two bytes, 0..32767. Values outside are saturated: the reader refuses a second byte
    // of 0x80 or more, so storing them as given would make the file unreadable.
    void File_Set_Int(int64_t value);
    // Signed 16-bit two's complement, saturated to -32768..32767.
    void File_Set_SInt(int64_t value);
    // The n (1..4) low-order bytes of the value, least significant first.
    void File_Set_Long(int64_t value, int n);
    // value x 10^d rounded half to even, stored as File_Set_Long of n bytes.
    void File_Set_Real(double value, int d, int n);
    // Fixed field of n > 0 bytes (zero filled, cut at n), else a variable field of at most
    // m bytes ended by a zero byte when shorter. The text is cut with RTrimNul first.
    void File_Set_Byte_Data_Str(std::u16string_view text, int n, int m);
    void File_Set_Bytes(std::span<const uint8_t> bytes);
    // File_Set_Long's n bytes of value over the n bytes written at `at` (a length that is
    // known only once what it counts has been written).
    void File_Set_Long_At(std::size_t at, int64_t value, int n);

    // The bytes so far, for a block that is built in place at their end.
    std::vector<uint8_t>& buffer() { return buf_; }

    const std::vector<uint8_t>& bytes() const { return buf_; }
    std::vector<uint8_t> take() { return std::move(buf_); }
    std::size_t size() const { return buf_.size(); }
    void reserve(std::size_t n) { buf_.reserve(n); }

private:
    std::vector<uint8_t> buf_;
};

// 10^d for d 1..9 (the layouts use 1, 2 and 5); 0 after the "GetValid_Ddl Error!" message.
int64_t GetValid_Ddl(int d);

}  // namespace vesparin::datafile
