// The DTMF block: settings and own ID at 0x24C1080, the start, end, kill and stun codes
// after them, and the 16 code memories at 0x2500500.
#include "radio/codec/block_marks.h"
#include "radio/codec/codec_state.h"
#include "radio/codec/encodings.h"
#include "radio/codec/settings/decode_message.h"
#include "radio/codec/settings/settings_codecs.h"
#include "radio/codec/settings/settings_fields.h"

namespace vesparin {

namespace {

using namespace settings;
using D = DTMFData;
using codec::intField;

constexpr uint32_t kSettings = 0x24C1080;
constexpr uint32_t kCodeMemories = 0x2500500;

int64_t interCodeOut(int64_t v) { return v >= 10 && v <= 15 ? v : 14; }
int64_t groupCodeOut(int64_t v) { return v >= 10 && v <= 15 ? v : 0xFF; }
int64_t groupCodeIn(int64_t b) { return b >= 10 && b <= 15 ? b : (b == 0xFF ? 255 : 10); }
int64_t ackOut(int64_t v) { return v > 2 ? 0 : v; }
int64_t ackIn(int64_t b) { return b >= 3 ? 0 : b; }
int64_t delayOut(int64_t v) { return v > 250 ? 0 : v; }

template <auto M>
constexpr auto byte(uint16_t offset) { return intField<M>(offset, Storage::U8); }

// The own ID (0x06..0x08) is written by hand. Speed travels with the general settings.
const Field<DTMFData> kSettingsFields[] = {
    intField<&D::InterCode>(0x00, Storage::U8, interCodeOut, interCodeOut),
    intField<&D::GroupCode>(0x01, Storage::U8, groupCodeOut, groupCodeIn),
    intField<&D::UncodeAck>(0x02, Storage::U8, ackOut, ackIn),
    byte<&D::TM>(0x03),
    intField<&D::EncodeDelay>(0x04, Storage::U8, delayOut, delayOut),
    byte<&D::DECTM>(0x05),
    byte<&D::Beep>(0x09), byte<&D::ENDTM>(0x0A), byte<&D::LOCKOUTTM>(0x0B), byte<&D::PTTID>(0x0C),
    byte<&D::D_Code>(0x0D),
};

// The single codes in their order after the settings.
constexpr DTMFCodeData DTMFData::*kSingleCodes[] = {&D::EncStart, &D::EncEnd, &D::Kill, &D::Stun};
constexpr uint32_t singleCodeAddr(size_t i) { return kSettings + 0x10 * static_cast<uint32_t>(i + 1); }

void putCode(CommImage& image, uint32_t at, const DTMFCodeData& code) {
    SetHexStrToCommData16(image, at, code.Code.raw(), code.Length);
}
void getCode(const CommImage& image, uint32_t at, DTMFCodeData& code) {
    const std::u16string digits = GetHexStrFromCommData16(image, at);
    code.Code.assign(digits);
    code.Length = static_cast<int16_t>(digits.size());
}

}  // namespace

bool SetCommDataByDTMF(const DataSet& data, CommImage& image) {
    return codec::guardEncoder("SetCommDataByDTMFError", [&] {
        const DTMFData& d = data.Header.DTMF;
        codec::writeRecord<DTMFData>(image, kSettings, kSettingsFields, d);
        const std::u16string_view id = d.ID.value();
        for (uint32_t i = 0; i < 3; ++i) {
            uint8_t digit = 0;
            if (i < id.size()) {
                if (id[i] < u'0' || id[i] > u'9') throw CodecValueError("own ID is not a number");
                digit = static_cast<uint8_t>(id[i] - u'0');
            }
            image.set(kSettings + 6 + i, digit);
        }
        for (size_t i = 0; i < std::size(kSingleCodes); ++i) putCode(image, singleCodeAddr(i), d.*kSingleCodes[i]);
        for (uint32_t j = 0; j < 16; ++j) putCode(image, kCodeMemories + 16 * j, d.EncInfo[j]);
        if (NeedMarkSection(section::Dtmf)) {
            MarkChangedBlocks(image, kSettings, 80);
            MarkChangedBlocks(image, kCodeMemories, 256);
        }
    });
}

bool GetDTMFFromCommData(const CommImage& image, DataSet& data) {
    return codec::guardDecoder(
        [&] {
            DTMFData d = data.Header.DTMF;
            codec::readRecord<DTMFData>(image, kSettings, kSettingsFields, d);
            std::u16string id;
            for (uint32_t i = 0; i < 3; ++i) {
                const uint8_t b = image.get(kSettings + 6 + i);
                if (b > 9) {
                    id = u"000";
                    break;
                }
                id += static_cast<char16_t>(u'0' + b);
            }
            d.ID.assign(id);
            for (size_t i = 0; i < std::size(kSingleCodes); ++i) getCode(image, singleCodeAddr(i), d.*kSingleCodes[i]);
            for (uint32_t j = 0; j < 16; ++j) getCode(image, kCodeMemories + 16 * j, d.EncInfo[j]);
            data.Header.DTMF = d;
        },
        [&] { return DecodeFailureText(image, "GetDTMFFromCommData_Error:", "", {{kSettings, 16}}); });
}

bool SetCommDataByDTMF() { return SetCommDataByDTMF(workingCopy(), CommData()); }
bool GetDTMFFromCommData() { return GetDTMFFromCommData(CommData(), workingCopy()); }

}  // namespace vesparin
