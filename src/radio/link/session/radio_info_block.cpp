#include "radio/link/session/radio_info_block.h"

#include <vector>

#include "platform/code_page.h"
#include "platform/system_locale.h"

namespace vesparin {
namespace {

std::u16string ansiText(const std::vector<uint8_t>& bytes) {
    return platform::DecodeText(platform::CurrentSystemLocale().ansiCodePage, bytes).text;
}

// Short texts end at the first 0x00 or 0xFF.
std::u16string shortText(const CommImage& image, uint32_t address, uint32_t max) {
    std::vector<uint8_t> bytes;
    for (uint32_t i = 0; i < max; ++i) {
        const uint8_t b = image.get(address + i);
        if (b == 0x00 || b == 0xFF) break;
        bytes.push_back(b);
    }
    return std::u16string(rtrimNul(ansiText(bytes)));
}

// Fixed fields end at the first 0x00; 0xFF inside the text is a character there, but the
// run of 0xFF at its end is erased memory (a field the factory never wrote), not text.
template <size_t N>
void fixedText(const CommImage& image, uint32_t address, FixedText<N>& field) {
    std::vector<uint8_t> bytes;
    for (uint32_t i = 0; i < N; ++i) {
        const uint8_t b = image.get(address + i);
        if (b == 0x00) break;
        bytes.push_back(b);
    }
    while (!bytes.empty() && bytes.back() == 0xFF) bytes.pop_back();
    field.assignWithNul(rtrimNul(ansiText(bytes)));
}

}  // namespace

void GetEMGFromCommData(const CommImage& image, RadioInfoData& info) {
    info.RadioModel = shortText(image, 0x02FA0010, 7);
    info.AreaCode = shortText(image, 0x02FA002C, 4);
    fixedText(image, 0x02FA0030, info.SerialNumber);
    fixedText(image, 0x02FA0040, info.ProductDate);
    fixedText(image, 0x02FA0050, info.ManufactureCode);
    fixedText(image, 0x02FA0060, info.MaintainDate);
    fixedText(image, 0x02FA00B0, info.MaintainReason);
}

}  // namespace vesparin
