// The 5-tone block: own-ID settings, user-defined tone standard, the start and end calls,
// 16 information codes and the 100-entry code table.
#include <string>

#include "radio/codec/block_marks.h"
#include "radio/codec/codec_state.h"
#include "radio/codec/encodings.h"
#include "radio/codec/hex_dump.h"
#include "radio/codec/settings/char_bytes.h"
#include "radio/codec/settings/decode_message.h"
#include "radio/codec/settings/settings_codecs.h"
#include "radio/codec/settings/settings_fields.h"

namespace vesparin {

namespace {

using namespace settings;
using F5 = FiveToneData;
using codec::intField;

constexpr uint32_t kCodeTable = 0x24C0000;    // 100 x 32 bytes
constexpr uint32_t kCodeBitmap = 0x24C0C80;
constexpr uint32_t kInfoCodes = 0x24C0D00;    // 16 x 32 bytes
constexpr uint32_t kDefineTS = 0x24C1000;
constexpr uint32_t kOwnId = 0x24C1020;
constexpr uint32_t kInfoStart = 0x24C1040;
constexpr uint32_t kInfoEnd = 0x24C1060;
constexpr int kMaxCodeTones = 40;   // what a code's Tones field holds
constexpr int kMaxInfoTones = 13;

template <auto M>
constexpr auto byte(uint16_t offset) { return intField<M>(offset, Storage::U8); }

// Own-ID settings; the own ID's digits (0x05..0x0B) are written by hand.
const Field<FiveToneData> kOwnIdFields[] = {
    byte<&F5::Reserved1>(0x00), byte<&F5::UncodeAck>(0x01), byte<&F5::UncodeToneSet>(0x02),
    byte<&F5::UncodeToneCount>(0x03), byte<&F5::UncodeToneLong>(0x04), byte<&F5::EndTM>(0x0C),
    byte<&F5::LockOutTM>(0x0D), byte<&F5::UncodeResetTime>(0x0E), byte<&F5::FirstDelay>(0x0F),
    byte<&F5::Beep>(0x10), byte<&F5::ANI_InterChar>(0x11), byte<&F5::StopTimeCode>(0x12),
    byte<&F5::StopTime>(0x13), byte<&F5::DecodeTime>(0x14), byte<&F5::FirstDelayAfterStop>(0x15),
    byte<&F5::EncodeDelay>(0x16),
};

uint8_t toneLongOut(uint8_t v) { return v < 30 || v > 100 ? 70 : v; }

int hexValue(char16_t c) {
    const int v = codec::hexDigitValue(c);
    if (v < 0) throw CodecValueError("tone digit is not hexadecimal");
    return v;
}

// Tones cut to count, padded with the repeat tone "E" where the text is shorter.
std::u16string tonesOf(const std::u16string_view stored, int count) {
    std::u16string t(stored);
    t.resize(static_cast<size_t>(count), u'E');
    return t;
}

// Seven character codes of the shown text, blank-padded; seven zeros for no text.
void putShown(CommImage& image, uint32_t at, std::u16string_view shown) {
    PutChars(image, at, shown.substr(0, std::min<size_t>(shown.size(), 7)), 7, shown.empty() ? 0x00 : 0x20);
}

void writeCode(CommImage& image, uint32_t at, const FiveToneCodeData& c, bool withText) {
    if (c.ToneCount > kMaxCodeTones) throw CodecValueError("more tones than the code holds");
    image.set(at + 1, c.ToneSet);
    image.set(at + 2, c.ToneCount);
    image.set(at + 3, toneLongOut(c.ToneLong));
    std::u16string t = tonesOf(c.Tones.value(), c.ToneCount);
    if (t.size() % 2) t += u'E';
    for (size_t i = 0; i < t.size(); i += 2)
        image.set(at + 4 + static_cast<uint32_t>(i / 2), static_cast<uint8_t>(hexValue(t[i]) << 4 | hexValue(t[i + 1])));
    if (withText) putShown(image, at + 24, c.ToneShow.value());
}

void readCode(const CommImage& image, uint32_t at, FiveToneCodeData& c, bool withText) {
    c.ToneSet = image.get(at + 1);
    c.ToneCount = image.get(at + 2);
    c.ToneLong = toneLongOut(image.get(at + 3));
    // Only as many digits as the field holds are read.
    const int digits = std::min<int>(c.ToneCount, kMaxCodeTones);
    std::string hex;
    for (int i = 0; i < (digits + 1) / 2; ++i) hex += codec::hexByte(image.get(at + 4 + static_cast<uint32_t>(i)));
    c.Tones.assign(std::u16string(hex.begin(), hex.begin() + digits));
    if (withText) c.ToneShow.assignWithNul(GetChars(image, at + 24, 7));
}

void writeInfo(CommImage& image, uint32_t at, const FiveToneInfoData& c) {
    if (c.ToneCount > kMaxInfoTones) throw CodecValueError("more tones than the code holds");
    image.set(at + 0, c.CodeType);
    image.set(at + 1, c.UncodeAck);
    image.set(at + 2, c.ToneCount);
    const std::u16string t = tonesOf(c.Tones.value(), c.ToneCount);
    for (size_t i = 0; i < t.size(); ++i) image.set(at + 3 + static_cast<uint32_t>(i), static_cast<uint8_t>(hexValue(t[i])));
    putShown(image, at + 16, c.ToneShow.value());
}

void readInfo(const CommImage& image, uint32_t at, FiveToneInfoData& c) {
    auto noneAsZero = [](uint8_t b) -> uint8_t { return b == 0xFF ? 0 : b; };
    c.CodeType = noneAsZero(image.get(at + 0));
    c.UncodeAck = noneAsZero(image.get(at + 1));
    c.ToneCount = noneAsZero(image.get(at + 2));
    const int digits = std::min<int>(c.ToneCount, kMaxInfoTones);
    std::u16string tones;
    for (int i = 0; i < digits; ++i) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        const uint8_t b = image.get(at + 3 + static_cast<uint32_t>(i));
        if (b >= 16) tones += kHex[b >> 4];
        tones += kHex[b & 15];
    }
    c.Tones.assign(tones.substr(0, static_cast<size_t>(digits)));
    c.ToneShow.assign(GetChars(image, at + 16, 7));
}

}  // namespace

