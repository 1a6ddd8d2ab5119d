#include "datafile/payload_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "datafile/file_text.h"
#include "model/fixed_text.h"
#include "platform/notifier.h"

namespace vesparin::datafile {

int64_t GetValid_Ddl(int d) {
    if (d < 1 || d > 9) {
        platform::notify("GetValid_Ddl Error!");
        return 0;
    }
    int64_t f = 1;
    for (int i = 0; i < d; ++i) f *= 10;
    return f;
}

PayloadWriter::PayloadWriter(PayloadSink& sink) : sink_(&sink), handOnAt_(kStreamStretch) {
    // Room for a full stretch and the longest primitive or block record after it: the buffer
    // is reused and never moves.
    buf_.reserve(kStreamStretch + (std::size_t{64} << 10));
}

uint8_t PayloadWriter::GetByteValue(int64_t value) {
    return value < 0 ? 0 : static_cast<uint8_t>(value % 256);
}

void PayloadWriter::handOn() {
    if (sinkOk_) sinkOk_ = sink_->append(buf_);
    handedOn_ += buf_.size();
    buf_.clear();
}

bool PayloadWriter::finish() {
    if (sink_ && !buf_.empty()) handOn();
    return sinkOk_;
}

void PayloadWriter::reserve(std::size_t n) {
    if (!sink_) buf_.reserve(n);
}

void PayloadWriter::File_Set_Byte(uint8_t b) {
    buf_.push_back(b);
    handOnWhenFull();
}

void PayloadWriter::File_Set_Int(int64_t value) {
    auto v = static_cast<uint16_t>(std::clamp<int64_t>(value, 0, 32767));
    buf_.push_back(static_cast<uint8_t>(v & 0xFF));
    buf_.push_back(static_cast<uint8_t>(v >> 8));
    handOnWhenFull();
}

void PayloadWriter::File_Set_SInt(int64_t value) {
    auto v = static_cast<uint16_t>(static_cast<int16_t>(std::clamp<int64_t>(value, -32768, 32767)));
    buf_.push_back(static_cast<uint8_t>(v & 0xFF));
    buf_.push_back(static_cast<uint8_t>(v >> 8));
    handOnWhenFull();
}

void PayloadWriter::File_Set_Long(int64_t value, int n) {
    auto v = static_cast<uint64_t>(value);
    for (int i = 0; i < n; ++i) buf_.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
    handOnWhenFull();
}

void PayloadWriter::File_Set_Long_At(std::size_t at, int64_t value, int n) {
    auto v = static_cast<uint64_t>(value);
    std::array<uint8_t, 8> bytes{};
    const auto count = static_cast<std::size_t>(std::clamp(n, 0, 8));
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
    // The bytes before handedOn_ are the sink's by now, the rest are still held here.
    const std::size_t inSink = at < handedOn_ ? std::min(count, handedOn_ - at) : 0;
    if (inSink > 0 && sinkOk_) sinkOk_ = sink_->overwrite(at, std::span(bytes).first(inSink));
    for (std::size_t i = inSink; i < count; ++i) buf_.at(at + i - handedOn_) = bytes[i];
}

std::span<uint8_t> PayloadWriter::room(std::size_t n) {
    handOnWhenFull();
    // A block is packed a stretch at a time: in memory, what is reserved but not yet needed
    // is not touched; streaming, up to where the stretch is handed on.
    constexpr std::size_t kRoomStretch = std::size_t{64} << 10;
    roomAt_ = buf_.size();
    std::size_t end = roomAt_ + std::max(n, kRoomStretch);
    if (sink_) end = std::max(roomAt_ + n, handOnAt_);
    else if (buf_.capacity() >= roomAt_ + n) end = std::min(end, buf_.capacity());
    buf_.resize(end);
    return std::span(buf_).subspan(roomAt_);
}

void PayloadWriter::keep(std::size_t k) { buf_.resize(roomAt_ + std::min(k, buf_.size() - roomAt_)); }

void PayloadWriter::File_Set_Real(double value, int d, int n) {
    double scaled = std::nearbyint(value * static_cast<double>(GetValid_Ddl(d)));
    if (std::isnan(scaled)) scaled = 0;
    // Four bytes are read back signed, shorter fields unsigned: store the nearest of those.
    double lo = n >= 4 ? std::numeric_limits<int32_t>::min() : 0.0;
    double hi = n >= 4 ? std::numeric_limits<int32_t>::max() : std::ldexp(1.0, 8 * n) - 1;
    File_Set_Long(static_cast<int64_t>(std::clamp(scaled, lo, hi)), n);
}

void PayloadWriter::File_Set_Byte_Data_Str(std::u16string_view text, int n, int m) {
    std::vector<uint8_t> bytes = EncodeFileText(rtrimNul(text));
    if (n > 0) {
        CutFileText(bytes, static_cast<std::size_t>(n));
        buf_.insert(buf_.end(), bytes.begin(), bytes.end());
        buf_.insert(buf_.end(), static_cast<std::size_t>(n) - bytes.size(), uint8_t{0});
        handOnWhenFull();
        return;
    }
    if (m <= 0) {
        platform::notify("File_Set_Byte_Data_Str Error");
    } else {
        CutFileText(bytes, static_cast<std::size_t>(m));
        // A text that fills the maximum has no zero byte; one cut short of it ends with one.
        if (bytes.size() == static_cast<std::size_t>(m)) {
            buf_.insert(buf_.end(), bytes.begin(), bytes.end());
            handOnWhenFull();
            return;
        }
    }
    buf_.insert(buf_.end(), bytes.begin(), bytes.end());
    buf_.push_back(0);
    handOnWhenFull();
}

void PayloadWriter::File_Set_Bytes(std::span<const uint8_t> bytes) {
    buf_.insert(buf_.end(), bytes.begin(), bytes.end());
    handOnWhenFull();
}

}  // namespace vesparin::datafile
