// The 2-tone block: settings, 24 encode codes and the 16-entry decode list.
#include "radio/codec/block_marks.h"
#include "radio/codec/codec_state.h"
#include "radio/codec/encodings.h"
#include "radio/codec/settings/char_bytes.h"
#include "radio/codec/settings/decode_message.h"
#include "radio/codec/settings/settings_codecs.h"
#include "radio/codec/settings/settings_fields.h"

namespace vesparin {

namespace {

using namespace settings;
using T2 = TwoToneData;

// Code n (0..23) takes the 16 bytes from here + 16 * n, so the last one ends at 0x24C1280, exactly
// where its bitmap begins; a 25th would overwrite the bitmap. The decode list fits the same way:
// 16 x 32 = 0x200 bytes end at kDecodeBitmap.
constexpr uint32_t kEncodeCodes = 0x24C1100;  // 24 x 16 bytes
constexpr uint32_t kEncodeBitmap = 0x24C1280;
constexpr uint32_t kUnwritten = 0x24C1290;    // marked with the bitmap, never written
constexpr uint32_t kSettings = 0x24C1299;
constexpr uint32_t kDecodeList = 0x24C2400;   // 16 x 32 bytes
constexpr uint32_t kDecodeBitmap = 0x24C2600;

template <auto M>
constexpr auto byte(uint16_t offset) { return codec::intField<M>(offset, Storage::U8); }

const Field<TwoToneData> kSettingsFields[] = {
    byte<&T2::Tone1>(0), byte<&T2::Tone2>(1), byte<&T2::LongTone>(2), byte<&T2::Interval>(3),
    byte<&T2::ResetTime>(4), byte<&T2::Beep>(5), byte<&T2::DecodeType>(6),
};

// A tone in Hz as tenths, 0..6553.5 Hz.
void putTone(CommImage& image, uint32_t at, double hz) {
    // Halves go to the even tenth: 100.25 Hz gives 1002.5, stored as 1002, and getTone reads it
    // back as 100.2.
    const int64_t tenths = codec::roundHalfEven(hz * 10.0);
    // Checked before the cast, which would wrap: 7000.0 Hz is 70000 tenths and would be stored as
    // 4464.
    if (tenths < 0 || tenths > 0xFFFF) throw CodecValueError("tone outside 0..6553.5 Hz");
    image.setU16(at, static_cast<uint16_t>(tenths));
}
double getTone(const CommImage& image, uint32_t at) { return image.getU16(at) / 10.0; }

}  // namespace

bool SetCommDataBy2Tone(const DataSet& data, CommImage& image) {
    return codec::guardEncoder("SetCommDataBy2ToneError", [&] {
        const TwoToneData& t = data.Header.TwoTone;
        const bool mark = NeedMarkSection(section::TwoTone);
        codec::writeRecord<TwoToneData>(image, kSettings, kSettingsFields, t);
        for (uint32_t n = 0; n < 24; ++n) {
            // Inf is used from 1 to 24 while the image counts from 0: n = 0 is Inf[1], n = 23 is
            // Inf[24]. The decoder keeps the same shift.
            const TwoToneCodeData& c = t.Inf[static_cast<int>(n) + 1];
            codec::bitmapOr(image, kEncodeBitmap, n, c.Valid > 0);
            // An unused code leaves its 16 bytes in the image as they were; the bitmap alone tells
            // that they don't count.
            if (c.Valid <= 0) continue;
            const uint32_t at = kEncodeCodes + 16 * n;
            putTone(image, at, c.FirstTone);
            putTone(image, at + 2, c.SecondTone);
            // The tones fill bytes 0..3 and the name bytes 8..15; bytes 4..7 are not written, so
            // they keep what the image held.
            PutChars(image, at + 8, c.ToneShow.value(), 8, 0x00);
            if (mark) MarkChangedBlocks(image, at, 16);
        }
        if (mark) {
            MarkChangedBlocks(image, kEncodeBitmap, 16);
            // These 16 bytes run to 0x24C129F and so take in the seven settings bytes from
            // 0x24C1299; no other mark here covers the settings.
            MarkChangedBlocks(image, kUnwritten, 16);
        }
        for (uint32_t j = 0; j < kTwoToneDecodeCount; ++j) {
            // Unlike the codes, the decode entries count from 0 on both sides and live in the data
            // set itself, not in Header.TwoTone.
            const TwoToneDecodeData& d = data.TwoToneDecodes[j];
            codec::bitmapOr(image, kDecodeBitmap, j, d.Valid > 0);
            if (d.Valid <= 0) continue;
            const uint32_t at = kDecodeList + 32 * j;
            putTone(image, at, d.FirstTone);
            putTone(image, at + 2, d.SecondTone);
            image.set(at + 4, d.Decode_ACK);
            PutChars(image, at + 5, d.ToneShow.value(), 17, 0x00);
            if (mark) MarkChangedBlocks(image, at, 32);
        }
        if (mark) MarkChangedBlocks(image, kDecodeBitmap, 16);
    });
}

bool Get2ToneFromCommData(const CommImage& image, DataSet& data) {
    // Declared outside both lambdas so that the failure text can tell which entry was being read.
    // It counts from 1 in the first loop and from 0 in the second.
    uint32_t index = 0;
    return codec::guardDecoder(
        [&] {
            // Fields without a place in the image (the decode tones among them) end up zero.
            TwoToneData t{};
            codec::readRecord<TwoToneData>(image, kSettings, kSettingsFields, t);
            for (index = 1; index <= 24; ++index) {
                TwoToneCodeData& c = t.Inf[static_cast<int>(index)];
                c.ID = static_cast<int16_t>(index);
                c.Valid = codec::bitmapTest(image, kEncodeBitmap, index - 1) ? 1 : 0;
                if (!c.Valid) continue;
                const uint32_t at = kEncodeCodes + 16 * (index - 1);
                c.FirstTone = getTone(image, at);
                c.SecondTone = getTone(image, at + 2);
                c.ToneShow.assign(GetChars(image, at + 8, 8));
            }
            // The settings and codes are stored only after all 24 codes were read, so an exception
            // before this point leaves Header.TwoTone as it was. The decode entries below change
            // in place, one by one.
            data.Header.TwoTone = t;
            for (index = 0; index < kTwoToneDecodeCount; ++index) {
                TwoToneDecodeData& d = data.TwoToneDecodes[index];
                d.Valid = codec::bitmapTest(image, kDecodeBitmap, index) ? 1 : 0;
                d.ID = static_cast<int16_t>(index);
                // An unused entry keeps the tones and text it had in the data set; only Valid and
                // ID are renewed.
                if (!d.Valid) continue;
                const uint32_t at = kDecodeList + 32 * index;
                d.FirstTone = getTone(image, at);
                d.SecondTone = getTone(image, at + 2);
                d.Decode_ACK = image.get(at + 4);
                d.ToneShow.assign(GetChars(image, at + 5, 17));
            }
        },
        [&] {
            return DecodeFailureText(image, "Get2ToneFromCommData_Error:", std::to_string(index),
                                     {{kUnwritten, 16}, {kEncodeCodes + 16 * index, 16}, {kDecodeList + 32 * index, 32}});
        });
}

bool SetCommDataBy2Tone() { return SetCommDataBy2Tone(workingCopy(), CommData()); }
bool Get2ToneFromCommData() { return Get2ToneFromCommData(CommData(), workingCopy()); }

}  // namespace vesparin
