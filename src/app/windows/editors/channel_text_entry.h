#pragma once
// The channel editor's text boxes: receive and transmit frequency, frequency correction and
// the custom CTCSS tone. Each is corrected when it loses the focus, and the corrected text
// becomes the channel's fields.
#include <cstdint>
#include <string>
#include <string_view>

namespace vesparin {
struct CHData;
struct ModelIdentityData;
}  // namespace vesparin

namespace vesparin::windows {

struct ChannelFrequencyTexts {
    std::u16string rx;          // MHz
    std::u16string tx;          // MHz
    std::u16string correction;  // Hz, a multiple of 10 in -1250..1250
};

// The three boxes as a channel shows them.
ChannelFrequencyTexts ChannelFrequencyTextsOf(const CHData& channel);

// Corrects all three boxes and writes RX_Fre, Dup and Offset_Fre (the transmit frequency as
// direction and positive offset, from the two corrected texts) and Offset_Fre_Ex. A receive
// text that is not a number keeps RX_Fre; a frequency outside every band of the band set is
// refused with the warning and replaced. Talkaround is cleared when transmit differs from
// receive; returns true when it was.
bool CheckChannelFre(const ModelIdentityData& identity, ChannelFrequencyTexts& texts, CHData& channel);

// The custom tone text: a number limited to 50.0..260.0 with one decimal; anything else 251.1.
std::u16string CheckDefinedCtcss(std::u16string_view text);
// The corrected tone text in tenths of a hertz (a half to even).
int16_t DefinedCtcssTenths(std::u16string_view correctedText);
std::u16string DefinedCtcssText(int16_t tenths);

// The characters the correction box and the name box take (0 drops the character): the
// correction box digits and "-", the name box everything but "|".
char16_t CorrectionChar(char16_t c);
char16_t ChannelNameChar(char16_t c);

}  // namespace vesparin::windows
