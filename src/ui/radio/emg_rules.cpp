/*
 * Turns the information record and the model identity into the display strings of the information
 * window. The functions keep no state, and FrmEMG puts their results into its widgets.
 */
#include "ui/radio/emg_rules.h"

#include "model/identity/band_sets.h"
#include "model/utf16.h"

namespace vesparin::ui {

EmgTitles EmgTitlesFor(int languageIndex) {
    // The strings fill EmgTitles by position, so their order must follow the field order. The
    // Chinese list leaves the second maintenance line empty, which gives a one-line title.
    if (languageIndex == 1 || languageIndex == 3)
        return {"Radio Information", "Area Code", "Serial Number", "Production Date", "Maintenance Date",
                "Maintenance", "Description", "Manufacturing Code", "Radio Type", "Frequency Range"};
    return {"嵌入信息", "销售区号", "序列号", "出厂日期", "维修日期", "维修原因", "", "生产批号", "机型", "频段"};
}

EmgValues EmgValuesOf(const RadioInfoData& info, const ModelIdentityData& identity) {
    EmgValues v;
    v.areaCode = utf16ToUtf8(rtrimNul(info.AreaCode));
    v.serialNumber = info.SerialNumber.utf8();
    v.productDate = info.ProductDate.utf8();
    v.maintainedDate = info.MaintainDate.utf8();
    v.maintained = info.MaintainReason.utf8();
    v.manufactureCode = info.ManufactureCode.utf8();
    v.radioType = GetModelName(identity.ModelText);
    // The index counts from 0 while the entries read from 1: index 2 selects "Band 3", and -1 or
    // kBandSetCount falls back to entry 0.
    v.bandEntry = info.BandIndex >= 0 && info.BandIndex < kBandSetCount ? info.BandIndex : 0;
    v.bandLines = GetBandLines(v.bandEntry);
    return v;
}

std::vector<std::string> EmgBandEntries() {
    std::vector<std::string> out;
    for (int i = 1; i <= kBandSetCount; ++i) out.push_back("Band " + std::to_string(i));
    return out;
}

}  // namespace vesparin::ui
