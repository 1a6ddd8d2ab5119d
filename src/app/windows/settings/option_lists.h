#pragma once
// The option lists of the general settings dialog: what each of the 159 lists offers, in
// item order, and the tab that holds it. The item order is part of the stored data: most
// lists store the chosen position, so a list's items may only ever be added at its end.
#include <array>
#include <cstdint>
#include <span>

#include "model/maint/widgets/combo_model.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::settings {

inline constexpr int kOptionListCount = 159;
inline constexpr int kOptionTabCount = 16;
// The tab of a list that lies off the tabs (below the window) and is never seen.
inline constexpr int kOffTabs = -1;

// Key functions are coded 0..45; code 0 is "no function".
inline constexpr int kKeyFunctionCount = 46;

// Where a list stands and whether the user ever sees it.
struct OptionListPlace {
    int tab = kOffTabs;
    bool neverVisible = false;  // on its tab but never shown
};
OptionListPlace OptionListPlaceOf(int list);

// The inputs a fill reads: the lists of zones, FM channels, roaming zones and offsets of
// the data set, and the extended-function switches that leave key functions out.
struct OptionListSources {
    const DataSet& data;
    std::span<const uint8_t> extFlags;
};

// The text number of key-function code c.
int GetKeyFunTextId(int code);
// False when the extended functions a key function needs are switched off.
bool IsKeyFunctionOffered(int code, std::span<const uint8_t> extFlags);

// The items of list k as the dialog fills them when it opens. The two power-on channel
// lists (119, 121) and list 56 come back empty: the first two follow their zone choice.
ComboModel FillOptionList(int list, const OptionListSources& sources);

}  // namespace vesparin::settings
