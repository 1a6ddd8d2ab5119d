#pragma once
// What the radio information window shows, without widgets: its titles by language and
// the value of each row from the information record.
#include <string>
#include <vector>

#include "model/identity/model_identity.h"
#include "model/radio_info.h"

namespace vesparin::ui {

struct EmgTitles {
    std::string caption, areaCode, serialNumber, productDate, maintainedDate, maintained, maintainedSecondLine,
        manufactureCode, radioType, frequency;
};

// English for English (1) and traditional Chinese (3), the Chinese titles for every other language.
EmgTitles EmgTitlesFor(int languageIndex);

struct EmgValues {
    std::string areaCode, serialNumber, productDate, maintainedDate, maintained, manufactureCode;
    std::string radioType;            // the model name of this program's model text
    int bandEntry = 0;                // entry of the hidden band list; 0 when out of range
    std::string bandLines;            // the band lines of that entry, CR LF between lines
};

EmgValues EmgValuesOf(const RadioInfoData& info, const ModelIdentityData& identity);

// "Band 1" .. "Band 17".
std::vector<std::string> EmgBandEntries();

}  // namespace vesparin::ui
