#pragma once
// Writes a data-file payload: a flat little-endian byte stream without tags or padding.
// Each primitive matches one reading primitive of PayloadReader; a layout is only as
// readable as the order in which these are called.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vesparin::datafile {

// Where a streaming writer's bytes go, a stretch at a time.
class PayloadSink {
public:
    virtual ~PayloadSink() = default;
    // The next bytes of the stream; false once anything failed.
    virtual bool append(std::span<const uint8_t> bytes) = 0;
    // Bytes already appended, rewritten at their offset from the stream's start.
    virtual bool overwrite(std::size_t at, std::span<const uint8_t> bytes) = 0;
};

class PayloadWriter {
public:
    // Keeps every byte in memory (bytes(), take()).
    PayloadWriter() = default;
    // Holds only the bytes of the stretch being filled (about kStreamStretch) and hands each
    // full one to sink, so that the sink works on one stretch while the next is built.
    explicit PayloadWriter(PayloadSink& sink);
    static constexpr std::size_t kStreamStretch = std::size_t{1} << 20;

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
    // known only once what it counts has been written), wherever they are by now.
    void File_Set_Long_At(std::size_t at, int64_t value, int n);

    // At least n writable bytes after the end, for a block packed in place: write into them,
    // then keep(k) adds the first k to the stream. Nothing else may be written in between.
    std::span<uint8_t> room(std::size_t n);
    void keep(std::size_t k);

    // Bytes written so far, those handed to the sink included.
    std::size_t size() const { return handedOn_ + buf_.size(); }
    // Room for n bytes in all, for an in-memory writer that knows how big it gets (a streaming
    // one never holds more than a stretch).
    void reserve(std::size_t n);
    bool streams() const { return sink_ != nullptr; }

    // In memory: the bytes, or the buffer a block is built in at their end.
    const std::vector<uint8_t>& bytes() const { return buf_; }
    std::vector<uint8_t> take() { return std::move(buf_); }
    std::vector<uint8_t>& buffer() { return buf_; }

    // Streaming: hands the bytes still held to the sink; false when the sink failed at any
    // point, now or before.
    bool finish();

private:
    // The stretch is handed on once it is full, between two primitives.
    void handOnWhenFull() {
        if (buf_.size() >= handOnAt_) handOn();
    }
    void handOn();

    std::vector<uint8_t> buf_;  // the bytes from handedOn_ on
    PayloadSink* sink_ = nullptr;
    std::size_t handOnAt_ = SIZE_MAX;
    std::size_t handedOn_ = 0;
    std::size_t roomAt_ = 0;  // where the block room() gave starts
    bool sinkOk_ = true;
};

// 10^d for d 1..9 (the layouts use 1, 2 and 5); 0 after the "GetValid_Ddl Error!" message.
int64_t GetValid_Ddl(int d);

}  // namespace vesparin::datafile