bool SetCommDataBy5Tone(const DataSet& data, CommImage& image) {
    return codec::guardEncoder("SetCommDataBy5ToneError", [&] {
        const FiveToneData& f = data.Header.FiveTone;
        const bool mark = NeedMarkSection(section::FiveTone);
        codec::writeRecord<FiveToneData>(image, kOwnId, kOwnIdFields, f);
        const std::u16string_view id = f.UncodeTones2.raw();
        for (uint32_t i = 0; i < 7; ++i) {
            uint8_t digit = 0;
            if (static_cast<int>(i) < f.UncodeToneCount) {
                if (i >= id.size() || id[i] < u'0' || id[i] > u'9') throw CodecValueError("own ID digit missing");
                digit = static_cast<uint8_t>(id[i] - u'0');
            }
            image.set(kOwnId + 5 + i, digit);
        }
        for (uint32_t i = 0; i < 16; ++i) {
            if (f.DefineTS[i] < 0) throw CodecValueError("tone frequency below zero");
            image.setU16(kDefineTS + 2 * i, static_cast<uint16_t>(f.DefineTS[i]));
        }
        writeCode(image, kInfoStart, f.InfoStart, false);
        writeCode(image, kInfoEnd, f.InfoEnd, false);
        for (int n = 1; n <= 16; ++n) writeInfo(image, kInfoCodes + 32 * (n - 1), f.InfoCode[n]);
        if (mark) {
            MarkChangedBlocks(image, kOwnId, 32);
            MarkChangedBlocks(image, kInfoStart, 64);
            MarkChangedBlocks(image, kDefineTS, 32);
            MarkChangedBlocks(image, kInfoCodes, 512);
            MarkChangedBlocks(image, kCodeBitmap, 16);
        }
        for (uint32_t k = 0; k < 100; ++k) {
            const FiveToneCodeData& c = f.Info[static_cast<int>(k) + 1];
            codec::bitmapOr(image, kCodeBitmap, k, c.Valid > 0);
            if (c.Valid <= 0) continue;
            writeCode(image, kCodeTable + 32 * k, c, true);
            if (mark) MarkChangedBlocks(image, kCodeTable + 32 * k, 32);
        }
    });
}

bool Get5ToneFromCommData(const CommImage& image, DataSet& data) {
    uint32_t index = 0;
    FiveToneData f = data.Header.FiveTone;
    return codec::guardDecoder(
        [&] {
            codec::readRecord<FiveToneData>(image, kOwnId, kOwnIdFields, f);
            std::u16string id;
            for (index = 0; index < f.UncodeToneCount; ++index) {
                const std::string digits = std::to_string(image.get(kOwnId + 5 + index));
                id.append(digits.begin(), digits.end());
            }
            f.UncodeTones2.assignWithNul(id);
            for (index = 0; index < 16; ++index) {
                const uint16_t tone = image.getU16(kDefineTS + 2 * index);
                if (tone >= 0x8000) throw CodecValueError("tone frequency with its high byte 0x80 or more");
                f.DefineTS[index] = static_cast<int16_t>(tone);
            }
            index = 0;
            readCode(image, kInfoStart, f.InfoStart, false);
            readCode(image, kInfoEnd, f.InfoEnd, false);
            for (index = 1; index <= 16; ++index) readInfo(image, kInfoCodes + 32 * (index - 1), f.InfoCode[index]);
            for (index = 0; index < 100; ++index) {
                FiveToneCodeData& c = f.Info[static_cast<int>(index) + 1];
                c.Valid = codec::bitmapTest(image, kCodeBitmap, index) ? 1 : 0;
                if (c.Valid >= 1) readCode(image, kCodeTable + 32 * index, c, true);
            }
            data.Header.FiveTone = f;
        },
        [&] {
            return DecodeFailureText(image, "Get5ToneFromCommData_Error:", std::to_string(index),
                                     {{kOwnId, 32},
                                      {kDefineTS + 2 * index, 2},
                                      {kInfoStart, 64},
                                      {kInfoCodes + 32 * index, 32},
                                      {kCodeTable + 32 * index, 32}});
        });
}

bool SetCommDataBy5Tone() { return SetCommDataBy5Tone(workingCopy(), CommData()); }
bool Get5ToneFromCommData() { return Get5ToneFromCommData(CommData(), workingCopy()); }

}  // namespace vesparin
