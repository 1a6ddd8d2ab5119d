#pragma once
// Reads a data-file payload with the primitives that match PayloadWriter. Every read is
// checked against the bytes present; a read past the end, or a 2-byte word whose high byte
// is 0x80 or more, throws PayloadError, which the calling reader turns into its failure.
// The sibling-model importers read their own files through the same primitives.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace vesparin::datafile {

class PayloadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // A payload that ends before the bytes a read needs, or after the last byte it should have.
    PayloadError(const char* what, std::size_t neededBytes) : std::runtime_error(what), needed(neededBytes) {}
    std::size_t needed = 0;  // payload bytes its parts need; 0: not a matter of length
};

class PayloadReader {
public:
    explicit PayloadReader(std::span<const uint8_t> bytes) : buf_(bytes) {}

    uint8_t File_Get_Byte();
    // n = 2: 0..32767 (error on a high byte of 0x80 or more); other n: the byte at the
    // cursor, the cursor still moving by n.
    int32_t File_Get_Int(int n = 2);
    int16_t File_Get_SInt(int n = 2);
    // n of 1..3 unsigned, n = 4 signed 32-bit.
    int64_t File_Get_Long(int n);
    double File_Get_Real(int n, int d);
    // A fixed field of n > 0 bytes, else a variable one of at most m bytes; the text read
    // with one NUL appended. Both 0 or less: message, then read as a 1-byte field.
    std::u16string File_Get_Byte_Data_Str(int n, int m);
    // The same field's text bytes (up to its 0 byte), for decoding straight into a record.
    std::span<const uint8_t> File_Get_Byte_Data_Bytes(int n, int m);
    // Moves the cursor on by count bytes, which must be present.
    void Skip(std::size_t count);

    std::size_t pos() const { return pos_; }
    void setPos(std::size_t p) { pos_ = p; }
    std::size_t size() const { return buf_.size(); }
    std::size_t remaining() const { return buf_.size() - pos_; }
    bool atEnd() const { return pos_ == buf_.size(); }
    std::span<const uint8_t> bytes() const { return buf_; }

private:
    void need(std::size_t count) const;

    std::span<const uint8_t> buf_;
    std::size_t pos_ = 0;
};

// A 7-bit packed text at (pos, bit) of bytes, up to and including its terminating code 0;
// pos and bit are left after the terminator. A text running past the bytes throws
// PayloadError. (The sibling importers read their packed texts with it.)
struct BitCursor {
    std::size_t pos = 0;
    int bit = 0;
};
std::u16string GetBitText(std::span<const uint8_t> bytes, BitCursor& at);

}  // namespace vesparin::datafile
