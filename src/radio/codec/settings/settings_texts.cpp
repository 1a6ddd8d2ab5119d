// The talker-alias block (with the tail of the second settings record), the power-on lines
// and password, and the GPS template text.
#include "radio/codec/settings/char_bytes.h"
#include "radio/codec/settings/option_parts.h"
#include "radio/codec/settings/settings_fields.h"

namespace vesparin::settings {

namespace {

using codec::intField;
using O2 = Option2Data;
using TA = TxAliasData;

template <auto M>
constexpr auto byte(uint16_t offset) { return intField<M>(offset, Storage::U8); }

int64_t steTimeRead(int64_t b) { return b == 0 ? 1 : (b > 100 ? 100 : b); }

const Field<TxAliasData> kTalkerAlias[] = {
    byte<&TA::SctTxTalkAliasEn>(0x00),
    byte<&TA::SctTxTalkAliasKind>(0x01),
    codec::textField<&TA::ExTxTalkAliasName>(0x02, 27),
    codec::zeroField<TA>(0x1D),
    byte<&TA::SctRxTalkAliasDis>(0x1E),
    byte<&TA::SctTalkAliasForm>(0x1F),
};

// The second settings record's names in the radio's order: spare byte, Bluetooth PTT hold,
// the second auto-repeater offsets, the second range, Bluetooth PTT sleep, GPS mode, squelch
// tail time, GPS report, geofence, encryption type, weather alarm, the three forbid switches,
// the FM band.
const Field<Option2Data> kOption2Tail[] = {
    byte<&O2::ExtraSet3>(0x20),
    byte<&O2::ExtraSet4>(0x21),
    refByte<&O2::ExtraSet5, 255, 249>(0x22),
    refByte<&O2::ExtraSet6, 255, 249>(0x23),
    rangeWord<&O2::ExtraFreq, 0, 260>(0x24),
    rangeWord<&O2::ExtraFreq, 1, 260>(0x28),
    rangeWord<&O2::ExtraFreq, 2, 481>(0x2C),
    rangeWord<&O2::ExtraFreq, 3, 481>(0x30),
    byte<&O2::ExtraSet9>(0x34),
    byte<&O2::ExtraSet10>(0x35),
    intField<&O2::ExtraSet11>(0x36, Storage::U8, same, steTimeRead),
    byte<&O2::ExtraSet12>(0x37), byte<&O2::ExtraSet13>(0x38), byte<&O2::ExtraSet14>(0x39),
    byte<&O2::ExtraSet15>(0x3A), byte<&O2::ExtraSet16>(0x3B), byte<&O2::ExtraSet17>(0x3C),
    byte<&O2::ExtraSet18>(0x3D), byte<&O2::ExtraSet19>(0x3E),
};

// A fixed text written one byte a character over width bytes (0x00 after the text) and read
// back from readWidth bytes, optionally followed by one NUL character.
template <size_t N>
void writeText(CommImage& image, uint32_t at, const FixedText<N>& field, uint32_t width) {
    PutChars(image, at, field.value(), width, 0x00);
}
template <size_t N>
void readText(const CommImage& image, uint32_t at, FixedText<N>& field, uint32_t readWidth, bool withNul) {
    std::u16string text = GetChars(image, at, readWidth);
    if (withNul) field.assignWithNul(text);
    else field.assign(text);
}

}  // namespace

void WriteTalkerAlias(const DataSet& data, CommImage& image) {
    codec::writeRecord<TxAliasData>(image, kTalkerAliasArea, kTalkerAlias, data.TxAlias);
    codec::writeRecord<Option2Data>(image, kTalkerAliasArea, kOption2Tail, data.Option2);
}

void ReadTalkerAlias(const CommImage& image, DataSet& data) {
    codec::readRecord<TxAliasData>(image, kTalkerAliasArea, kTalkerAlias, data.TxAlias);
    codec::readRecord<Option2Data>(image, kTalkerAliasArea, kOption2Tail, data.Option2);
}

void WriteSettingsTexts(const DataSet& data, CommImage& image) {
    const OptionData& o = data.Header.Option;
    writeText(image, kPowerOnArea + 0x00, o.Start_Char, 16);
    writeText(image, kPowerOnArea + 0x10, o.Start_Char2, 16);
    writeText(image, kPowerOnArea + 0x20, o.Password_Char, 8);
    writeText(image, kGpsTextArea, data.GpsExampleText, 33);
}

void ReadSettingsTexts(const CommImage& image, DataSet& data) {
    OptionData& o = data.Header.Option;
    readText(image, kPowerOnArea + 0x00, o.Start_Char, 14, false);
    readText(image, kPowerOnArea + 0x10, o.Start_Char2, 14, false);
    readText(image, kPowerOnArea + 0x20, o.Password_Char, 8, true);
    readText(image, kGpsTextArea, data.GpsExampleText, 32, true);
}

}  // namespace vesparin::settings
