// The APRS beacon at 0x2501000 and its report text at 0x2501080.
#include "radio/codec/settings/char_bytes.h"
#include "radio/codec/settings/option_parts.h"
#include "radio/codec/settings/settings_fields.h"

namespace vesparin::settings {

namespace {

using A = APRSData;
using codec::intField;

template <auto M>
constexpr auto byte(uint16_t offset) { return intField<M>(offset, Storage::U8); }

// A report channel number 1..4002 travels as 0..4001, none (0) as 4002.
int64_t channelOut(int64_t v) { return v <= 0 || v > 4002 ? 4002 : v - 1; }
int64_t channelIn(int64_t w) { return w > 4001 ? 0 : w + 1; }
int64_t wordOrZero(int64_t w) { return w >= 0x8000 ? 0 : w; }

template <size_t I>
constexpr auto reportChannel(uint16_t offset) {
    return elemField<&A::DigiUpChan, I>(offset, Storage::U16Raw, channelOut, channelIn);
}
template <size_t I>
constexpr auto reportSlot(uint16_t offset) {
    return elemField<&A::DigiAprsSlot, I>(offset, Storage::U8, same, masked<3>);
}

// The fixed position (0x0D) and the texts are not in the table: they depend on the feature
// byte or travel one byte a character.
const Field<APRSData> kAprsFields[] = {
    byte<&A::AprsUpDate>(0x00),
    byte<&A::AprsTxDelay>(0x05), byte<&A::AprsTxCdt>(0x06), byte<&A::AprsCtc>(0x07),
    intField<&A::AprsDcs>(0x08, Storage::U16Raw, same, wordOrZero),
    byte<&A::AprsTxSpace>(0x0A), byte<&A::AprsFixTime>(0x0B), byte<&A::AprsBeep>(0x0C),
    byte<&A::LatiDegree>(0x0E), byte<&A::LatiMinInt>(0x0F), byte<&A::LatiMinMark>(0x10), byte<&A::LatiKind>(0x11),
    byte<&A::LongtiDegree>(0x12), byte<&A::LongtiMinInt>(0x13), byte<&A::LongtiMinMark>(0x14),
    byte<&A::LongtiKind>(0x15),
    byte<&A::DestId>(0x1C), byte<&A::SourceId>(0x23),
    maskedByte<&A::AprsTxPower, 3>(0x3B), byte<&A::AprsPrewave>(0x3C), maskedByte<&A::AprsUpKind, 1>(0x3D),
    maskedByte<&A::DigiAprsUpDate, 3>(0x3E), refByte<&A::DigiUpNum, 255, 7>(0x3F),
    reportChannel<0>(0x40), reportChannel<1>(0x42), reportChannel<2>(0x44), reportChannel<3>(0x46),
    reportChannel<4>(0x48), reportChannel<5>(0x4A), reportChannel<6>(0x4C), reportChannel<7>(0x4E),
    maskedByte<&A::DigiUpAttr, 3>(0x54), maskedByte<&A::AprsRoamSet, 1>(0x55),
    reportSlot<0>(0x56), reportSlot<1>(0x57), reportSlot<2>(0x58), reportSlot<3>(0x59),
    reportSlot<4>(0x5A), reportSlot<5>(0x5B), reportSlot<6>(0x5C), reportSlot<7>(0x5D),
    maskedByte<&A::AprsBsEnWait, 0x0F>(0x5E), byte<&A::AnaAprsBusy>(0x5F),
};

// Texts: place, bytes written (padded with pad), bytes read back.
template <size_t N>
struct AprsText {
    FixedText<N> APRSData::*field;
    uint32_t at, width;
    uint8_t pad;
};

template <size_t N>
void putText(CommImage& image, const APRSData& a, const AprsText<N>& t) {
    PutChars(image, t.at, (a.*t.field).value(), t.width, t.pad);
}
template <size_t N>
void getText(const CommImage& image, APRSData& a, const AprsText<N>& t) {
    (a.*t.field).assign(GetChars(image, t.at, t.width));
}

constexpr AprsText<6> kDest{&A::DestAdd, kAprsArea + 0x16, 6, 0x20};
constexpr AprsText<6> kSource{&A::SourceAdd, kAprsArea + 0x1D, 6, 0x20};
constexpr AprsText<20> kGate{&A::GateAdd, kAprsArea + 0x24, 21, 0x00};
constexpr AprsText<60> kReport{&A::AprsTxText, kAprsTextArea, 61, 0x00};

// The symbol characters travel untrimmed: a NUL goes out as 0x00, any byte comes back.
void putSymbol(CommImage& image, uint32_t at, const FixedText<1>& symbol) { image.set(at, CharToByte(symbol.chars[0])); }
void getSymbol(const CommImage& image, uint32_t at, FixedText<1>& symbol) { symbol.chars[0] = ByteToChar(image.get(at)); }

}  // namespace

void WriteAprs(const DataSet& data, CommImage& image, uint8_t extFlag5) {
    const APRSData& a = data.APRS;
    codec::writeRecord<APRSData>(image, kAprsArea, kAprsFields, a);
    codec::putFreq8(image, kAprsArea + 0x01, a.AprsTxFreq);
    image.set(kAprsArea + 0x0D, extFlag5 == 0 ? 1 : codec::checkedByte(a.FixPoinsion));
    putText(image, a, kDest);
    putText(image, a, kSource);
    putText(image, a, kGate);
    putSymbol(image, kAprsArea + 0x39, a.GpsTable);
    putSymbol(image, kAprsArea + 0x3A, a.GpsIcon);
    codec::putBcd(image, kAprsArea + 0x50, a.DigiUpId, 8);
    putText(image, a, kReport);
}

void ReadAprs(const CommImage& image, DataSet& data, uint8_t extFlag5) {
    APRSData& a = data.APRS;
    codec::readRecord<APRSData>(image, kAprsArea, kAprsFields, a);
    a.AprsTxFreq = codec::getFreq8(image, kAprsArea + 0x01).value_or(0.0);
    a.FixPoinsion = extFlag5 == 0 ? 1 : image.get(kAprsArea + 0x0D);
    getText(image, a, kDest);
    getText(image, a, kSource);
    getText(image, a, kGate);
    getSymbol(image, kAprsArea + 0x39, a.GpsTable);
    getSymbol(image, kAprsArea + 0x3A, a.GpsIcon);
    a.DigiUpId = static_cast<int32_t>(codec::getBcd(image, kAprsArea + 0x50, 8).value_or(0));
    getText(image, a, kReport);
}

}  // namespace vesparin::settings
