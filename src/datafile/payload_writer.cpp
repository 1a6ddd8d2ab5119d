#include "datafile/payload_writer.h"

#include <algorithm>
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

uint8_t PayloadWriter::GetByteValue(int64_t value) {
    return value < 0 ? 0 : static_cast<uint8_t>(value % 256);
}

void PayloadWriter::File_Set_Byte(uint8_t b) { buf_.push_back(b); }

void PayloadWriter::File_Set_Int(int64_t value) {
    auto v = static_cast<uint16_t>(std::clamp<int64_t>(value, 0, 32767));
    buf_.push_back(static_cast<uint8_t>(v & 0xFF));
    buf_.push_back(static_cast<uint8_t>(v >> 8));
}

void PayloadWriter::File_Set_SInt(int64_t value) {
    auto v = static_cast<uint16_t>(static_cast<int16_t>(std::clamp<int64_t>(value, -32768, 32767)));
    buf_.push_back(static_cast<uint8_t>(v & 0xFF));
    buf_.push_back(static_cast<uint8_t>(v >> 8));
}

void PayloadWriter::File_Set_Long(int64_t value, int n) {
    auto v = static_cast<uint64_t>(value);
    for (int i = 0; i < n; ++i) buf_.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}

void PayloadWriter::File_Set_Long_At(std::size_t at, int64_t value, int n) {
    auto v = static_cast<uint64_t>(value);
    for (int i = 0; i < n; ++i) buf_.at(at + static_cast<std::size_t>(i)) = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
}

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
        std::size_t keep = std::min<std::size_t>(bytes.size(), static_cast<std::size_t>(n));
        buf_.insert(buf_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(keep));
        buf_.insert(buf_.end(), static_cast<std::size_t>(n) - keep, uint8_t{0});
        return;
    }
    if (m <= 0) {
        platform::notify("File_Set_Byte_Data_Str Error");
    } else if (bytes.size() >= static_cast<std::size_t>(m)) {
        buf_.insert(buf_.end(), bytes.begin(), bytes.begin() + m);
        return;
    }
    buf_.insert(buf_.end(), bytes.begin(), bytes.end());
    buf_.push_back(0);
}

void PayloadWriter::File_Set_Bytes(std::span<const uint8_t> bytes) {
    buf_.insert(buf_.end(), bytes.begin(), bytes.end());
}

}  // namespace vesparin::datafile
