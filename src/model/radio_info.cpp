#include "model/radio_info.h"

#include <cstdio>
#include <string>

#include "model/identity/model_identity.h"

namespace vesparin {

RadioInfoData& radioInfo() {
    static RadioInfoData info{};
    return info;
}

void InitRadioInfoDefaults(RadioInfoData& info, const std::tm& today) {
    char buf[64];
    const int year = today.tm_year + 1900;
    const int month = today.tm_mon + 1;
    const auto text = [](const char* s) { return utf8ToUtf16(s); };

    info.BandIndex = 0;
    std::snprintf(buf, sizeof buf, "%04d%02d%02d00000001", year, month, today.tm_mday);
    info.SerialNumber.assign(text(buf));
    // Short date, written the same on every system so stored texts do not depend on the locale.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, today.tm_mday);
    const std::u16string date = text(buf);
    info.ProductDate.assignWithNul(date);
    std::snprintf(buf, sizeof buf, "%02d-1-E-1", month);
    info.ManufactureCode.assignWithNul(text(buf));  // exactly 8 characters, so no 0 fits
    info.MaintainDate.assignWithNul(date);
    info.StockDate.assignWithNul(date);
    info.SellDate.assignWithNul(date);
    info.MaintainReason.setNulEmpty();
    info.AreaCode.clear();
    info.RadioModel = utf8ToUtf16(kDefaultModelText);
}

void InitRadioInfoDefaults() {
    const std::time_t now = std::time(nullptr);
    // One window thread: the shared buffer of std::localtime is safe here.
    InitRadioInfoDefaults(radioInfo(), *std::localtime(&now));
}

}  // namespace vesparin
