/*
 * Converts between the editor's text boxes and the channel's numeric fields. Each check first
 * corrects the text and then reads the number back from the corrected text, so box and record
 * agree.
 */
#include "app/windows/editors/channel_text_entry.h"

#include "app/windows/common/text_field_model.h"
#include "model/channel_record.h"
#include "model/conv/number_text.h"
#include "model/conv/value_text.h"
#include "model/identity/band_check.h"
#include "model/maint/render/value_text.h"
#include "model/utf16.h"

namespace vesparin::windows {
namespace {

constexpr double kToneLowest = 50.0;
constexpr double kToneHighest = 260.0;
constexpr int16_t kToneDefaultTenths = 2511;

// Text that is not a number counts as 0.
double valueOf(const std::string& text) { return ParseNumber(text).value_or(0.0); }

}  // namespace

ChannelFrequencyTexts ChannelFrequencyTextsOf(const CHData& ch) {
    return {GetFreText(ch.RX_Fre), GetTxFreTextVar(ch), GetValueX10Text(ch.Offset_Fre_Ex)};
}

bool CheckChannelFre(const ModelIdentityData& identity, ChannelFrequencyTexts& texts, CHData& ch) {
    const std::string rx = FormatFreText(identity, utf16ToUtf8(texts.rx), ch.RX_Fre, true);
    texts.rx = utf8ToUtf16(rx);
    ch.RX_Fre = valueOf(rx);
    const std::string tx = FormatFreText(identity, utf16ToUtf8(texts.tx), 0.0, false);
    texts.tx = utf8ToUtf16(tx);
    const double f = valueOf(tx);
    // Compared with the RX_Fre just written, so the receive box must be handled first. Receive
    // 438.5 with transmit 430.9 gives Dup 2 and an offset of 7.6; equal texts parse to equal
    // values and give Dup 0.
    if (f > ch.RX_Fre) {
        ch.Offset_Fre = f - ch.RX_Fre;
        ch.Dup = 1;
    } else if (f == ch.RX_Fre) {
        ch.Offset_Fre = 0.0;
        ch.Dup = 0;
    } else {
        ch.Offset_Fre = ch.RX_Fre - f;
        ch.Dup = 2;
    }
    // Talkaround only where transmit equals receive.
    const bool talkaroundCleared = ch.Dup > 0;
    if (talkaroundCleared) ch.TalkAround = 0;
    texts.correction = utf8ToUtf16(FormatStep10Text(utf16ToUtf8(texts.correction), 0));
    ch.Offset_Fre_Ex = GetValueDiv10(texts.correction);
    return talkaroundCleared;
}

// Numbers out of range move to the nearer limit: 300 becomes 260.0 and 45 becomes 50.0.
std::u16string CheckDefinedCtcss(std::u16string_view text) {
    const std::optional<double> v = ParseNumber(utf16ToUtf8(text));
    if (!v) return DefinedCtcssText(kToneDefaultTenths);
    double hz = *v;
    if (hz < kToneLowest) hz = kToneLowest;
    if (hz > kToneHighest) hz = kToneHighest;
    return utf8ToUtf16(FormatFixed(hz, 1));
}

int16_t DefinedCtcssTenths(std::u16string_view corrected) {
    // Rounded before the cast, which would otherwise cut a product just below a whole number down
    // to the next lower tenth.
    return static_cast<int16_t>(RoundHalfEven(ParseNumber(utf16ToUtf8(corrected)).value_or(0.0) * 10));
}

std::u16string DefinedCtcssText(int16_t tenths) { return utf8ToUtf16(FormatFixed(tenths / 10.0, 1)); }

char16_t CorrectionChar(char16_t c) { return c == u'-' ? c : FilterChar(CharFilter::Digits, c); }

char16_t ChannelNameChar(char16_t c) { return c == u'|' ? 0 : c; }

}  // namespace vesparin::windows
