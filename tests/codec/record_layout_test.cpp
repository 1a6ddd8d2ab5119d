/*
 * Writes a sample record through a table of field descriptions, compares the raw bytes, and reads
 * them back through the same table. Since one table drives both directions, its offsets and
 * conversions are checked against literal bytes as well as by the round trip. A second test covers
 * values that do not fit and bytes that do not decode.
 */
#include "radio/codec/record_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "radio/codec/codec_guard.h"

namespace vesparin::codec {
namespace {

struct SmallText {
    std::u16string text;
    std::u16string_view value() const { return text; }
    void assign(std::u16string_view v) { text = std::u16string(v.substr(0, 4)); }
};

struct Sample {
    int16_t a = 0, b = 0, c = 0;
    int16_t word = 0;
    int32_t number = 0;
    double mhz = 0;
    SmallText name;
    int16_t ref = 0;
};

// The ref entry carries its own pair of conversions: numbers count from 1 in the model and from 0
// in the image, so 1 is stored as 0, and 0, meaning none, as 0xFF.
const Field<Sample> kSampleFields[] = {
    bitsField<&Sample::a>(0, 0, 2),
    bitsField<&Sample::b>(0, 2, 2),
    bitsField<&Sample::c>(0, 4, 4),
    intField<&Sample::word>(1, Storage::U16),
    intField<&Sample::number>(3, Storage::Bcd8),
    freqField<&Sample::mhz>(7),
    textField<&Sample::name>(11, 4, 5),
    zeroField<Sample>(15),
    intField<&Sample::ref>(16, Storage::U8, [](int64_t v) -> int64_t { return v > 0 ? v - 1 : 0xFF; },
                           [](int64_t b) -> int64_t { return b == 0xFF ? 0 : b + 1; }),
};

std::vector<uint8_t> bytesAt(const CommImage& img, uint32_t address, size_t n) {
    std::vector<uint8_t> out(n);
    img.read(address, out);
    return out;
}

TEST(RecordLayout, WritesTheTableAndReadsItBack) {
    Sample s;
    s.a = 3, s.b = 1, s.c = 9, s.word = 0x1234, s.number = 16776415, s.mhz = 145.0, s.name.text = u"Ab", s.ref = 0;
    CommImage img;
    writeRecord<Sample>(img, 0x40, kSampleFields, s);
    // First byte: 3 + (1 << 2) + (9 << 4) = 0x97. The word goes low byte first, the number as
    // decimal digit pairs, and 145.0 as the digits 14 50 00 00.
    EXPECT_EQ(bytesAt(img, 0x40, 17), (std::vector<uint8_t>{0x97, 0x34, 0x12, 0x16, 0x77, 0x64, 0x15, 0x14, 0x50, 0x00,
                                                           0x00, 'A', 'b', 0, 0, 0, 0xFF}));
    Sample back;
    readRecord<Sample>(img, 0x40, kSampleFields, back);
    EXPECT_EQ(back.a, 3);
    EXPECT_EQ(back.c, 9);
    EXPECT_EQ(back.word, 0x1234);
    EXPECT_EQ(back.number, 16776415);
    EXPECT_DOUBLE_EQ(back.mhz, 145.0);
    // The explicit length keeps the trailing zero, which would otherwise end the literal; one end
    // mark is read back with the text.
    EXPECT_EQ(back.name.text, std::u16string(u"Ab\0", 3));
    EXPECT_EQ(back.ref, 0);
}

TEST(RecordLayout, ValuesThatDoNotFitOrDoNotReadAreErrors) {
    CommImage img;
    Sample s;
    // 16 << 4 is 256, one more than a byte holds.
    s.c = 16;  // packed sum above 255
    EXPECT_THROW(writeRecord<Sample>(img, 0, kSampleFields, s), CodecValueError);
    s.c = 0;
    s.a = 4;  // unmasked: overlaps the next field instead of failing
    EXPECT_NO_THROW(writeRecord<Sample>(img, 0, kSampleFields, s));
    EXPECT_EQ(img.get(0), 0x04);

    img.fill(0, 17, 0xFF);
    Sample back;
    EXPECT_THROW(readRecord<Sample>(img, 0, kSampleFields, back), CodecValueError);  // word high byte 0xFF
}

}  // namespace
}  // namespace vesparin::codec
