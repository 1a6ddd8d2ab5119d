#pragma once
// The radio information record: one instance, outside the two data copies; a read of the
// radio's information block fills it.
#include <cstdint>
#include <ctime>
#include <string>

#include "model/fixed_text.h"

namespace vesparin {

struct RadioInfoData {
    int16_t BandIndex;               // band-set code; the information read leaves it alone
    FixedText<16> SerialNumber;
    FixedText<16> MaintainDate;
    FixedText<16> ProductDate;
    FixedText<80> MaintainReason;
    std::u16string AreaCode;         // variable length
    std::u16string RadioModel;       // model text of the information block, not shown
    FixedText<8> ManufactureCode;
    FixedText<16> StockDate;
    FixedText<16> SellDate;
};

RadioInfoData& radioInfo();

// Start-up defaults, dated by today (local time); the dated form is for tests.
void InitRadioInfoDefaults(RadioInfoData& info, const std::tm& today);
void InitRadioInfoDefaults();

}  // namespace vesparin
