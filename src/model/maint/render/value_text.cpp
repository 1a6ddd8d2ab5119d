/*
 * Turns stored field values into display text: frequencies, tones, signal types, times, roaming
 * and repeater values. The functions keep no state and share a few small helpers. Fixed wording is
 * read by id from the language table, and a choice maps to a base id plus its value. Choice codes
 * outside their range give an empty text or the matching none text.
 */
#include "model/maint/render/value_text.h"

#include <cstdio>

#include "model/conv/number_text.h"
#include "model/conv/value_text.h"
#include "model/dataset.h"
#include "model/maint/values/ctcss_table.h"
#include "model/maint/values/value_helpers.h"
#include "platform/lang_text.h"

namespace vesparin {
namespace {

std::u16string fixed(double value, int decimals) { return utf8ToUtf16(FormatFixed(value, decimals)); }

std::u16string twoDigits(int32_t v) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", v);
    return utf8ToUtf16(b);
}

// Directions other than 1 and 2 leave the receive frequency unchanged. With rx 439.5 and offset 5,
// direction 2 gives 434.5.
double txFrequency(double rx, int16_t direction, double offset) {
    if (direction == 1) return rx + offset;
    if (direction == 2) return rx - offset;
    return rx;
}

constexpr int kTextNoTone = 10050;
constexpr int kTextSignalTypes = 10063;
constexpr int kTextAutoRepNone = 39006;
constexpr int kTextRoamSlots = 11910;
constexpr int kTextRoamNone = 11912;

}  // namespace

std::u16string LangText16(int id) { return utf8ToUtf16(GetLangText(id)); }

std::u16string LangTextOf(int base, int32_t value, int32_t count) {
    if (value < 0 || value >= count) return {};
    return LangText16(base + value);
}

std::u16string GetFreText(double mhz) { return fixed(mhz, 5); }
std::u16string GetFmFreText(double mhz) { return fixed(mhz, 2); }

std::u16string GetTxFreText(double rx, int16_t direction, double offset) {
    return GetFreText(txFrequency(rx, direction, offset));
}

std::u16string GetTxFreTextVar(const CHData& ch) { return GetTxFreText(ch.RX_Fre, ch.Dup, ch.Offset_Fre); }

int16_t GetValueDiv10(std::u16string_view text) {
    const int32_t v = StrToLongDef(text, 0);
    // The range is tested before the division, so 40000 gives 0 although 4000 would fit. The
    // division drops the last digit: 95 gives 9.
    if (v < INT16_MIN || v > INT16_MAX) return 0;
    return static_cast<int16_t>(v / 10);
}

std::u16string GetValueX10Text(int16_t value) { return utf8ToUtf16(std::to_string(int32_t{value} * 10)); }

std::u16string GetCTCSSDCSText(int16_t toneType, int16_t ctcssIndex, int16_t dcsCode, int16_t customCtcss) {
    switch (toneType) {
        case 0: return LangText16(kTextNoTone);
        case 1:
            if (ctcssIndex < 0) return {};
            if (ctcssIndex < kCustomCtcssIndex) return std::u16string(CtcssToneTextAt(ctcssIndex));
            // Indexes from kCustomCtcssIndex up use the custom tone, stored in tenths: 1318 shows
            // as 131.8.
            return fixed(customCtcss / 10.0, 1);
        case 2: {
            const int32_t code = static_cast<uint16_t>(dcsCode);
            return u'D' + utf8ToUtf16(OctStr(code % 512, 3)) + (code / 512 > 0 ? u"I" : u"N");
        }
        default: return {};
    }
}

std::u16string GetOptSignalText(int16_t signalType, int16_t dtmfIndex, int16_t twoToneNumber, int16_t fiveToneNumber) {
    std::u16string text = LangTextOf(kTextSignalTypes, signalType, 4);
    // The DTMF index is 0-based and shown from 1; the other two numbers are shown as stored.
    if (signalType == 1) text += u' ' + utf8ToUtf16(std::to_string(dtmfIndex + 1));
    if (signalType == 2) text += u' ' + utf8ToUtf16(std::to_string(twoToneNumber));
    if (signalType == 3) text += u' ' + utf8ToUtf16(std::to_string(fiveToneNumber));
    return text;
}

std::u16string GetDateTimeText(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute, int16_t second) {
    char b[64];
    std::snprintf(b, sizeof b, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return utf8ToUtf16(b);
}

std::u16string GetDurationText(int32_t seconds) {
    // Hours do not wrap at 24: 90000 gives 25:00:00, and 3725 gives 01:02:05.
    return twoDigits(seconds / 3600) + u":" + twoDigits((seconds / 60) % 60) + u":" + twoDigits(seconds % 60);
}

std::u16string GetOneLineText(std::u16string_view fixedText) {
    std::u16string text(rtrimNul(fixedText));
    // Each CR LF pair becomes one mark; a lone CR or LF stays as it is.
    for (size_t p = text.find(u"\r\n"); p != std::u16string::npos; p = text.find(u"\r\n", p + 1)) text.replace(p, 2, 1, u'|');
    return text;
}

std::u16string GetRoamColorCodeText(uint8_t colorCode) {
    if (colorCode > 15) return LangText16(kTextRoamNone);
    return utf8ToUtf16(std::to_string(colorCode));
}

std::u16string GetRoamSlotText(uint8_t slot) {
    if (slot >= 2) return LangText16(kTextRoamNone);
    return LangText16(kTextRoamSlots + slot);
}

std::u16string GetAutoRepFreTextByIndex(const DataSet& data, uint8_t number) {
    if (number == 0) return LangText16(kTextAutoRepNone);
    if (number > kAutoRepFreqCount) return {};
    // Numbers count from 1 because 0 stands for none, so number 1 reads AutoRepFreqs[0].
    return GetOffsetFreText(data.AutoRepFreqs[number - 1u]);
}

std::u16string GetOffsetFreText(double offset) {
    // The negated comparison also turns away NaN, which a plain less-than test would let through.
    if (!(offset >= kAutoRepFreqMin)) return {};
    if (offset >= 1) return fixed(offset, 5) + u" MHz";
    return fixed(offset * 1000, 2) + u" KHz";
}

}  // namespace vesparin
